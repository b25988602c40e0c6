#pragma once
// The UI's engine service: it keeps the canvases, lays every tree out, delivers touches to the
// topmost target, answers Input::TouchedUI and builds the frame's draw list for the renderer.
//
// Each frame, after Update (and after tweens have moved things): layout, then this frame's
// touches, so handlers see the screen as the player saw it. After LateUpdate: layout again, so
// the draw list shows what the frame's scripts left.
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/font.h"
#include "engine/ui/pointer_dispatcher.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/world.h"

namespace ws {

class Canvas;
class Graphic;

class UISystem : public Subsystem {
public:
    explicit UISystem(World& world);
    ~UISystem() override;

    int order() const override { return 100; }
    void AfterUpdate() override;
    void AfterLateUpdate() override;

    // Places every element of every root canvas from its anchors.
    void Layout();
    // Appends the UI in drawable pixels, bottom-most first.
    void BuildDrawList(UIDrawList& list);

    // The topmost graphic under a screen point that takes touches, or null.
    Graphic* Raycast(Vector2 screenPoint);
    // Whether the finger is down over a raycast target.
    bool IsPointerOverUI(int fingerId);

    // Root canvases in drawing order: ascending sortingOrder, then the order they came in.
    std::vector<Canvas*> SortedCanvases() const;
    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);

    FontLibrary& fonts() { return fonts_; }
    PointerDispatcher& pointers() { return pointers_; }

private:
    Graphic* RaycastLaidOut(Vector2 screenPoint);

    World& world_;
    std::vector<Canvas*> canvases_;
    FontLibrary fonts_;
    PointerDispatcher pointers_;
};

}  // namespace ws
