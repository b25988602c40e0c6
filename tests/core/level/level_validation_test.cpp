#include "core/level/level_validation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ws {
namespace {

using Outline = std::vector<Vector2>;

const Outline kSquare{{-4, -4}, {4, -4}, {4, 4}, {-4, 4}};

Outline Circle(int points) {
    Outline circle;
    for (int i = 0; i < points; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
        circle.emplace_back(3.9f * std::cos(a), 3.9f * std::sin(a));
    }
    return circle;
}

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
        // Every pair of edges is compared, so a hostile file's size is refused before the check.
        {"a circle of the most points an outline may have",
         Circle(static_cast<int>(kMaxOutlinePoints)),
         {8, 8},
         {0, 0},
         ""},
        {"a circle of 10,000 points",
         Circle(10000),
         {8, 8},
         {0, 0},
         "it has 10000 points; an outline may have at most 1000"},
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
