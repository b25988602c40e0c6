/*
 * Reads a whole JSON list through a chain of checks, each recording its reason and returning
 * nothing on failure, and builds the labels that name entries in errors.
 */
#include "core/data/data_file.h"

#include "engine/storage/file_io.h"
#include "engine/storage/safe_json.h"

namespace ws {

std::optional<nlohmann::json> ReadJsonList(const std::string& path, DataFault& fault) {
    std::optional<std::string> text = ReadFileText(path);
    if (!text) return fault("the file can't be read"), std::nullopt;
    if (std::string why = JsonShapeError(*text); !why.empty()) return fault(why), std::nullopt;
    // With exceptions turned off, bad text gives a discarded value, which has to be tested before
    // use.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded()) return fault("it is not valid JSON"), std::nullopt;
    if (!doc.is_array())
        return fault(std::string("it should hold a list but holds ") + doc.type_name()), std::nullopt;
    return doc;
}

std::string EntryLabel(size_t index, const nlohmann::json& entry, const char* key) {
    std::string label = "entry " + std::to_string(index + 1);
    if (entry.is_object()) {
        auto found = entry.find(key);
        // A missing or non-string key leaves just the number: index 2 gives "entry 3".
        if (found != entry.end() && found->is_string()) label += " ('" + found->get<std::string>() + "')";
    }
    return label;
}

}  // namespace ws
