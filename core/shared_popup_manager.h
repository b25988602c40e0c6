#pragma once
// The popups every screen may need to reach, filled by the game flow at start-up.
namespace ws {

class SettingView;
class RatePopup;
class LoadingView;
class DailyBonusView;
class RewardChestPopup;
class ButtonVibration;
class CashInfoView;

struct SharedPopupManager {
    static inline SettingView* settingPopup = nullptr;
    static inline RatePopup* ratePopup = nullptr;
    static inline LoadingView* loadingView = nullptr;
    static inline DailyBonusView* dailyBonusView = nullptr;
    static inline RewardChestPopup* rewardChestView = nullptr;
    static inline ButtonVibration* vibrationButton = nullptr;
    static inline CashInfoView* cashInfoView = nullptr;
};

}  // namespace ws
