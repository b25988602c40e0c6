// The language a player picks in Settings is the game's language from then on: picked with two
// taps, still in use when the game starts again.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/locale/language_type.h"
#include "tests/app/e2e/game_process.h"
#include "tests/engine/storage/temp_folder.h"

namespace ws {
namespace {

int CountLines(const std::string& path, const std::string& part) {
    std::ifstream in(path);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos;
    return n;
}

TEST(LanguageE2ETest, ALanguageSetInSettingsIsKeptAfterARestart) {
    TempFolder data;
    std::ofstream(data / "ads_simulation.json") << R"({"fillRate": 0})";
    // Once the start-up cover has lifted: the settings gear, then the language key (at 360 x 640,
    // a 9 : 16 screen, the popup's centre is the screen's).
    std::ofstream(data / "script.jsonl") << R"({"frame": 700, "phase": "began", "finger": 0, "x": 0.0926, "y": 0.948}
{"frame": 704, "phase": "ended", "finger": 0, "x": 0.0926, "y": 0.948}
{"frame": 760, "phase": "began", "finger": 0, "x": 0.727, "y": 0.469}
{"frame": 764, "phase": "ended", "finger": 0, "x": 0.727, "y": 0.469}
)";
    {
        GameProcess game(data.path, {"--frames", "800", "--input-script", data / "script.jsonl"});
        ASSERT_TRUE(game.started());
        ASSERT_EQ(game.Wait(), 0);
    }
    const nlohmann::json prefs = ReadJsonFile(data / "prefs.json");
    ASSERT_TRUE(prefs.is_object());
    EXPECT_EQ(prefs.value("language", -1), static_cast<int>(LanguageType::French)) << "stored as it quit";
    const std::string log = data / "woodshop.log";
    ASSERT_EQ(CountLines(log, "Language: French"), 1) << "picked in the popup";

    GameProcess again(data.path, {"--frames", "30"});
    ASSERT_TRUE(again.started());
    ASSERT_EQ(again.Wait(), 0);
    EXPECT_EQ(CountLines(log, "Language: French"), 2) << "in use from the start of the next run";
    EXPECT_EQ(ReadJsonFile(data / "prefs.json").value("language", -1), static_cast<int>(LanguageType::French));
}

}  // namespace
}  // namespace ws
