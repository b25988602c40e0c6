#pragma once
// The carving machine's three slides. Each slide only ever travels along its own axis, from the
// place it was built at, so the machine keeps its shape wherever the cutter goes.
#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class Transform;

class LatheMachine : public Component {
public:
    Transform* translatorZ = nullptr;
    Transform* translatorX = nullptr;
    Transform* translatorY = nullptr;
    Vector3 translatorZ_DefaultPosition{0};
    Vector3 translatorX_DefaultPosition{0};
    Vector3 translatorY_DefaultPosition{0};

    // Takes the slides' current local positions as their defaults.
    void Initiate();
    // Slide Z takes position.z, slide X position.x, slide Y position.y; their other two
    // coordinates stay at the defaults. A slide the template left out is skipped.
    void SetLathePosition(Vector3 position);
};

}  // namespace ws
