#pragma once
// Parsing JSON that comes from outside the game (a player's prefs file, data files, scripts)
// without trusting its shape: a document nested deeper than any the game writes is refused before a
// tree is built (a deep tree would overflow the stack when copied or printed), and a duplicated
// member name, which would silently keep only the last value, is refused too. Never throws.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace ws {

// Deeper than anything the game stores or reads: the profile is four levels deep.
constexpr int kMaxJsonDepth = 64;

struct JsonParse {
    nlohmann::ordered_json value = nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    std::string error;  // empty when `value` is the document

    bool ok() const { return error.empty(); }
};

JsonParse ParseJsonSafely(std::string_view text, int maxDepth = kMaxJsonDepth);
// Why `text` must not be parsed into a tree (not JSON, too deep, a member named twice); empty when
// it may.
std::string JsonShapeError(std::string_view text, int maxDepth = kMaxJsonDepth);

}  // namespace ws
