#pragma once
// What a finished piece is shown off with at the end of a lathe, carving or laser level: a workshop
// wall that fades in behind it and a burst of paper confetti over it. Each mode places, sizes and
// times them and picks their looks; how they are made is here.
#include <memory>

#include "engine/math/math.h"
#include "engine/particles/particle_settings.h"

namespace ws {

class GameObject;
class Material;
class ParticleSystem;
class Texture2D;

// The wall, lighter in the middle: its two tints, how much narrower the light is across than up,
// and how fast it darkens towards the edges.
struct WallLook {
    Color light{1};
    Color dark{0, 0, 0, 1};
    float squeeze = 1;
    float falloff = 1;
};

// The flakes' throw: how fast and how large, how hard they fall, how many at the most, the two
// bursts' counts and the radius they start in.
struct ConfettiLook {
    MinMaxFloat startSpeed;
    MinMaxFloat startSize;
    float gravity = 1;
    int maxParticles = 200;
    int firstBurst = 90;
    int secondBurst = 60;
    float radius = 1;
};

// A small picture of the wall the sprite shader stretches over the backdrop.
std::shared_ptr<Texture2D> WallPicture(const WallLook& look);

// Makes `go` the backdrop: a quad of `size` showing the wall, clear until the step fades in the
// returned material's alpha.
std::shared_ptr<Material> AddShowBackdrop(GameObject& go, Vector2 size, const WallLook& look);

// Gives `go` the confetti, stopped until the show plays it.
ParticleSystem& AddShowConfetti(GameObject& go, const ConfettiLook& look);

}  // namespace ws
