#pragma once
// The player's settings and small flags as typed key-value pairs, kept in one JSON object
// ("prefs.json") in the data folder, each key holding its value as plain JSON, so a tester can read
// and edit it by hand:
//     {"music": 1, "interstitialAd_Interval": 25.0, "name": "Ada", "user_data": {"money": 150, ...}}
// An integer is a JSON integer, a float a number with a fraction part, a string a string, and a
// document (an object or array, such as the player's profile) is stored as itself.
// Changes stay in memory until Save(); the game saves on pause, on quit and when it chooses.
//
// Reading across types: GetFloat of an int key gives the int as a float (every count the game
// keeps is exact as one); GetInt of a float key gives the default, since cutting off the fraction
// would hide a mistake; strings and numbers never stand in for each other. GetString of a document
// gives its JSON text.
//
// A missing file is an empty store. A file that can't be parsed (not JSON, not an object, nested
// absurdly deep, a member named twice) logs an error, is moved aside whole to a stamped
// "prefs.json.corrupt-YYYYMMDD-HHMMSS" for a later look (the newest kCorruptFilesKept are kept) and
// the store starts empty. A file that is there but can't be read at all (no permission, a folder)
// is left alone: the store starts empty in memory and never writes over it. An entry of a kind the
// store doesn't type (true, null, a number too big for an int) is kept as it is and written back.
// Used from the game's thread only.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

namespace ws {

class Preferences {
public:
    static constexpr const char* kFileName = "prefs.json";
    static constexpr int kCorruptFilesKept = 5;

    // Loads `folder`/prefs.json. An empty folder keeps the store in memory only: Save() then fails.
    explicit Preferences(const std::string& folder);

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);  // NaN and infinity are refused (logged)
    void SetString(const std::string& key, std::string value);
    // An object or array; anything else is refused (logged).
    void SetJson(const std::string& key, nlohmann::ordered_json document);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // The document under `key`, or a discarded value when there is none.
    nlohmann::ordered_json GetJson(const std::string& key) const;
    // Whatever `key` holds, as JSON (a number, a string, a document, true or null...); discarded
    // when the key is missing.
    nlohmann::ordered_json GetValue(const std::string& key) const;
    bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file atomically if anything changed since the last load or save. False (logged)
    // if the write failed; the old file is then intact and the changes stay to be saved again.
    bool Save();
    bool dirty() const { return dirty_; }
    // How often Save has written the file, so a test can count the writes of a flow.
    int fileWrites() const { return fileWrites_; }
    // The file is there but couldn't be read: this run never writes over it.
    bool writeProtected() const { return writeProtected_; }
    // The file's full path; empty for a memory-only store.
    const std::string& path() const { return path_; }

    // The engine-wide store the game reads from everywhere. The app opens it on the data folder at
    // start; before that (or after CloseShared) it is a memory-only store, with a warning once.
    static Preferences& Shared();
    static void OpenShared(const std::string& folder);
    static void CloseShared();

private:
    // A value the store keeps for the file's sake only.
    struct Kept {
        nlohmann::ordered_json value;
    };
    using Value = std::variant<int, float, std::string, nlohmann::ordered_json, Kept>;

    void Load();
    void SetAside(const std::string& why);
    void PruneCorruptFiles() const;

    std::string path_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    bool writeProtected_ = false;
    int fileWrites_ = 0;
};

}  // namespace ws
