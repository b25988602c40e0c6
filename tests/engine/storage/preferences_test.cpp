/*
 * Tests a typed key-value store kept as one JSON file, prefs.json, in a given folder. Constructing
 * a store loads the file, setters change memory alone, and Save writes the whole document back, so
 * the tests check persistence by opening a second store on the same folder. Much of the suite is
 * about not losing data: a file that can't be parsed is moved aside under a new name, one that
 * can't be read blocks saving, and entries of unknown type survive a save.
 */
#include "engine/storage/preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/log.h"
#include "engine/storage/file_io.h"
#include "tests/engine/storage/temp_folder.h"

namespace ws {
namespace {

// The members' order matters: file is built from folder, so folder has to be declared, and thus
// constructed, first. The directory is removed with the fixture, after the stores local to the
// test body are gone.
struct PreferencesTest : ::testing::Test {
    TempFolder folder;
    std::string file = folder / "prefs.json";

    // The files in the folder whose names start with `prefix`, sorted.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        // Directory iteration has no set order, hence the sort before returning.
        std::vector<std::string> found;
        for (const auto& e : std::filesystem::directory_iterator(folder.path))
            if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path().string());
        std::sort(found.begin(), found.end());
        return found;
    }
    // Matches by prefix because each copy has its own ending after this part of the name.
    std::vector<std::string> CorruptCopies() const { return FilesStartingWith("prefs.json.corrupt"); }
};

TEST_F(PreferencesTest, RoundTripThroughTheFileWithTypes) {
    {
        // The inner scope ends this store before the next one opens, so the values checked later
        // can come only from the file.
        Preferences prefs(folder.path);
        EXPECT_FALSE(prefs.HasKey("coins")) << "a missing file is an empty store";
        prefs.SetInt("coins", -42);
        // 0.1f has no exact binary form. The comparison after loading is exact, so the written
        // digits must be enough to give back the same float.
        prefs.SetFloat("volume", 0.1f);
        prefs.SetString("name", "Ada \"the\" turner");
        prefs.SetInt("big", 2147483647);
        EXPECT_FALSE(FileExists(file)) << "Set doesn't write; Save does";
        ASSERT_TRUE(prefs.Save());
    }
    Preferences prefs(folder.path);
    EXPECT_EQ(prefs.GetInt("coins"), -42);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f) << "a float comes back bit for bit";
    EXPECT_EQ(prefs.GetString("name"), "Ada \"the\" turner");
    EXPECT_EQ(prefs.GetInt("big"), 2147483647);
    // Loading fills the store without counting as a change that needs saving.
    EXPECT_FALSE(prefs.dirty());

    // Plain JSON a tester can read: the kind of number tells an int from a float.
    auto doc = nlohmann::json::parse(*ReadFileText(file));
    EXPECT_TRUE(doc["coins"].is_number_integer());
    EXPECT_TRUE(doc["volume"].is_number_float());
    EXPECT_EQ(doc["name"], "Ada \"the\" turner");
    EXPECT_TRUE(FilesStartingWith("prefs.json.tmp").empty()) << "the atomic write leaves nothing behind";
}

TEST_F(PreferencesTest, TypedGettersAndDefaults) {
    Preferences prefs(folder.path);
    prefs.SetInt("i", 7);
    prefs.SetFloat("f", 2.75f);
    prefs.SetString("s", "12");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Defaults used below: int -1, float -1.5, string "none".
    for (Case c : {Case{"i", 7, 7.0f, "none"},    // an int reads as a float too
                   Case{"f", -1, 2.75f, "none"},  // a float is not cut down to an int
                   Case{"s", -1, -1.5f, "12"},    // a string never passes for a number
                   Case{"missing", -1, -1.5f, "none"}}) {
        // Each key is read through all three getters, and each getter has its own default, so a
        // fallback can't be mistaken for a converted value.
        EXPECT_EQ(prefs.GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(prefs.GetFloat(c.key, -1.5f), c.asFloat) << c.key;
        EXPECT_EQ(prefs.GetString(c.key, "none"), c.asString) << c.key;
    }
    prefs.SetString("i", "now a string");
    EXPECT_EQ(prefs.GetInt("i", 0), 0) << "setting a key again replaces its type";
    // JSON has no way to write NaN. The refused call leaves the earlier 2.75 in place instead of
    // clearing the key.
    prefs.SetFloat("f", NAN);
    EXPECT_EQ(prefs.GetFloat("f"), 2.75f) << "NaN is refused";
}

TEST_F(PreferencesTest, DeletesPersistAfterSave) {
    {
        Preferences prefs(folder.path);
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.Save();
        // The first Save has already put "a" on disk, so the deletion has to reach the file
        // through the second one.
        prefs.DeleteKey("a");
        EXPECT_FALSE(prefs.HasKey("a"));
        prefs.Save();
    }
    {
        Preferences prefs(folder.path);
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_TRUE(prefs.HasKey("b"));
        prefs.DeleteAll();
        prefs.Save();
    }
    EXPECT_FALSE(Preferences(folder.path).HasKey("b"));
}

TEST_F(PreferencesTest, CorruptFileIsKeptAsideAndNeverOverwritten) {
    // 50000 nested arrays, balanced and valid as JSON, so it's the depth alone that makes the
    // store refuse it.
    const std::string deep = "{\"user_data\":" + std::string(50000, '[') + std::string(50000, ']') + "}";
    const std::string bad[] = {"{\"coins\": {\"type\": \"int\", \"val",
                               "[1, 2, 3]",
                               "",
                               "\"just text\"",
                               deep,  // would overflow the stack as a tree
                               R"({"user_data": {"money": 350}, "user_data": {"money": 150}})"};
    // The last text repeats a key. Keeping either value would silently drop the other, 350 or 150,
    // so the file is treated as corrupt.
    for (const std::string& text : bad) {
        SCOPED_TRACE(text.substr(0, 60));
        // Copies from the previous text are cleared so that the count of exactly one below belongs
        // to this round.
        for (const std::string& old : CorruptCopies()) std::filesystem::remove(old);
        ASSERT_TRUE(WriteFileAtomic(file, std::string_view(text)));
        int errors = Log::Count(LogLevel::Error);
        Preferences prefs(folder.path);
        EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1);
        EXPECT_NE(Log::Last().find(file), std::string::npos) << "the error names the file: " << Log::Last();
        EXPECT_FALSE(prefs.HasKey("coins"));
        // The bad file was renamed away rather than copied, which leaves the name free for the
        // save below.
        EXPECT_FALSE(FileExists(file));
        ASSERT_EQ(CorruptCopies().size(), 1u);
        const std::string aside = CorruptCopies()[0];
        EXPECT_EQ(ReadFileText(aside), text);
        prefs.SetInt("coins", 5);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(ReadFileText(aside), text) << "the next save leaves the corrupt copy alone";
        EXPECT_EQ(Preferences(folder.path).GetInt("coins"), 5);
    }
}

TEST_F(PreferencesTest, EachCorruptFileIsKeptUnderItsOwnNameUpToABound) {
    std::vector<std::string> lost;
    // Two rounds more than the bound, each with its own text, so that old copies have to be
    // dropped. Opening the store is what moves the file aside, so the unused object is needed.
    for (int i = 0; i < Preferences::kCorruptFilesKept + 2; ++i) {
        lost.push_back("{broken " + std::to_string(i));
        ASSERT_TRUE(WriteFileAtomic(file, std::string_view(lost.back())));
        Preferences prefs(folder.path);
    }
    std::vector<std::string> kept = CorruptCopies();
    ASSERT_EQ(kept.size(), static_cast<size_t>(Preferences::kCorruptFilesKept));
    // The newest are the ones kept, each whole.
    std::vector<std::string> texts;
    for (const std::string& path : kept) texts.push_back(*ReadFileText(path));
    // Starts at index 2, since two more files were made than are kept: texts 0 and 1 are the ones
    // given up. The search goes by content, so the test doesn't depend on how copies are named.
    for (size_t i = lost.size() - Preferences::kCorruptFilesKept; i < lost.size(); ++i)
        EXPECT_NE(std::find(texts.begin(), texts.end(), lost[i]), texts.end()) << lost[i];
}

TEST_F(PreferencesTest, AFileThatCantBeReadIsNeverWrittenOver) {
    // A folder where the file should be: there, but no file to read.
    std::filesystem::create_directory(file);
    // A child makes the folder non-empty, so its survival below shows that the folder was neither
    // emptied nor replaced.
    std::filesystem::create_directory(file + "/inside");
    int errors = Log::Count(LogLevel::Error);
    Preferences prefs(folder.path);
    EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1);
    EXPECT_TRUE(prefs.writeProtected());
    prefs.SetInt("coins", 5);
    EXPECT_FALSE(prefs.Save()) << "nothing is written over what couldn't be read";
    EXPECT_TRUE(std::filesystem::is_directory(file + "/inside"));
    // Something that couldn't be read is not moved aside either; it stays where it was, and the
    // store refuses to save instead.
    EXPECT_TRUE(CorruptCopies().empty());
}

TEST_F(PreferencesTest, EntriesTheStoreDoesntTypeAreKeptAsTheyAre) {
    ASSERT_TRUE(WriteFileAtomic(file, std::string_view(R"({
        "good": 3,
        "f": 2.0,
        "huge": 99999999999,
        "flag": true,
        "nothing": null,
        "doc": {"money": 5}
    })")));
    int warnings = Log::Count(LogLevel::Warning);
    Preferences prefs(folder.path);
    // Of the six entries, good, f and doc can be read back below; the other three, huge, flag and
    // nothing, account for the warnings.
    EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 3);
    EXPECT_EQ(prefs.GetInt("good"), 3);
    EXPECT_EQ(prefs.GetFloat("f"), 2.0f);
    EXPECT_EQ(prefs.GetInt("f", -1), -1) << "a float is not cut down to an int";
    EXPECT_EQ(prefs.GetJson("doc")["money"], 5);
    EXPECT_EQ(prefs.GetString("doc"), R"({"money":5})") << "a document reads as its text";
    EXPECT_EQ(prefs.GetInt("huge", -1), -1) << "too big for the game's ints";
    EXPECT_EQ(prefs.GetValue("nothing"), nullptr);
    // Written back as they came: a newer version's values survive this one's save.
    prefs.SetInt("good", 4);
    ASSERT_TRUE(prefs.Save());
    auto doc = nlohmann::json::parse(*ReadFileText(file));
    // Compared as a 64-bit number, so a save that squeezed the value into an int would fail here.
    EXPECT_EQ(doc["huge"], 99999999999);
    EXPECT_EQ(doc["flag"], true);
    EXPECT_TRUE(doc.contains("nothing") && doc["nothing"].is_null());
    EXPECT_EQ(doc["good"], 4);
}

TEST_F(PreferencesTest, SharedStoreIsOpenedByTheApp) {
    Preferences::OpenShared(folder.path);
    Preferences::Shared().SetInt("launches", 3);
    EXPECT_TRUE(Preferences::Shared().Save());
    EXPECT_EQ(Preferences::Shared().path(), file);
    // Drops the shared store, so the 3 read next has to come from the file that Save wrote.
    Preferences::CloseShared();
    EXPECT_EQ(Preferences(folder.path).GetInt("launches"), 3);
    // Before it is opened it still works, in memory, and says it can't save.
    Preferences::Shared().SetInt("x", 1);
    EXPECT_EQ(Preferences::Shared().GetInt("x"), 1);
    EXPECT_FALSE(Preferences::Shared().Save());
    // The shared store outlives a test, so it is closed here to keep "x" from reaching another
    // test in this process.
    Preferences::CloseShared();
}

}  // namespace
}  // namespace ws
