#pragma once
// A flat peel for decorations in the scene (a corner of paper turning over in a picture): the
// turned corner `back` mirrors about the fold between it and `front`, where `mask` sits.
#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class Transform;

class PaperCurlController : public Component {
public:
    Transform* back = nullptr;
    Transform* front = nullptr;
    Transform* mask = nullptr;

    struct Pose {
        Vector3 maskPosition{0};
        Vector3 maskEuler{0};
        Vector3 backEuler{0};
    };
    // From the local positions of the turned and the fixed corner.
    static Pose Fold(Vector3 back, Vector3 front);

protected:
    void Update() override;
};

}  // namespace ws
