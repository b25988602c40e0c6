/*
 * Models a spray can from simple shapes and wires it to the controller that paints with it. The
 * root is turned to the aim and carries the controller; under it a scaled rig holds the visible
 * body and the mist, while the spray point and the hiss hang from the root directly. Each part is
 * handed to the controller as it is made. The finished can is returned switched off, with neither
 * mist nor hiss set to start by itself.
 */
#include "laser/spray/laser_spray_can.h"

#include <memory>

#include "carving/spray/pfx_group.h"
#include "carving/spray/spray_painter_controller.h"
#include "core/catalogue/item_data_collection.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/game_object.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_parts.h"
#include "engine/transform.h"
#include "geometry/mesh/spray_can_skin.h"

namespace ws {

namespace {

// A can as big against the 30-unit board as a real one against a cutting board.
constexpr float kScale = 3.2f;
// Sizes in the rig's space, before kScale: the body comes out about 2.7 across (0.84 x 3.2) and
// 5.4 high (1.7 x 3.2) in the root's space.
constexpr float kCanRadius = 0.42f;
constexpr float kCanHeight = 1.7f;
constexpr float kHissVolume = 0.5f;

// Air through a nozzle: bright noise, steady, looping without a seam.
AudioClipPtr HissLoop() {
    // Synthesized at the first call, then shared by every can made later.
    static const AudioClipPtr clip = [] {
        Synth::Samples hiss = Synth::FilteredNoise(1.05f, 21, 2200, 9000);
        Synth::MixInto(hiss, Synth::FilteredNoise(1.05f, 22, 500, 1800), 0, 0.25f);
        Synth::MakeSeamless(hiss, 0.05f);
        // Levelled after the mix, since adding the second noise changes how loud the whole is.
        Synth::Normalize(hiss, 0.5f);
        return Synth::ToClip("laser_spray_hiss", std::move(hiss));
    }();
    return clip;
}

void BuildBody(World& world, Transform* pivot, SprayPainterController& can) {
    // The colours come from this one catalogue entry; without it the can is still built, in the
    // fallback colours.
    const ItemDataSpray* item = ItemDataCollection::Instance(world).GetSpray("spray_0");
    const Color body = item ? item->bodyColor : Color(0.9f, 0.22f, 0.21f, 1);
    const Color metal = item ? item->metalColor : Color(0.75f, 0.76f, 0.78f, 1);
    // Keeps the body's top at y = -0.35 whatever its height: at 1.7 the centre is -1.2 and the
    // bottom -2.05. The nozzle sits at y = 0, so turning the pivot swings the can about its
    // nozzle.
    const float bodyCentre = -0.35f - kCanHeight / 2;
    MakeMeshPart(world, pivot, "Body", Primitives::Cylinder(kCanRadius, kCanHeight, 28), {0, bodyCentre, 0.1f},
                 MakeColorMaterial(body));
    MakeMeshPart(world, pivot, "Shoulder", Primitives::Cylinder(kCanRadius * 0.75f, 0.22f, 24), {0, -0.26f, 0.1f},
                 MakeColorMaterial(metal));
    MakeMeshPart(world, pivot, "Cap", Primitives::Cylinder(0.14f, 0.22f, 16), {0, -0.06f, 0.1f},
                 MakeColorMaterial(metal));
    MakeMeshPart(world, pivot, "Nozzle", Primitives::Box({0.1f, 0.1f, 0.22f}), {0, 0, 0.05f},
                 MakeColorMaterial(Color(0.15f, 0.15f, 0.16f, 1)));
    // The label shows the paint; a hair outside the body so it never flickers into it.
    auto labelMaterial = MakeColorMaterial(Colors::White, "unlit");
    MeshRenderer& label =
        MakeMeshPart(world, pivot, "Label", Primitives::Cylinder(kCanRadius * 1.02f, kCanHeight * 0.55f, 28),
                     {0, bodyCentre - 0.05f, 0.1f}, labelMaterial);
    auto& skin = label.gameObject().AddComponent<SprayCanSkin>();
    // Label and skin hold the same material, so what the skin changes on it shows on the can.
    skin.skinMaterial = labelMaterial;
    can.sprayCanSkin = &skin;
}

ParticleSystem& BuildMist(World& world, Transform* rig, SprayPainterController& can) {
    GameObject& puff = world.CreateGameObject("Spray Particles", rig);
    // Just ahead of the nozzle, whose box ends at z = 0.05 + 0.11 = 0.16. The puff hangs from the
    // rig, not the body pivot, so turning the pivot alone leaves the mist's direction as it is.
    puff.transform().SetLocalPosition({0, 0, 0.18f});
    auto& particles = puff.AddComponent<ParticleSystem>();
    particles.main.playOnAwake = false;
    particles.main.looping = true;
    particles.main.startLifetime = {0.18f, 0.32f};
    // Speed and size carry kScale in their own numbers, so they follow the can when it is resized:
    // 5 to 8 becomes 16 to 25.6.
    particles.main.startSpeed = {5 * kScale, 8 * kScale};
    particles.main.startSize = {0.12f * kScale, 0.3f * kScale};
    particles.main.simulationSpace = SimulationSpace::World;
    particles.main.startColor = Color(1, 1, 1, 0.6f);
    // With lifetimes averaging 0.25, about 35 particles are in the air at once (140 x 0.25).
    particles.emission.rateOverTime = 140;
    particles.shape.type = ParticleShapeType::Cone;
    particles.shape.angle = 14;
    particles.shape.radius = 0.03f;
    particles.sizeOverLifetime.enabled = true;
    particles.sizeOverLifetime.size = AnimationCurve::Linear(0, 0.5f, 1, 1.6f);
    auto& renderer = puff.AddComponent<ParticleRenderer>();
    renderer.material = std::make_shared<Material>("particle");
    renderer.material->SetTexture("_MainTex", ParticleRenderer::DefaultDot());
    // The very material the renderer draws with, so a change the controller makes to it shows in
    // the mist.
    can.particleMaterials.push_back(renderer.material);
    return particles;
}

}  // namespace

SprayPainterController& MakeLaserSprayCan(World& world, Transform* parent, Vector3 aim) {
    GameObject& go = world.CreateGameObject("Spray Can", parent);
    // Brings the can's local +z, the way the nozzle points, onto `aim`, which must not be zero.
    go.transform().SetRotation(Quat::LookRotation(aim));
    auto& can = go.AddComponent<SprayPainterController>();
    can.material = std::make_shared<Material>("spray_brush");
    can.SetTexture(ParticleRenderer::DefaultDot());
    // Left at the root's origin and outside the rig, so kScale doesn't touch its frame.
    can.sprayPoint = &world.CreateGameObject("Spray Point", &go.transform()).transform();

    Transform* rig = &world.CreateGameObject("Rig", &go.transform()).transform();
    rig->SetLocalScale(Vector3(kScale));
    Transform* pivot = &world.CreateGameObject("Body Pivot", rig).transform();
    can.bodyPivot = pivot;
    BuildBody(world, pivot, can);

    auto& pfx = go.AddComponent<PFXGroup>();
    pfx.particleSystems.push_back(&BuildMist(world, rig, can));
    can.sprayPFX = &pfx;

    GameObject& hissGo = world.CreateGameObject("Spray Sound", &go.transform());
    auto& hiss = hissGo.AddComponent<AudioSource>();
    hiss.clip = HissLoop();
    hiss.loop = true;
    hiss.playOnAwake = false;
    hiss.volume = kHissVolume;
    can.spraySfx = &hiss;
    go.SetActive(false);
    return can;
}

}  // namespace ws
