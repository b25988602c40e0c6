/*
 * Round-trips board outlines through SVG text and measures what changed on the way.
 * PieceSvg::Encode turns the polygons from BoardOutline into a drawing, Attribute picks single
 * values out of that text, ReadPath rebuilds polygons from its path data, and XorArea compares
 * them with the originals by area. The remaining tests cover a board with nothing left on it, the
 * pattern of file names, and where a drawing lands inside a DataFolder.
 */
#include "carving/evaluate/piece_svg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "carving/evaluate/board_outline.h"
#include "engine/storage/data_folder.h"
#include "geometry/polygon/clipper_extension.h"
#include "tests/engine/storage/temp_folder.h"

namespace ws {
namespace {

using ClipperLib::Path;
using ClipperLib::Paths;

// Corners run counter-clockwise with y up; hole goes straight on to ToPolygon.
Path Rect(float x0, float y0, float x1, float y1, bool hole = false) {
    std::vector<Vector2> points{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    return ClipperExtension::ToPolygon(points, false, hole);
}

// The leading space in the pattern stops a short name such as d from matching the tail of a longer
// one such as id. An absent attribute and an empty one both give an empty string.
std::string Attribute(const std::string& svg, const std::string& name) {
    std::smatch m;
    if (!std::regex_search(svg, m, std::regex(" " + name + "=\"([^\"]*)\""))) return {};
    return m[1];
}

// The drawing's path as a cutter reads it: millimetres, y down, back into board space.
Paths ReadPath(const std::string& svg, float pageHeightMm, float mmPerUnit) {
    Paths paths;
    std::istringstream in(Attribute(svg, "d"));
    std::string token;
    std::vector<Vector2> points;
    while (in >> token) {
        const char command = token[0];
        if (command == 'Z') {
            paths.push_back(ClipperExtension::ToPolygon(points, false, false));
            points.clear();
            continue;
        }
        std::string y;
        in >> y;
        // The command letter is glued to x, so a point is two tokens: "M20.0 280.0" gives 20 after
        // substr(1), then 280.
        const float xMm = std::stof(token.substr(1)), yMm = std::stof(y);
        // On the 300 mm page at 10 mm a unit, (20, 280) comes back as (2, 2).
        points.push_back({xMm / mmPerUnit, (pageHeightMm - yMm) / mmPerUnit});
    }
    return paths;
}

double XorArea(const Paths& a, const Paths& b) {
    Paths solution;
    // ReadPath flags no ring as a hole, so the drawing's holes have to come from even-odd nesting.
    ClipperExtension::Execute(ClipperLib::ctXor, a, b, solution, ClipperLib::pftEvenOdd, ClipperLib::pftNonZero,
                              "test");
    return std::abs(OutlineArea(solution)) / 2;
}

// A board cut into two pieces, one with a hole that spans two blocks.
PolygonData TwoPiecesOneHoled() {
    // The first two blocks meet at x = 15. Their holes, 6 to 15 and 15 to 18, join into a single
    // 12 by 8 hole.
    return {{{Rect(2, 2, 15, 20), Rect(6, 6, 15, 14, true)},
             {Rect(15, 2, 24, 20), Rect(15, 6, 18, 14, true)},
             {Rect(26, 25, 29, 29)}}};
}

TEST(PieceSvgTest, ThePathDrawsExactlyTheKeptRegionHolesIncluded) {
    const Paths kept = BoardOutline(TwoPiecesOneHoled());
    // Two outer polygons and one hole, the block seams gone.
    ASSERT_EQ(kept.size(), 3u);
    const std::string svg = PieceSvg::Encode(kept, {30, 30}, Color(0.8f, 0.1f, 0.2f, 1), "woodlaser cat");
    EXPECT_EQ(Attribute(svg, "width"), "300.0mm");
    EXPECT_EQ(Attribute(svg, "height"), "300.0mm");
    EXPECT_EQ(Attribute(svg, "viewBox"), "0 0 300.0 300.0");
    // Channels are scaled by 255 and rounded: 0.1 gives 25.5, which becomes 26, or 1a.
    EXPECT_EQ(Attribute(svg, "fill"), "#cc1a33");
    EXPECT_EQ(Attribute(svg, "fill-rule"), "evenodd");
    const Paths read = ReadPath(svg, 300, PieceSvg::kMillimetresPerUnit);
    EXPECT_EQ(read.size(), kept.size());
    const double keptArea = OutlineArea(kept) / 2;  // board units²
    // 234 + 162 + 12 - 96 = 312. OutlineArea gives twice that, hence the halving above.
    EXPECT_NEAR(keptArea, 13 * 18 + 9 * 18 + 12 - 12 * 8, 1e-6);
    // The drawing and the board disagree by no more than the printed digits' rounding.
    EXPECT_LT(XorArea(read, kept), 0.01);
}

TEST(PieceSvgTest, AnEmptyBoardDrawsAnEmptyPageAndAFileIsNamedByModeLevelAndTime) {
    const std::string svg = PieceSvg::Encode({}, {30, 30}, Color(1), "nothing");
    EXPECT_EQ(Attribute(svg, "d"), "");
    EXPECT_EQ(PieceSvg::FileName("woodcarve", 7, DateTime{2027, 1, 3, 9, 5, 2}), "woodcarve_7_20270103-090502.svg");
}

TEST(PieceSvgTest, TheDrawingIsWrittenIntoExports) {
    TempFolder temp;
    DataFolder folder(temp.path);
    const auto written = PieceSvg::Write(folder, "woodlaser_2_20270103-090502.svg", "<svg/>");
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, "exports/woodlaser_2_20270103-090502.svg");
    EXPECT_EQ(folder.ReadText(*written).value_or(""), "<svg/>");
    // A name that climbs out of the exports folder gets an empty result.
    EXPECT_FALSE(PieceSvg::Write(folder, "../out.svg", "<svg/>"));
}

}  // namespace
}  // namespace ws
