/*
 * Builds a finished piece's wall and confetti entirely in code. The wall is a quad whose texture
 * WallPicture computes pixel by pixel, and the confetti is a particle system with its own renderer
 * and a tiny plain texture. Both set-up functions add their components to the object they are
 * given and hand back the part the caller drives later, a material or a particle system. Nothing
 * shows right after set-up, since the wall starts at alpha 0 and the particles are stopped.
 */
#include "core/level/show_stage.h"

#include <utility>

#include "engine/game_object.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace ws {

namespace {

// The two ends of the flakes' start colour range.
const Color kConfettiWarm{1.0f, 0.83f, 0.15f, 1};
const Color kConfettiCool{0.95f, 0.25f, 0.62f, 1};

}  // namespace

// Paints a round glow from look.light to look.dark by measuring how far each pixel lies from a
// point near the middle. 64 pixels a side are enough because the picture holds nothing but a
// smooth gradient.
std::shared_ptr<Texture2D> WallPicture(const WallLook& look) {
    constexpr int kSize = 64;
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Adding 0.5 samples the pixel's middle, so the columns lie evenly about 0.5: the
            // first at 0.0078, the last at 0.9922. The light's centre is at 0.55 in y, a little
            // off the middle.
            const Vector2 d = (Vector2(x, y) + 0.5f) / float(kSize) - Vector2(0.5f, 0.55f);
            // Squeeze scales x alone: at 2, a pixel 0.25 to the side counts as 0.5 away. Falloff
            // then sets where full dark is reached, at distance 0.5 for a falloff of 2. The clamp
            // stops the mix from running past look.dark.
            const float t = glm::clamp(glm::length(d * Vector2(look.squeeze, 1.0f)) * look.falloff, 0.0f, 1.0f);
            // The smoothstep curve is flat at both ends, so no ring shows where the clamp begins:
            // t = 0.25 gives 0.156, t = 0.5 gives 0.5.
            image.SetPixel(x, y, glm::mix(look.light, look.dark, t * t * (3 - 2 * t)));
        }
    return Texture2D::FromImage(std::move(image));
}

std::shared_ptr<Material> AddShowBackdrop(GameObject& go, Vector2 size, const WallLook& look) {
    go.AddComponent<MeshFilter>(std::make_shared<Mesh>(Primitives::Quad(size)));
    auto material = std::make_shared<Material>("sprite");
    material->SetTexture("_MainTex", WallPicture(look));
    // White leaves the picture's own colours unchanged once the alpha rises.
    material->SetColor({1, 1, 1, 0});
    go.AddComponent<MeshRenderer>(material);
    return material;
}

// Paper flakes thrown up and out, fluttering down past the piece.
ParticleSystem& AddShowConfetti(GameObject& go, const ConfettiLook& look) {
    auto& confetti = go.AddComponent<ParticleSystem>();
    // Awake has already started it with the defaults.
    confetti.Stop(true);
    confetti.main.playOnAwake = false;
    confetti.main.looping = false;
    // Has to stay longer than the second burst's 0.15 s start, or that burst would fall outside
    // the run.
    confetti.main.duration = 0.5f;
    confetti.main.startLifetime = {2.2f, 3.2f};
    confetti.main.startSpeed = look.startSpeed;
    confetti.main.startSize = look.startSize;
    confetti.main.startRotation = {0, 360};
    confetti.main.startColor = MinMaxColor(kConfettiWarm, kConfettiCool);
    confetti.main.gravityModifier = look.gravity;
    // Flakes already in the air keep their own path if the object moves.
    confetti.main.simulationSpace = SimulationSpace::World;
    // The cap covers both bursts together. Flakes live at least 2.2 s, so the first burst is still
    // in the air when the second starts; the default looks need 90 + 60 = 150 of the 200 allowed.
    confetti.main.maxParticles = look.maxParticles;
    // With no steady rate, the flakes come from the two bursts alone.
    confetti.emission.rateOverTime = 0;
    confetti.emission.bursts = {{0, look.firstBurst, 1, 0.01f}, {0.15f, look.secondBurst, 1, 0.01f}};
    confetti.shape.type = ParticleShapeType::Sphere;
    confetti.shape.radius = look.radius;
    confetti.rotationOverLifetime.enabled = true;
    // The range spans zero so that flakes spin in either direction.
    confetti.rotationOverLifetime.angularVelocity = {-360, 360};
    auto& renderer = go.AddComponent<ParticleRenderer>();
    // Flakes, not dots: a plain strip twice as wide as it is tall.
    auto material = std::make_shared<Material>("particle");
    // White, so that the flake's start colour shows as it is.
    material->SetTexture("_MainTex", Texture2D::FromImage(Image(8, 4, Colors::White)));
    renderer.material = material;
    return confetti;
}

}  // namespace ws
