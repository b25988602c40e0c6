/*
 * Shapes game happenings into named events and passes them to one replaceable backend. Initialize
 * starts the backend's check, and its reply sets ready_, which gates the user id, the user
 * properties and both LogEvent forms. The level and advertising methods build their parameters and
 * go through LogEvent, so they share that gate.
 */
#include "services/analytics_manager.h"

#include "engine/log.h"
#include "engine/math/number_text.h"
#include "engine/storage/data_folder.h"
#include "services/local_analytics.h"

namespace ws {

void AnalyticsManager::SetBackend(std::unique_ptr<AnalyticsBackend> backend) {
    if (initializing_) Log::Warning("Analytics: the service was replaced after Initialize");
    backend_ = std::move(backend);
}

AnalyticsBackend& AnalyticsManager::backend() {
    // Made on first use, so a backend set earlier means the local one is never built. The manager
    // passes itself as owner, which ties the readiness reply to its lifetime.
    if (!backend_) backend_ = std::make_unique<LocalAnalytics>(*this, &DataFolder::Shared());
    return *backend_;
}

void AnalyticsManager::Initialize() {
    if (initializing_) return;
    // Set before the check and not cleared when it fails, so a second call can't start another
    // one.
    initializing_ = true;
    backend().CheckDependencies([this](const std::string& status) {
        if (status != AnalyticsBackend::kAvailable) {
            Log::Error("Could not resolve all analytics dependencies: " + status);
            return;
        }
        // Set before the event is raised, so its listeners can already log.
        ready_ = true;
        OnAnalyticsReady();
    });
}

// Gives no sign when the id is dropped, so set it once OnAnalyticsReady has been raised.
void AnalyticsManager::SetUserId(const std::string& userId) {
    if (ready_) backend().SetUserId(userId);
}

void AnalyticsManager::SetUserProperty(const std::string& key, const std::string& value) {
    if (ready_) backend().SetUserProperty(key, value);
}

bool AnalyticsManager::LogEvent(const std::string& name) {
    return LogEvent(name, {});
}

bool AnalyticsManager::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!ready_) return false;
    backend().LogEvent(name, parameters);
    return true;
}

// Gives three digits for levels 0 to 99. The LogEventLevel overloads stop above
// kLastReportedLevel, so they stay under that upper end.
std::string AnalyticsManager::FormatLevel(int level) {
    return (level > 9 ? "0" : "00") + std::to_string(level);
}

// For mode "woodcarve", level 7 and start true, this sends "woodcarve_begin_lv_007", then
// "level_begin" with the level as the integer 7.
void AnalyticsManager::LogEventLevel(const std::string& mode, int level, bool start) {
    if (level > kLastReportedLevel) return;
    std::string phase = start ? "_begin" : "_end";
    LogEvent(mode + phase + "_lv_" + FormatLevel(level));
    LogEvent("level" + phase, {{"mode", mode}, {"level", int64_t{level}}});
}

void AnalyticsManager::LogEventLevel(int level, bool start) {
    if (level > kLastReportedLevel) return;
    LogEvent("lv_" + FormatLevel(level) + (start ? "_begin" : "_end"));
}

// Unlike LogEventLevel, this has no upper level limit and sends the level as text.
void AnalyticsManager::LogEventLevelComplete(int level, float duration, bool start) {
    LogEvent("level_completed", {{"level", std::to_string(level)},
                                 {"action", std::string(start ? "start" : "finish")},
                                 {"duration", static_cast<double>(duration)}});
}

void AnalyticsManager::LogEventAdsRevenue(const std::string& position, const std::string& ad_unit,
                                          const std::string& ad_network, const std::string& ad_format,
                                          double revenue, const std::string& currency) {
    LogEvent("ad_paid", {{"position", position},
                         {"ad_unit", ad_unit},
                         {"ad_format", ad_format},
                         {"ad_network", ad_network},
                         {"currency", currency},
                         {"value", revenue}});
}

void AnalyticsManager::LogEventAdsImpression(const std::string& position, const std::string& ad_format,
                                             double revenue, const std::string& currency) {
    // An event dropped before readiness leaves no log line either, so the log shows just the
    // impressions handed to the backend.
    if (!LogEvent(
            "ad_impr",
            {{"position", position}, {"ad_format", ad_format}, {"currency", currency}, {"value", revenue}}))
        return;
    Log::Warning(position + "|" + ad_format + "|" + ShortestText(revenue));  // 0, not 0.000000
}

}  // namespace ws
