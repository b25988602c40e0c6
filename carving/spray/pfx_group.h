#pragma once
// A handful of particle effects that start, pause and stop together (a spray can's mist and its
// droplets).
#include <vector>

#include "engine/component.h"

namespace ws {

class ParticleSystem;

class PFXGroup : public Component {
public:
    std::vector<ParticleSystem*> particleSystems;

    void Play();
    void Pause();
    void Stop();
};

}  // namespace ws
