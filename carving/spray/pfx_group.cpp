/*
 * Passes each call on to the listed particle systems in turn; a null entry is skipped and does not
 * stop the rest.
 */
#include "carving/spray/pfx_group.h"

#include "engine/particles/particle_system.h"

namespace ws {

void PFXGroup::Play() {
    for (ParticleSystem* effect : particleSystems)
        if (effect) effect->Play();
}

void PFXGroup::Pause() {
    for (ParticleSystem* effect : particleSystems)
        if (effect) effect->Pause();
}

void PFXGroup::Stop() {
    for (ParticleSystem* effect : particleSystems)
        if (effect) effect->Stop();
}

}  // namespace ws
