#pragma once
// A scene file holds the values a set is tuned with (sizes, colours, places, durations), one JSON
// object per mode and one for the menu under assets/scenes/, so a designer can tune the game
// without a rebuild. A file that can't be used (missing, not JSON, not one object, a bad member)
// is refused whole with one error naming the file and the fault, and the set keeps its built-in
// values: the game always plays, and never with half a file.
#include <functional>
#include <string>

#include "core/catalogue/catalogue_fields.h"

namespace ws {

struct SceneFileReader {
    std::string label;  // names the file's root in faults: "carving 'bench': ..."
    std::string user;   // who falls back, for the log: "the lathe"
    // A file that must spell out every value (a member left out is a fault), or one whose absent
    // members keep their built-in values.
    bool everyMemberRequired = true;
};

// Runs `read` over the file at `path`; false, after the one error line, when it can't be used.
bool ReadSceneFile(const std::string& path, const SceneFileReader& reader,
                   const std::function<void(EntryFields&)>& read);

// The values in `path` read by `read(fields, values)`, or the built-in `Values{}`.
template <class Values, class Read>
Values LoadSceneValues(const std::string& path, const SceneFileReader& reader, Read read) {
    Values values;
    if (!ReadSceneFile(path, reader, [&](EntryFields& fields) { read(fields, values); })) return Values{};
    return values;
}

// Where the game's own scene file `name` lies: assets/scenes/<name>.json.
std::string ShippedSceneFile(const std::string& name);

}  // namespace ws
