#pragma once
// The coin flight: a puff of coins bursts out where the reward was shown, hangs for a moment and is
// then pulled, ever faster, into the coin counter. The coins are particles of a ParticleSystem on
// the same UI element, simulated in its local units and drawn by a CoinParticleGraphic, so they fly
// over the screens like any other UI.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math/math.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/graphic.h"

namespace ws {

class GameObject;
class World;
struct Sprite;

class CollectParticles : public Component {
public:
    ParticleSystem* particleSystem = nullptr;
    // Where the coins land; followed while they fly. Null keeps targetPosition.
    Transform* targetTransform = nullptr;
    Vector3 targetPosition{0};  // in this element's local units
    float spawnRate = 30;       // coins a second
    float duration = 0.5f;      // seconds of emission
    float lifeTime = 1.5f;      // seconds a coin flies
    float rotateAngle = 0;      // degrees a second about the screen's axis
    // Squared distance inside which a coin is snapped onto the target.
    float disappearThreshold = 0.25f;
    // The live coins, read and written back every frame; sized to the effect's maximum.
    std::vector<Particle> particles;

    void Play();
    // Pushes the four settings above into the particle effect.
    void UpdateProperties();
    void SetRotateAngle(float degreesPerSecond);
    void SetDuration(float seconds);
    void SetSpawnRate(float perSecond);
    void SetLifeTime(float seconds);
    float GetDuration() const;
    float GetParticleMoveDuration() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void RefreshTarget();
    bool playing_ = false;
};

// Draws the live particles of the ParticleSystem on the same element as sprites, each at its
// size, turn and colour.
class CoinParticleGraphic : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;

    std::shared_ptr<Texture> mainTexture() const override;
    void PopulateMesh(UIMeshWriter& writer) override;
};

// The puff a coin flight bursts out in: at most `maxParticles` coins, thrown at `startSpeed` and
// drawn at `startSize` (reference units) from within `radius`, `burst` of them at once.
struct CoinPuff {
    int maxParticles = 40;
    MinMaxFloat startSpeed;
    MinMaxFloat startSize;
    float radius = 30;
    int burst = 5;
};

// Gives the UI element `go` a coin flight: the particles, their pull towards the target and the
// coins drawn in the kit's coin picture. Nothing flies until it plays.
CollectParticles& AddCoinFlight(World& world, GameObject& go, const CoinPuff& puff);

}  // namespace ws
