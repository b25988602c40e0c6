#pragma once
// Ad unit ids tried one after another. The remote configuration lists them as text ("a|b,c"); the
// last one is tried first and each failure steps towards the first, so the best-paying unit, put at
// the end of the list, gets the first chance.
#include <optional>
#include <string>
#include <vector>

namespace ws {

struct AdmobIdChain {
    std::vector<std::string> ids;
    int currentIndex = 0;
    float reloadDelayed = 0;  // seconds before the next id is tried

    AdmobIdChain(std::vector<std::string> ids, float reloadDelayed);

    const std::string& GetId() const { return ids[currentIndex]; }
    void Next() {
        if (currentIndex > 0) --currentIndex;
    }
    bool IsBottom() const { return currentIndex == 0; }
    void Reset() { currentIndex = static_cast<int>(ids.size()) - 1; }
};

// The ids in `input`, split on new lines, '|' and ',' (carriage returns and empty entries dropped).
std::vector<std::string> ExtractIds(const std::string& input);
// The chain for `input`; with no id in it, the single `fallbackId` when there is one, else none
// (the format is not configured).
std::optional<AdmobIdChain> MakeIdChain(const std::string& input, const std::string& fallbackId,
                                        float reloadDelayed);

// Seconds before the next load after `attempt` failures in a row: 2^attempt, kept within 2..128.
float BackoffSeconds(int attempt);

}  // namespace ws
