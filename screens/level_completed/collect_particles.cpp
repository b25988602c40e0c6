/*
 * Flies reward coins from a UI element to a target by steering the particles of an ordinary
 * particle system. Play starts the system; after that each LateUpdate finds the target in local
 * units, copies the live particles out, moves them nearer and writes them back.
 * CoinParticleGraphic turns the same particles into quads for the UI mesh. The particle system is
 * the state these parts share, so AddCoinFlight puts all three components on one element.
 */
#include "screens/level_completed/collect_particles.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/render/sprite.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh_writer.h"
#include "screens/ui_kit.h"

namespace ws {

void CollectParticles::Awake() {
    if (!particleSystem) particleSystem = gameObject().GetComponent<ParticleSystem>();
    // Clamped at zero because a negative maximum would turn into a huge size_t.
    if (particleSystem)
        particles.reserve(static_cast<size_t>(std::max(0, particleSystem->main.maxParticles)));
}

void CollectParticles::Play() {
    if (!particleSystem) return;
    RefreshTarget();
    particleSystem->Play();
    playing_ = true;
}

// Writes all the settings at once, so a value set straight on the system is overwritten by the
// next setter call.
void CollectParticles::UpdateProperties() {
    if (!particleSystem) return;
    particleSystem->rotationOverLifetime.enabled = true;
    particleSystem->rotationOverLifetime.angularVelocity = rotateAngle;
    particleSystem->main.duration = duration;
    particleSystem->emission.rateOverTime = spawnRate;
    particleSystem->main.startLifetime = lifeTime;
}

void CollectParticles::SetRotateAngle(float degreesPerSecond) {
    rotateAngle = degreesPerSecond;
    UpdateProperties();
}

void CollectParticles::SetDuration(float seconds) {
    duration = seconds;
    UpdateProperties();
}

void CollectParticles::SetSpawnRate(float perSecond) {
    spawnRate = perSecond;
    UpdateProperties();
}

void CollectParticles::SetLifeTime(float seconds) {
    lifeTime = seconds;
    UpdateProperties();
}

float CollectParticles::GetDuration() const {
    return particleSystem ? particleSystem->main.duration : duration;
}

// The start lifetime is a range; its upper end is the longest a coin can be in the air.
float CollectParticles::GetParticleMoveDuration() const {
    return particleSystem ? particleSystem->main.startLifetime.max : lifeTime;
}

void CollectParticles::RefreshTarget() {
    if (!targetTransform) return;
    Vector3 world = targetTransform->position();
    // A UI target lands on its middle whatever its pivot.
    if (auto* rect = targetTransform->gameObject().GetComponent<RectTransform>()) {
        // Corners 0 and 2 lie across the diagonal, so their mean is the middle: (0, 0) and (80,
        // 40) give (40, 20).
        auto corners = rect->GetWorldCorners();
        world = (corners[0] + corners[2]) * 0.5f;
    }
    targetPosition = transform().InverseTransformPoint(world);
    targetPosition.z = 0;
}

void CollectParticles::LateUpdate() {
    if (!playing_ || !particleSystem) return;
    RefreshTarget();
    particleSystem->GetParticles(particles);
    for (Particle& p : particles) {
        const float a = p.normalizedAge();
        const Vector3 toTarget = targetPosition - p.position;
        // The share of the remaining way covered this frame grows with age: 1/256 at half a coin's
        // life, about 0.43 at nine tenths, all of it at the end.
        const float a4 = a * a * a * a;
        // Far out the pull is gentle (a^8) so the coins fan out first; close in they snap home.
        const float k = glm::dot(toTarget, toTarget) >= disappearThreshold ? a4 * a4 : 1.0f;
        p.position += k * toTarget;
    }
    particleSystem->SetParticles(particles);
}

std::shared_ptr<Texture> CoinParticleGraphic::mainTexture() const {
    return sprite ? sprite->texture : nullptr;
}

void CoinParticleGraphic::PopulateMesh(UIMeshWriter& writer) {
    const ParticleSystem* system = gameObject().GetComponent<ParticleSystem>();
    if (!system) return;
    const Rect uv = sprite ? sprite->uvRect : Rect{0, 0, 1, 1};
    const Color tint = drawColor();
    for (const Particle& p : system->particles()) {
        const float half = p.size * 0.5f;
        const float angle = p.rotation * kDeg2Rad;
        // Half the quad's width turned by the coin's angle; ay is the same a quarter turn on. Size
        // 80 without rotation gives (40, 0) and (0, 40).
        const Vector2 ax = Vector2(std::cos(angle), std::sin(angle)) * half;
        const Vector2 ay(-ax.y, ax.x);
        const Vector2 c(p.position);
        const Color color = tint * p.color;
        uint32_t bl = writer.AddVertex(c - ax - ay, Vector2(uv.x, uv.y), color);
        uint32_t tl = writer.AddVertex(c - ax + ay, Vector2(uv.x, uv.y + uv.height), color);
        uint32_t tr = writer.AddVertex(c + ax + ay, Vector2(uv.x + uv.width, uv.y + uv.height), color);
        uint32_t br = writer.AddVertex(c + ax - ay, Vector2(uv.x + uv.width, uv.y), color);
        writer.AddTriangle(bl, tl, tr);
        writer.AddTriangle(bl, tr, br);
    }
}

CollectParticles& AddCoinFlight(World& world, GameObject& go, const CoinPuff& puff) {
    // Added first, since the other two components look for it on this element.
    auto& system = go.AddComponent<ParticleSystem>();
    system.main.playOnAwake = false;
    system.main.looping = false;
    system.main.maxParticles = puff.maxParticles;
    system.main.startSpeed = puff.startSpeed;
    system.main.startSize = puff.startSize;
    system.main.startRotation = MinMaxFloat(0, 360);
    system.shape.type = ParticleShapeType::Circle;
    system.shape.radius = puff.radius;
    system.emission.bursts = {ParticleBurst{0, puff.burst}};
    auto& coins = go.AddComponent<CollectParticles>();
    coins.particleSystem = &system;
    coins.rotateAngle = 180;
    // Needed because rotateAngle was set directly. It also sets the steady emission that joins the
    // burst: by default 30 a second for 0.5 s, about 15 coins.
    coins.UpdateProperties();
    auto& graphic = go.AddComponent<CoinParticleGraphic>();
    graphic.sprite = world.Get<UIKitSprites>().coin();
    graphic.raycastTarget = false;
    return coins;
}

}  // namespace ws
