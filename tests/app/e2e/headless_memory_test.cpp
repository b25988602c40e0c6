// A long headless run holds its memory flat: the driver must not keep the frames it has drawn.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/e2e/game_process.h"
#include "tests/engine/storage/temp_folder.h"

namespace ws {
namespace {

// The resident size a first start reported at its last frame, in MB; -1 if it reported none.
double LastRssOfMenuRun(int frames) {
    TempFolder data;
    const std::string stats = data / ("stats_" + std::to_string(frames) + ".json");
    // The sanitizer's quarantine of freed blocks would grow by itself and hide what we measure.
    GameProcess game(data.path, {"--frames", std::to_string(frames), "--stats", stats},
                     {"ASAN_OPTIONS=quarantine_size_mb=0"});
    EXPECT_TRUE(game.started());
    EXPECT_EQ(game.Wait(), 0);
    nlohmann::json report = ReadJsonFile(stats);
    if (!report.is_object() || !report.contains("rss_mb")) return -1;
    EXPECT_GT(report["rss_mb"]["peak"].get<double>(), 0);
    EXPECT_GE(report["rss_mb"]["peak"].get<double>(), report["rss_mb"]["last"].get<double>());
    EXPECT_GE(report["rss_mb"]["peak"].get<double>(), report["rss_mb"]["first"].get<double>());
    return report["rss_mb"]["last"].get<double>();
}

TEST(HeadlessMemoryTest, TheMenuStaysFlatOverThousandsOfFrames) {
    // By frame 600 the start-up cover has lifted and the menu with its banner is up.
    double settled = LastRssOfMenuRun(600);
    double later = LastRssOfMenuRun(3000);
    ASSERT_GT(settled, 0);
    ASSERT_GT(later, 0);
    EXPECT_LT(later - settled, 3.0) << "the menu grew from " << settled << " MB to " << later << " MB";
}

}  // namespace
}  // namespace ws
