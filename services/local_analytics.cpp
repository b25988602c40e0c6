#include "services/local_analytics.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "engine/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/line_file.h"
#include "services/main_loop.h"

namespace ws {
namespace {

// ISO 8601 in UTC with milliseconds: "2025-01-01T12:00:00.250Z".
std::string UtcNowText() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(ms));
    return text;
}

// Rotates the file when `bytes` more would take it past `maxBytes`. False when it had to be moved
// aside and couldn't: then it starts over, since the bound matters more than the old events.
bool RoomFor(const std::string& path, size_t bytes, uintmax_t maxBytes) {
    std::error_code error;
    uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size == 0 || size + bytes <= maxBytes) return true;
    return Log::RotateFile(path);
}

}  // namespace

LocalAnalytics::LocalAnalytics(Component& owner, const DataFolder* folder) : owner_(owner), folder_(folder) {}

void LocalAnalytics::CheckDependencies(std::function<void(const std::string& status)> done) {
    RunOnMainLoop(owner_, [done = std::move(done)] {
        if (done) done(kAvailable);
    });
}

void LocalAnalytics::SetUserId(const std::string& userId) {
    nlohmann::ordered_json line;
    line["user_id"] = userId;
    Append(std::move(line));
}

void LocalAnalytics::SetUserProperty(const std::string& key, const std::string& value) {
    nlohmann::ordered_json line;
    line["user_property"] = key;
    line["value"] = value;
    Append(std::move(line));
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json line;
    line["event"] = name;
    if (!parameters.empty()) {
        nlohmann::ordered_json params = nlohmann::ordered_json::object();
        for (const AnalyticsParameter& p : parameters)
            std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
        line["params"] = std::move(params);
    }
    Append(std::move(line));
}

void LocalAnalytics::Append(nlohmann::ordered_json line) {
    if (!folder_ || failed_) return;
    line["time"] = UtcNowText();
    // A parameter that isn't UTF-8 is written with replacement marks rather than losing the event.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
    std::optional<std::string> path = folder_->PathOf(kFileName);
    // A full disk may take half the line: the file takes it back, so no event is glued to a torn one.
    LineFile file;
    bool written = false;
    if (path) {
        bool append = RoomFor(*path, text.size(), maxFileBytes);
        written =
            file.Open(*path, append ? LineFile::Start::Append : LineFile::Start::Afresh) && file.Append(text);
    }
    if (!written) {
        failed_ = true;  // once: a full disk shouldn't fill the log too
        Log::Error("Analytics file " + path.value_or(kFileName) + " couldn't be written; events are dropped");
    }
}

}  // namespace ws
