#pragma once
// The one gateway to analytics: level begin and end per mode, advertising impressions and revenue,
// and a few feature events. Nothing is reported before the service is ready, and nothing is queued:
// a call made before then is lost (LogEvent answers false).
#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "services/analytics_backend.h"
#include "services/singleton.h"

namespace ws {

class AnalyticsManager : public SGTMB<AnalyticsManager> {
public:
    // Levels past this one are not reported.
    static constexpr int kLastReportedLevel = 50;

    // Raised once, on a later frame than Initialize, when the service is ready.
    Event<> OnAnalyticsReady;

    // Before Initialize. Default: the local service (analytics.jsonl in the data folder).
    void SetBackend(std::unique_ptr<AnalyticsBackend> backend);
    AnalyticsBackend& backend();

    // Asks the service to check what it needs; a status other than available logs an error and the
    // manager stays not ready for the run. Once per instance.
    void Initialize();
    bool IsReady() const { return ready_; }

    void SetUserId(const std::string& userId);
    void SetUserProperty(const std::string& key, const std::string& value);
    bool LogEvent(const std::string& name);
    bool LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

    // mode + "_begin_lv_" / "_end_lv_" + level, then "level_begin" / "level_end" with mode and level.
    void LogEventLevel(const std::string& mode, int level, bool start);
    // "lv_" + level + "_begin" / "_end".
    void LogEventLevel(int level, bool start);
    void LogEventLevelComplete(int level, float duration, bool start);
    void LogEventAdsRevenue(const std::string& position, const std::string& ad_unit,
                            const std::string& ad_network, const std::string& ad_format, double revenue,
                            const std::string& currency);
    void LogEventAdsImpression(const std::string& position, const std::string& ad_format, double revenue,
                               const std::string& currency);

    // 5 -> "005", 12 -> "012".
    static std::string FormatLevel(int level);

private:
    std::unique_ptr<AnalyticsBackend> backend_;
    bool initializing_ = false;
    bool ready_ = false;
};

}  // namespace ws
