#include "laser/spray/laser_spray_step_template.h"

#include "carving/spray/stencil_spray_step_template.h"
#include "engine/audio/sounds.h"
#include "engine/game_object.h"
#include "engine/render/material.h"
#include "engine/transform.h"
#include "laser/spray/laser_spray_can.h"
#include "laser/spray/wood_laser_spray_step.h"
#include "laser/spray/wood_laser_spray_ui_view.h"

namespace ws {

namespace {

// Off the board's right, beyond what the camera sees.
constexpr Vector3 kPaperPositionOut{48, 0, 0};
// The can sprays down at the board from the player's right, so it never stands between the eye
// and the paint it lays.
constexpr Vector3 kAim{-0.45f, -0.75f, 0.5f};
// Where the can's paint lands while it waits, and how far off to the right it hides.
constexpr Vector3 kWaitingSpot{5, 3.25f, -5};
constexpr Vector3 kHideOffset{32, 6, -4};

// Made once a run: a short brush of paper laid down, a longer tearing sweep as it comes off.
AudioClipPtr PaperStickSound() {
    static const AudioClipPtr clip = Sounds::Whoosh(0.25f, 31);
    return clip;
}

AudioClipPtr PaperPeelSound() {
    static const AudioClipPtr clip = Sounds::Whoosh(0.6f, 32);
    return clip;
}

Transform& MakeMarker(World& world, Transform* parent, const char* name, Vector3 position) {
    Transform& t = world.CreateGameObject(name, parent).transform();
    t.SetLocalPosition(position);
    return t;
}

}  // namespace

LaserSprayStepParts MakeWoodLaserSprayStep(World& world, Transform* parent,
                                           std::shared_ptr<Material> woodSurfaceMaterial, CameraPivot* cameraPivot) {
    auto& step = world.CreateGameObject("stepSpray", parent).AddComponent<WoodLaserSprayStep>();
    MakeStencilSprayParts(world, step, std::move(woodSurfaceMaterial), cameraPivot,
                          {PaperStickSound(), PaperPeelSound()});
    Transform* root = &step.transform();
    step.woodPaintMaterial_Color = std::make_shared<Material>("laser_spray_composite");
    step.paperPositionOut = &MakeMarker(world, root, "Paper Position Out", kPaperPositionOut);

    const Vector3 aim = glm::normalize(kAim);
    const Vector3 waiting = kWaitingSpot - WoodLaserSprayStep::kPainterDistance * aim;
    step.painterController = &MakeLaserSprayCan(world, root, aim);
    step.painterStartPoint = &MakeMarker(world, root, "Painter Start Point", waiting);
    step.painterHidePoint = &MakeMarker(world, root, "Painter Hide Point", waiting + kHideOffset);

    LaserSprayScreen screen = MakeWoodLaserSprayScreen(world, root);
    step.sprayView = screen.view;
    step.canvas = screen.canvasRect;
    return {&step, screen.canvas};
}

}  // namespace ws
