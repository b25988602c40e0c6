#pragma once
// What AnalyticsManager needs from an analytics service: a readiness check, a user id, user
// properties and events with typed parameters kept in order.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace ws {

using AnalyticsValue = std::variant<std::string, int64_t, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

class AnalyticsBackend {
public:
    static constexpr const char* kAvailable = "Available";

    virtual ~AnalyticsBackend() = default;
    // Checks what the service needs; `done` runs on the main loop, on a later frame, with
    // kAvailable or the reason the service can't run.
    virtual void CheckDependencies(std::function<void(const std::string& status)> done) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace ws
