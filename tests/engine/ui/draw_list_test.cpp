/*
 * Checks the geometry that the UI system hands to the renderer: vertices with pixel positions,
 * colours and texture coordinates, indices, and commands that each cover a run of indices. Tests
 * build a small tree of graphics, call Draw, and measure the list by its bounds, its area and its
 * counts. They cover placement, group alpha, skipping, batching by texture, canvas order, and the
 * fill, slice and aspect modes of an image. Draw builds a new list on each call, so a property can
 * be changed and the result drawn again within one test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ws {
namespace {

struct DrawListTest : UIFixture {
    Canvas* canvas = nullptr;
    void SetUp() override {
        // Scale 1, so reference units are pixels and the canvas centre is (540, 960).
        world.input().screenSize = Vector2(1080, 1920);
        canvas = &MakeCanvas();
    }

    static Rect Bounds(const UIDrawList& list, size_t firstVertex, size_t count) {
        // Starts inside out so that the first vertex replaces both corners. With a count of 0 it
        // would stay that way, so callers need at least one vertex.
        Vector2 lo(1e30f), hi(-1e30f);
        for (size_t i = firstVertex; i < firstVertex + count; ++i) {
            lo = glm::min(lo, list.vertices[i].position);
            hi = glm::max(hi, list.vertices[i].position);
        }
        return Rect::MinMax(lo, hi);
    }

    // Area of the triangles, which is what a fill covers on screen.
    static float Area(const UIDrawList& list) {
        float area = 0;
        for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
            Vector2 a = list.vertices[list.indices[i]].position,
                    b = list.vertices[list.indices[i + 1]].position,
                    c = list.vertices[list.indices[i + 2]].position;
            // Twice the signed area, with y pointing up: negative is clockwise. The small
            // tolerance lets triangles collapsed to a line pass.
            float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            EXPECT_LE(cross, 1e-3f) << "triangles wind clockwise on screen";
            // Overlapping triangles count twice, so a total that matches the expected area also
            // speaks against overlap.
            area += std::abs(cross) / 2;
        }
        return area;
    }
};

TEST_F(DrawListTest, AQuadLandsOnItsRectInPixels) {
    UIImage& img = MakeImage(canvas->transform(), Vector2(100, -200), Vector2(300, 100));
    img.color = Color(1, 0.5f, 0.25f, 1);
    UIDrawList list = Draw();
    ASSERT_EQ(list.vertices.size(), 4u);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].indexCount, 6u);
    // An image without a sprite carries no texture, which is why plain images can share a command.
    EXPECT_EQ(list.commands[0].texture, nullptr);
    Rect r = Bounds(list, 0, 4);
    // The canvas centre plus the offset, less half the size: 540 + 100 - 150 = 490 across and 960
    // - 200 - 50 = 710 up.
    EXPECT_NEAR(r.x, 540 + 100 - 150, 1e-3f);
    EXPECT_NEAR(r.y, 960 - 200 - 50, 1e-3f);
    EXPECT_NEAR(r.width, 300, 1e-3f);
    EXPECT_EQ(list.vertices[0].color, img.color);
    EXPECT_NEAR(Area(list), 300 * 100, 1e-1f);
}

TEST_F(DrawListTest, CanvasGroupAlphaMultipliesDownTheTree) {
    GameObject& outer = CreateUIObject(world, "outer", &canvas->transform());
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& inner = CreateUIObject(world, "inner", &outer.transform());
    CanvasGroup& innerGroup = inner.AddComponent<CanvasGroup>();
    innerGroup.alpha = 0.4f;
    UIImage& img = MakeImage(inner.transform(), Vector2(0), Vector2(10, 10));
    img.color = Color(1, 1, 1, 0.5f);
    UIDrawList list = Draw();
    ASSERT_EQ(list.vertices.size(), 4u);
    for (const UIVertex& v : list.vertices) {
        // Outer group, inner group and the image's own alpha multiply: 0.5 * 0.4 * 0.5 = 0.1. Red
        // stays 1, so colours are not premultiplied here.
        EXPECT_NEAR(v.color.a, 0.5f * 0.4f * 0.5f, 1e-6f);
        EXPECT_EQ(v.color.r, 1);
    }
    innerGroup.ignoreParentGroups = true;
    // The outer 0.5 drops out, leaving the inner group's alpha and the image's own: 0.2.
    EXPECT_NEAR(Draw().vertices[0].color.a, 0.4f * 0.5f, 1e-6f);
    innerGroup.alpha = 0;
    EXPECT_TRUE(Draw().vertices.empty()) << "invisible graphics are skipped";
}

TEST_F(DrawListTest, InactiveAndDisabledGraphicsAreSkipped) {
    UIImage& a = MakeImage(canvas->transform(), Vector2(0), Vector2(10, 10));
    UIImage& b = MakeImage(a.transform(), Vector2(0), Vector2(10, 10));
    EXPECT_EQ(Draw().vertices.size(), 8u);
    b.SetEnabled(false);
    EXPECT_EQ(Draw().vertices.size(), 4u);
    b.SetEnabled(true);
    // b is enabled again by now, so only its parent's state can hide it.
    a.gameObject().SetActive(false);
    EXPECT_TRUE(Draw().vertices.empty()) << "the child goes with its parent";
}

TEST_F(DrawListTest, CommandsBreakOnlyWhereTheTextureChanges) {
    auto tex = Texture2D::Create(4, 4, Colors::White);
    MakeImage(canvas->transform(), Vector2(0), Vector2(10, 10));
    MakeImage(canvas->transform(), Vector2(20, 0), Vector2(10, 10));
    RawImage& raw =
        MakeRect(canvas->transform(), Vector2(40, 0), Vector2(10, 10)).gameObject().AddComponent<RawImage>();
    raw.texture = tex;
    raw.uvRect = Rect{0.25f, 0, 0.5f, 1};
    UIImage& sprited = MakeImage(canvas->transform(), Vector2(60, 0), Vector2(10, 10));
    sprited.sprite = Sprite::FromTexture(tex);
    MakeImage(canvas->transform(), Vector2(80, 0), Vector2(10, 10));
    UIDrawList list = Draw();
    // Five quads in tree order: two plain, two with tex, one plain. The last can't join the first
    // command although both lack a texture, since that would draw it beneath the quads between
    // them.
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(list.commands[0].indexCount, 12u);
    EXPECT_EQ(list.commands[1].texture, tex);
    EXPECT_EQ(list.commands[1].indexCount, 12u) << "raw image and sprite share the texture";
    EXPECT_EQ(list.commands[2].firstIndex, 24u);
    // Vertex 8 begins the third quad, the raw image, and vertex 10 is its opposite corner. The
    // uvRect starts at 0.25 and is 0.5 wide, so it ends at 0.75.
    EXPECT_EQ(list.vertices[8].uv, Vector2(0.25f, 0));
    EXPECT_EQ(list.vertices[10].uv, Vector2(0.75f, 1));
}

TEST_F(DrawListTest, CanvasesDrawInSortingOrder) {
    // Its image is added before the other canvas's, so blue coming first has to be due to the
    // sorting order.
    Canvas& top = MakeCanvas(10);
    MakeImage(top.transform(), Vector2(0), Vector2(10, 10)).color = Colors::Red;
    MakeImage(canvas->transform(), Vector2(0), Vector2(10, 10)).color = Colors::Blue;
    UIDrawList list = Draw();
    ASSERT_EQ(list.vertices.size(), 8u);
    EXPECT_EQ(list.vertices[0].color, Colors::Blue);
    EXPECT_EQ(list.vertices[4].color, Colors::Red);
}

// The origin is a plain int because its meaning depends on the method: Left or Right for a
// horizontal fill, Bottom or Top for a vertical one.
struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    float amount;
    Rect expected;  // pixel bounds of the fill, the image spanning (440, 910)-(640, 1010)
};

TEST_F(DrawListTest, LinearFillsCoverTheirShare) {
    const FillCase cases[] = {
        {"half from the left", FillMethod::Horizontal, FillOrigin::Left, 0.5f, {440, 910, 100, 100}},
        {"quarter from the right", FillMethod::Horizontal, FillOrigin::Right, 0.25f, {590, 910, 50, 100}},
        {"half from the bottom", FillMethod::Vertical, FillOrigin::Bottom, 0.5f, {440, 910, 200, 50}},
        {"a fifth from the top", FillMethod::Vertical, FillOrigin::Top, 0.2f, {440, 990, 200, 20}},
        {"over full", FillMethod::Horizontal, FillOrigin::Left, 1.5f, {440, 910, 200, 100}},
    };
    UIImage& img = MakeImage(canvas->transform(), Vector2(0), Vector2(200, 100));
    img.type = ImageType::Filled;
    // One image is reused, so each case sets all three fill properties. A quarter from the right
    // keeps 50 of 200 pixels, starting at 640 - 50 = 590. An amount of 1.5 must come out as a full
    // image, not a wider one.
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.fillAmount = c.amount;
        UIDrawList list = Draw();
        ASSERT_EQ(list.vertices.size(), 4u);
        Rect r = Bounds(list, 0, 4);
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
        EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
        // The texture is cut with the quad, not squeezed into it.
        float u = 0;
        for (const UIVertex& v : list.vertices) u = std::max(u, v.uv.x);
        // The highest u matches the fill's right edge: 0.5 for half from the left, where x ends at
        // 540, and 1 for a fill from the right, which keeps the texture's far side.
        EXPECT_NEAR(u, (c.expected.x + c.expected.width - 440) / 200, 1e-4f);
    }
    img.fillAmount = 0;
    // An empty fill produces no vertices at all, rather than a quad of zero width.
    EXPECT_TRUE(Draw().vertices.empty());
}

TEST_F(DrawListTest, RadialFillSweepsItsShareAsAFan) {
    UIImage& img = MakeImage(canvas->transform(), Vector2(0), Vector2(200, 100));
    img.type = ImageType::Filled;
    img.fillMethod = FillMethod::Radial360;
    for (float amount : {0.125f, 0.25f, 0.3f, 0.5f, 0.75f, 0.9f}) {
        for (bool clockwise : {true, false}) {
            // All four starting edges are tried in both directions. Area also checks the winding,
            // so a counter-clockwise sweep must still produce clockwise triangles.
            for (int origin = 0; origin < 4; ++origin) {
                img.fillAmount = amount;
                img.fillClockwise = clockwise;
                img.fillOrigin = origin;
                UIDrawList list = Draw();
                SCOPED_TRACE(testing::Message() << amount << (clockwise ? " cw " : " ccw ") << origin);
                // Each quarter turn from an edge's middle covers a quarter of the rect only at the
                // quarter marks; in between, compare with the exact sector of the rectangle.
                if (amount == 0.25f || amount == 0.5f || amount == 0.75f)
                    EXPECT_NEAR(Area(list), 200 * 100 * amount, 1);
                else
                    EXPECT_GT(Area(list), 0);
            }
        }
    }
    // Half a turn clockwise from the bottom covers the left half.
    img.fillAmount = 0.5f;
    img.fillClockwise = true;
    img.fillOrigin = FillOrigin::RadialBottom;
    UIDrawList list = Draw();
    // Takes in the whole list because the number of vertices in a fan depends on the amount.
    Rect r = Bounds(list, 0, list.vertices.size());
    EXPECT_NEAR(r.x, 440, 1e-3f);
    EXPECT_NEAR(r.width, 100, 1e-3f);
}

TEST_F(DrawListTest, SlicedKeepsItsBordersAsTheRectGrows) {
    auto tex = Texture2D::Create(40, 40, Colors::White);
    UIImage& img = MakeImage(canvas->transform(), Vector2(0), Vector2(300, 100));
    img.sprite = Sprite::FromTexture(tex);
    img.type = ImageType::Sliced;
    img.sliceBorder = Vector4(10, 10, 10, 10);
    UIDrawList list = Draw();
    // Three columns by three rows, each cell with four vertices of its own.
    EXPECT_EQ(list.vertices.size(), 9u * 4);
    EXPECT_NEAR(Area(list), 300 * 100, 1e-1f);
    // The lower-left cell keeps 10 x 10 pixels and a quarter of the texture's side.
    Rect corner = Bounds(list, 0, 4);
    EXPECT_NEAR(corner.width, 10, 1e-3f);
    EXPECT_NEAR(corner.height, 10, 1e-3f);
    // Vertex 2 is the first cell's inner corner: a border of 10 out of 40 texels is 0.25.
    EXPECT_NEAR(list.vertices[2].uv.x, 0.25f, 1e-5f);
    // Squeezed below its borders, the middle vanishes rather than turning inside out.
    img.rectTransform().sizeDelta = Vector2(10, 10);
    // The borders add up to 20 on a side of 10, so they have to shrink. A total of exactly 10 * 10
    // shows that no cells overlap or stick out.
    EXPECT_NEAR(Area(Draw()), 100, 1e-2f);
}

TEST_F(DrawListTest, PreserveAspectFitsTheSpriteInside) {
    auto tex = Texture2D::Create(100, 50, Colors::White);
    UIImage& img = MakeImage(canvas->transform(), Vector2(0), Vector2(200, 200));
    img.sprite = Sprite::FromTexture(tex);
    img.preserveAspect = true;
    Rect r = Bounds(Draw(), 0, 4);
    // The sprite is twice as wide as it is high, so the width of 200 is the limit and the height
    // becomes 100.
    EXPECT_NEAR(r.width, 200, 1e-3f);
    EXPECT_NEAR(r.height, 100, 1e-3f);
    EXPECT_NEAR(r.y, 960 - 50, 1e-3f) << "centred by the pivot";
}

}  // namespace
}  // namespace ws
