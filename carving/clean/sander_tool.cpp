/*
 * Builds the sander from simple shapes and spins its disc. The template gives SanderTool the
 * transform of the disc, so the pad, plate and marks turn while the housing, knob and handle stay
 * still. Update eases the speed towards full or zero as isRotating changes, so the disc runs up
 * and down instead of jumping.
 */
#include "carving/clean/sander_tool.h"

#include <algorithm>

#include "core/catalogue/item_data.h"
#include "engine/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/scene_parts.h"
#include "engine/transform.h"

namespace ws {

void SanderTool::Update() {
    const float dt = world().time().deltaTime;
    const float target = isRotating ? maxRotateSpeed : 0;
    // A full run-up takes one second whatever the frame rate: with a top speed of 600 and frames
    // of 0.1 s, the speed changes by 60 a frame and arrives after ten.
    const float step = maxRotateSpeed * dt;
    // Clamping the target to what this frame can reach lands on it without overshooting: from 30
    // with a step of 60, the range -30 to 90 contains 0, so the disc stops dead. maxRotateSpeed
    // must not be negative, or the clamp's limits would be reversed.
    rotateSpeed = std::clamp(target, rotateSpeed - step, rotateSpeed + step);
    if (rotateTransform && rotateSpeed != 0) rotateTransform->Rotate({0, rotateSpeed * dt, 0});
}

namespace {

constexpr float kDiscHeight = 0.35f;
constexpr float kHousingRadius = 1.7f;
constexpr float kHousingHeight = 1.6f;
constexpr float kKnobRadius = 0.9f;

}  // namespace

Template MakeSanderTemplate(const ItemDataSander* item) {
    // The colours are copied here and captured by value, so the template can still run after the
    // item is gone.
    const Color body = item ? item->bodyColor : Color(0.94f, 0.65f, 0.19f, 1);
    const Color metal = item ? item->metalColor : Color(0.75f, 0.76f, 0.78f, 1);
    return [body, metal](World& world, Transform* parent) -> GameObject& {
        GameObject& root = world.CreateGameObject("Sander", parent);
        auto& sander = root.AddComponent<SanderTool>();
        Transform* frame = &root.transform();

        // The sanding pad with its backing plate; the two dark marks show it turning.
        GameObject& disc = world.CreateGameObject("Disc", frame);
        Transform* d = &disc.transform();
        // Raised by half its height, the pad has its underside at the root's y 0, so the tool's
        // position is the height at which it touches the work.
        MakeMeshPart(world, d, "Pad", Primitives::Cylinder(kSanderDiscRadius, kDiscHeight, 40),
                     {0, kDiscHeight / 2, 0}, Color(0.36f, 0.3f, 0.26f, 1));
        MakeMeshPart(world, d, "Backing Plate", Primitives::Cylinder(kSanderDiscRadius - 0.15f, 0.2f, 40),
                     {0, kDiscHeight + 0.1f, 0}, metal);
        // The marks are centred at 0.57 and 0.08 high, so they stand 0.06 above the plate, whose
        // top is at 0.55.
        for (float side : {-1.0f, 1.0f})
            MakeMeshPart(world, d, "Mark", Primitives::Box({0.5f, 0.08f, 1.2f}),
                         {side * (kSanderDiscRadius - 0.55f), kDiscHeight + 0.22f, 0}, Color(0.15f, 0.15f, 0.17f, 1));
        sander.rotateTransform = d;

        // This is the top of the backing plate, 0.35 + 0.2 = 0.55; a thicker plate needs the same
        // change here.
        const float housingBase = kDiscHeight + 0.2f;
        MakeMeshPart(world, frame, "Housing", Primitives::Cylinder(kHousingRadius, kHousingHeight, 36),
                     {0, housingBase + kHousingHeight / 2, 0}, body);
        // The centre is just 0.2 above the housing's top, so 0.7 of the ball's 0.9 radius sinks in
        // and it shows as a dome.
        MakeMeshPart(world, frame, "Knob", Primitives::Sphere(kKnobRadius, 24, 12),
                     {0, housingBase + kHousingHeight + 0.2f, 0}, body);
        // The handle reaches back towards the player.
        MakeMeshPart(world, frame, "Handle", Primitives::Box({0.9f, 0.8f, 3.2f}),
                     {0, housingBase + 1.0f, -kHousingRadius - 1.2f}, Color(0.18f, 0.18f, 0.2f, 1));
        return root;
    };
}

}  // namespace ws
