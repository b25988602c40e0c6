#pragma once
// The selection buttons of the tool panels and the shop: each shows one catalogue item and knows
// whether it is selected and unlocked; a locked one carries the tag that says how it unlocks.
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/tag_unlock.h"
#include "engine/component.h"
#include "engine/math/math.h"
#include "engine/ui/live_ref.h"

namespace ws {

struct ItemData;
struct Sprite;
class Button;
class ButtonGradient;
class Gradient;
class RectTransform;
class Texture;
class UIImage;

class ButtonUnlockBase : public Component {
public:
    RectTransform* rectTransform = nullptr;
    UIImage* image = nullptr;
    Button* button = nullptr;
    // Owned by the catalogue, which outlives every screen; may be null.
    const ItemData* itemData = nullptr;
    bool isSelected = false;
    bool isUnlocked = false;
    // The tag shown while locked; reads as null once its object is gone.
    TagUnlockBase* tagUnlockInstance = nullptr;

    // Puts the item's tag on the button (replacing a tag already shown).
    void UpdateUnlockedState(const ItemData* item, const TagUnlockSpawner& tagUnlockSpawner);
    virtual void SetSelected(bool flag);
    // Unlocking removes the tag.
    virtual void SetUnlocked(bool flag);
    // The item's id, or the button object's name when it has no item.
    virtual std::string GetId() const;
    bool IsUnlocked() const { return isUnlocked; }
    bool IsSelected() const { return isSelected; }
    TagUnlockBase* tag() { return tagLife_.Get(tagUnlockInstance); }

private:
    LiveRef<TagUnlockBase> tagLife_;
};

// A button that shows its selection by the colour of its image.
class ButtonUnlockTinted : public ButtonUnlockBase {
public:
    Color deselectedColor = Colors::White;
    Color selectedColor{1, 0.8f, 0.22f, 1};

    void SetSelected(bool flag) override;
};

class ButtonSelectColor : public ButtonUnlockTinted {
public:
    ButtonGradient* gradientImage = nullptr;

    void SetColor(Color color);
    void SetGradient(const Gradient& gradient);
    // What the panels apply: one colour, or the gradient.
    bool IsSingleColor() const;
    Color GetColor() const;
    const Gradient* GetGradient() const;
};

class ButtonSelectChisel : public ButtonUnlockTinted {};

class ButtonSelectDecal : public ButtonUnlockTinted {
public:
    UIImage* decalImage = nullptr;

    std::shared_ptr<Sprite> GetDecal() const;
    void SetDecal(std::shared_ptr<Sprite> sprite);
};

class ButtonSelectPattern : public ButtonUnlockTinted {
public:
    UIImage* patternImage = nullptr;
    Vector2 tiling{1};

    void SetPattern(std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetPattern() const;
    void SetTiling(Vector2 t) { tiling = t; }
    Vector2 GetTiling() const { return tiling; }
};

class ButtonSelectLaser : public ButtonUnlockBase {};
class ButtonSelectLog : public ButtonUnlockBase {};
class ButtonSelectTable : public ButtonUnlockBase {};
class ButtonSelectWood : public ButtonUnlockBase {};

// Adds `id` unless the list has it already; whether it did.
bool AddUnlockedId(std::vector<std::string>& unlockedIds, const std::string& id);

// Whether an item is the player's as a screen starts: `id` is in `unlockedIds`, or the item is
// free or its day or `level` has come (then the id is recorded).
bool IsUnlockedAtStart(const std::string& id, const ItemData* item, std::vector<std::string>& unlockedIds,
                       int level);

// The state of a button as its screen starts, the rule every selection screen follows: unlocked
// when `id` is in `unlockedIds`; else unlocked, with the id recorded, when the item is free or its
// day or `level` has come; else locked, with the item's tag when `spawner` is given. The id is
// the screen's (the chisel panel's are the chisels' own ids, not the items'). Whether it is
// unlocked.
bool SetUnlockStateAtStart(ButtonUnlockBase& button, const std::string& id, const ItemData* item,
                           std::vector<std::string>& unlockedIds, int level, const TagUnlockSpawner* spawner);

}  // namespace ws
