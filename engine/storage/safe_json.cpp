/*
 * Checks untrusted JSON in two passes over the same text. The first pass streams it through a SAX
 * handler that tracks only the nesting depth and the names used in each open object, and stops at
 * the first fault. Only text that passes is parsed again into a tree, so the tree's depth is
 * already bounded.
 */
#include "engine/storage/safe_json.h"

#include <set>
#include <vector>

namespace ws {

namespace {

// Walks the document once without building it: counts the depth and checks each object's names.
class ShapeCheck : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit ShapeCheck(int maxDepth) : maxDepth_(maxDepth) {}
    std::string error;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        // One name set per open object, so siblings may reuse a name: {"a":{"x":1},"b":{"x":2}}
        // passes, {"x":1,"x":2} does not.
        names_.emplace_back();
        return Deeper();
    }
    bool key(string_t& name) override {
        if (!names_.back().insert(name).second) {
            // Returning false from a handler makes sax_parse stop and report failure, so the error
            // kept is the first one met.
            error = "the member \"" + name + "\" appears twice";
            return false;
        }
        return true;
    }
    bool end_object() override {
        names_.pop_back();
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override { return Deeper(); }
    bool end_array() override {
        --depth_;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        error = "it is not valid JSON";
        return false;
    }

private:
    // Objects and arrays share one counter. With maxDepth 2, [[1]] passes and the third bracket of
    // [[[1]]] is refused.
    bool Deeper() {
        if (++depth_ <= maxDepth_) return true;
        error = "it is nested more than " + std::to_string(maxDepth_) + " levels deep";
        return false;
    }

    int maxDepth_;
    int depth_ = 0;
    std::vector<std::set<std::string>> names_;
};

}  // namespace

std::string JsonShapeError(std::string_view text, int maxDepth) {
    ShapeCheck check(maxDepth);
    if (nlohmann::json::sax_parse(text, &check)) return "";
    return check.error.empty() ? "it is not valid JSON" : check.error;
}

JsonParse ParseJsonSafely(std::string_view text, int maxDepth) {
    JsonParse result;
    result.error = JsonShapeError(text, maxDepth);
    if (!result.ok()) return result;
    // With exceptions off, a failed parse yields a discarded value instead of throwing.
    result.value = nlohmann::ordered_json::parse(text, nullptr, false);
    if (result.value.is_discarded()) result.error = "it is not valid JSON";
    return result;
}

}  // namespace ws
