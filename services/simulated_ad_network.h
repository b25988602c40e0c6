#pragma once
// The advertising network the game ships with while no real one is wired in: loads succeed or fail
// after the latency and fill rate that ads_simulation.json sets per unit (by default everything
// fills after a second), full-screen ads are our own "TEST AD" screen, banners a labelled strip and
// native ads the game's own promo lines. The chain and the mediation network are two of these under
// different names. Revenue is made up, small and constant, so analytics has something to show.
#include <memory>
#include <optional>
#include <string>

#include "engine/object.h"
#include "services/ad_network.h"
#include "services/simulated_ad_config.h"

namespace ws {

class Component;
class TestAdScreen;

class SimulatedAdNetwork : public AdNetwork {
public:
    static constexpr const char* kChainName = "chain_simulated";
    static constexpr const char* kMediationName = "mediation_simulated";

    // `owner` carries the timers (they stop with it) and its world shows the ads.
    SimulatedAdNetwork(Component& owner, std::string name, SimulatedAdConfig config);
    ~SimulatedAdNetwork() override;

    std::string name() const override { return name_; }
    void Initialize(std::function<void()> onReady) override;
    void LoadFullScreen(AdFormat format, const std::string& unitId,
                        std::function<void(bool loaded, const std::string& error)> done) override;
    bool IsLoaded(AdFormat format) const override { return loaded_[static_cast<int>(format)].has_value(); }
    void ShowFullScreen(AdFormat format, FullScreenAdEvents events) override;
    void DismissFullScreen(AdFormat format) override;
    std::unique_ptr<BannerView> LoadBanner(const BannerRequest& request, BannerEvents events) override;
    void LoadNative(const std::string& unitId,
                    std::function<void(std::optional<NativeAdContent>)> done) override;
    bool IsInternetReachable() const override { return !config_.offline; }

private:
    bool Fills(const std::string& unitId) const;
    bool IsChain() const;
    void CloseScreen();

    Component& owner_;
    std::string name_;
    SimulatedAdConfig config_;
    std::optional<std::string> loaded_[3];  // the unit of the ad loaded, per format
    TestAdScreen* screen_ = nullptr;
    LifeToken screenLife_;
    int showing_ = -1;  // the format on screen
    int nativeFills_ = 0;
    // Timers die with the owner; this makes them also die with the network.
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace ws
