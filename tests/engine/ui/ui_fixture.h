#pragma once
// A world with a portrait 720 x 1280 drawable and helpers to build UI and touch it.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

namespace ws {

struct UIFixture : ::testing::Test {
    ManualClock clock;
    World world{&clock};

    UIFixture() { world.input().screenSize = Vector2(720, 1280); }

    void Frame(double dt = 1.0 / 60) {
        clock.Advance(dt);
        world.Tick();
    }

    Canvas& MakeCanvas(int sortingOrder = 0) {
        GameObject& go = CreateUIObject(world, "Canvas", nullptr);
        Canvas& c = go.AddComponent<Canvas>();
        c.sortingOrder = sortingOrder;
        return c;
    }

    // An element centred on `center` (reference units from the parent's centre) of `size`.
    RectTransform& MakeRect(Transform& parent, Vector2 center, Vector2 size, const char* name = "rect") {
        RectTransform& rt = *CreateUIObject(world, name, &parent).GetComponent<RectTransform>();
        rt.anchoredPosition = center;
        rt.sizeDelta = size;
        return rt;
    }

    UIImage& MakeImage(Transform& parent, Vector2 center, Vector2 size, const char* name = "image") {
        return MakeRect(parent, center, size, name).gameObject().AddComponent<UIImage>();
    }

    // An image over the whole canvas that takes touches, as a popup's dimmer does.
    UIImage& MakeBlocker(Transform& parent) {
        UIImage& img = MakeImage(parent, Vector2(0), Vector2(0), "blocker");
        img.rectTransform().Stretch();
        img.color = Color(0, 0, 0, 0.5f);
        return img;
    }

    // Canvas reference units (from the canvas centre) to drawable pixels, at 720 x 1280.
    static Vector2 Px(Vector2 reference) { return (reference + Vector2(540, 960)) * (2.0f / 3.0f); }

    void Down(Vector2 px, int finger = 0) { world.input().Queue({PointerAction::Down, finger, px}); }
    void Move(Vector2 px, int finger = 0) { world.input().Queue({PointerAction::Move, finger, px}); }
    void Up(Vector2 px, int finger = 0) { world.input().Queue({PointerAction::Up, finger, px}); }

    void Tap(Vector2 px) {
        Down(px);
        Frame();
        Up(px);
        Frame();
    }
    // Down at `from`, then moves in `steps` frames to `to`, then up there.
    void Drag(Vector2 from, Vector2 to, int steps = 5, bool release = true) {
        Down(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Move(glm::mix(from, to, static_cast<float>(i) / steps));
            Frame();
        }
        if (release) {
            Up(to);
            Frame();
        }
    }

    UIDrawList Draw() {
        UIDrawList list;
        world.Get<UISystem>().BuildDrawList(list);
        return list;
    }
};

}  // namespace ws
