#pragma once
// Fades and locks a whole branch of the UI at once: a popup fading in, a panel that must not take
// touches while it slides away. Nested groups multiply their alpha and combine their flags.
#include "engine/component.h"

namespace ws {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Start afresh here: groups above this one no longer apply.
    bool ignoreParentGroups = false;
};

// What the groups from the canvas down to an element add up to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Folds in the live groups on one object.
    void Apply(const GameObject& go);
    // The state at `go`, from every live group on it and above it.
    static GroupState At(const GameObject& go);
};

}  // namespace ws
