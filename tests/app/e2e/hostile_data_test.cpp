// The real game started on data folders a damaged disk, a newer version or a careless hand left
// behind: it starts and plays every time, and the profile that was there is never lost (it is
// still in prefs.json, or kept whole under a named backup).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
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
