#pragma once
// Touches with phases and finger ids, in pixels from the lower-left corner of the drawable.
// Raw pointer events (SDL, the mouse as finger 0, or a replayed script) are queued as they come and
// turned into this frame's touches by BeginFrame.
#include <functional>
#include <vector>

#include "engine/math/math.h"

namespace ws {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0};
    Vector2 deltaPosition{0};
    float deltaTime = 0;
    TouchPhase phase = TouchPhase::Began;
};

enum class PointerAction { Down, Move, Up, Cancel };

struct PointerEvent {
    PointerAction action = PointerAction::Down;
    int finger = 0;
    Vector2 position{0};  // pixels, origin lower-left
};

class Input {
public:
    void Queue(const PointerEvent& e) {
        queue_.push_back(e);
        if (onQueued) onQueued(e);
    }
    // Sees every queued event, from the device, a script or a bot alike (the app's --record).
    std::function<void(const PointerEvent&)> onQueued;
    // Builds this frame's touches from the queued events. A finger that goes down and up within
    // one frame is seen as Began in this frame and Ended in the next, so no tap is lost.
    void BeginFrame(float dt);

    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Touches in the order their fingers went down; index out of range gives a default touch.
    const Touch& GetTouch(int index) const;
    const Touch* FindTouch(int fingerId) const;
    const std::vector<Touch>& touches() const { return touches_; }

    // The mouse on desktop is finger 0; these read that finger.
    bool GetMouseButton() const { return FindTouch(0) != nullptr && !IsUp(*FindTouch(0)); }
    bool GetMouseButtonDown() const;
    bool GetMouseButtonUp() const;
    Vector2 mousePosition() const { return mousePosition_; }
    void SetMousePosition(Vector2 p) { mousePosition_ = p; }

    // Whether the finger is over a UI element that takes pointer input; answered by the UI layer.
    bool TouchedUI(int fingerId) const { return uiQuery_ ? uiQuery_(fingerId) : false; }
    void SetUIQuery(std::function<bool(int)> q) { uiQuery_ = std::move(q); }

    // Drawable size in pixels, kept by the app.
    Vector2 screenSize{720, 1280};
    // Whether the pointer's cursor shows over the window; the app applies it between frames.
    bool cursorVisible = true;

private:
    static bool IsUp(const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    }
    Touch* Find(int fingerId);

    std::vector<PointerEvent> queue_;
    std::vector<Touch> touches_;
    Vector2 mousePosition_{0};
    std::function<bool(int)> uiQuery_;
};

}  // namespace ws
