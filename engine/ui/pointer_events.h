#pragma once
// What a finger does to the UI, delivered to the topmost raycast target under it and passed up the
// hierarchy to the first object with a component that handles that kind of event. A component
// takes part by also deriving from the handler interfaces it cares about.
#include "engine/math/math.h"

namespace ws {

class GameObject;

struct PointerEventData {
    int fingerId = 0;
    Vector2 position{0};                 // drawable pixels, origin lower-left
    Vector2 delta{0};                    // since the last frame
    Vector2 pressPosition{0};            // where the finger went down
    GameObject* pointerPress = nullptr;  // the object that took the press, if any
    GameObject* pointerDrag = nullptr;   // the object that takes the drag, if any
    GameObject* hit = nullptr;           // raycast target under the finger now
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

// Down and up on the same object, with no drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

// Sent to the drag target as the finger goes down, before any drag: a scroll view stops gliding.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData& e) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};

// The drag target is the first object up from the pressed one that handles this.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

}  // namespace ws
