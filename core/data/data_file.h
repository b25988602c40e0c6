#pragma once
// The files the game's data is authored in (catalogue, levels, patterns) are JSON lists read
// whole. The first fault found is kept, so one clear error can name the file and what is wrong.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace ws {

struct DataFault {
    std::string what;

    // Keeps `why` if it is the first; always false, so a failing read can return it.
    bool operator()(std::string why) {
        if (what.empty()) what = std::move(why);
        return false;
    }
    bool found() const { return !what.empty(); }
};

// The file's list, or nothing with the fault recorded (unreadable, not JSON, not a list).
std::optional<nlohmann::json> ReadJsonList(const std::string& path, DataFault& fault);

// "entry 3 ('vase')": entries are named as an author counts them, from 1, and by their `key`
// member when they have one.
std::string EntryLabel(size_t index, const nlohmann::json& entry, const char* key);

}  // namespace ws
