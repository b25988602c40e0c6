/*
 * Turns text into a JSON object or a logged reason, and words the warning ReadMember gives for a
 * member of the wrong type. ParseJsonObject checks shape, then syntax, then the top-level kind,
 * and the first check to fail ends it with nullopt.
 */
#include "engine/storage/json_record.h"

#include "engine/log.h"
#include "engine/storage/safe_json.h"

namespace ws {

namespace json_detail {

void WarnWrongType(std::string_view where, const char* member, const char* wanted, const char* got) {
    std::string line;
    if (!where.empty()) line.append("'").append(where).append("': ");
    line.append("member '").append(member).append("' should be ").append(wanted);
    line.append(" but is ").append(got).append("; keeping its default");
    Log::Warning(line);
}

}  // namespace json_detail

std::optional<nlohmann::json> ParseJsonObject(std::string_view text, std::string_view where) {
    if (std::string why = JsonShapeError(text); !why.empty()) {
        Log::Error(std::string("'").append(where).append("' can't be read: ").append(why));
        return std::nullopt;
    }
    // The last argument turns parse exceptions off, so bad syntax comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error(std::string("'").append(where).append("' is not valid JSON"));
        return std::nullopt;
    }
    // Valid JSON such as [1, 2] gets this far and is refused as an array.
    if (!doc.is_object()) {
        Log::Error(std::string("'")
                       .append(where)
                       .append("' should hold a JSON object but holds ")
                       .append(doc.type_name()));
        return std::nullopt;
    }
    return doc;
}

}  // namespace ws
