#pragma once
// A laser head's beam that streams: its texture slides toward the board while the beam is on, and
// a spark sits where the beam ends.
#include <memory>

#include "engine/component.h"

namespace ws {

class GameObject;
class Material;
class MeshRenderer;
class Transform;

class LaserGunVisual : public Component {
public:
    static constexpr const char* kUVOffsetProperty = "_UVOffset";

    GameObject* beam = nullptr;
    Transform* beamPivot = nullptr;
    MeshRenderer* beamRenderer = nullptr;
    Transform* sparkTransform = nullptr;
    float scrollSpeed = 4;
    // The beam renderer's own copy, taken when the part wakes.
    std::shared_ptr<Material> beamMaterial;

    // Shows or hides the beam; a call with the state it has does nothing.
    void SetBeamEnabled(bool flag);
    // The pivot stretches along its local z to `length`, and the spark goes to its end.
    void SetLength(float length);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace ws
