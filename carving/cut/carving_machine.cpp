/*
 * Returns a template that builds the carving machine out of boxes and cylinders. The moving parts
 * are nested: the gantry carries the carriage and the carriage carries the spindle, so moving one
 * slide takes along what hangs from it. The three become the slides of a LatheMachine, which then
 * records where they were built.
 */
#include "carving/cut/carving_machine.h"

#include <memory>

#include "carving/cut/lathe_machine.h"
#include "core/catalogue/item_data.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_parts.h"
#include "engine/transform.h"

namespace ws {

namespace {

constexpr float kRailX = 18.5f;  // the rails clear the 30-wide board with room for the gantry
constexpr float kRailLength = 44;
constexpr float kBeamHeight = 12.5f;  // high enough that the beam never hides the groove
constexpr float kSpindleLength = 6;
constexpr float kBeamBehind = 2.6f;

}  // namespace

Template MakeCarvingMachineTemplate(const ItemDataLathe* item) {
    const Color body = item ? item->bodyColor : Color(0.85f, 0.3f, 0.2f, 1);
    const Color metal = item ? item->metalColor : Color(0.75f, 0.76f, 0.78f, 1);
    // Captures the colours by value, so the template doesn't need the record once it is made.
    return [body, metal](World& world, Transform* parent) -> GameObject& {
        GameObject& root = world.CreateGameObject("Carving Machine", parent);
        auto& machine = root.AddComponent<LatheMachine>();
        Transform* frame = &root.transform();
        for (float side : {-1.0f, 1.0f})
            MakeMeshPart(world, frame, "Rail", Primitives::Box({1.2f, 1.2f, kRailLength}),
                         {side * kRailX, 2.6f, 0}, metal);

        GameObject& gantry = world.CreateGameObject("Gantry", frame);
        Transform* g = &gantry.transform();
        // Each upright fills the height from 2.6 to 12.5: 9.9 long, centred at 7.55.
        for (float side : {-1.0f, 1.0f})
            MakeMeshPart(world, g, "Upright", Primitives::Box({1.8f, kBeamHeight - 2.6f, 2.4f}),
                         {side * kRailX, (kBeamHeight + 2.6f) / 2, kBeamBehind}, body);
        // Behind the spindle, so the carriage hangs in front of it over the cutter.
        MakeMeshPart(world, g, "Beam", Primitives::Box({2 * kRailX + 1.8f, 1.8f, 2.4f}),
                     {0, kBeamHeight, kBeamBehind}, body);

        GameObject& carriage = world.CreateGameObject("Carriage", g);
        Transform* c = &carriage.transform();
        MakeMeshPart(world, c, "Carriage Block", Primitives::Box({3.4f, 3.2f, 3.6f}),
                     {0, kBeamHeight - 0.6f, 0}, body);

        GameObject& spindle = world.CreateGameObject("Spindle", c);
        Transform* s = &spindle.transform();
        // Parts are stacked upward from the tip at 3.6: the motor, 4 long and centred at 7.6,
        // begins at 5.6, just where the collet, centred at 5 and 1.2 long, ends.
        const float tip = kCarvingCutterTipHeight;
        MakeMeshPart(world, s, "Motor", Primitives::Cylinder(1.1f, kSpindleLength - 2, 32),
                     {0, tip + 2 + (kSpindleLength - 2) / 2, 0}, metal);
        MakeMeshPart(world, s, "Collet", Primitives::Cylinder(0.7f, 1.2f, 24), {0, tip + 1.4f, 0}, metal);
        // The bit: as wide as the groove it cuts.
        MakeMeshPart(world, s, "Bit", Primitives::Cylinder(0.6f, 1.6f, 24), {0, tip + 0.2f, 0}, metal);

        machine.translatorZ = g;
        machine.translatorX = c;
        machine.translatorY = s;
        // Must follow the three assignments, since it reads the built positions through them.
        machine.Initiate();
        return root;
    };
}

}  // namespace ws
