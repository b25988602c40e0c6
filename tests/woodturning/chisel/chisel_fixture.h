#pragma once
// A lathe as the cut step sets it up, without the step: a log at the origin whose outline is
// tagged "WoodBound", an orthographic camera looking at it, and a chisel from a catalogue record
// driven by touches queued on the world's input, exactly as a finger would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogue/item_data.h"
#include "engine/input.h"
#include "engine/physics/path_colliders2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/world.h"
#include "woodturning/chisel/chisel.h"
#include "woodturning/lathe/wood_shape_controller.h"
#include "woodturning/level/chisel_template.h"

namespace ws::chisel_test {

// One fixed step per frame.
inline constexpr float kFrame = 0.02f;
inline const std::vector<Vector2> kSquare = {{-0.3f, -1}, {0.3f, -1}, {0.3f, 0}, {-0.3f, 0}};

struct ChiselFixture : ::testing::Test {
    ManualClock clock;
    World world{&clock};
    Physics2D& physics = world.Get<Physics2D>();
    Camera* camera = nullptr;
    GameObject& log = world.CreateGameObject("Log");
    WoodShapeController& wood = log.AddComponent<WoodShapeController>();
    GameObject& woodBound = world.CreateGameObject("LogBound", &log.transform());
    ChainCollider2D& woodCollider = woodBound.AddComponent<ChainCollider2D>();
    Chisel* chisel = nullptr;
    Vector2 finger{0};

    // Screen 720 x 1280 over 24 units of height: x runs -6.75 .. 6.75, y -12 .. 12.
    void SetUp() override {
        world.input().screenSize = {720, 1280};
        GameObject& eye = world.CreateGameObject("Camera");
        eye.tag = "MainCamera";
        eye.transform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 12;
        woodBound.tag = Chisel::kWoodBoundTag;
        wood.edgeCollider2D = &woodCollider;
        Blank(4, 1);
    }

    void Blank(float width, float height) {
        wood.Configure(width, height, 50);
        wood.InitOrResetState();
    }

    // The log cannot be touched, only cut: nothing slows the chisel down.
    void WithoutWoodContact() {
        wood.edgeCollider2D = nullptr;
        woodBound.SetActive(false);
    }

    Chisel& Spawn(Vector2 at, std::vector<std::vector<Vector2>> pieces = {kSquare}) {
        ItemDataChisel item;
        item.chiselId = "test";
        item.pieces = std::move(pieces);
        GameObject& go = world.Instantiate(MakeChiselTemplate(item).build);
        chisel = go.GetComponent<Chisel>();
        chisel->subject = &wood;
        chisel->mainCamera = camera;
        chisel->Initiate();
        chisel->Teleport({at.x, at.y, 0});
        Frame();  // starts it and lets the physics see where it is
        return *chisel;
    }

    // A new chisel starts slow (speed 1) and speeds up at 5 a second while it touches nothing.
    void ReachFreeSpeed() { Frame(80); }

    Vector2 ChiselAt() const { return Vector2(chisel->transform().position()); }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(kFrame);
            world.Tick();
        }
    }

    void Pointer(PointerAction action) {
        Vector3 s = camera->WorldToScreenPoint({finger.x, finger.y, 0});
        world.input().Queue({action, 0, {s.x, s.y}});
    }
    // Puts the finger down at the chisel's place (any place works: the drag is relative).
    void Down() {
        finger = ChiselAt();
        Pointer(PointerAction::Down);
        Frame();
    }
    // Moves the finger by `delta` world units over one frame.
    void Drag(Vector2 delta) {
        finger += delta;
        Pointer(PointerAction::Move);
        Frame();
    }
    // `delta` spread over `frames` equal moves.
    void DragOver(Vector2 delta, int frames) {
        for (int i = 0; i < frames; ++i) Drag(delta / static_cast<float>(frames));
    }
    void Up() {
        Pointer(PointerAction::Up);
        Frame();
    }
};

}  // namespace ws::chisel_test
