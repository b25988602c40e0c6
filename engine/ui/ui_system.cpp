/*
 * Runs the UI passes over the registered canvases. Layout places the trees, then hit-testing and
 * drawing both go through ForEachGraphic with the same sorted canvases, so what is drawn on top is
 * also what a touch finds. Both need current matrices, so each public entry lays out first, while
 * RaycastLaidOut relies on its caller having done so.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh_writer.h"
#include "engine/ui/ui_walk.h"

namespace ws {

namespace {

// Goes parent first and passes through objects without a RectTransform, so their descendants are
// still placed. Inactive objects are laid out too.
void LayoutTree(Transform& t) {
    if (RectTransform* rt = t.gameObject().GetComponent<RectTransform>()) rt->ApplyLayout();
    for (size_t i = 0; i < t.children().size(); ++i) LayoutTree(*t.children()[i]);
}

}  // namespace

UISystem::UISystem(World& world)
    : world_(world), pointers_([this](Vector2 p) -> GameObject* {
          // Skips the layout because AfterUpdate runs it just before Process.
          Graphic* g = RaycastLaidOut(p);
          return g ? &g->gameObject() : nullptr;
      }) {
    world_.input().SetUIQuery([this](int finger) { return IsPointerOverUI(finger); });
}

UISystem::~UISystem() {
    // The query captures `this`, so it must not outlive the system.
    world_.input().SetUIQuery(nullptr);
}

void UISystem::RegisterCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void UISystem::UnregisterCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

std::vector<Canvas*> UISystem::SortedCanvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && !c->gameObject().destroyed() && c->isRootCanvas()) out.push_back(c);
    // Stability keeps registration order among equals: A(1), B(0), C(1) gives B, A, C.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void UISystem::Layout() {
    for (Canvas* c : SortedCanvases()) LayoutTree(c->transform());
}

void UISystem::AfterUpdate() {
    Layout();
    pointers_.Process(world_.input());
}

void UISystem::AfterLateUpdate() {
    Layout();
}

Graphic* UISystem::RaycastLaidOut(Vector2 screenPoint) {
    // The walk runs bottom to top, so each later hit replaces the earlier one. Alpha is not
    // tested: a fully transparent graphic can still take touches.
    Graphic* top = nullptr;
    ForEachGraphic(SortedCanvases(), [&](Graphic& g, const GroupState& group, const UIClip& clip) {
        if (!g.raycastTarget || !group.blocksRaycasts) return;
        if (clip.enabled && !clip.rect.Contains(screenPoint)) return;
        Vector2 local;
        if (ScreenPointToLocal(g.transform(), screenPoint, local) && g.rectTransform().rect().Contains(local))
            top = &g;
    });
    return top;
}

Graphic* UISystem::Raycast(Vector2 screenPoint) {
    Layout();
    return RaycastLaidOut(screenPoint);
}

bool UISystem::IsPointerOverUI(int fingerId) {
    const Touch* t = world_.input().FindTouch(fingerId);
    // Scripts may ask before this frame's layout has run, hence the full Raycast. An unknown
    // finger gives false.
    return t && Raycast(t->position) != nullptr;
}

void UISystem::BuildDrawList(UIDrawList& list) {
    Layout();
    std::vector<Canvas*> canvases = SortedCanvases();
    auto visible = [](const Graphic& g, const GroupState& group) {
        // Either factor at zero hides the graphic, so a group at alpha 0 skips both baking and
        // meshing for everything it covers.
        return g.drawColor().a * group.alpha > 0;
    };
    // Texts bake first: an atlas that grows mid-list would leave earlier glyphs pointing at
    // the wrong rows.
    ForEachGraphic(canvases, [&](Graphic& g, const GroupState& group, const UIClip&) {
        if (visible(g, group)) g.Prepare();
    });
    UIMeshWriter writer(list);
    ForEachGraphic(canvases, [&](Graphic& g, const GroupState& group, const UIClip& clip) {
        if (!visible(g, group)) return;
        // Rows scrolled out of a list's window cost nothing.
        if (clip.enabled && !clip.rect.Overlaps(PixelBounds(g.transform(), g.rectTransform().rect()))) return;
        writer.Begin(g.transform().localToWorldMatrix(), g.mainTexture(), group.alpha, clip);
        g.PopulateMesh(writer);
    });
}

}  // namespace ws
