#pragma once
// A list or page larger than its window: the finger drags the content, it glides on and slows
// after release, and at the ends it either stops hard or stretches and springs back. The viewport
// clips the content, in drawing and in touches. The content must be a child of the viewport.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math/math.h"
#include "engine/ui/live_ref.h"
#include "engine/ui/pointer_events.h"

namespace ws {

class RectTransform;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    RectTransform* content = nullptr;
    // This object's rect when left null.
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    // Share of the speed left after one second of gliding.
    float decelerationRate = 0.135f;
    Event<Vector2> onValueChanged;

    // Reference units per second, in the viewport's space.
    Vector2 velocity{0};
    // 0 at the left and bottom ends, 1 at the right and top; content that fits reads 0.
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void StopMovement() { velocity = Vector2(0); }
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Bounds2 {
        Vector2 min{0}, max{0};
        Vector2 size() const { return max - min; }
    };
    RectTransform* View();
    void EnsureMask();
    RectTransform* Content() { return contentRef_.Get(content); }
    // Content and view in the viewport's space; content smaller than the view is padded around
    // its pivot so it rests where its pivot says.
    bool ComputeBounds(Bounds2& view, Bounds2& contentBounds);
    // How far the content, moved by `delta`, has to move back to be inside the view.
    Vector2 CalculateOffset(Vector2 delta);
    void SetContentPosition(Vector2 p);
    bool ViewportPoint(Vector2 screenPoint, Vector2& local);

    bool dragging_ = false;
    Vector2 pointerStart_{0};
    Vector2 contentStart_{0};
    Vector2 previousPosition_{0};
    LiveRef<RectTransform> contentRef_, viewportRef_;
};

}  // namespace ws
