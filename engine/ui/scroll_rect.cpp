/*
 * Moves the content rect inside its viewport by changing the content's anchoredPosition.
 * OnBeginDrag records where pointer and content started, OnDrag places the content from those two
 * points, and LateUpdate takes over once dragging_ is false, gliding on velocity or springing
 * back. Both paths ask CalculateOffset how far a planned position lies past an end, and both write
 * through SetContentPosition, which holds locked axes still and fires onValueChanged. OnDrag does
 * nothing until OnBeginDrag has succeeded.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"

namespace ws {

namespace {

// How far a stretch past the end shows: less and less as the finger pulls further.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows with the pull but stays below viewSize: in a view of 400, a pull of 100 shows as about
    // 48 and one of 200 as about 86.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`, as a camera follows: no overshoot.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // With smoothTime 0.1 and dt 0.016, omega is 20 and decay about 0.726. From 100 at rest
    // towards 0, out is about 95.9 and speed about -465, which the next frame has to pass back in.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never pass the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::View() {
    if (RectTransform* v = viewportRef_.Get(viewport)) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::Awake() {
    RectTransform::Of(gameObject());
    EnsureMask();
}

void ScrollRect::EnsureMask() {
    // The viewport may be assigned after Awake; it gets its mask on the next frame's check.
    RectTransform* v = View();
    if (v && !v->gameObject().GetComponent<RectMask>()) v->gameObject().AddComponent<RectMask>();
}

bool ScrollRect::ComputeBounds(Bounds2& view, Bounds2& bounds) {
    RectTransform* v = View();
    RectTransform* c = Content();
    if (!v || !c) return false;
    Rect vr = v->rect();
    view = {vr.min(), vr.max()};
    Rect cr = c->rect();
    Vector2 scale(c->transform().localScale());
    Vector2 pivot = c->LocalPivotInParent();
    bounds = {pivot + cr.min() * scale, pivot + cr.max() * scale};
    // Positive where the content is smaller than the view. A view of 400 and content of 300 leave
    // 100: with pivot 0 it all goes to the max side, with pivot 0.5 each side gets 50.
    Vector2 excess = view.size() - bounds.size();
    for (int i = 0; i < 2; ++i)
        if (excess[i] > 0) {
            bounds.min[i] -= excess[i] * c->pivot[i];
            bounds.max[i] += excess[i] * (1 - c->pivot[i]);
        }
    return true;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) {
    Vector2 offset(0);
    if (movementType == ScrollMovement::Unrestricted) return offset;
    Bounds2 view, bounds;
    if (!ComputeBounds(view, bounds)) return offset;
    bool axes[2] = {horizontal, vertical};
    for (int i = 0; i < 2; ++i) {
        if (!axes[i]) continue;
        // With a view of 0..400 and content at 0..1000, a delta of 50 gives toMin -50 and so
        // offset -50; a delta of -650 puts the end at 350 and gives offset 50.
        float lo = bounds.min[i] + delta[i], hi = bounds.max[i] + delta[i];
        float toMin = view.min[i] - lo;  // negative: the content's start is inside the view
        float toMax = view.max[i] - hi;  // positive: the content's end is inside the view
        if (toMin < -0.001f)
            offset[i] = toMin;
        else if (toMax > 0.001f)
            offset[i] = toMax;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 p) {
    RectTransform* c = Content();
    if (!c) return;
    if (!horizontal) p.x = c->anchoredPosition.x;
    if (!vertical) p.y = c->anchoredPosition.y;
    // Without this exit listeners would also be called when nothing moved, as in a drag held
    // still.
    if (p == c->anchoredPosition) return;
    c->anchoredPosition = p;
    onValueChanged(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() {
    Bounds2 view, bounds;
    if (!ComputeBounds(view, bounds)) return Vector2(0);
    Vector2 out(0);
    for (int i = 0; i < 2; ++i) {
        float hidden = bounds.size()[i] - view.size()[i];
        // A view of 0..400 and content at -150..850 give 150 / 600 = 0.25. It is not clamped, so
        // content stretched past an end reads below 0 or above 1.
        if (hidden > 0.001f) out[i] = (view.min[i] - bounds.min[i]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    Bounds2 view, bounds;
    RectTransform* c = Content();
    if (!c || !ComputeBounds(view, bounds)) return;
    Vector2 pos = c->anchoredPosition;
    for (int i = 0; i < 2; ++i) {
        float hidden = bounds.size()[i] - view.size()[i];
        if (hidden <= 0) continue;
        // The inverse of normalizedPosition: 0.25 of 600 hidden puts the content's min 150 below
        // the view's.
        float wantMin = view.min[i] - p[i] * hidden;
        pos[i] += wantMin - bounds.min[i];
    }
    SetContentPosition(pos);
    velocity = Vector2(0);
}

bool ScrollRect::ViewportPoint(Vector2 screenPoint, Vector2& local) {
    RectTransform* v = View();
    return v && v->ScreenPointToLocalPointInRectangle(screenPoint, local);
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) {
    // Ends only the glide: elastic content past an end still springs back in LateUpdate until
    // dragging_ is set.
    velocity = Vector2(0);
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    RectTransform* c = Content();
    // From where the finger went down, so the list stays under it past the drag threshold.
    if (!c || !isActiveAndEnabled() || !ViewportPoint(e.pressPosition, pointerStart_)) return;
    contentStart_ = c->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    RectTransform* c = Content();
    Vector2 local;
    if (!dragging_ || !c || !ViewportPoint(e.position, local)) return;
    // Measured from the start of the drag, not from the last event, so the damping below does not
    // build up from event to event.
    Vector2 position = contentStart_ + (local - pointerStart_);
    Vector2 offset = CalculateOffset(position - c->anchoredPosition);
    // First back to the end, then out again by the damped amount: 100 too far in a 400 view gives
    // offset -100, and subtracting RubberDelta's -48 leaves the content 48 past the end.
    position += offset;
    if (movementType == ScrollMovement::Elastic) {
        Bounds2 view, bounds;
        ComputeBounds(view, bounds);
        for (int i = 0; i < 2; ++i)
            if (offset[i] != 0) position[i] -= RubberDelta(offset[i], view.size()[i]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    EnsureMask();
    RectTransform* c = Content();
    if (!c) return;
    float dt = world().time().unscaledDeltaTime;
    if (dt <= 0) return;
    Vector2 offset = CalculateOffset(Vector2(0));
    if (!dragging_ && (offset != Vector2(0) || velocity != Vector2(0))) {
        Vector2 position = c->anchoredPosition;
        for (int i = 0; i < 2; ++i) {
            if (movementType == ScrollMovement::Elastic && offset[i] != 0) {
                // The glide's speed feeds the spring, so content thrown past an end can run on a
                // little before it returns.
                float speed = velocity[i];
                position[i] = SmoothDamp(position[i], position[i] + offset[i], speed, elasticity, dt);
                velocity[i] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // Raising to dt makes the slowdown independent of the frame rate: at 0.135 and dt
                // 0.016, a speed of 1000 drops to about 968.
                velocity[i] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[i]) < 1) velocity[i] = 0;
                position[i] += velocity[i] * dt;
            } else {
                velocity[i] = 0;
            }
        }
        if (movementType == ScrollMovement::Clamped) {
            // Tested on the planned position, before it is written, so clamped content is not
            // shown past the end for a frame.
            Vector2 back = CalculateOffset(position - c->anchoredPosition);
            position += back;
            for (int i = 0; i < 2; ++i)
                if (back[i] != 0) velocity[i] = 0;  // stopped hard at the end
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia) {
        Vector2 now = (c->anchoredPosition - previousPosition_) / dt;
        // Blends in a share of the newest speed, 16% at dt 0.016, so one jerky frame before
        // release does not decide the throw.
        velocity = glm::mix(velocity, now, std::min(1.0f, dt * 10));
    }
    // Updated outside drags too, so the first speed of a new drag is not measured from an old
    // position.
    previousPosition_ = c->anchoredPosition;
}

}  // namespace ws
