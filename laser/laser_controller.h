#pragma once
// The laser head of the laser level: the body the player steers, its beam (stretched along its
// local z to reach the board) and the glow at its muzzle. A skin is one template making one of
// these; the head's id is its object's name, so two heads of the same name are the same skin.
#include <string>

#include "engine/component.h"

namespace ws {

class GameObject;
class ParticleSystem;
class Transform;

class LaserController : public Component {
public:
    // The beam's mesh is this long at scale 1.
    static constexpr float kBeamMeshLength = 15;

    Transform* beam = nullptr;
    ParticleSystem* startVfx = nullptr;
    bool isActive = true;

    // The beam's local scale becomes (1, 1, length / kBeamMeshLength).
    void SetLength(float length);
    // Shows or hides the beam and the muzzle glow; a call with the state it has does nothing.
    void SetActive(bool flag);
    bool IsActive() const { return isActive; }
    const std::string& GetId() const;
};

}  // namespace ws
