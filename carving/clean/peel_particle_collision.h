#pragma once
// A floor for shavings and dust: a particle that would pass the bound is put back on it and lies
// still there for the rest of its life. The bound is measured along `axis` in the particles' own
// simulation space: z, as the phone scenes were laid out, or the way down for a board lying in
// x-z (axis (0, -1, 0) with the bound at minus the floor's height).
#include <vector>

#include "engine/component.h"
#include "engine/particles/particle_system.h"

namespace ws {

class PeelParticleCollision : public Component {
public:
    std::vector<ParticleSystem*> particleSystems;
    int maxParticles = 256;
    float boundZ = 5.95f;
    Vector3 axis{0, 0, 1};

    std::vector<Particle> particles;
    Vector3 zero{0};
    int count = 0;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace ws
