// Native ad configuration, preloading and the handler's retries.
#include "services/native_ads.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/ui/text.h"
#include "services/ads_manager.h"
#include "services/native_ad_view.h"
#include "tests/services/service_fixture.h"

namespace ws {
namespace {

// Configurations are looked up by key. Load keeps the entries that have ids, in file order, and
// leaves the pool empty on text it can't parse; Get then still answers with a fallback made from
// fallbackId.
TEST(NativeAdConfigTest, ConfigurationsByKeyWithAFallback) {
    struct Case {
        const char* what;
        const char* json;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"two slots",
         R"({"configs":[{"key":"chisel_1","refresh_interval":30,"ids":["n1","n2"]},
                        {"key":"chisel_2","ids":["n3"]}]})",
         {"chisel_1", "chisel_2"}},
        {"an entry without ids is left out",
         R"({"configs":[{"key":"chisel_1","ids":[]},{"key":"k","ids":["x"]}]})",
         {"k"}},
        {"not JSON", "configs: none", {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdMobNativeAdConfigPool pool;
        pool.fallbackId = "fallback-unit";
        pool.Load(c.json);
        std::vector<std::string> keys;
        for (const NativeAdConfig& config : pool.configs) keys.push_back(config.key);
        EXPECT_EQ(keys, c.keys);
        LogCapture log;
        // The fallback is a configuration of its own, with the pool's fallbackId as its only id,
        // so a caller gets something to load even from an empty pool. The miss is logged with the
        // key that was asked for.
        NativeAdConfig unknown = pool.Get("nowhere");
        EXPECT_EQ(unknown.key, "fallback");
        EXPECT_EQ(unknown.ids, std::vector<std::string>{"fallback-unit"});
        EXPECT_EQ(log.CountStartingWith("Can not find native ad key (nowhere), return fallback config"), 1);
    }
    AdMobNativeAdConfigPool pool;
    pool.Load(cases[0].json);
    EXPECT_FLOAT_EQ(pool.Get("chisel_1").refresh_interval, 30);
    EXPECT_EQ(pool.Get("chisel_1").ids, (std::vector<std::string>{"n1", "n2"}));
}

// Native ads come from the chain network: this one fails the first `failuresLeft` loads, then fills.
class NativeNetwork : public AdNetwork {
public:
    std::vector<std::string> tried;
    int failuresLeft = 2;
    std::string name() const override { return "chain"; }
    void Initialize(std::function<void()> ready) override { ready(); }
    void LoadFullScreen(AdFormat, const std::string&,
                        std::function<void(bool, const std::string&)>) override {}
    bool IsLoaded(AdFormat) const override { return false; }
    void ShowFullScreen(AdFormat, FullScreenAdEvents) override {}
    void DismissFullScreen(AdFormat) override {}
    std::unique_ptr<BannerView> LoadBanner(const BannerRequest&, BannerEvents) override { return nullptr; }
    void LoadNative(const std::string& unit,
                    std::function<void(std::optional<NativeAdContent>)> done) override {
        tried.push_back(unit);
        // The counter is read before it drops: at 2, the first two calls see 2 and 1 and fail, the
        // third sees 0 and fills. done runs inside the call, so the result is delivered before
        // LoadNative returns.
        if (failuresLeft-- > 0) return done(std::nullopt);
        NativeAdContent ad;
        ad.headline = "Sharper chisels";
        // The amount is in millionths of the currency: 1000 is reported below as 0.001000.
        ad.paid = {1000, "USD"};
        done(ad);
    }
};

struct NativeAdsTest : ServiceFixture {
    AdsManager& ads = AdsManager::Instance(world);
    NativeNetwork* network = nullptr;
    void SetUp() override {
        auto n = std::make_unique<NativeNetwork>();
        // The raw pointer is taken before the move, since the AdsManager owns the network
        // afterwards; tests use it to set the failures and to read tried.
        network = n.get();
        ads.SetNetworks(std::move(n), nullptr);
        ads.Initialize();
        ads.LoadNativeAdConfig(R"({"configs":[{"key":"chisel_1","refresh_interval":30,"ids":["n1","n2"]}]})");
    }
};

TEST_F(NativeAdsTest, PreloadedAdsAreHandedOutOldestFirstAndTryTheirChain) {
    network->failuresLeft = 4;  // each handler fails its whole chain once
    ads.PreLoadAdWithKey("chisel_1");
    ads.PreLoadAdWithKey("chisel_1");
    ads.PreLoadAdWithKey("chisel_9");  // not configured: nothing preloaded
    EXPECT_EQ(ads.RequestPreloadedNativeAd("chisel_9", "select_chisel"), nullptr);
    // A request hands over a preloaded handler and takes it out of the store, so the third one
    // finds nothing. The placement comes from the request, not from the preload.
    NativeAdsHandler* first = ads.RequestPreloadedNativeAd("chisel_1", "select_chisel");
    NativeAdsHandler* second = ads.RequestPreloadedNativeAd("chisel_1", "select_color");
    EXPECT_EQ(ads.RequestPreloadedNativeAd("chisel_1", "select_chisel"), nullptr) << "two were preloaded";
    ASSERT_TRUE(first && second && first != second);
    EXPECT_EQ(first->placement, "select_chisel");
    EXPECT_FLOAT_EQ(first->refreshInterval, 30);

    Frame();  // the handlers load on the main loop: n2 fails, then n1
    EXPECT_FALSE(first->loaded);
    // The delay separates one id of the chain from the next; the extra 0.1 s lets the frame that
    // loads n1 run.
    RunFor(NativeAdsHandler::kChainReloadDelay + 0.1);
    EXPECT_FALSE(first->loaded) << "the bottom of the chain failed too";
    // retryAttempt counts passes through the whole chain, not units: two failed loads make one
    // attempt. A fill sets it back to 0.
    EXPECT_EQ(first->retryAttempt, 1);
    RunFor(2.1);  // backs off 2 s, then the chain again from its end
    ASSERT_TRUE(first->loaded);
    EXPECT_EQ(first->retryAttempt, 0);
    EXPECT_EQ(first->ad->headline, "Sharper chisels");
    EXPECT_TRUE(second->loaded);
    // Both handlers load in the same frames, so their requests come in pairs. The four failures go
    // to n2, n2, n1, n1, and after the back-off both start at n2 again and fill.
    EXPECT_EQ(network->tried, (std::vector<std::string>{"n2", "n2", "n1", "n1", "n2", "n2"}));

    std::vector<std::string> revenue;
    ads.OnAdsRevenueRecordedEvent.Add([&](const std::string& placement, const std::string& unit,
                                          const std::string&, const std::string& format, double value,
                                          const std::string&) {
        revenue.push_back(placement + " " + unit + " " + format + " " + std::to_string(value));
    });
    int impressions = 0;
    first->OnImpression = [&] { ++impressions; };
    // The second call changes nothing: neither the callback nor the revenue event repeats. The
    // unit reported is n2, the id that filled.
    first->RecordImpression();
    first->RecordImpression();
    EXPECT_EQ(impressions, 1) << "one impression per load";
    EXPECT_EQ(revenue, std::vector<std::string>{"select_chisel n2 NATIVE 0.001000"});
}

TEST_F(NativeAdsTest, AnUnknownKeyLoadsTheFallbackUnit) {
    network->failuresLeft = 0;
    LogCapture log;
    // Unlike a preloaded request, which gives null for an unconfigured key, this one returns a
    // handler on the default unit. It loads on the main loop, hence the Frame before the checks.
    NativeAdsHandler* handler = ads.RequestNativeAd("shop_banner", "close_shop");
    ASSERT_NE(handler, nullptr);
    Frame();
    EXPECT_TRUE(handler->loaded);
    EXPECT_EQ(network->tried, std::vector<std::string>{ads.adUnitIds.admobNativeDefault});
    EXPECT_EQ(log.CountStartingWith("Can not find native ad key (shop_banner)"), 1);
}

}  // namespace
}  // namespace ws

namespace ws {
namespace {

TEST_F(NativeAdsTest, AViewShowsItsFallbackThenTheAdAndRefreshesOnceSeen) {
    // With one id a single failure ends the chain, so the view has to get by on its fallback
    // during the 2 s back-off.
    network->failuresLeft = 1;
    ads.LoadNativeAdConfig(R"({"configs":[{"key":"shop","refresh_interval":20,"ids":["n1"]}]})");
    GameObject& go = world.CreateGameObject("Native Ad");
    GameObject& container = world.CreateGameObject("Container", &go.transform());
    Text& headline = container.AddComponent<Text>();
    NativeAdView& view = go.AddComponent<NativeAdView>();
    view.key = "shop";
    view.placement = "close_shop";
    view.container = &container;
    view.headlineText = &headline;
    view.fallbackDataObject = NativeAdContent{};
    view.fallbackDataObject->headline = "Paint it your way";
    view.LoadAd(0.5f);
    RunFor(0.6);
    EXPECT_EQ(headline.text, "Paint it your way");
    EXPECT_TRUE(container.activeSelf());
    EXPECT_EQ(network->tried.size(), 1u) << "the first load failed";
    RunFor(2.1);
    EXPECT_EQ(headline.text, "Sharper chisels") << "the ad once loaded";
    ASSERT_NE(view.handler(), nullptr);
    EXPECT_TRUE(view.handler()->impressionRecorded);
    // The refresh interval runs from the impression: 19 s falls short of the 20 s, and 1.1 s more
    // passes it. Only then does tried go from 2 to 3.
    RunFor(19);
    EXPECT_EQ(network->tried.size(), 2u);
    RunFor(1.1);
    EXPECT_EQ(network->tried.size(), 3u) << "reloaded 20 s after it was seen";
}

}  // namespace
}  // namespace ws
