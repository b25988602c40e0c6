#pragma once
// The popups every screen may need to reach, filled by the game flow at start-up.
#include "engine/context.h"

namespace ws {

class SettingView;
class RatePopup;
class LoadingView;
class DailyBonusView;
class RewardChestPopup;
class ButtonVibration;
class CashInfoView;

// The slots themselves, one set per context.
struct PopupSlots {
    SettingView* settingPopup = nullptr;
    RatePopup* ratePopup = nullptr;
    LoadingView* loadingView = nullptr;
    DailyBonusView* dailyBonusView = nullptr;
    RewardChestPopup* rewardChestView = nullptr;
    ButtonVibration* vibrationButton = nullptr;
    CashInfoView* cashInfoView = nullptr;
};

struct SharedPopupManager {
    static constexpr ContextValue<PopupSlots, &PopupSlots::settingPopup> settingPopup{};
    static constexpr ContextValue<PopupSlots, &PopupSlots::ratePopup> ratePopup{};
    static constexpr ContextValue<PopupSlots, &PopupSlots::loadingView> loadingView{};
    static constexpr ContextValue<PopupSlots, &PopupSlots::dailyBonusView> dailyBonusView{};
    static constexpr ContextValue<PopupSlots, &PopupSlots::rewardChestView> rewardChestView{};
    static constexpr ContextValue<PopupSlots, &PopupSlots::vibrationButton> vibrationButton{};
    static constexpr ContextValue<PopupSlots, &PopupSlots::cashInfoView> cashInfoView{};
};

}  // namespace ws
