#pragma once
// What RemoteConfigManager needs from a remote configuration service: in-app defaults, a fetch, an
// activation step and typed values. Every reply arrives on the main loop on a later frame.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace ws {

// A value as the service holds it: integers come as 64 bits, numbers as doubles.
using ConfigValue = std::variant<bool, int64_t, double, std::string>;

// How the fetch call itself ended.
enum class FetchTaskOutcome { Completed, Faulted, Canceled };
// What the service says about its last fetch.
enum class LastFetchStatus { Success, Pending, Failure, Other };
enum class FetchFailureReason { None, Throttled, Error };

struct FetchInfo {
    LastFetchStatus status = LastFetchStatus::Other;
    FetchFailureReason reason = FetchFailureReason::None;
    std::string fetchTime;       // when the last successful fetch happened, as the service writes it
    std::string throttledUntil;  // with FetchFailureReason::Throttled
};

class RemoteConfigBackend {
public:
    virtual ~RemoteConfigBackend() = default;

    // Values the service answers with until fetched values are active.
    virtual void SetDefaults(std::map<std::string, ConfigValue> defaults) = 0;
    // Asks for fresh values; `done` runs on the main loop, on a later frame.
    virtual void Fetch(double cacheExpirationSeconds, std::function<void(FetchTaskOutcome)> done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    // Makes the fetched values the ones GetValue answers with; `done` runs on a later frame.
    virtual void Activate(std::function<void(bool activated)> done) = 0;
    // The active value for `key`, else its default; nullopt when the service knows neither.
    virtual std::optional<ConfigValue> GetValue(const std::string& key) const = 0;
};

}  // namespace ws
