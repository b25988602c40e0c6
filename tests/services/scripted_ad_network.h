#pragma once
// An advertising network the test drives: it starts when told, keeps every load request with the
// (scripted) time it came, and answers each as the test decides, either at once through `decide`
// or later through Answer() (AnswerNative() for native ads). Shown ads report only what the test makes them
// report.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/time.h"
#include "services/ad_network.h"

namespace ws {

class ScriptedAdNetwork : public AdNetwork {
public:
    struct LoadRequest {
        AdFormat format;
        std::string unitId;
        double at;  // real seconds since start-up
        std::function<void(bool, const std::string&)> done;
        bool answered = false;
    };

    // A banner view the network made; it lives in `banners` after its view is gone.
    struct Banner {
        BannerRequest request;
        BannerEvents events;
        bool alive = true;
        bool shown = false;
        bool collapsible = false;
        // Loads it: `collapsible` says whether it came back collapsible.
        void Load(bool asCollapsible) {
            collapsible = asCollapsible;
            events.onLoaded();
        }
    };
    class View : public BannerView {
    public:
        explicit View(Banner& b) : b_(b) {}
        ~View() override { b_.alive = false; }
        void Show() override { b_.shown = true; }
        void Hide() override { b_.shown = false; }
        bool IsCollapsible() const override { return b_.collapsible; }
        float HeightInPixels() const override { return 150; }

    private:
        Banner& b_;
    };

    ScriptedAdNetwork(std::string name, const Time& time, bool readyAtOnce = true)
        : name_(std::move(name)), time_(time), readyAtOnce_(readyAtOnce) {}

    // Answers every load at once when set: true fills, false fails.
    std::function<bool(AdFormat, const std::string& unitId)> decide;
    std::vector<LoadRequest> loads;
    std::optional<FullScreenAdEvents> shown[3];  // the events of the ad on screen, per format
    int dismissed = 0;
    std::deque<Banner> banners;  // every banner view made, in order
    bool started = false;

    void ReportReady() {
        if (onReady_) std::exchange(onReady_, nullptr)();
    }
    // Answers the oldest open load of `format`.
    void Answer(AdFormat format, bool fills) {
        for (LoadRequest& r : loads)
            if (r.format == format && !r.answered) {
                r.answered = true;
                Finish(r, fills);
                return;
            }
    }
    FullScreenAdEvents& Shown(AdFormat format) { return *shown[static_cast<int>(format)]; }
    void Open(AdFormat format) {
        FullScreenAdEvents& e = Shown(format);
        e.onOpened();
        e.onImpression();
    }

    std::string name() const override { return name_; }
    void Initialize(std::function<void()> onReady) override {
        started = true;
        onReady_ = std::move(onReady);
        if (readyAtOnce_) ReportReady();
    }
    void LoadFullScreen(AdFormat format, const std::string& unitId,
                        std::function<void(bool, const std::string&)> done) override {
        loads.push_back({format, unitId, time_.realtimeSinceStartup(), std::move(done)});
        if (decide) {
            loads.back().answered = true;
            LoadRequest r = loads.back();  // the answer may start the next load
            Finish(r, decide(format, unitId));
        }
    }
    bool IsLoaded(AdFormat format) const override { return loaded_[static_cast<int>(format)]; }
    void ShowFullScreen(AdFormat format, FullScreenAdEvents events) override {
        loaded_[static_cast<int>(format)] = false;
        shown[static_cast<int>(format)] = std::move(events);
    }
    void DismissFullScreen(AdFormat) override { ++dismissed; }
    std::unique_ptr<BannerView> LoadBanner(const BannerRequest& request, BannerEvents events) override {
        banners.push_back({request, std::move(events)});
        return std::make_unique<View>(banners.back());
    }
    // The live banner view for `unitId`, or null.
    Banner* LiveBanner(const std::string& unitId) {
        for (Banner& b : banners)
            if (b.alive && b.request.unitId == unitId) return &b;
        return nullptr;
    }
    // Native loads wait for AnswerNative, oldest first.
    struct NativeLoad {
        std::string unitId;
        std::function<void(std::optional<NativeAdContent>)> done;
        bool answered = false;
    };
    std::vector<NativeLoad> nativeLoads;
    void LoadNative(const std::string& unitId,
                    std::function<void(std::optional<NativeAdContent>)> done) override {
        nativeLoads.push_back({unitId, std::move(done)});
    }
    // Answers the oldest open native load; false when none is open.
    bool AnswerNative(bool fills, const std::string& headline = "Sharper chisels") {
        for (NativeLoad& r : nativeLoads)
            if (!r.answered) {
                r.answered = true;
                NativeAdContent ad;
                ad.headline = headline;
                ad.callToAction = "OPEN";
                ad.starRating = 4;
                ad.paid = {1000, "USD"};
                auto done = r.done;  // the answer may start the next load
                done(fills ? std::optional<NativeAdContent>(ad) : std::nullopt);
                return true;
            }
        return false;
    }
    int OpenNativeLoads() const {
        int n = 0;
        for (const NativeLoad& r : nativeLoads) n += !r.answered;
        return n;
    }

private:
    void Finish(LoadRequest& r, bool fills) {
        if (fills) loaded_[static_cast<int>(r.format)] = true;
        r.done(fills, fills ? "" : "No fill");
    }

    std::string name_;
    const Time& time_;
    bool readyAtOnce_;
    std::function<void()> onReady_;
    bool loaded_[3] = {};
};

}  // namespace ws
