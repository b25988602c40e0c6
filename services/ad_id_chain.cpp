/*
 * Splits configured text into ad unit ids, wraps them in a chain that starts at the last one, and
 * computes the wait after repeated failures.
 */
#include "services/ad_id_chain.h"

#include <algorithm>
#include <cmath>

namespace ws {

AdmobIdChain::AdmobIdChain(std::vector<std::string> ids_, float reloadDelayed_)
    : ids(std::move(ids_)), reloadDelayed(reloadDelayed_) {
    if (ids.empty()) ids.push_back("");  // never indexed out of range; MakeIdChain never does this
    Reset();
}

std::vector<std::string> ExtractIds(const std::string& input) {
    std::vector<std::string> ids;
    std::string current;
    for (char c : input) {
        if (c == '\r') continue;
        if (c == '\n' || c == '|' || c == ',') {
            if (!current.empty()) ids.push_back(std::move(current));
            // A moved-from string has unspecified contents, so it is cleared before the next id.
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) ids.push_back(std::move(current));
    return ids;
}

std::optional<AdmobIdChain> MakeIdChain(const std::string& input, const std::string& fallbackId,
                                        float reloadDelayed) {
    std::vector<std::string> ids = ExtractIds(input);
    // The fallback stands in for an empty list; it is not added to configured ids.
    if (ids.empty() && !fallbackId.empty()) ids.push_back(fallbackId);
    if (ids.empty()) return std::nullopt;
    return AdmobIdChain(std::move(ids), reloadDelayed);
}

float BackoffSeconds(int attempt) {
    // Attempts 0 and 1 give 2 s, 3 gives 8 s, 7 and above 128 s.
    return std::clamp(std::pow(2.0f, static_cast<float>(std::min(attempt, 16))), 2.0f, 128.0f);
}

}  // namespace ws
