#pragma once
// Where a UI element sits inside its parent: anchors (fractions of the parent's rect), a pivot,
// an offset of the pivot from the anchors and a size on top of the anchors' span. The UI layout
// pass writes the result into the object's Transform, so the transform's matrix maps the
// element's local units (reference units of the canvas, origin at the pivot) to drawable pixels.
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class GameObject;

enum class RectAxis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    // Pivot relative to the anchor point (the anchors' rect interpolated by the pivot). UI moves
    // animate this; the layout pass owns the transform's position.
    Vector2 anchoredPosition{0};
    // Size beyond the anchors' span: the size itself when both anchors meet.
    Vector2 sizeDelta{100, 100};

    // This rect in its own local space, relative to the pivot.
    Rect rect() const;
    // Where this pivot sits in the parent's local space, from the parent's rect.
    Vector2 LocalPivotInParent() const;

    // Edges relative to the anchors, as a designer sets margins on a stretched element.
    Vector2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 offsetMax() const { return anchoredPosition + sizeDelta * (Vector2(1) - pivot); }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Fills the parent with the given margins (left/bottom, right/top; positive shrinks).
    void Stretch(Vector2 insetMin = Vector2(0), Vector2 insetMax = Vector2(0));

    // Makes the rect `size` long on one axis, whatever its anchors span.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // Corners in drawable pixels (origin lower-left): bottom-left, top-left, top-right,
    // bottom-right. Brings this element's placement up to date first.
    std::array<Vector3, 4> GetWorldCorners();
    // The screen point on this element's plane, in its local space. False when the plane is
    // seen edge-on (a UI element turned 90 degrees).
    bool ScreenPointToLocalPointInRectangle(Vector2 screenPoint, Vector2& localPoint);
    bool RectangleContainsScreenPoint(Vector2 screenPoint);

    // Writes the pivot position into the transform from the parent's current rect; the canvas
    // root is placed by its Canvas. Called by the layout pass, top down.
    void ApplyLayout();
    // Applies the layout from the root down to this element, so its matrix is current now.
    void ApplyLayoutChain();

    // The rect transform on `go`, added if it has none.
    static RectTransform& Of(GameObject& go);

private:
    // The parent's rect, or none for a root element.
    bool ParentRect(Rect& out) const;
};

// A new object ready for the UI: it carries a RectTransform from the start.
GameObject& CreateUIObject(World& world, std::string name, Transform* parent);

}  // namespace ws
