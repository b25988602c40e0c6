// What the pattern and decal steps do to the shared paint: each pattern choice starts again from
// the spray step's snapshot, resets give back their snapshot byte for byte, and a decal tap
// stamps once however long the finger stays.
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/render/renderer.h"
#include "geometry/camera/touch_utility.h"
#include "tests/engine/render/render_test_util.h"
#include "tests/woodturning/painting/paint_fixture.h"
#include "woodturning/decal/woodturning_decal_paint_step.h"
#include "woodturning/painting/painter.h"
#include "woodturning/pattern/woodturning_pattern_paint_step.h"

namespace ws {
namespace {

using testing::Near;

// Holds the pattern and decal steps to exact pixels. The steps share three textures: the main one
// with the visible paint, a temporary one, and the cached one, which is the snapshot a reset
// returns to. Spray fills the main and cached textures alike, so the tests call it before Begin.
struct PaintStepsTest : PaintFixture {
    // Stripes of coverage, as the catalogue's patterns are: white where covered.
    static std::shared_ptr<Texture2D> Stripes(int period) {
        Image image(16, 16);
        // Period 4 gives white columns 0 and 1, clear columns 2 and 3, and so on. The periods
        // used, 4 and 8, divide 16, so Repeat joins the tiles without a seam.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                image.SetPixel(x, y, x % period < period / 2 ? Colors::White : Colors::Clear);
        auto t = Texture2D::Create(16, 16);
        t->filterMode = FilterMode::Point;
        t->wrapMode = WrapMode::Repeat;
        t->SetImage(std::move(image));
        return t;
    }

    WoodturningPatternPaintStep& MakePatternStep() {
        auto& step = world.CreateGameObject("stepPattern").AddComponent<WoodturningPatternPaintStep>();
        step.SetTexture(textures.mainTexture, textures.tempTexture, textures.cachedTexture);
        step.Initialize();
        return step;
    }
    // The spray step's result and its snapshot.
    void Spray() {
        FillWithNoise(textures.mainTexture);
        Graphics::CopyTexture(textures.mainTexture, textures.cachedTexture);
    }
};

TEST_F(PaintStepsTest, PatternAThenPatternBIsTheSprayWithBAlone) {
    WoodturningPatternPaintStep& step = MakePatternStep();
    Spray();
    step.Begin();
    step.UpdatePatternColor(Color(0.2f, 0.6f, 1, 1));
    step.UpdatePatternTexture(Stripes(4), {3, 3});
    step.UpdatePatternTexture(Stripes(8), {2, 5});
    const Image aThenB = Read(textures.mainTexture);

    step.ResetState();
    const Image reset = Read(textures.mainTexture);
    EXPECT_EQ(reset.pixels, Read(textures.cachedTexture).pixels) << "a reset gives the spray back exactly";
    // The colour isn't chosen again, so the match also shows that a reset keeps it. Had A left a
    // trace under B the first time, the two images would differ.
    step.UpdatePatternTexture(Stripes(8), {2, 5});
    EXPECT_EQ(Read(textures.mainTexture).pixels, aThenB.pixels);
    EXPECT_NE(aThenB.pixels, reset.pixels) << "the pattern did show";
}

TEST_F(PaintStepsTest, AColourChosenBeforeAnyPatternLeavesThePaintAsItWas) {
    WoodturningPatternPaintStep& step = MakePatternStep();
    Spray();
    const Image sprayed = Read(textures.mainTexture);
    step.Begin();
    step.UpdatePatternColor(Colors::Red);
    EXPECT_EQ(Read(textures.mainTexture).pixels, sprayed.pixels);
    // A pattern with no colour yet (the step begins transparent) shows nothing either.
    step.Begin();
    // Red was chosen before this second Begin; had it been carried over, the stripes would show in
    // red.
    step.UpdatePatternTexture(Stripes(4), {2, 2});
    EXPECT_EQ(Read(textures.mainTexture).pixels, sprayed.pixels);
}

TEST_F(PaintStepsTest, EndingThePatternStepMakesItsResultTheDecalStepsSnapshot) {
    WoodturningPatternPaintStep& step = MakePatternStep();
    Spray();
    step.Begin();
    step.UpdatePatternColor(Colors::Black);
    step.UpdatePatternTexture(Stripes(4), {4, 4});
    const Image patterned = Read(textures.mainTexture);
    // End puts the finished paint into the cached texture, so a later decal reset returns to the
    // pattern rather than to the bare spray.
    step.End();
    EXPECT_EQ(Read(textures.cachedTexture).pixels, patterned.pixels);
}

TEST_F(PaintStepsTest, ADecalTapStampsOnceAndAResetTakesEveryDecalOff) {
    Spray();
    GameObject& log = world.CreateGameObject("Log");
    log.AddComponent<MeshFilter>(std::make_shared<Mesh>(piece));
    auto& renderer = log.AddComponent<MeshRenderer>();
    auto& step = world.CreateGameObject("stepDecal").AddComponent<WoodturningDecalPaintStep>();
    step.SetTexture(textures.mainTexture, textures.tempTexture, textures.cachedTexture);
    step.subjectRenderer = &renderer;
    // The piece must not turn, or the held finger would pass over other texels and pixel (64, 64)
    // would no longer match texel (64, 64).
    step.rotateSpeed = 0;
    step.camera = camera;
    step.painter = &step.gameObject().AddComponent<Painter>();
    step.painter->SetTexture(Solid(Colors::Red));
    step.Initialize();
    step.Begin();

    // The step is updated by hand, after Tick, so that it sees the pointer event queued for this
    // frame.
    auto frame = [&] {
        clock.Advance(1.0 / 60);
        world.Tick();
        step.OnUpdate(1.0f / 60);
    };
    const Vector2 spot(64, 64);
    world.input().Queue({PointerAction::Down, 0, spot});
    frame();
    // The finger goes to x = 64, 68, 72, 76 and 80 while down, so both holding still and moving
    // are tried.
    for (int i = 0; i < 5; ++i) {
        world.input().Queue({PointerAction::Move, 0, spot + Vector2(i * 4.0f, 0)});
        frame();
    }
    world.input().Queue({PointerAction::Up, 0, spot});
    frame();
    EXPECT_EQ(step.decalCount(), 1) << "holding and dragging add nothing";
    EXPECT_TRUE(Near(Read(textures.mainTexture).GetPixel(64, 64), Colors::Red));

    // The gate is static, so it has to be opened again before the test ends or later tests would
    // lose their touches. The release is sent while it's still shut, so the whole tap falls inside
    // the closed period.
    TouchUtility::SetEnabled(false);
    world.input().Queue({PointerAction::Down, 0, spot});
    frame();
    world.input().Queue({PointerAction::Up, 0, spot});
    frame();
    TouchUtility::SetEnabled(true);
    EXPECT_EQ(step.decalCount(), 1) << "a shut touch gate stamps nothing";

    step.ResetState();
    // No pattern step ran here, so the snapshot is the spray itself.
    EXPECT_EQ(Read(textures.mainTexture).pixels, Read(textures.cachedTexture).pixels);
}

}  // namespace
}  // namespace ws
