#pragma once
// The analytics service the game ships with: every event, user id and user property becomes one JSON
// line appended to "analytics.jsonl" in the data folder, in the order they were reported, with the
// UTC time it was reported at and the parameters in their order and with their types (integers stay
// integers, doubles are written with a point):
//     {"event":"level_begin","params":{"mode":"woodcarve","level":7},"time":"2025-01-01T12:00:00.250Z"}
//     {"user_id":"3f2a...","time":"..."}
//     {"user_property":"first_open_date","value":"20250101","time":"..."}
// The service has nothing to check, so it reports available on the next frame. The file is bounded:
// a line that would take it past `maxFileBytes` first moves it to "analytics.jsonl.1" (replacing the
// older one). A file that can't be written logs one error naming it; the game goes on without
// analytics. The file always ends on a whole line: what a full disk took of a line is taken back,
// and a line left torn before is cut off when the file is next written.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "services/analytics_backend.h"

namespace ws {

class Component;
class DataFolder;

class LocalAnalytics : public AnalyticsBackend {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr uintmax_t kMaxFileBytes = 1024 * 1024;

    // `owner` carries the readiness reply; `folder` null writes nothing.
    LocalAnalytics(Component& owner, const DataFolder* folder);

    void CheckDependencies(std::function<void(const std::string& status)> done) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    uintmax_t maxFileBytes = kMaxFileBytes;

private:
    void Append(nlohmann::ordered_json line);

    Component& owner_;
    const DataFolder* folder_;
    bool failed_ = false;
};

}  // namespace ws
