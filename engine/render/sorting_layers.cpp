/*
 * Keeps an ordered list of layer names for the current context and converts between a name and its
 * index in that list. Replacing the list renumbers the layers, so an id obtained earlier may then
 * stand for another name.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "engine/context.h"
#include "engine/log.h"

namespace ws::SortingLayers {

namespace {
struct Registry {
    std::vector<std::string> names{"Default"};
    std::set<std::string, std::less<>> reported;
};
// The game's list, set from its data at start-up: one per context.
Registry& R() {
    return Context::Current().Get<Registry>();
}
}  // namespace

void Set(const std::vector<std::string>& names) {
    Registry& r = R();
    r.names = {"Default"};
    // Repeats keep their first place: {"Back", "Default", "Back"} ends as Default 0, Back 1.
    for (const auto& n : names)
        if (std::find(r.names.begin(), r.names.end(), n) == r.names.end()) r.names.push_back(n);
    r.reported.clear();
}

const std::vector<std::string>& names() {
    return R().names;
}

int IdOf(std::string_view name) {
    Registry& r = R();
    for (size_t i = 0; i < r.names.size(); ++i)
        if (r.names[i] == name) return static_cast<int>(i);
    // The insert succeeds just the first time, so a repeated lookup stays quiet until Set clears
    // the record.
    if (r.reported.emplace(name).second)
        Log::Warning("Unknown sorting layer '" + std::string(name) + "'; using Default");
    return 0;
}

const std::string& NameOf(int id) {
    const Registry& r = R();
    return id >= 0 && id < static_cast<int>(r.names.size()) ? r.names[id] : r.names[0];
}

}  // namespace ws::SortingLayers
