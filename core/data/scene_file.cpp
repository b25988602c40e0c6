/*
 * Takes a scene file through its checks in order (readable text, JSON, one root object, then the
 * members) and stops at the first that fails with one logged error.
 */
#include "core/data/scene_file.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/storage/file_io.h"

namespace ws {

bool ReadSceneFile(const std::string& path, const SceneFileReader& reader,
                   const std::function<void(EntryFields&)>& read) {
    auto refuse = [&](const std::string& why) {
        Log::Error("Scene file " + path + " can't be used (" + why + "); " + reader.user +
                   " uses its built-in values");
        return false;
    };
    std::optional<std::string> text = ReadFileText(path);
    if (!text) return refuse("it can't be read");
    // The `false` turns exceptions off, so malformed text comes back as a discarded value.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) return refuse("it is not JSON");
    if (!json.is_object()) return refuse("it should hold one object");
    CatalogueFault fault;
    EntryFields fields(json, reader.label, fault, reader.everyMemberRequired);
    read(fields);
    // The callback returns nothing, so its faults show only here. It may already have written some
    // values by then, which is why LoadSceneValues answers a failure with a fresh `Values{}`.
    if (fault.found()) return refuse(fault.what);
    return true;
}

std::string ShippedSceneFile(const std::string& name) {
    return std::string(WOODSHOP_ASSETS_DIR) + "/scenes/" + name + ".json";
}

}  // namespace ws
