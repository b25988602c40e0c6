#include "app/autoplay/daily_bonus_driver.h"

#include "app/autoplay/ui_tapper.h"
#include "engine/log.h"
#include "screens/daily_bonus/daily_bonus_view.h"

namespace ws {

bool DailyBonusDriver::Drive(UITapper& tapper, DailyBonusView* view, bool& tapped) {
    tapped = false;
    if (!view || !view->IsShowing()) return false;
    if (view->isPaying()) return true;
    if (claimed_) {
        if (paid_ == 0) {
            paid_ = view->lastReward();
            Log::Info("Autoplay: the daily bonus paid " + std::to_string(paid_) + " coins");
        }
        tapped = tapper.Tap("Button Close Daily Bonus");
        return true;
    }
    // Until the entrance has landed nothing is tappable; a bonus not due yet is only closed.
    if (tapper.Tap("Button Claim")) {
        claimed_ = tapped = true;
        return true;
    }
    if (!view->isPaying() && tapper.FindTappable("Button Next Day")) {
        tapped = tapper.Tap("Button Close Daily Bonus");
    }
    return true;
}

}  // namespace ws
