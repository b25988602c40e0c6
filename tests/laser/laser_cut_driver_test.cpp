// The bot's laser cut through the real input path: once round the guide line keeps about the
// outline's area of board, and the cut's travel has shown the finish button.
#include <gtest/gtest.h>

#include "app/autoplay/laser_cut_driver.h"
#include "laser/wood_laser_cut_view.h"
#include "tests/laser/laser_level_fixture.h"

namespace ws {
namespace {

TEST_F(LaserLevelFixture, TheBotTracesTheOutlineOnceAndKeepsAboutItsArea) {
    Start();
    LaserCutDriver driver;
    driver.OnLevelStarted(*handler);
    bool done = false;
    for (int frame = 0; frame < 60 * 60 && !done; ++frame) {
        done = driver.Drive(world, *handler);
        Frame();
    }
    ASSERT_TRUE(done);
    for (int i = 0; i < 120; ++i) Frame();  // the frame's pieces fly off
    nlohmann::json entry;
    driver.Report(entry);
    EXPECT_EQ(entry["outline"], FirstLevel()->name);
    ASSERT_TRUE(entry.contains("kept"));
    EXPECT_GE(entry["kept"].get<double>(), 0.75);
    EXPECT_LE(entry["kept"].get<double>(), 1.1);
    EXPECT_TRUE(cut->cutView->finishButtonEnabled());
    EXPECT_TRUE(cut->detachedPieces.empty());
}

}  // namespace
}  // namespace ws
