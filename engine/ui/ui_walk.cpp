#include "engine/ui/ui_walk.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace ws {

namespace {

void Visit(Transform& t, GroupState group, UIClip clip, const GraphicVisitor& visit) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy() || go.destroyed()) return;
    group.Apply(go);
    for (RectMask* m : go.GetComponents<RectMask>()) {
        if (!m->isActiveAndEnabled()) continue;
        if (RectTransform* rt = go.GetComponent<RectTransform>())
            clip = clip.Intersect(PixelBounds(t, rt->rect()));
        break;
    }
    for (Graphic* g : go.GetComponents<Graphic>())
        if (g->isActiveAndEnabled()) visit(*g, group, clip);
    // Index loop: the list may not be touched by a visitor, but an index survives it if it is.
    for (size_t i = 0; i < t.children().size(); ++i) Visit(*t.children()[i], group, clip, visit);
}

}  // namespace

void ForEachGraphic(const std::vector<Canvas*>& canvases, const GraphicVisitor& visit) {
    for (Canvas* c : canvases) {
        // Groups above the canvas object still count, as they would for any element.
        GroupState above;
        if (Transform* p = c->transform().parent()) above = GroupState::At(p->gameObject());
        Visit(c->transform(), above, UIClip{}, visit);
    }
}

bool ScreenPointToLocal(const Transform& t, Vector2 screenPoint, Vector2& localPoint) {
    // The screen looks along +z: follow that line into local space to the plane z = 0.
    Matrix4x4 inv = t.worldToLocalMatrix();
    Vector3 origin(inv * Vector4(screenPoint, 0, 1));
    Vector3 dir(inv * Vector4(0, 0, 1, 0));
    if (std::abs(dir.z) < 1e-6f) return false;
    localPoint = Vector2(origin - dir * (origin.z / dir.z));
    return true;
}

Rect PixelBounds(const Transform& t, const Rect& local) {
    const Matrix4x4& m = t.localToWorldMatrix();
    Vector2 corners[4] = {
        local.min(), {local.x, local.y + local.height}, local.max(), {local.x + local.width, local.y}};
    Vector2 lo(1e30f), hi(-1e30f);
    for (Vector2 c : corners) {
        Vector2 p(m * Vector4(c, 0, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace ws
