/*
 * Compares the colour the field reports with the colour its own triangles show at the same pixel,
 * read back from the draw list, so picking and drawing cannot drift apart unnoticed. The hue ring
 * is tested against a table of 360 colours, one a degree, through direct calls and through real
 * pointer events. The two are linked: evaluating the ring also hands its hue to the field, which
 * keeps it as one corner of its blend. Both fixtures wire their objects fully and then run one
 * frame before a test reads anything.
 */
#include "woodturning/panels/color_picker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/ui/ui_fixture.h"
#include "woodturning/panels/gradient_picker.h"

namespace ws {

namespace {

constexpr float kEightBit = 1.0f / 255;

// The colour the screen shows at `px`: the drawn triangle under it, its vertex colours blended as
// the rasteriser blends them.
std::optional<Color> DrawnColorAt(const UIDrawList& list, Vector2 px) {
    // Twice the signed area of triangle abc. Each weight below is one such area divided by the
    // whole, so the signs cancel and triangles of either winding work.
    auto cross = [](Vector2 a, Vector2 b, Vector2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        const UIVertex& a = list.vertices[list.indices[i]];
        const UIVertex& b = list.vertices[list.indices[i + 1]];
        const UIVertex& c = list.vertices[list.indices[i + 2]];
        float area = cross(a.position, b.position, c.position);
        // A triangle without area would divide by zero in the weights and covers no pixel anyway.
        if (std::abs(area) < 1e-6f) continue;
        float wa = cross(b.position, c.position, px) / area;
        float wb = cross(c.position, a.position, px) / area;
        float wc = 1 - wa - wb;
        // The slack keeps a point that lies exactly on an outer border or a shared edge from being
        // lost to rounding; the clamped picks land on such borders.
        const float eps = -1e-4f;
        if (wa >= eps && wb >= eps && wc >= eps) return a.color * wa + b.color * wb + c.color * wc;
    }
    // The pixel lies outside the drawn triangles. Callers that dereference the result without
    // asking must choose a point inside the field.
    return std::nullopt;
}

void ExpectNear(Color got, Color want, float tolerance) {
    for (int ch = 0; ch < 4; ++ch) EXPECT_NEAR(got[ch], want[ch], tolerance) << "channel " << ch;
}

struct ColorFieldTest : UIFixture {
    static constexpr Vector2 kCenter{100, 50};
    static constexpr Vector2 kSize{300, 200};
    ColorPicker* field = nullptr;

    ColorFieldTest() {
        Canvas& canvas = MakeCanvas();
        RectTransform& rt = MakeRect(canvas.transform(), kCenter, kSize, "field");
        field = &rt.gameObject().AddComponent<ColorPicker>();
        // Four unlike corners, so a mirrored or swapped blend shows.
        field->m_topLeftColor = Color(1, 0, 0, 1);
        field->m_topRightColor = Color(0, 1, 0, 1);
        field->m_bottomRightColor = Color(0, 0, 1, 1);
        // Alpha 0.6 against three opaque corners makes the fourth channel vary over the field as
        // well, so a blend that skips alpha is caught.
        field->m_bottomLeftColor = Color(1, 1, 0.2f, 0.6f);
        // The corners are plain data members, so writing them does not tell the mesh; it has to be
        // marked before the frame that rebuilds it.
        field->SetVerticesDirty();
        Frame();
    }
    // Reference units from the field's centre to drawable pixels.
    static Vector2 PxOf(Vector2 local) { return Px(kCenter + local); }
};

TEST_F(ColorFieldTest, ThePickedColourIsTheOneDrawnUnderThePointerAlsoWhenClampedToTheEdge) {
    struct Case {
        const char* name;
        Vector2 touch;    // from the field's centre
        Vector2 clamped;  // where the pick lands
        Vector2 t;
    };
    // With a size of 300 by 200 the point (37, -61) gives ((37 + 150) / 300, (-61 + 100) / 200) =
    // (187/300, 39/200). A touch at (400, 20) is first pulled back to x = 150 and then gives (1,
    // 0.6).
    for (Case c : {Case{"centre", {0, 0}, {0, 0}, {0.5f, 0.5f}},
                   Case{"inside, off the grid", {37, -61}, {37, -61}, {187.0f / 300, 39.0f / 200}},
                   Case{"past the right edge", {400, 20}, {150, 20}, {1, 0.6f}},
                   Case{"below the bottom", {-30, -500}, {-30, -100}, {0.4f, 0}},
                   Case{"past the lower-left corner", {-900, -900}, {-150, -100}, {0, 0}},
                   Case{"past the upper-right corner", {200, 130}, {150, 100}, {1, 1}}}) {
        SCOPED_TRACE(c.name);
        field->Evaluate(PxOf(c.touch));
        EXPECT_NEAR(field->pointerNormalizedPosition.x, c.t.x, 1e-4f);
        EXPECT_NEAR(field->pointerNormalizedPosition.y, c.t.y, 1e-4f);
        // Sampled at the clamped point, because nothing of the field is drawn under a touch
        // outside it.
        std::optional<Color> drawn = DrawnColorAt(Draw(), PxOf(c.clamped));
        ASSERT_TRUE(drawn.has_value()) << "the pick lies on the drawn field";
        ExpectNear(field->finalColor, *drawn, 1.5f * kEightBit);
    }
}

TEST_F(ColorFieldTest, EachCornerShowsItsColourWhereTheBlendPutsIt) {
    struct Case {
        const char* name;
        Vector2 corner;
        Color ColorPicker::*color;
    };
    // The members' names do not say where they appear: m_topRightColor shows at the lower left and
    // m_bottomLeftColor at the upper right. Code that sets a corner must go by this table, not by
    // the name.
    for (Case c : {Case{"lower left", {-150, -100}, &ColorPicker::m_topRightColor},
                   Case{"lower right", {150, -100}, &ColorPicker::m_topLeftColor},
                   Case{"upper left", {-150, 100}, &ColorPicker::m_bottomRightColor},
                   Case{"upper right", {150, 100}, &ColorPicker::m_bottomLeftColor}}) {
        SCOPED_TRACE(c.name);
        // Twice the corner's offset lies well outside, so the clamp lands on the corner exactly
        // and its colour comes back unmixed.
        field->Evaluate(PxOf(c.corner * 2.0f));
        ExpectNear(field->finalColor, field->*c.color, 1e-6f);
    }
}

TEST_F(ColorFieldTest, ANewHueRecoloursTheFieldOnlyWhenAskedButAlwaysMovesThePick) {
    field->Evaluate(PxOf({75, 50}));  // t = (0.75, 0.75)
    // One unit in from the upper-right corner, where m_bottomLeftColor has nearly the whole
    // weight, so a mesh that was or was not rebuilt shows plainly.
    const Vector2 upperRight = PxOf({149, 99});
    const Color before = *DrawnColorAt(Draw(), upperRight);
    const Color hue(0, 0.5f, 1, 1);

    field->UpdateColor(hue, false);
    EXPECT_EQ(field->m_bottomLeftColor, hue);
    ExpectNear(field->finalColor, field->ColorAt({0.75f, 0.75f}), 1e-5f);  // the pick stays at the marker
    ExpectNear(*DrawnColorAt(Draw(), upperRight), before, 1e-6f);

    // The hue is the same as before; asking for the redraw is all that changes, so the new drawn
    // colour comes from that flag.
    field->UpdateColor(hue, true);
    ExpectNear(*DrawnColorAt(Draw(), upperRight), field->ColorAt({299.0f / 300, 199.0f / 200}),
               1.5f * kEightBit);
}

TEST(ColorFieldBlend, BilerpIsUnclampedOnEveryChannel) {
    const Color a1(0, 0, 0, 0), a2(1, 1, 1, 1), b1(1, 0, 0, 1), b2(0, 1, 0, 0);
    // The first coordinate mixes a1 with a2 and b1 with b2, giving 0.25 on all channels and (0.75,
    // 0.25, 0, 0.75); the second mixes those halves evenly into (0.5, 0.25, 0.125, 0.5).
    ExpectNear(ColorPicker::Bilerp(a1, a2, b1, b2, {0.25f, 0.5f}), Color(0.5f, 0.25f, 0.125f, 0.5f), 1e-6f);
    ExpectNear(ColorPicker::Bilerp(a1, a2, b1, b2, {2, 0}), Color(2, 2, 2, 2), 1e-6f);
}

// A table whose entries differ, so a blend with the wrong neighbour shows.
std::vector<Color> Ramp() {
    std::vector<Color> wheel(360);
    // Blue jumps between 0 and 1 from one degree to the next, so even a small error in the
    // fraction between neighbours moves it visibly.
    for (int i = 0; i < 360; ++i) wheel[i] = Color(i / 360.0f, 1 - i / 360.0f, (i % 2) * 1.0f, 1);
    return wheel;
}

struct HueRingTest : UIFixture {
    ColorPicker* field = nullptr;
    GradientPicker* ring = nullptr;
    RectTransform* marker = nullptr;

    HueRingTest() {
        Canvas& canvas = MakeCanvas();
        UIImage& ringImage = MakeImage(canvas.transform(), Vector2(-60, 200), Vector2(600), "ring");
        field = &MakeRect(ringImage.transform(), Vector2(0), Vector2(200), "field")
                     .gameObject()
                     .AddComponent<ColorPicker>();
        marker = &MakeRect(ringImage.transform(), Vector2(250, 0), Vector2(20, 60), "marker");
        ring = &ringImage.gameObject().AddComponent<GradientPicker>();
        // These members are set after AddComponent and before the first frame, since the ring
        // takes its radius and starting hue from the marker and the table.
        ring->colorPicker = field;
        ring->pointerRectTransform = marker;
        ring->wheelColors = Ramp();
        Frame();
    }
};

TEST_F(HueRingTest, TheAngleBlendsTheTwoNearestDegreesAndWrapsPastTheLast) {
    const std::vector<Color> wheel = Ramp();
    auto blend = [&](int i, int j, float f) { return wheel[i] + (wheel[j] - wheel[i]) * f; };
    auto at = [](float degrees) {
        return Vector2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))) * 80.0f;
    };
    struct Case {
        const char* name;
        Vector2 point;
        Color expected;
    };
    // The points lie 3, 5 or 80 units out, as only the angle counts. At 359.5 the neighbour of
    // entry 359 is entry 0, and the centre, which has no angle, counts as 0 degrees.
    for (Case c :
         {Case{"right", {5, 0}, wheel[0]}, Case{"a quarter past 90", at(90.25f), blend(90, 91, 0.25f)},
          Case{"straight down", {0, -3}, wheel[270]}, Case{"just below 360", at(359.5f), blend(359, 0, 0.5f)},
          Case{"the centre", {0, 0}, wheel[0]}}) {
        SCOPED_TRACE(c.name);
        ring->Evaluate(c.point);
        ExpectNear(ring->finalColor, c.expected, 2e-3f);
        EXPECT_EQ(field->m_bottomLeftColor, ring->finalColor) << "the field takes the hue";
    }
}

TEST_F(HueRingTest, TheMarkerRidesTheRingAtItsStartingRadiusAndTurnsWithTheAngle) {
    EXPECT_FLOAT_EQ(ring->radius, 250);
    EXPECT_EQ(ring->finalColor, Ramp()[0]) << "starting where the marker was put";
    // Straight up is 90 degrees, so the marker goes from (250, 0) to (0, 250): the touch's
    // distance of 40 does not alter its radius.
    ring->Evaluate({0, 40});
    EXPECT_NEAR(marker->anchoredPosition.x, 0, 1e-3f);
    EXPECT_NEAR(marker->anchoredPosition.y, 250, 1e-3f);
    EXPECT_NEAR(marker->transform().localEulerAngles().z, 90, 1e-2f);
}

TEST_F(HueRingTest, ATouchOnTheRingPicksByItsAngleFromTheRingsCentre) {
    // 45 degrees up-left of the ring's centre, which is not the canvas centre.
    const Vector2 touch = Vector2(-60, 200) + Vector2(-1, 1) * 200.0f;
    Down(Px(touch));
    Frame();
    ExpectNear(ring->finalColor, Ramp()[135], 2e-3f);
    // Dragged to straight below the centre, 270 degrees. The release further down is at this same
    // point, (-60, 200 - 250).
    Move(Px(Vector2(-60, 200) + Vector2(0, -250)));
    Frame();
    ExpectNear(ring->finalColor, Ramp()[270], 2e-3f);
    Up(Px(Vector2(-60, -50)));
    Frame();
}

TEST(HueWheel, RunsTheHueCircleOnceADegree) {
    const std::vector<Color> wheel = GradientPicker::HueWheel();
    ASSERT_EQ(wheel.size(), 360u);
    struct Case {
        int degree;
        Color color;
    };
    // Yellow at 60 and magenta at 300 fix the direction: a wheel running backwards would swap them
    // while red stayed in place.
    for (Case c : {Case{0, Colors::Red}, Case{60, Color(1, 1, 0, 1)}, Case{120, Colors::Green},
                   Case{240, Colors::Blue}, Case{300, Color(1, 0, 1, 1)}}) {
        SCOPED_TRACE(c.degree);
        ExpectNear(wheel[c.degree], c.color, 1e-5f);
    }
}

}  // namespace

}  // namespace ws
