#include "core/level/level_validation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ws {
namespace {

using Outline = std::vector<Vector2>;

const Outline kSquare{{-4, -4}, {4, -4}, {4, 4}, {-4, 4}};

TEST(LevelValidation, NamesWhyAnOutlineCantBePlayed) {
    struct Case {
        const char* what;
        Outline points;
        Vector2 spriteSize;
        Vector2 center;
        const char* fault;  // part of the reason; empty for a good level
    } cases[] = {
        {"a square around the centre", kSquare, {8, 8}, {0, 0}, ""},
        // The board's centre may lie outside the shape as long as the entry from it meets the outline.
        {"a crescent over the board's centre", {{-4, 1}, {4, 1}, {4, 4}, {-4, 4}}, {8, 8}, {0, 2}, ""},
        {"two points", {{-4, -4}, {4, 4}}, {8, 8}, {0, 0}, "has 2 points"},
        {"a point repeated",
         {{-4, -4}, {4, -4}, {4, -4}, {4, 4}, {-4, 4}},
         {8, 8},
         {0, 0},
         "point 3 repeats"},
        {"a bow tie", {{-4, -4}, {4, 4}, {4, -4}, {-4, 4}}, {8, 8}, {0, 0}, "crosses itself"},
        // A waist pinched to a single point: the two halves only touch.
        {"a pinched waist",
         {{-4, -4}, {4, -4}, {0, 0}, {4, 4}, {-4, 4}, {0, 0.0f}},
         {8, 8},
         {-2, 0},
         "crosses itself"},
        {"no size", kSquare, {8, 0}, {0, 0}, "'spriteSize' must be positive"},
        {"a point past the size", kSquare, {8, 6}, {0, 0}, "point 1 lies outside 'spriteSize'"},
        {"the centre outside", kSquare, {8, 8}, {5, 0}, "'center' lies outside"},
        {"a shape wholly below the board's centre",
         {{-4, -4}, {4, -4}, {4, -1}, {-4, -1}},
         {8, 8},
         {0, -2},
         "entry"},
        // A U whose arms stand either side of the board's centre: the entry rises through the gap.
        {"a U open above the centre",
         {{-4, -4}, {4, -4}, {4, 4}, {2, 4}, {2, -2}, {-2, -2}, {-2, 4}, {-4, 4}},
         {8, 8},
         {0, -3},
         "entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string fault = LevelFault(c.points, c.spriteSize, c.center);
        if (*c.fault == 0)
            EXPECT_EQ(fault, "");
        else
            EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    }
}

}  // namespace
}  // namespace ws
