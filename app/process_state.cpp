/*
 * Puts static state that would outlive a run back to its starting values, by plain assignment
 * where the member is open and through the owning class's own call elsewhere.
 */
#include "app/process_state.h"

#include "app/flow/game_flow.h"
#include "core/game_hooks.h"
#include "core/profile/option_setting.h"
#include "core/shared_popup_manager.h"
#include "engine/device/safe_area.h"
#include "geometry/camera/touch_utility.h"
#include "screens/avoid_safe_area.h"
#include "services/remote_config_manager.h"

namespace ws {

void ResetProcessState() {
    SharedPopupManager::settingPopup = nullptr;
    SharedPopupManager::ratePopup = nullptr;
    SharedPopupManager::loadingView = nullptr;
    SharedPopupManager::dailyBonusView = nullptr;
    SharedPopupManager::rewardChestView = nullptr;
    SharedPopupManager::vibrationButton = nullptr;
    SharedPopupManager::cashInfoView = nullptr;
    // A hook left set would carry one test's object into the next.
    GameUtils::masterAudio = nullptr;
    GameUtils::notificationSink = nullptr;
    GameUtils::cashInfoUpdater = nullptr;
    OptionSetting::musicEnabled = OptionSetting::soundEnabled = OptionSetting::vibrateEnabled = true;
    TouchUtility::SetEnabled(true);
    // Drops insets handed over earlier, as by woodshop_set_safe_area, so a caller that needs them
    // must set them after this reset.
    SafeArea::SetInsets(0, 0);
    AvoidSafeArea::ResetForTests();
    GameFlow::ResetProcessStateForTests();
    RemoteConfigManager::ResetToDefaults();
}

}  // namespace ws
