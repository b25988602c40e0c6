#include "engine/storage/json_record.h"

#include "engine/log.h"

namespace ws {

namespace json_detail {

void WarnWrongType(std::string_view where, const char* member, const char* wanted, const char* got) {
    std::string place = where.empty() ? std::string() : "'" + std::string(where) + "': ";
    Log::Warning(place + "member '" + member + "' should be " + wanted + " but is " + got +
                 "; keeping its default");
}

}  // namespace json_detail

std::optional<nlohmann::json> ParseJsonObject(std::string_view text, std::string_view where) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("'" + std::string(where) + "' is not valid JSON");
        return std::nullopt;
    }
    if (!doc.is_object()) {
        Log::Error("'" + std::string(where) + "' should hold a JSON object but holds " + doc.type_name());
        return std::nullopt;
    }
    return doc;
}

}  // namespace ws
