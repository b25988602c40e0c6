// The stamp that paints a turned piece in its texture space: where a brush lands, that the rest of
// the paint stays byte for byte, that the image is cut at the screen's edge and not squeezed, that
// only surfaces facing the brush take paint, and that stamps trading the paint with the scratch
// texture paint what stamps from a fresh copy of the paint do.
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/graphics.h"
#include "tests/engine/render/render_test_util.h"
#include "tests/woodturning/painting/paint_fixture.h"
#include "woodturning/painting/uv_space_painter.h"
#include "woodturning/spray/spray_brush.h"

namespace ws {
namespace {

using testing::Near;

struct UVSpacePainterTest : PaintFixture {
    UVSpacePainter painter;
    void SetUp() override {
        PaintFixture::SetUp();
        if (IsSkipped()) return;
        painter.textures = textures;
    }
    // The texel's centre as a fraction of the texture.
    static float Centre(int i) { return (i + 0.5f) / kSize; }
    // The piece's square cut into `cells` x `cells` squares of two triangles each.
    static Mesh Grid(int cells) {
        Mesh m;
        for (int y = 0; y <= cells; ++y)
            for (int x = 0; x <= cells; ++x) {
                const Vector2 uv(static_cast<float>(x) / cells, static_cast<float>(y) / cells);
                m.positions.push_back({uv.x * 2 - 1, uv.y * 2 - 1, 0});
                m.normals.push_back({0, 0, -1});
                m.uv0().push_back(uv);
            }
        for (int y = 0; y < cells; ++y)
            for (int x = 0; x < cells; ++x) {
                const uint32_t a = y * (cells + 1) + x, b = a + cells + 1;
                m.indices.insert(m.indices.end(), {a, b, b + 1, a, b + 1, a + 1});
            }
        m.RecalculateBounds();
        return m;
    }
    static int WorstByte(const Image& a, const Image& b) {
        int worst = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) worst = std::max(worst, std::abs(a.pixels[i] - b.pixels[i]));
        return worst;
    }
};

// The stamp draws the gathered triangles of the piece, uploaded once, as a subset of its indices:
// on a piece of many triangles the brush's whole square takes paint (a wrong subset leaves holes)
// and nothing beyond it changes; a cut of the piece uploads its vertices again.
TEST_F(UVSpacePainterTest, AStampDrawsTheGatheredTrianglesOfAPieceUploadedOnce) {
    piece = Grid(16);
    FillWithNoise(textures.mainTexture);
    const Image before = Read(textures.mainTexture);
    const Color red(1, 0, 0, 1);
    ASSERT_TRUE(painter.StampScreenBrush(piece, Matrix4x4(1), *camera, {64, 40}, 32, {kSize, kSize},
                                         Solid(Colors::White), red));
    const Image after = Read(textures.mainTexture);
    const Vector4 clamp(0.375f, 0.1875f, 0.625f, 0.4375f);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = Centre(x), v = Centre(y);
            const bool inside = u > clamp.x && u < clamp.z && v > clamp.y && v < clamp.w;
            const bool outside = u < clamp.x - 1.0f / kSize || u > clamp.z + 1.0f / kSize ||
                                 v < clamp.y - 1.0f / kSize || v > clamp.w + 1.0f / kSize;
            if (inside) {
                ASSERT_TRUE(Near(after.GetPixel(x, y), red)) << "a hole at " << x << ", " << y;
            }
            if (outside) {
                ASSERT_TRUE(SameTexel(before, after, x, y)) << "texel " << x << ", " << y << " changed";
            }
        }

    UVSpacePainter gather;
    std::vector<uint32_t> triangles;
    const Matrix4x4 modelView = camera->worldToCameraMatrix();
    ASSERT_TRUE(gather.GatherUnderBrush(piece, modelView, camera->projectionMatrix(), clamp, kSize, triangles));
    std::vector<uint32_t> corners;
    for (uint32_t t : triangles) corners.insert(corners.end(), &piece.indices[3 * t], &piece.indices[3 * t + 3]);
    EXPECT_EQ(painter.stampMesh().indices, corners) << "the first stamp draws what the gather chose";
    EXPECT_LT(corners.size(), piece.indices.size() / 4);

    painter.StampScreenBrush(piece, Matrix4x4(1), *camera, {30, 90}, 20, {kSize, kSize}, Solid(Colors::White), red);
    EXPECT_EQ(painter.stampMesh().uploadCount(), 1) << "the vertices go up once";
    EXPECT_EQ(painter.stampMesh().indexUploadCount(), 1) << "the second stamp sends its indices only";
    piece.MarkDirty();
    painter.StampScreenBrush(piece, Matrix4x4(1), *camera, {90, 90}, 20, {kSize, kSize}, Solid(Colors::White), red);
    EXPECT_EQ(painter.stampMesh().uploadCount(), 2) << "a cut piece goes up again";
}

// The spray can's round brush leaves out what the can sees only beyond its reach, and paints
// byte for byte what the whole square of its view paints.
TEST_F(UVSpacePainterTest, ARoundBrushDrawsFewerTrianglesAndPaintsTheSame) {
    piece = Grid(32);
    const ProjectorBrush can{glm::translate(Matrix4x4(1), Vector3(0.1f, -0.05f, 1.5f)), Color(0.2f, 0.6f, 1, 0.8f)};
    FillWithNoise(textures.mainTexture);
    ASSERT_TRUE(painter.StampProjectors(piece, Matrix4x4(1), std::span(&can, 1), SprayBrush::Texture()));
    const Image square = Read(textures.mainTexture);
    const int squareTriangles = painter.reachedTriangleCount();
    FillWithNoise(textures.mainTexture);
    ASSERT_TRUE(painter.StampProjectors(piece, Matrix4x4(1), std::span(&can, 1), SprayBrush::Texture(),
                                        SprayBrush::kReach));
    EXPECT_EQ(WorstByte(Read(textures.mainTexture), square), 0);
    EXPECT_LT(painter.reachedTriangleCount(), squareTriangles * 0.85f);
    FillWithNoise(textures.tempTexture);
    EXPECT_GT(WorstByte(Read(textures.tempTexture), square), 100) << "the can painted: the case shows something";
}

// Stamps one after another trade the paint with the scratch texture instead of copying it back;
// each then draws the last stamp's triangles again, which the scratch texture lacks. They paint
// byte for byte what stamps from a fresh copy of the paint paint: translucent, overlapping and
// apart, with paint laid on by something else between them, which the next stamp keeps.
TEST_F(UVSpacePainterTest, StampsTradingThePaintPaintWhatStampsFromAFreshCopyPaint) {
    piece = Grid(12);
    PaintTextures fresh;
    for (auto* rt : {&fresh.mainTexture, &fresh.tempTexture, &fresh.cachedTexture})
        *rt = RenderTexture::Create(kSize, kSize);
    UVSpacePainter reference;
    reference.textures = fresh;
    FillWithNoise(textures.mainTexture);
    FillWithNoise(fresh.mainTexture);
    FillWithNoise(textures.tempTexture);  // the scratch texture starts as anything but the paint
    const auto green = Solid(Colors::Green);
    Graphics::Blit(green, textures.cachedTexture);
    Graphics::Blit(green, fresh.cachedTexture);
    struct Stamp {
        Vector2 at;
        float size;
        Color color;
        bool paintBetween;  // green copied over a corner of the paint first
    } stamps[] = {
        {{40, 40}, 30, Color(1, 0, 0, 0.5f), false}, {{50, 46}, 30, Color(0, 0, 1, 0.4f), false},
        {{100, 100}, 16, Color(1, 1, 0, 0.7f), false}, {{60, 50}, 40, Color(0, 1, 1, 0.3f), true},
        {{20, 110}, 24, Color(1, 0, 1, 0.6f), false}, {{22, 108}, 24, Color(1, 1, 1, 0.5f), false},
    };
    int n = 0;
    for (const Stamp& s : stamps) {
        if (s.paintBetween) {
            Graphics::CopyTexture(textures.cachedTexture, textures.mainTexture, Rect{30, 30, 40, 40});
            Graphics::CopyTexture(fresh.cachedTexture, fresh.mainTexture, Rect{30, 30, 40, 40});
        }
        fresh.mainTexture->MarkContentChanged();  // the reference copies the whole paint every time
        ASSERT_TRUE(painter.StampScreenBrush(piece, Matrix4x4(1), *camera, s.at, s.size, {kSize, kSize},
                                             Solid(Colors::White), s.color));
        ASSERT_TRUE(reference.StampScreenBrush(piece, Matrix4x4(1), *camera, s.at, s.size, {kSize, kSize},
                                               Solid(Colors::White), s.color));
        ++n;
        EXPECT_EQ(WorstByte(Read(textures.mainTexture), Read(fresh.mainTexture)), 0) << "after stamp " << n;
    }
    EXPECT_EQ(painter.resyncCount(), 2) << "a whole copy at the start and after the green only";
    EXPECT_EQ(reference.resyncCount(), n);
}

TEST(ScreenBrushTest, TheBrushSquareKeepsItsSizeAndOnlyTheClampIsCutAtTheScreensEdge) {
    struct Case {
        const char* name;
        Vector2 pointer;
        Vector4 rect, clamp;
    };
    const Case cases[] = {
        {"inside", {50, 40}, {0.4f, 0.3f, 0.2f, 0.2f}, {0.4f, 0.3f, 0.6f, 0.5f}},
        {"past the left and bottom", {5, 0}, {-0.05f, -0.1f, 0.2f, 0.2f}, {0, 0, 0.15f, 0.1f}},
        {"past the right and top", {100, 95}, {0.9f, 0.85f, 0.2f, 0.2f}, {0.9f, 0.85f, 1, 1}},
    };
    for (const Case& c : cases) {
        auto brush = UVSpacePainter::ScreenBrush(c.pointer, 20, {100, 100});
        ASSERT_TRUE(brush) << c.name;
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(brush->rect[i], c.rect[i], 1e-6f) << c.name << " rect " << i;
            EXPECT_NEAR(brush->clamp[i], c.clamp[i], 1e-6f) << c.name << " clamp " << i;
        }
    }
    EXPECT_FALSE(UVSpacePainter::ScreenBrush({50, 50}, 0, {100, 100})) << "a brush of no size is refused";
    EXPECT_FALSE(UVSpacePainter::ScreenBrush({50, 50}, 20, {0, 100})) << "so is a screen of none";
}

TEST_F(UVSpacePainterTest, AScreenStampPaintsInsideItsClampAndLeavesEveryOtherTexelByteEqual) {
    FillWithNoise(textures.mainTexture);
    const Image before = Read(textures.mainTexture);
    const Color red(1, 0, 0, 1);
    ASSERT_TRUE(painter.StampScreenBrush(piece, Matrix4x4(1), *camera, {64, 40}, 32, {kSize, kSize},
                                         Solid(Colors::White), red));
    const Image after = Read(textures.mainTexture);
    const Vector4 clamp(0.375f, 0.1875f, 0.625f, 0.4375f);
    int painted = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = Centre(x), v = Centre(y);
            const bool inside = u > clamp.x && u < clamp.z && v > clamp.y && v < clamp.w;
            const bool outside = u < clamp.x - 1.0f / kSize || u > clamp.z + 1.0f / kSize ||
                                 v < clamp.y - 1.0f / kSize || v > clamp.w + 1.0f / kSize;
            if (inside) {
                EXPECT_TRUE(Near(after.GetPixel(x, y), red)) << x << ", " << y;
                ++painted;
            }
            if (outside) {
                ASSERT_TRUE(SameTexel(before, after, x, y)) << "texel " << x << ", " << y << " changed";
            }
        }
    EXPECT_GT(painted, 900);
}

TEST_F(UVSpacePainterTest, ABrushCutAtTheScreensEdgeIsNotSqueezed) {
    // Green on the brush's left half, blue on its right; the brush hangs a quarter of its width
    // off the left edge, so its halves meet a quarter of its width in from the edge.
    Image halves(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) halves.SetPixel(x, y, x < 4 ? Color(0, 1, 0, 1) : Color(0, 0, 1, 1));
    auto brush = Texture2D::Create(8, 8);
    brush->filterMode = FilterMode::Point;
    brush->SetImage(halves);
    ASSERT_TRUE(painter.StampScreenBrush(piece, Matrix4x4(1), *camera, {8, 64}, 32, {kSize, kSize}, brush,
                                         Colors::White));
    const Image after = Read(textures.mainTexture);
    EXPECT_TRUE(Near(after.GetPixel(5, 64), Color(0, 1, 0, 1)));
    // A squeezed image would still be green here.
    EXPECT_TRUE(Near(after.GetPixel(10, 64), Color(0, 0, 1, 1)));
}

TEST_F(UVSpacePainterTest, OnlySurfacesFacingTheBrushTakePaint) {
    struct Case {
        const char* name;
        Vector3 normal;
        bool projector;
        bool painted;
    };
    const Case cases[] = {
        {"screen brush, facing the camera", {0, 0, -1}, false, true},
        {"screen brush, facing away", {0, 0, 1}, false, false},
        {"projector, facing it", {0, 0, -1}, true, true},
        {"projector, facing away", {0, 0, 1}, true, false},
    };
    // The can 1.5 in front of the square, looking at it: its 40 degree view covers the middle.
    const Matrix4x4 canWorldToLocal = glm::translate(Matrix4x4(1), Vector3(0, 0, 1.5f));
    for (const Case& c : cases) {
        UVSpacePainter::ClearColor(textures.mainTexture);
        const Mesh square = Square(c.normal);
        if (c.projector)
            painter.StampProjector(square, Matrix4x4(1), canWorldToLocal, Solid(Colors::White), Colors::Red);
        else
            painter.StampScreenBrush(square, Matrix4x4(1), *camera, {64, 64}, 40, {kSize, kSize},
                                     Solid(Colors::White), Colors::Red);
        const Color middle = Read(textures.mainTexture).GetPixel(64, 64);
        EXPECT_EQ(middle.a > 0.5f, c.painted) << c.name;
    }
}

TEST_F(UVSpacePainterTest, AProjectorPaintsWhatItsLensSeesAndNothingBehindIt) {
    const Matrix4x4 inFront = glm::translate(Matrix4x4(1), Vector3(0, 0, 1.5f));
    painter.StampProjector(piece, Matrix4x4(1), inFront, Solid(Colors::White), Colors::Red);
    Image after = Read(textures.mainTexture);
    EXPECT_TRUE(Near(after.GetPixel(64, 64), Colors::Red));
    // tan(20 degrees) x 1.5 = 0.55 of the square's half width of 1: the corners stay bare.
    EXPECT_EQ(after.GetPixel(4, 4).a, 0);
    EXPECT_EQ(after.GetPixel(123, 123).a, 0);

    UVSpacePainter::ClearColor(textures.mainTexture);
    // Turned round, the same can looks away from the square.
    const Matrix4x4 lookingAway = glm::rotate(Matrix4x4(1), kPi, Vector3(0, 1, 0)) * inFront;
    painter.StampProjector(piece, Matrix4x4(1), lookingAway, Solid(Colors::White), Colors::Red);
    EXPECT_EQ(Read(textures.mainTexture).GetPixel(64, 64).a, 0);
}

TEST_F(UVSpacePainterTest, ATranslucentStampLiesOverThePaintItFinds) {
    UVSpacePainter::ClearColor(textures.mainTexture);
    const Color halfBlue(0, 0, 1, 0.5f);
    painter.StampScreenBrush(piece, Matrix4x4(1), *camera, {64, 64}, 40, {kSize, kSize}, Solid(Colors::White),
                             Colors::Red);
    painter.StampScreenBrush(piece, Matrix4x4(1), *camera, {64, 64}, 40, {kSize, kSize}, Solid(Colors::White),
                             halfBlue);
    // Half blue over opaque red: an even mix, still opaque.
    EXPECT_TRUE(Near(Read(textures.mainTexture).GetPixel(64, 64), Color(0.5f, 0, 0.5f, 1)));
    EXPECT_EQ(painter.stampCount(), 2);
}

// A frame's can positions stamped in one pass paint what stamping them one by one paints: the
// translucent cans overlap, so their order shows; six of them take two passes.
TEST_F(UVSpacePainterTest, AFramesCansInOnePassPaintWhatOneByOneDoes) {
    std::vector<ProjectorBrush> cans;
    for (int i = 0; i < 6; ++i) {
        const float turn = 0.25f * (i - 2.5f);
        cans.push_back({glm::translate(glm::rotate(Matrix4x4(1), turn, Vector3(0, 1, 0)), Vector3(0.2f * i - 0.5f, 0, 1.5f)),
                        Color(i % 3 == 0, i % 3 == 1, i % 3 == 2, 0.3f + 0.1f * i)});
    }
    const auto brush = Solid(Colors::White);
    for (size_t count : {size_t{1}, size_t{3}, cans.size()}) {
        FillWithNoise(textures.mainTexture);
        for (size_t i = 0; i < count; ++i)
            painter.StampProjector(piece, Matrix4x4(1), cans[i].worldToLocal, brush, cans[i].color);
        const Image oneByOne = Read(textures.mainTexture);
        FillWithNoise(textures.mainTexture);
        ASSERT_TRUE(painter.StampProjectors(piece, Matrix4x4(1), std::span(cans.data(), count), brush));
        const Image together = Read(textures.mainTexture);
        int worst = 0, painted = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                for (int c = 0; c < 4; ++c) {
                    const int a = oneByOne.Row(y)[4 * x + c], b = together.Row(y)[4 * x + c];
                    worst = std::max(worst, std::abs(a - b));
                }
        FillWithNoise(textures.tempTexture);
        const Image noise = Read(textures.tempTexture);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) painted += noise.Row(y)[4 * x + 3] != together.Row(y)[4 * x + 3];
        // Between stamps one by one the paint is rounded to bytes; in one pass it is not.
        EXPECT_LE(worst, static_cast<int>(count)) << count << " cans";
        EXPECT_GT(painted, 200) << count << " cans painted little: the case shows nothing";
    }
}

}  // namespace
}  // namespace ws
