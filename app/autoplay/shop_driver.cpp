/*
 * Walks through one purchase as a state machine: open the shop, choose the tab, tap a skin, check
 * the profile, close. The caller gives it a turn at a time through Step(), and each turn makes at
 * most one tap, so the result of a tap is looked at on a later turn. Any failure goes through
 * Stop(), which records the reason and heads for the exit.
 */
#include "app/autoplay/shop_driver.h"

#include "app/autoplay/ui_tapper.h"
#include "app/flow/game_flow.h"
#include "core/catalogue/button_unlock_base.h"
#include "core/catalogue/item_data.h"
#include "core/profile/user_data.h"
#include "engine/log.h"
#include "screens/shop/shop_popup.h"
#include "screens/shop/skin_customize_ui_view.h"

namespace ws {

ShopDriver::ShopDriver(std::string kind, GameFlow& flow) : kind_(std::move(kind)), flow_(flow) {
    for (SkinKind k : {SkinKind::Log, SkinKind::Table, SkinKind::WoodBoard, SkinKind::Laser})
        if (SkinKindRules::For(k).name == kind_) rules_ = &SkinKindRules::For(k);
    // An unknown kind leaves rules_ null. Stop() moves the phase past Tab, Buy and Check, the ones
    // that use it.
    if (!rules_) Stop("there is no skin kind '" + kind_ + "'");
}

// Asked of the flow each time rather than kept, so a popup that appears or goes away is noticed.
ShopPopup* ShopDriver::shop() const {
    return flow_.shopPopup;
}

void ShopDriver::Stop(const std::string& why) {
    stopped_ = why;
    Log::Warning("Autoplay buys no " + kind_ + " skin: " + why);
    // An open shop still has to be closed before the visit is over.
    phase_ = shop() && shop()->IsShowing() ? Phase::Close : Phase::Done;
}

bool ShopDriver::Step(UITapper& tapper) {
    ShopPopup* popup = shop();
    UserData* profile = UserData::current.get();
    if (phase_ != Phase::Done && (!popup || !profile)) {
        Stop("the menu has no shop");
        // Stop() may have chosen Close if the shop is showing without a profile; Done ends the
        // visit here, before a case below can use a null pointer.
        phase_ = Phase::Done;
    }
    switch (phase_) {
        case Phase::Open:
            if (popup->IsShowing()) {
                phase_ = Phase::Tab;
                return true;
            }
            // Counts tries, whether or not the tap went through: after six of them, the next turn
            // with the shop still shut gives up.
            if (openTaps_++ >= kMaxOpenTaps) {
                Stop("the shop didn't open after " + std::to_string(kMaxOpenTaps) + " taps");
                return true;
            }
            tapper.Tap("Button Shop");
            return true;
        case Phase::Tab:
            if (!tapper.Tap("Button Tab " + std::to_string(static_cast<int>(rules_->kind))))
                Stop("the " + kind_ + " tab can't be tapped");
            else
                phase_ = Phase::Buy;
            return true;
        case Phase::Buy: {
            if (photograph) photograph("shop_" + kind_);
            const SkinCustomizeUIView* view = popup->skinViews[static_cast<int>(rules_->kind)];
            for (const ButtonUnlockBase* b : view->buttons) {
                const ItemData* item = b ? b->itemData : nullptr;
                // Takes the first skin in the view's order that is locked, sold for cash and
                // within the coins. With 300 coins a skin at 500 is passed over and one at 300 is
                // taken.
                if (!item || b->IsUnlocked() || item->currencyType != UnlockCurrency::Cash ||
                    item->amount > profile->money())
                    continue;
                tapped_ = b->GetId();
                if (!tapper.Tap("Button Skin " + tapped_)) {
                    Stop("the skin '" + tapped_ + "' can't be tapped");
                    return true;
                }
                phase_ = Phase::Check;
                return true;
            }
            Stop("no locked " + kind_ + " skin costs " + std::to_string(profile->money()) + " coins or less");
            return true;
        }
        case Phase::Check:
            // A purchase shows by the tapped skin having become the profile's current one of this
            // kind; rules_ holds the member to look in.
            if (profile->*rules_->currentId == tapped_) {
                bought_ = tapped_;
                Log::Info("Autoplay bought the " + kind_ + " skin '" + bought_ + "'");
                if (photograph) photograph("shop_" + kind_ + "_bought");
                phase_ = Phase::Close;
            } else {
                Stop("the tap on '" + tapped_ + "' bought nothing");
            }
            return true;
        case Phase::Close:
            // The close button is tapped again each turn until the popup is gone.
            if (!popup->IsShowing()) {
                phase_ = Phase::Done;
                return false;
            }
            tapper.Tap("Button Close Shop");
            return true;
        case Phase::Done:
            return false;
    }
    return false;
}

nlohmann::json ShopDriver::Report() const {
    nlohmann::json j = {{"kind", kind_}};
    // A visit still under way has neither key, only its kind.
    if (!bought_.empty()) j["bought"] = bought_;
    if (!stopped_.empty()) j["stopped"] = stopped_;
    return j;
}

nlohmann::json ShopDriver::Skins(const UserData& profile) {
    return {{"log", profile.currentLogId},
            {"table", profile.currentTableId},
            {"board", profile.currentWoodBoardId},
            {"laser", profile.currentLaserId}};
}

}  // namespace ws
