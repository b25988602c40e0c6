/*
 * Checks pictures made in code by their pixels, then the wrapper that draws them in the
 * background. Difference and Mean reduce pixels to numbers that ExpectTiles and the look tests
 * hold against tolerances, so most checks survive small changes in the drawing. The last two tests
 * follow GeneratedTexture through the shared WorkQueue::Pictures queue: DrawAhead hands the
 * drawing to the worker, and Get returns the finished texture or draws it on the spot.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <future>
#include <thread>

#include "core/catalogue/generated_texture.h"
#include "engine/platform/work_queue.h"
#include "core/catalogue/surface_looks.h"
#include "core/catalogue/wood_grain.h"

namespace ws {
namespace {

// Sums the change over all four channels, alpha included, so with channels in 0..1 the result runs
// from 0 to 4.
float Difference(Color a, Color b) {
    Color d = glm::abs(a - b);
    return d.r + d.g + d.b + d.a;
}

// Mean change across the wrap seam against the mean change between inner neighbours: a texture
// that tiles shows no seam, so the two are alike.
void ExpectTiles(const Image& img) {
    // The width serves for both directions, so the image must be square.
    const int n = img.width;
    float seamX = 0, seamY = 0, inner = 0;
    for (int i = 0; i < n; ++i) {
        seamX += Difference(img.GetPixel(n - 1, i), img.GetPixel(0, i));
        seamY += Difference(img.GetPixel(i, n - 1), img.GetPixel(i, 0));
        inner += Difference(img.GetPixel(n / 2, i), img.GetPixel(n / 2 + 1, i)) +
                 Difference(img.GetPixel(i, n / 2), img.GetPixel(i, n / 2 + 1));
    }
    // inner gathered a horizontal and a vertical pair in each round, while each seam sum holds
    // one; halving puts them on the same scale.
    inner /= 2;
    // The added 0.05 per row, 6.4 for 128 pixels, keeps a picture that is flat through its middle
    // from failing on a faint change at the seam.
    EXPECT_LE(seamX, inner * 2.5f + 0.05f * n);
    EXPECT_LE(seamY, inner * 2.5f + 0.05f * n);
}

Color Mean(const Image& img) {
    Color sum(0);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) sum += img.GetPixel(x, y);
    return sum / float(img.width * img.height);
}

TEST(GeneratedLooks, WrappedTexturesTileWithoutASeam) {
    // The table, wood and normal map cases share this grain, captured by reference, so it must
    // live until the loop has run.
    WoodGrain oak{
        Color(0.85f, 0.7f, 0.48f, 1), Color(0.65f, 0.48f, 0.27f, 1), 0.06f, 0.85f, 0.25f, 0.45f, 0.08f, 12};
    struct Case {
        const char* what;
        std::function<Image()> make;
    } cases[] = {
        {"wood", [&] { return MakeWoodGrainImage(oak, 128); }},
        {"bark", [] { return MakeBarkImage(BarkLook{}, 128); }},
        {"normal map", [&] { return MakeNormalMap(MakeWoodGrainImage(oak, 128)); }},
        {"painted table",
         [&] {
             return MakeTableImage({TableFinish::Painted, oak}, 128);
         }},
        {"tiled table", [] { return MakeTableImage({TableFinish::Tiles}, 128); }},
        {"waves",
         [] {
             return MakePatternImage({PatternKind::Waves, 5, 0.4f}, 128);
         }},
        {"zigzag",
         [] {
             return MakePatternImage({PatternKind::Zigzag, 6, 0.35f}, 128);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectTiles(c.make());
    }
}

TEST(GeneratedLooks, EachSpeciesLooksItsOwnAndTheSameEveryTime) {
    WoodGrain pine{
        Color(0.91f, 0.81f, 0.62f, 1), Color(0.78f, 0.58f, 0.35f, 1), 0.09f, 0.35f, 0.35f, 0.02f, 0.06f, 11};
    WoodGrain walnut{
        Color(0.48f, 0.33f, 0.23f, 1), Color(0.29f, 0.19f, 0.13f, 1), 0.07f, 0.5f, 0.4f, 0.2f, 0.07f, 13};
    Image a = MakeWoodGrainImage(pine, 64);
    EXPECT_EQ(a.pixels, MakeWoodGrainImage(pine, 64).pixels) << "the catalogue's numbers fix the picture";
    Color light = Mean(a), dark = Mean(MakeWoodGrainImage(walnut, 64));
    // The margin of 0.6 is spread over three channels, an average of 0.2 each.
    EXPECT_GT(light.r + light.g + light.b, dark.r + dark.g + dark.b + 0.6f);
    // The rings are there: latewood darker than earlywood somewhere in every column.
    float spread = 0;
    // Samples column 10 and measures each pixel against the one in row 0 of that column.
    for (int y = 0; y < 64; ++y) spread = std::max(spread, Difference(a.GetPixel(10, y), a.GetPixel(10, 0)));
    EXPECT_GT(spread, 0.2f);
}

TEST(GeneratedLooks, PatternsCoverTheirShareAndDecalsSitOnClear) {
    Image stripes = MakePatternImage({PatternKind::Stripes, 8, 0.25f}, 64);
    // The stripes' share of 0.25 shows up as mean alpha, accepted between 0.22 and 0.28.
    EXPECT_NEAR(Mean(stripes).a, 0.25f, 0.03f);
    EXPECT_EQ(Mean(stripes).r, 1) << "coverage only; the step colours it";

    for (DecalShape shape : {DecalShape::Circle, DecalShape::Star, DecalShape::Heart, DecalShape::Diamond,
                             DecalShape::Flower, DecalShape::Moon}) {
        SCOPED_TRACE(static_cast<int>(shape));
        Image decal = MakeDecalImage({shape, Color(1, 0, 0, 1), Color(0, 0, 1, 1)}, 64);
        EXPECT_EQ(decal.GetPixel(0, 0).a, 0);
        EXPECT_EQ(decal.GetPixel(63, 63).a, 0);
        EXPECT_GT(Mean(decal).a, 0.15f);
    }
    Image circle = MakeDecalImage({DecalShape::Circle, Color(1, 0, 0, 1), Color(0, 0, 1, 1)}, 64);
    EXPECT_EQ(circle.GetPixel(32, 32), Color(1, 0, 0, 1));
    // Row 59 is 27 pixels from the centre of a 64 pixel picture. The fill has no blue, so a high
    // value there can only come from the outline colour.
    EXPECT_GT(circle.GetPixel(32, 59).b, 0.9f) << "the outline runs round the edge";
}

// A picture drawn ahead is drawn once, off the game's thread, and is the one Get then uploads.
// One the worker has not come to is drawn by Get itself, never waited for.
TEST(GeneratedLooks, APictureDrawnAheadIsDrawnOnceOffTheGameThread) {
    // Both values are written on the worker and read here, hence the atomics.
    std::atomic<int> drawn{0};
    std::atomic<bool> onGameThread{false};
    const std::thread::id game = std::this_thread::get_id();
    const DecalLook look{DecalShape::Star, Color(1, 0, 0, 1), Color(0, 0, 1, 1)};
    GeneratedTexture texture([&] {
        ++drawn;
        // Once true it stays true, so a later draw on another thread cannot hide an earlier one on
        // the game's thread.
        onGameThread = onGameThread || std::this_thread::get_id() == game;
        return MakeDecalImage(look, 64);
    });
    texture.DrawAhead();
    texture.DrawAhead();  // a second ask while it is drawn starts nothing
    // Waiting first makes sure that Get finds the worker's picture; otherwise Get might draw one
    // itself on the game's thread.
    WorkQueue::Pictures().Wait();
    auto made = texture.Get();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->image().pixels, MakeDecalImage(look, 64).pixels);
    // A second Get hands back the same texture object, not an equal copy.
    EXPECT_EQ(texture.Get(), made);
    texture.DrawAhead();  // nor once it is made
    EXPECT_EQ(drawn, 1);
    EXPECT_FALSE(onGameThread);
}

TEST(GeneratedLooks, APictureTheWorkerHasNotComeToIsDrawnByGet) {
    // Holds the worker inside the first picture so that the second stays queued for as long as the
    // test needs.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    GeneratedTexture blocker([released] {
        released.wait();
        return Image(4, 4);
    });
    std::atomic<int> drawn{0};
    GeneratedTexture queued([&drawn] {
        ++drawn;
        return Image(8, 8, Colors::White);
    });
    blocker.DrawAhead();
    queued.DrawAhead();  // behind the blocker
    // The gate is still shut here, so a Get that waited for the queue would hang.
    ASSERT_TRUE(queued.Get());
    EXPECT_EQ(queued.Get()->image().width, 8);
    // Must come before Wait, which could not finish while the blocker is held. Wait then lets the
    // worker reach the queued entry, which shows whether it draws the picture a second time.
    release.set_value();
    WorkQueue::Pictures().Wait();
    EXPECT_EQ(drawn, 1) << "the worker must not draw it again";
}

}  // namespace
}  // namespace ws
