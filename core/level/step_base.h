#pragma once
// One stage of a level (cut, sand, spray, evaluate, ...). The level handler runs one step at a
// time and polls isCompleted each frame; a step never reports completion any other way.
#include "engine/component.h"

namespace ws {

class StepBase : public Component {
public:
    // Set by End(), possibly only once a closing animation has played out.
    bool isCompleted = false;

    // One-time set-up once the step belongs to a handler.
    virtual void Initialize() = 0;
    // Frees what Initialize made.
    virtual void Release() = 0;
    // Resets for a new level; clears isCompleted.
    virtual void StartLevel() = 0;
    // Undoes what the level left behind.
    virtual void ClearLevel() = 0;
    // The step becomes current: shows its tool, camera set-up and UI.
    virtual void Begin() = 0;
    // The step is finished: hides its tool and UI and sets isCompleted.
    virtual void End() = 0;
    // Per-frame work while current; dt is the frame's scaled delta in seconds.
    virtual void OnUpdate(float dt) = 0;
};

}  // namespace ws
