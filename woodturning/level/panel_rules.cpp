#include "woodturning/level/panel_rules.h"

#include "core/catalogue/button_unlock_base.h"
#include "core/catalogue/tag_unlock.h"
#include "core/catalogue/unlock_rules.h"
#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "services/ads_manager.h"
#include "services/ads_manager_ext.h"
#include "services/remote_config_manager.h"

namespace ws {

namespace PanelRules {

UserData& Profile() {
    if (!UserData::current) UserData::Load(false);
    return *UserData::current;
}

int WoodturningLevel() {
    return UserData::current ? UserData::current->woodturningLevel : 1;
}

const TagUnlockSpawner* TagsOr(const TagUnlockSpawner* given) {
    // Lower than the shop's and as wide as its button: a tag stays on its own button inside a
    // packed strip, and its label keeps the most size the button has room for, which a small or
    // landscape window needs to keep it readable.
    static const TagUnlockSpawner builtIn = [] {
        TagUnlockSpawner tags = TagUnlockSpawner::Default();
        tags.anchoredPosition = Vector2(0, -40);
        tags.scale = 0.85f;
        tags.widthOfButton = 0.96f;
        return tags;
    }();
    return given ? given : &builtIn;
}

bool WantsInterstitial(bool alreadySelected, bool unlocked) {
    return !alreadySelected && unlocked &&
           WoodturningLevel() >= RemoteConfigManager::Values().levelShowInterOnSelectTool.Value;
}

void UnlockThen(World& world, ButtonUnlockBase& button, const std::string& placement,
                std::vector<std::string> UserData::*unlockedIds, std::function<void()> then) {
    if (!button.itemData) return;
    LifeToken life = button.gameObject().lifeToken();
    ButtonUnlockBase* b = &button;
    UnlockRules::CommonCheckUnlock(
        world, button.itemData, placement,
        [life, b, unlockedIds, then = std::move(then)] {
            if (life.expired()) return;
            if (UserData::current) AddUnlockedId((*UserData::current).*unlockedIds, b->GetId());
            b->SetUnlocked(true);
            if (then) then();
        },
        WoodturningLevel());
}

void ShowInterstitialThen(World& world, const std::string& placement, std::function<void()> then) {
    AdsManagerExt::ShowInterstitialAdsWithCollapsibleBanner(AdsManager::Instance(world), placement,
                                                            std::move(then), true, true);
}

}  // namespace PanelRules

}  // namespace ws
