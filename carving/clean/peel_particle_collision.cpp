/*
 * Copies each system's live particles into one shared buffer, puts those beyond the bound back on
 * it and stops them, and writes the buffer back only if one moved.
 */
#include "carving/clean/peel_particle_collision.h"

#include <glm/geometric.hpp>

namespace ws {

void PeelParticleCollision::Start() {
    particles.reserve(static_cast<size_t>(maxParticles));
    // The count is taken once, so particleSystems must be filled before Start and keep its size.
    count = static_cast<int>(particleSystems.size());
}

// After the systems have moved their particles this frame, before anything is drawn.
void PeelParticleCollision::LateUpdate() {
    for (int i = 0; i < count; ++i) {
        ParticleSystem* system = particleSystems[static_cast<size_t>(i)];
        if (!system) continue;
        const int live = system->GetParticles(particles);
        bool moved = false;
        for (int k = 0; k < live && k < maxParticles; ++k) {
            Particle& p = particles[static_cast<size_t>(k)];
            const float along = glm::dot(p.position, axis);
            if (along <= boundZ) continue;
            // Only the part beyond the bound is taken off: -3.2 against -3.3 is 0.1 too far, and
            // with axis (0, -1, 0) this lifts y from 3.2 to 3.3. The axis must have length 1 for
            // that to be exact.
            p.position -= axis * (along - boundZ);
            p.velocity = zero;
            p.angularVelocity = 0;
            moved = true;
        }
        if (moved) system->SetParticles(particles);
    }
}

}  // namespace ws
