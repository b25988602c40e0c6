/*
 * Derives an element's rect and pivot position from its parent's rect, its anchors and its own
 * offsets, then writes the position into the Transform. Rects are computed afresh on each call,
 * recursing upwards until a root canvas or an element whose parent has no RectTransform. Matrices
 * depend on positions already written, so the corner and screen-point queries run ApplyLayoutChain
 * before using them.
 */
#include "engine/ui/rect_transform.h"

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_walk.h"
#include "engine/world.h"

namespace ws {

namespace {

// A root canvas's rect is the whole canvas, centred on the drawable.
const Canvas* RootCanvasOn(const GameObject& go) {
    const Canvas* c = go.GetComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}

}  // namespace

bool RectTransform::ParentRect(Rect& out) const {
    Transform* parent = transform().parent();
    if (!parent) return false;
    const RectTransform* p = parent->gameObject().GetComponent<RectTransform>();
    if (!p) return false;
    out = p->rect();
    return true;
}

Rect RectTransform::rect() const {
    Vector2 size = sizeDelta;
    Vector2 piv = pivot;
    if (const Canvas* c = RootCanvasOn(gameObject())) {
        size = c->canvasSize();
        piv = Vector2(0.5f);
    } else if (Rect parent; ParentRect(parent)) {
        // A parent 400 wide with anchors at 0.25 and 0.75 spans 200; a sizeDelta of 20 makes 220,
        // and a pivot of 0.5 puts the left edge at -110.
        size += parent.size() * (anchorMax - anchorMin);
    }
    return {-piv.x * size.x, -piv.y * size.y, size.x, size.y};
}

Vector2 RectTransform::LocalPivotInParent() const {
    Rect parent;
    if (!ParentRect(parent)) return anchoredPosition;
    Vector2 lo = parent.min() + anchorMin * parent.size();
    Vector2 hi = parent.min() + anchorMax * parent.size();
    return lo + (hi - lo) * pivot + anchoredPosition;
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 delta = v - offsetMin();
    sizeDelta -= delta;
    // Keeps the opposite edge still: with pivot 0.25 and delta 8, the size drops by 8 and the
    // position rises by 6, so offsetMax changes by 6 - 8 * 0.75 = 0.
    anchoredPosition += delta * (Vector2(1) - pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 delta = v - offsetMax();
    sizeDelta += delta;
    anchoredPosition += delta * pivot;
}

void RectTransform::Stretch(Vector2 insetMin, Vector2 insetMax) {
    anchorMin = Vector2(0);
    anchorMax = Vector2(1);
    sizeDelta = -(insetMin + insetMax);
    // The pivot keeps its fraction of the shrunk span.
    anchoredPosition = insetMin * (Vector2(1) - pivot) - insetMax * pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    int i = static_cast<int>(axis);
    Rect parent;
    float span = ParentRect(parent) ? parent.size()[i] * (anchorMax[i] - anchorMin[i]) : 0.0f;
    // Asking for 200 over a 300-long span stores -100. With no parent rect the span counts as 0,
    // so the size is stored as given.
    sizeDelta[i] = size - span;
}

void RectTransform::ApplyLayout() {
    if (RootCanvasOn(gameObject())) {
        gameObject().GetComponent<Canvas>()->ApplyScaler();
        return;
    }
    Rect parent;
    if (!ParentRect(parent)) return;  // a rect outside any UI tree keeps its transform
    Vector2 p = LocalPivotInParent();
    Vector3 now = transform().localPosition();
    // Layout decides x and y only, so z is carried over, and a position that already matches is
    // not written again.
    if (now.x != p.x || now.y != p.y) transform().SetLocalPosition(Vector3(p, now.z));
}

// Ancestors go first, so a root canvas runs ApplyScaler before its descendants read its size. The
// climb ends at the first parent without a RectTransform.
void RectTransform::ApplyLayoutChain() {
    Transform* parent = transform().parent();
    if (parent)
        if (RectTransform* p = parent->gameObject().GetComponent<RectTransform>()) p->ApplyLayoutChain();
    ApplyLayout();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    ApplyLayoutChain();
    Rect r = rect();
    const Matrix4x4& m = transform().localToWorldMatrix();
    auto at = [&](float x, float y) { return Vector3(m * Vector4(x, y, 0, 1)); };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

bool RectTransform::ScreenPointToLocalPointInRectangle(Vector2 screenPoint, Vector2& localPoint) {
    ApplyLayoutChain();
    return ScreenPointToLocal(transform(), screenPoint, localPoint);
}

bool RectTransform::RectangleContainsScreenPoint(Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(screenPoint, local) && rect().Contains(local);
}

RectTransform& RectTransform::Of(GameObject& go) {
    if (RectTransform* rt = go.GetComponent<RectTransform>()) return *rt;
    return go.AddComponent<RectTransform>();
}

GameObject& CreateUIObject(World& world, std::string name, Transform* parent) {
    GameObject& go = world.CreateGameObject(std::move(name), parent);
    go.AddComponent<RectTransform>();
    return go;
}

}  // namespace ws
