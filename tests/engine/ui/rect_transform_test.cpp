/*
 * Checks how anchors, pivot, position and size turn into a local rect in reference units and into
 * corners in drawable pixels. The canvas is 1080 x 1920 units on a 720 x 1280 drawable, so
 * expected corners are distances from the lower-left corner times 2/3. Some reads come after a
 * tick and some straight after a change, which covers both the layout pass and reads on demand.
 */
#include <gtest/gtest.h>
#include <cmath>

#include "tests/engine/ui/ui_fixture.h"

namespace ws {
namespace {

using RectTransformTest = UIFixture;

struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Measured from the pivot, so x and y are minus the pivot's share of the size. Stretched with
    // margins: 1080 - 100 = 980 wide and 1920 - 200 = 1720 high, and a centred pivot gives -490,
    // -860.
    Rect localRect;
    // Lower-left and upper-right corners. In the top-right case the pivot sits at (1080 - 20, 1920
    // - 40) = (1060, 1880) units; that is the maximum, and taking off 200 x 100 gives the minimum
    // (860, 1780).
    Vector2 pixelMin, pixelMax;  // drawable pixels at 720 x 1280 (2/3 px per unit)
};

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRect) {
    Canvas& canvas = MakeCanvas();
    const float k = 2.0f / 3;
    const RectCase cases[] = {
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-100, -200},
         {-490, -860, 980, 1720},
         Vector2(50, 100) * k,
         Vector2(1030, 1820) * k},
        {"stretched, shifted",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {30, -40},
         {0, 0},
         {-540, -960, 1080, 1920},
         Vector2(30, -40) * k,
         Vector2(1110, 1880) * k},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-20, -40},
         {200, 100},
         {-200, -100, 200, 100},
         Vector2(860, 1780) * k,
         Vector2(1060, 1880) * k},
        {"bottom-left corner, centred pivot",
         {0, 0},
         {0, 0},
         {0.5f, 0.5f},
         {100, 50},
         {200, 100},
         {-100, -50, 200, 100},
         Vector2(0, 0),
         Vector2(200, 100) * k},
        {"centred, pivot lower-left",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {10, 20},
         {300, 200},
         {0, 0, 300, 200},
         Vector2(550, 980) * k,
         Vector2(850, 1180) * k},
        {"bottom bar",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 0},
         {0, 180},
         {-540, 0, 1080, 180},
         Vector2(0, 0),
         Vector2(1080, 180) * k},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        // MakeRect fills in position and size, but the anchors and pivot set next change what
        // those two mean, so the rect is read once all are in place.
        RectTransform& rt = MakeRect(canvas.transform(), c.anchoredPosition, c.sizeDelta, c.name);
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        Frame();
        Rect r = rt.rect();
        EXPECT_NEAR(r.x, c.localRect.x, 1e-3f);
        EXPECT_NEAR(r.y, c.localRect.y, 1e-3f);
        EXPECT_NEAR(r.width, c.localRect.width, 1e-3f);
        EXPECT_NEAR(r.height, c.localRect.height, 1e-3f);
        auto corners = rt.GetWorldCorners();
        EXPECT_NEAR(corners[0].x, c.pixelMin.x, 1e-2f);
        EXPECT_NEAR(corners[0].y, c.pixelMin.y, 1e-2f);
        EXPECT_NEAR(corners[2].x, c.pixelMax.x, 1e-2f);
        EXPECT_NEAR(corners[2].y, c.pixelMax.y, 1e-2f);
    }
}

TEST_F(RectTransformTest, ChildFollowsItsParentsRect) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect(canvas.transform(), Vector2(100, 0), Vector2(400, 600));
    RectTransform& half = MakeRect(panel.transform(), Vector2(0), Vector2(0));
    // The panel spans x from -100 to 300 around the canvas centre, so anchors at 0.5 and 1 put
    // this rect over 100 to 300.
    half.anchorMin = Vector2(0.5f, 0);
    half.anchorMax = Vector2(1, 1);
    EXPECT_NEAR(half.rect().width, 200, 1e-3f) << "rects are current before any layout pass";
    // Read straight away, with no frame between: the corners bring the chain up to date.
    auto c = half.GetWorldCorners();
    EXPECT_NEAR(c[0].x, (540 + 100) * 2.0f / 3, 1e-2f);
    EXPECT_NEAR(c[2].x, (540 + 300) * 2.0f / 3, 1e-2f);
    EXPECT_NEAR(c[2].y, (960 + 300) * 2.0f / 3, 1e-2f);

    panel.sizeDelta = Vector2(800, 600);
    Frame();
    EXPECT_NEAR(half.rect().width, 400, 1e-3f);
    // The anchors now span 400 units, so a width of 250 is stored as sizeDelta 250 - 400 = -150.
    half.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 250);
    EXPECT_NEAR(half.rect().width, 250, 1e-3f);
    EXPECT_NEAR(half.sizeDelta.x, -150, 1e-3f);
}

TEST_F(RectTransformTest, MarginsRoundTripThroughOffsets) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rt = MakeRect(canvas.transform(), Vector2(0), Vector2(0));
    // An off-centre pivot, since anchoredPosition depends on it while the margins must not.
    rt.pivot = Vector2(0.2f, 0.7f);
    rt.Stretch(Vector2(10, 20), Vector2(30, 40));
    EXPECT_NEAR(rt.offsetMin().x, 10, 1e-4f);
    EXPECT_NEAR(rt.offsetMin().y, 20, 1e-4f);
    EXPECT_NEAR(rt.offsetMax().x, -30, 1e-4f);
    EXPECT_NEAR(rt.offsetMax().y, -40, 1e-4f);
    auto c = rt.GetWorldCorners();
    EXPECT_NEAR(c[0].x, 10 * 2.0f / 3, 1e-3f);
    EXPECT_NEAR(c[2].y, (1920 - 40) * 2.0f / 3, 1e-3f);
    // The left margin stays 10 and the right becomes 100, hence a width of 1080 - 110 = 970.
    rt.SetOffsetMax(Vector2(-100, -100));
    EXPECT_NEAR(rt.offsetMin().x, 10, 1e-4f) << "moving one edge leaves the other";
    EXPECT_NEAR(rt.rect().width, 1080 - 110, 1e-3f);
}

TEST_F(RectTransformTest, ScreenPointsMeetRotatedAndScaledRects) {
    Canvas& canvas = MakeCanvas();
    // A tall bar made by turning a wide one a quarter turn, then doubled.
    RectTransform& bar = MakeRect(canvas.transform(), Vector2(0), Vector2(400, 100));
    bar.transform().SetLocalEulerAngles(Vector3(0, 0, 90));
    bar.transform().SetLocalScale(Vector3(2));
    Frame();
    Vector2 centre = Px(Vector2(0));
    // The turned and doubled bar is 200 x 800 units, about 133 x 533 px, so 250 px up is inside
    // its 267 px half height and 250 px sideways is past its 67 px half width.
    EXPECT_TRUE(bar.RectangleContainsScreenPoint(centre + Vector2(0, 250)));
    EXPECT_FALSE(bar.RectangleContainsScreenPoint(centre + Vector2(250, 0)));
    Vector2 local;
    ASSERT_TRUE(bar.ScreenPointToLocalPointInRectangle(centre + Vector2(0, 200), local));
    // 200 px is 300 units, halved by the scale, along the bar's own x.
    EXPECT_NEAR(std::abs(local.x), 150, 1e-2f);
    EXPECT_NEAR(local.y, 0, 1e-2f);
    // Seen edge-on there is no point to find.
    bar.transform().SetLocalEulerAngles(Vector3(0, 90, 0));
    EXPECT_FALSE(bar.ScreenPointToLocalPointInRectangle(centre, local));
}

}  // namespace
}  // namespace ws
