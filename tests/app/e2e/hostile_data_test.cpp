// The real game started on data folders a damaged disk, a newer version or a careless hand left
// behind: it starts and plays every time, and the profile that was there is never lost (it is
// still in prefs.json, or kept whole under a named backup).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "tests/app/e2e/game_process.h"
#include "tests/engine/storage/temp_folder.h"

namespace ws {
namespace {

namespace fs = std::filesystem;

int Start(const TempFolder& data, std::vector<std::string> args = {}) {
    args.insert(args.end(), {"--frames", "30"});
    GameProcess game(data.path, args);
    EXPECT_TRUE(game.started());
    return game.Wait();
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text of every file the game set aside as corrupt.
std::vector<std::string> CorruptCopies(const TempFolder& data) {
    std::vector<std::string> texts;
    for (const auto& e : fs::directory_iterator(data.path))
        if (e.path().filename().string().rfind("prefs.json.corrupt", 0) == 0)
            texts.push_back(ReadAll(e.path()));
    return texts;
}

TEST(HostileDataTest, EveryDamagedPrefsFileStartsAndKeepsWhatWasThere) {
    const std::string deep = "{\"user_data\":" + std::string(50000, '[') + std::string(50000, ']') + "}";
    const std::string twice =
        R"({"user_data": {"money": 350, "woodturningLevel": 2}, "user_data": {"money": 1}})";
    struct Case {
        const char* what;
        std::string prefs;
        // Where the old profile is afterwards: "corrupt" (the whole file set aside), "backup" (the
        // profile kept under user_data_backup) or "profile" (still the profile, read as it was).
        const char* kept;
    };
    const Case cases[] = {
        {"nested 50,000 deep", deep, "corrupt"},
        {"a member named twice", twice, "corrupt"},
        {"a profile that is a number", R"({"user_data": 5, "music": 0})", "backup"},
        {"a profile that is null", R"({"user_data": null})", "backup"},
        {"a newer version's members", R"({"user_data": {"money": 350, "gems": 7}})", "profile"},
        {"negative coins", R"({"user_data": {"money": -50, "woodturningLevel": -2}})", "profile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder data;
        std::ofstream(data / "prefs.json") << c.prefs;
        ASSERT_EQ(Start(data), 0);
        const std::string kept = c.kept;
        if (kept == "corrupt") {
            std::vector<std::string> copies = CorruptCopies(data);
            ASSERT_EQ(copies.size(), 1u);
            EXPECT_EQ(copies[0], c.prefs) << "the whole file, as it was";
            EXPECT_TRUE(ReadProfile(data.path).is_object()) << "a fresh profile plays";
        } else if (kept == "backup") {
            nlohmann::json prefs = ReadJsonFile(data / "prefs.json");
            ASSERT_TRUE(prefs.is_object());
            EXPECT_EQ(prefs["user_data_backup"], nlohmann::json::parse(c.prefs)["user_data"].dump());
        } else {
            nlohmann::json profile = ReadProfile(data.path);
            ASSERT_TRUE(profile.is_object());
            if (c.prefs.find("gems") != std::string::npos) {
                EXPECT_EQ(profile["gems"], 7) << "written back as it came";
                EXPECT_EQ(profile["money"], 350);
            } else {
                EXPECT_EQ(profile["money"], 0) << "brought back into range";
                EXPECT_EQ(profile["woodturningLevel"], 1);
            }
        }
    }
}

// A profile with members the game can't take as they stand: it starts with each read as near as
// it can be, and the stored text kept whole under user_data_backup before anything is saved over it.
TEST(HostileDataTest, ProfilesWithRefusedMembersStartWithTheStoredTextKept) {
    struct Case {
        const char* what;
        const char* profile;
        std::function<void(const nlohmann::json&)> check;
    };
    const Case cases[] = {
        {"coins as text, a level as 3.0", R"({"money": "500", "woodturningLevel": 3.0, "passCount": 4})",
         [](const nlohmann::json& p) {
             EXPECT_EQ(p["woodturningLevel"], 3);
             EXPECT_EQ(p["passCount"], 4);
         }},
        {"coins past the top, a level at 1e10", R"({"money": 2147483648, "woodLaserLevel": 1e10})",
         [](const nlohmann::json& p) {
             EXPECT_EQ(p["money"], 2147483647);
             EXPECT_EQ(p["woodLaserLevel"], 2147483647);
         }},
        {"a kept piece with a point as text",
         R"({"woodturingProductDatas": [{"id": "vase", "skinId": "pine",
             "edges": [{"x": 0, "y": 1}, {"x": "1", "y": 2}, {"x": 2, "y": 1}]}]})",
         [](const nlohmann::json& p) {
             ASSERT_EQ(p["woodturingProductDatas"].size(), 1u);
             EXPECT_EQ(p["woodturingProductDatas"][0]["edges"].size(), 2u) << "only the bad point is gone";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder data;
        const nlohmann::json stored = nlohmann::json::parse(c.profile);
        std::ofstream(data / "prefs.json") << nlohmann::json{{"user_data", stored}}.dump();
        ASSERT_EQ(Start(data), 0);
        nlohmann::json prefs = ReadJsonFile(data / "prefs.json");
        ASSERT_TRUE(prefs.is_object());
        ASSERT_TRUE(prefs["user_data_backup"].is_string()) << prefs.dump();
        EXPECT_EQ(nlohmann::json::parse(prefs["user_data_backup"].get<std::string>()), stored);
        ASSERT_TRUE(prefs["user_data"].is_object());
        c.check(prefs["user_data"]);
    }
}

// A save killed halfway leaves its temporary file; the next game on the folder clears them.
TEST(HostileDataTest, TemporaryFilesOfKilledSavesAreClearedAtStart) {
    TempFolder data;
    for (const char* name : {"prefs.json.tmp.1", "prefs.json.tmp.99999999", "woodturning_vase.png.tmp.42"})
        std::ofstream(data / name) << "{\"half\": ";
    std::ofstream(data / "notes.tmp.txt") << "not the game's";
    ASSERT_EQ(Start(data), 0);
    for (const auto& e : fs::directory_iterator(data.path)) {
        const std::string name = e.path().filename().string();
        if (name != "notes.tmp.txt") {
            EXPECT_EQ(name.find(".tmp."), std::string::npos) << name;
        }
    }
    EXPECT_TRUE(fs::exists(data / "notes.tmp.txt")) << "a file that only looks alike stays";
}

TEST(HostileDataTest, FoldersWhereFilesShouldBeAreLeftAloneAndTheGameStillRuns) {
    TempFolder data;
    fs::create_directories(data / "prefs.json/inside");
    fs::create_directories(data / "script.jsonl");
    ASSERT_EQ(Start(data, {"--input-script", data / "script.jsonl"}), 0);
    EXPECT_TRUE(fs::is_directory(data / "prefs.json/inside")) << "nothing is written over it";
    EXPECT_TRUE(CorruptCopies(data).empty());
}

// A second game on the same folder would save over the first one's progress: it says the folder
// is in use and leaves at once.
TEST(HostileDataTest, ASecondGameOnTheSameFolderLeavesItToTheFirst) {
    TempFolder data;
    GameProcess first(data.path, {"--frames", "100000"});
    ASSERT_TRUE(first.started());
    for (int i = 0; i < 500 && !fs::exists(data / "prefs.json"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(fs::exists(data / "prefs.json")) << "the first game is up";
    const nlohmann::json before = ReadProfile(data.path);
    GameProcess second(data.path, {"--frames", "30", "--coins", "999"});
    ASSERT_TRUE(second.started());
    EXPECT_EQ(second.Wait(), 3);
    EXPECT_EQ(ReadProfile(data.path), before) << "the second game changed nothing";
    first.KillAfter(std::chrono::milliseconds(0));
}

}  // namespace
}  // namespace ws
