/*
 * Turns queued pointer events into the frame's touches. BeginFrame first drops or settles the
 * touches of the last frame, then plays the queue in order and keeps back the events that must
 * wait. The mouse button queries read finger 0 from the result, so their answers hold until the
 * next BeginFrame.
 */
#include "engine/input.h"

#include <algorithm>

namespace ws {

void Input::BeginFrame(float dt) {
    // Fingers lifted last frame are gone now; the rest start the frame still.
    std::erase_if(touches_, [](const Touch& t) { return IsUp(t); });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0);
        t.deltaTime = dt;
    }

    std::vector<PointerEvent> carry;
    std::vector<int> heldBack;  // fingers whose later events wait for the next frame
    for (const PointerEvent& e : queue_) {
        // Once one event of a finger waits, its later ones wait too, or they would be played out
        // of order.
        if (std::find(heldBack.begin(), heldBack.end(), e.finger) != heldBack.end()) {
            carry.push_back(e);
            continue;
        }
        // Looked up anew for each event, since adding a touch may move the others in memory.
        Touch* t = Find(e.finger);
        switch (e.action) {
            case PointerAction::Down:
                if (t) {
                    // A second down without an up: treat it as a move.
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                    // Began is left alone, so a finger that lands and moves in one frame still
                    // counts as just pressed.
                    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                } else {
                    touches_.push_back({e.finger, e.position, Vector2(0), dt, TouchPhase::Began});
                }
                break;
            case PointerAction::Move:
                // A move with no finger down, such as a hovering mouse, makes no touch but still
                // updates mousePosition_ below.
                if (!t) break;
                // Steps add up over the frame: from x 10, moves to 14 and 20 give 4 + 6 = 10.
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                break;
            case PointerAction::Up:
            case PointerAction::Cancel:
                if (!t) break;
                // Began here means the finger landed in this very frame. The next frame starts it
                // as Stationary, so the carried event then ends it.
                if (t->phase == TouchPhase::Began) {
                    carry.push_back(e);
                    heldBack.push_back(e.finger);
                    break;
                }
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                t->phase = e.action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                break;
        }
        if (e.finger == 0) mousePosition_ = e.position;
    }
    queue_ = std::move(carry);
}

Touch* Input::Find(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

const Touch* Input::FindTouch(int fingerId) const {
    return const_cast<Input*>(this)->Find(fingerId);
}

const Touch& Input::GetTouch(int index) const {
    // Gives a bad index something to refer to. It looks like finger 0 in phase Began, so check
    // touchCount() first.
    static const Touch none{};
    if (index < 0 || index >= touchCount()) return none;
    return touches_[static_cast<size_t>(index)];
}

bool Input::GetMouseButtonDown() const {
    const Touch* t = FindTouch(0);
    return t && t->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp() const {
    const Touch* t = FindTouch(0);
    return t && IsUp(*t);
}

}  // namespace ws
