#pragma once
// The colour field of the shop's colour picker: a square whose four corners carry colours and
// whose inside blends them bilinearly. The finger picks exactly the colour drawn under it, the
// marker follows (held inside the field), and the hue ring re-tints one corner as it turns.
#include "engine/math/math.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_image.h"

namespace ws {

class Graphic;
class RectTransform;

class ColorPicker : public UIImage, public IPointerDownHandler, public IDragHandler {
public:
    // Blended as Bilerp(topRight, topLeft, bottomRight, bottomLeft, uv), so with uv (0, 0) at the
    // lower left the corner names read mirrored on screen: m_topRightColor sits lower left,
    // m_bottomLeftColor (the one the hue ring sets) upper right.
    Color m_topLeftColor = Colors::White;
    Color m_topRightColor = Colors::White;
    Color m_bottomRightColor = Colors::White;
    Color m_bottomLeftColor = Colors::White;
    Color finalColor = Colors::White;
    // The swatch that shows the pick; may be null.
    Graphic* displayImage = nullptr;
    // The marker, a child anchored at the field's centre; may be null.
    RectTransform* pointerRectTransform = nullptr;
    // Half the field's size, measured as the field starts.
    Vector2 haflSizeDelta{0};
    Vector2 pointerNormalizedPosition{1, 1};
    // Quads per side: the screen blends a quad's colours along its triangles, so a fine grid is
    // what keeps the drawn field on the bilinear blend the finger picks from.
    int gridCells = 16;

    // lerp(lerp(a1, a2, t.x), lerp(b1, b2, t.x), t.y), every channel, unclamped.
    static Color Bilerp(Color a1, Color a2, Color b1, Color b2, Vector2 t);
    // The blend of the corners at `t` (0..1 across the field).
    Color ColorAt(Vector2 t) const;

    // Picks the colour under a screen point, clamped into the field.
    void Evaluate(Vector2 screenPoint);
    void SetFinalColor(Color color);
    // The hue ring's colour goes to the upper-right corner and the pick follows at the marker;
    // `dirty` redraws the field in it (otherwise the field keeps its drawn colours).
    void UpdateColor(Color color, bool dirty);
    // Takes the corner colours as they are now into the drawn field.
    void SetVerticesDirty();

    void OnPointerDown(const PointerEventData& e) override { Evaluate(e.position); }
    void OnDrag(const PointerEventData& e) override { Evaluate(e.position); }
    void PopulateMesh(UIMeshWriter& writer) override;

protected:
    void Awake() override;
    void Start() override;

private:
    // The corners the field is drawn with: m_topRight, m_topLeft, m_bottomRight, m_bottomLeft.
    Color drawn_[4] = {Colors::White, Colors::White, Colors::White, Colors::White};
};

}  // namespace ws
