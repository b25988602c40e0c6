/*
 * Makes recipes for laser heads: a template holds a name and a function that builds the whole head
 * from simple meshes in the look's three colours. Running it creates the object, adds a
 * LaserController and hands it the beam and the muzzle particles, which the controller later
 * stretches and switches. All parts share the head's frame, where z = 0 is the muzzle, the body
 * lies at negative z and the beam runs towards positive z.
 */
#include "laser/laser_template.h"

#include <memory>

#include "core/catalogue/item_data.h"
#include "engine/game_object.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_parts.h"
#include "engine/transform.h"
#include "laser/laser_controller.h"

namespace ws {

namespace {

// The head leans back 20 degrees from straight down, as the cut step holds it above the cut.
constexpr Vector3 kHeadEuler{110, 0, 0};
constexpr float kBeamCoreRadius = 0.07f;
constexpr float kBeamGlowRadius = 0.2f;

// Cylinders stand along y: this turns them onto the head's z.
constexpr Vector3 kAlongZ{90, 0, 0};

// Parts meet or overlap along z so that no gap shows: the housing spans -4.2 to -0.8, the nozzle
// goes on from -0.8 to 0, and the collar, from -0.95 to -0.75, covers their joint. Moving one part
// means checking its neighbours.
void BuildHousing(World& world, Transform* head, const LaserLook& look) {
    auto body = MakeColorMaterial(look.body), metal = MakeColorMaterial(look.metal);
    MakeMeshPart(world, head, "Housing", Primitives::Box({1.7f, 1.7f, 3.4f}), {0, 0, -2.5f}, body);
    MakeMeshPart(world, head, "Cap", Primitives::Box({1.9f, 1.9f, 0.3f}), {0, 0, -4.3f}, metal);
    // The fins stand just clear of the body: their inner faces are at 0.91 and the housing's sides
    // at 0.85.
    for (float x : {-1.0f, 1.0f})
        MakeMeshPart(world, head, x < 0 ? "Fin Left" : "Fin Right", Primitives::Box({0.18f, 1.2f, 2.4f}),
                     {x, 0, -2.6f}, metal);
    MakeMeshPart(world, head, "Nozzle", Primitives::Cylinder(0.45f, 0.8f, 24), {0, 0, -0.4f}, metal, kAlongZ);
    MakeMeshPart(world, head, "Collar", Primitives::Cylinder(0.62f, 0.2f, 24), {0, 0, -0.85f}, body, kAlongZ);
    // The lens glows in the beam's colour even with the beam off: it tells the skins apart.
    MakeMeshPart(world, head, "Lens", Primitives::Cylinder(0.3f, 0.06f, 20), {0, 0, -0.01f},
                 MakeColorMaterial(look.beam, "unlit"), kAlongZ);
    // Slightly wider than the housing, 1.72 against 1.7, and 0.035 above its top, so their faces
    // never coincide and flicker.
    MakeMeshPart(world, head, "Stripe", Primitives::Box({1.72f, 0.25f, 1.6f}), {0, 0.76f, -2.5f},
                 MakeColorMaterial(look.beam, "unlit"));
}

// The cylinders are centred on their own middle, so each is moved half its length forward to run
// from 0 to 15 along the beam's z. The scale set by LaserController::SetLength then stretches the
// beam away from the muzzle, whose end stays put.
Transform& BuildBeam(World& world, Transform* head, const LaserLook& look) {
    GameObject& beam = world.CreateGameObject("Beam", head);
    const float half = LaserController::kBeamMeshLength / 2;
    // Moves the beam colour 0.55 of the way to white so the core looks hotter than its glow: a
    // green of 0.23 becomes about 0.65.
    const Color hot = glm::mix(look.beam, Color(1), 0.55f);
    MakeMeshPart(world, &beam.transform(), "Beam Core", Primitives::Cylinder(kBeamCoreRadius, 2 * half, 12),
                 {0, 0, half}, MakeColorMaterial(Color(hot.r, hot.g, hot.b, 1), "unlit"), kAlongZ);
    MakeMeshPart(world, &beam.transform(), "Beam Glow", Primitives::Cylinder(kBeamGlowRadius, 2 * half, 16),
                 {0, 0, half},
                 MakeColorMaterial(Color(look.beam.r, look.beam.g, look.beam.b, 0.35f), "sprite"), kAlongZ);
    return beam.transform();
}

ParticleSystem& BuildMuzzle(World& world, Transform* head, const LaserLook& look) {
    GameObject& go = world.CreateGameObject("Muzzle", head);
    // Just ahead of the nozzle's end, so the glow is not buried in the metal.
    go.transform().SetLocalPosition({0, 0, 0.1f});
    auto& vfx = go.AddComponent<ParticleSystem>();
    vfx.main.looping = true;
    vfx.main.startLifetime = {0.08f, 0.2f};
    vfx.main.startSpeed = {0.5f, 1.5f};
    vfx.main.startSize = {0.25f, 0.5f};
    vfx.main.startColor = {glm::mix(look.beam, Color(1), 0.5f), look.beam};
    vfx.emission.rateOverTime = 40;
    vfx.shape.type = ParticleShapeType::Sphere;
    vfx.shape.radius = 0.15f;
    go.AddComponent<ParticleRenderer>();
    return vfx;
}

}  // namespace

LaserTemplate MakeLaserTemplate(const std::string& name, LaserLook look) {
    LaserTemplate out;
    out.name = name;
    // Name and look are captured by value because the template may run long after the arguments
    // are gone. The return type is spelled out since a lambda would otherwise return the object by
    // value, not by reference.
    out.build = [name, look](World& world, Transform* parent) -> GameObject& {
        // This name is what LaserController::GetId returns, so it has to stay the skin's id.
        GameObject& go = world.CreateGameObject(name, parent);
        go.transform().SetLocalEulerAngles(kHeadEuler);
        auto& laser = go.AddComponent<LaserController>();
        BuildHousing(world, &go.transform(), look);
        laser.beam = &BuildBeam(world, &go.transform(), look);
        laser.startVfx = &BuildMuzzle(world, &go.transform(), look);
        return go;
    };
    return out;
}

LaserTemplate MakeLaserTemplate(const ItemDataLaser& item) {
    // The colours fill LaserLook by position, so their order must match its fields: body, metal,
    // beam.
    return MakeLaserTemplate(item.id, {item.bodyColor, item.metalColor, item.beamColor});
}

}  // namespace ws
