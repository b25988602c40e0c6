/*
 * Keeps a selection button's selected and unlocked flags, its lock tag and its swatch, and decides
 * the lock state as a screen opens. SetUnlockStateAtStart ties these together: it asks
 * IsUnlockedAtStart, which may add to the caller's id list, then spawns or removes the tag to
 * match. Swatch images are optional: without one, setters do nothing and getters fall back to
 * white or null.
 */
#include "core/catalogue/button_unlock_base.h"

#include <algorithm>

#include "core/catalogue/button_gradient.h"
#include "core/catalogue/item_data.h"
#include "core/catalogue/unlock_rules.h"
#include "engine/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_image.h"
#include "engine/world.h"

namespace ws {

void ButtonUnlockBase::UpdateUnlockedState(const ItemData* item, const TagUnlockSpawner& tagUnlockSpawner) {
    // A second call would otherwise leave the first tag behind, unreachable and never removed.
    if (TagUnlockBase* old = tag()) world().Destroy(old->gameObject());
    tagUnlockInstance = tagUnlockSpawner.SpawnTagUnlock(world(), item, rectTransform);
}

void ButtonUnlockBase::SetSelected(bool flag) {
    isSelected = flag;
}

// Locking only clears the flag and brings no tag back; that takes UpdateUnlockedState.
void ButtonUnlockBase::SetUnlocked(bool flag) {
    isUnlocked = flag;
    if (!flag) return;
    // Going through `tag()` gives null for a tag whose object has already gone, so it isn't
    // destroyed twice.
    if (TagUnlockBase* shown = tag()) world().Destroy(shown->gameObject());
    tagUnlockInstance = nullptr;
}

std::string ButtonUnlockBase::GetId() const {
    return itemData ? itemData->GetId() : gameObject().name();
}

void ButtonUnlockTinted::SetSelected(bool flag) {
    ButtonUnlockBase::SetSelected(flag);
    if (image) image->color = flag ? selectedColor : deselectedColor;
}

void ButtonSelectColor::SetColor(Color color) {
    if (gradientImage) gradientImage->SetSingleColor(color);
}

void ButtonSelectColor::SetGradient(const Gradient& gradient) {
    if (gradientImage) gradientImage->SetGradient(gradient);
}

bool ButtonSelectColor::IsSingleColor() const {
    // No swatch counts as one colour, which steers callers to GetColor's white and away from
    // GetGradient's null.
    return !gradientImage || gradientImage->gradientSingleColor;
}

Color ButtonSelectColor::GetColor() const {
    return gradientImage ? gradientImage->color : Colors::White;
}

const Gradient* ButtonSelectColor::GetGradient() const {
    // Points into the swatch itself, so it must not be kept longer than the swatch lives.
    return gradientImage ? &gradientImage->gradient : nullptr;
}

std::shared_ptr<Sprite> ButtonSelectDecal::GetDecal() const {
    return decalImage ? decalImage->sprite : nullptr;
}

void ButtonSelectDecal::SetDecal(std::shared_ptr<Sprite> sprite) {
    if (decalImage) decalImage->sprite = std::move(sprite);
}

void ButtonSelectPattern::SetPattern(std::shared_ptr<Texture> texture) {
    // A null texture clears the picture; otherwise the texture is wrapped in a sprite, which
    // GetPattern unwraps again.
    if (patternImage) patternImage->sprite = texture ? Sprite::FromTexture(std::move(texture)) : nullptr;
}

std::shared_ptr<Texture> ButtonSelectPattern::GetPattern() const {
    return patternImage && patternImage->sprite ? patternImage->sprite->texture : nullptr;
}

bool AddUnlockedId(std::vector<std::string>& unlockedIds, const std::string& id) {
    if (std::find(unlockedIds.begin(), unlockedIds.end(), id) != unlockedIds.end()) return false;
    unlockedIds.push_back(id);
    return true;
}

bool IsUnlockedAtStart(const std::string& id, const ItemData* item, std::vector<std::string>& unlockedIds,
                       int level) {
    // A recorded id wins before the day or level is looked at, so an item once recorded stays
    // unlocked. With "a" in the list, "a" is unlocked at level 0 too.
    if (std::find(unlockedIds.begin(), unlockedIds.end(), id) != unlockedIds.end()) return true;
    if (!UnlockRules::CommonCheckUnlockWithDayOrLevel(item, level)) return false;
    AddUnlockedId(unlockedIds, id);
    return true;
}

bool SetUnlockStateAtStart(ButtonUnlockBase& button, const std::string& id, const ItemData* item,
                           std::vector<std::string>& unlockedIds, int level,
                           const TagUnlockSpawner* spawner) {
    const bool unlocked = IsUnlockedAtStart(id, item, unlockedIds, level);
    // A locked button without a spawner keeps whatever tag it already had.
    if (!unlocked && spawner) button.UpdateUnlockedState(item, *spawner);
    // Runs in both cases: true clears a tag left from before, false leaves the one just spawned in
    // place.
    button.SetUnlocked(unlocked);
    return unlocked;
}

}  // namespace ws
