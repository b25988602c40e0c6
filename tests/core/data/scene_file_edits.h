#pragma once
// Scene-file tests start from the shipped file and change one thing, so every case is a whole,
// otherwise good file and only the change decides whether it is read or refused.
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/data/scene_file.h"
#include "engine/log.h"
#include "engine/storage/file_io.h"
#include "tests/engine/storage/temp_folder.h"

namespace ws {

struct SceneEdit {
    const char* pointer;                  // a JSON pointer into the file, "/bench/size"
    std::optional<nlohmann::json> value;  // none: the member is left out
};

// The shipped file `name` with `edits` made in order, written as `fileName` in `folder`; its path.
inline std::string WriteEditedScene(const TempFolder& folder, const std::string& name,
                                    std::initializer_list<SceneEdit> edits, const std::string& fileName) {
    nlohmann::json json = nlohmann::json::parse(*ReadFileText(ShippedSceneFile(name)));
    for (const SceneEdit& edit : edits) {
        const nlohmann::json::json_pointer at(edit.pointer);
        if (edit.value)
            json[at] = *edit.value;
        else
            json[at.parent_pointer()].erase(at.back());
    }
    const std::string path = folder / fileName;
    std::ofstream(path) << json.dump(2);
    return path;
}

// A scene file that can't be used: the shipped one with `edit` made, or `text` as it stands, or
// (neither given) no file at all. An edited file also carries `marker`, a good change made first:
// had the file been half read, the marker's value would show.
struct BrokenScene {
    const char* what;
    std::optional<SceneEdit> edit;
    const char* text = nullptr;
};

inline std::string WriteBrokenScene(const TempFolder& folder, const std::string& name,
                                    const BrokenScene& broken, const SceneEdit& marker,
                                    const std::string& fileName) {
    if (broken.edit) return WriteEditedScene(folder, name, {marker, *broken.edit}, fileName);
    const std::string path = folder / fileName;
    if (broken.text) std::ofstream(path) << broken.text;
    return path;
}

// The member a JSON pointer ends at, past list indices: "/wall/colors/0" is in "colors".
inline std::string EditedMember(const char* pointer) {
    nlohmann::json::json_pointer at(pointer);
    while (!at.empty() && at.back().find_first_not_of("0123456789") == std::string::npos) at.pop_back();
    return at.empty() ? "" : at.back();
}

// What `load(path)` gave, after checking that it logged one error naming the file and, for an
// edited file, the member the edit broke.
template <class Load>
auto LoadRefused(Load load, const std::string& path, const BrokenScene& broken) {
    const int errors = Log::Count(LogLevel::Error);
    auto values = load(path);
    EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1);
    EXPECT_NE(Log::Last().find(path), std::string::npos) << Log::Last();
    if (broken.edit) {
        EXPECT_NE(Log::Last().find("'" + EditedMember(broken.edit->pointer) + "'"), std::string::npos)
            << Log::Last();
    }
    return values;
}

// What `load(path)` gave, after checking that it logged nothing.
template <class Load>
auto LoadQuietly(Load load, const std::string& path) {
    const int errors = Log::Count(LogLevel::Error);
    auto values = load(path);
    EXPECT_EQ(Log::Count(LogLevel::Error), errors) << Log::Last();
    return values;
}

}  // namespace ws
