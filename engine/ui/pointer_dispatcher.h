#pragma once
// Turns each frame's touches into pointer events on the UI, one record per finger: down goes to
// the first handler up from the raycast hit, click needs the release over the same object, and a
// drag starts once the finger has moved dragThreshold pixels, taking the click away.
#include <functional>
#include <map>

#include "engine/object.h"
#include "engine/ui/pointer_events.h"

namespace ws {

class GameObject;
class Input;
struct Touch;

class PointerDispatcher {
public:
    // Finds the raycast target under a screen point (null for none).
    using Raycaster = std::function<GameObject*(Vector2)>;
    explicit PointerDispatcher(Raycaster raycast) : raycast_(std::move(raycast)) {}

    float dragThreshold = 10;  // drawable pixels

    void Process(const Input& input);
    // The record of a finger that is down on the UI, or null.
    const PointerEventData* Find(int fingerId) const;

private:
    struct Finger {
        PointerEventData data;
        LifeToken pressLife, dragLife;
        bool eligibleForClick = false;
        bool seen = false;
    };

    void DropFreedTargets(Finger& f);
    void Press(Finger& f, const Touch& t);
    void Move(Finger& f, const Touch& t);
    void Release(Finger& f, const Touch& t, bool allowClick);

    Raycaster raycast_;
    std::map<int, Finger> fingers_;
};

}  // namespace ws
