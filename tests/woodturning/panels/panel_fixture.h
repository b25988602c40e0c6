#pragma once
// A tool panel on its own: a profile, a small catalogue made here (so a test says how many paints
// and of which kind), a canvas, and the real advertising façade on scripted networks that fill
// every request.
#include <memory>
#include <string>

#include "core/catalogue/item_data_collection.h"
#include "core/game_hooks.h"
#include "core/profile/user_data.h"
#include "engine/ui/canvas.h"
#include "services/ads_manager.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/services/scripted_ad_network.h"

namespace ws {

struct PanelFixture : UIFixture {
    std::shared_ptr<ItemDataCollection> catalogue = std::make_shared<ItemDataCollection>();
    Canvas* canvas = nullptr;
    AdsManager* ads = nullptr;
    ScriptedAdNetwork* mediation = nullptr;
    std::vector<std::string> notices;

    PanelFixture() {
        UserData::Unload();
        UserData::current = std::make_unique<UserData>();
        UserData::current->woodturningLevel = 1;
        ItemDataCollectionProxy::Instance(world).itemDataCollection = catalogue;
        canvas = &MakeCanvas();
        GameUtils::notificationSink = [this](const std::string& m) { notices.push_back(m); };
    }
    ~PanelFixture() override {
        GameUtils::notificationSink = nullptr;
        UserData::Unload();
    }

    template <class T>
    static std::shared_ptr<T> Item(const std::string& id, UnlockCurrency currency = UnlockCurrency::None,
                                   int amount = 0) {
        auto item = std::make_shared<T>();
        item->id = id;
        item->currencyType = currency;
        item->amount = amount;
        return item;
    }
    void AddColor(const std::string& id, Color c, UnlockCurrency cur = UnlockCurrency::None, int amount = 0) {
        auto item = Item<ItemDataColor>(id, cur, amount);
        item->color = c;
        catalogue->itemDataColors.push_back(item);
    }
    void AddGradient(const std::string& id, UnlockCurrency cur = UnlockCurrency::None, int amount = 0) {
        auto item = Item<ItemDataColorGradient>(id, cur, amount);
        item->gradient = Gradient::TwoColor(Colors::Red, Colors::Blue);
        catalogue->itemDataColorGradients.push_back(item);
    }

    // Rewarded and interstitial ads load at once; a test plays them out with the network's events.
    void StartAds() {
        ads = &AdsManager::Instance(world);
        auto chain = std::make_unique<ScriptedAdNetwork>("chain", world.time());
        auto m = std::make_unique<ScriptedAdNetwork>("mediation", world.time());
        mediation = m.get();
        mediation->decide = [](AdFormat, const std::string&) { return true; };
        ads->SetNetworks(std::move(chain), std::move(m));
        ads->Initialize();
        ads->LoadRewardAd();
        ads->LoadInterAd();
        // Past the start-up lock on interstitials.
        for (int i = 0; i < 27 * 20; ++i) Frame(0.05);
    }
    bool Showing(AdFormat format) const { return mediation->shown[static_cast<int>(format)].has_value(); }
    // Plays the advertisement on screen to its end, paying out or not.
    void FinishAd(AdFormat format, bool earned) {
        mediation->Open(format);
        if (earned && format == AdFormat::Rewarded) mediation->Shown(format).onRewardEarned();
        mediation->Shown(format).onClosed();
        mediation->shown[static_cast<int>(format)].reset();
        for (int i = 0; i < 10; ++i) Frame(0.05);
    }
};

}  // namespace ws
