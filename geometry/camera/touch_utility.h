#pragma once
// The one touch front of every tool: the tools read touches through here, and a screen that must
// not be drawn on (a popup, a finished step) switches it off.
#include "engine/context.h"
#include "engine/input.h"

namespace ws {

class TouchUtility {
public:
    static bool Enabled() { return Gate().enabled; }
    static void SetEnabled(bool on) { Gate().enabled = on; }

    static int TouchCount(const Input& input) { return input.touchCount(); }
    static const Touch& GetTouch(const Input& input, int index) { return input.GetTouch(index); }
    // Whether that finger is over a button or panel, whose touches are not the tool's.
    static bool TouchedUI(const Input& input, int fingerId) { return input.TouchedUI(fingerId); }
    // The first touch when it is the tool's: the gate open and the finger not on a panel; else null.
    static const Touch* ToolTouch(const Input& input) {
        if (!Enabled() || TouchCount(input) == 0) return nullptr;
        const Touch& touch = GetTouch(input, 0);
        return TouchedUI(input, touch.fingerId) ? nullptr : &touch;
    }

private:
    struct TouchGate {
        bool enabled = true;
    };
    static TouchGate& Gate() { return Context::Current().Get<TouchGate>(); }
};

}  // namespace ws
