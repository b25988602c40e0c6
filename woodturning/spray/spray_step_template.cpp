/*
 * Assembles the spray step from code: the step component first, then the finger brush, the can,
 * its rest places, the aiming proxy and the screen, each wired into the step's fields as it is
 * made. Everything hangs under the step's own object, so the parts share its place in the scene.
 * The can and the proxy are left inactive, and the step switches them on when it runs. Both
 * painting tools use the same brush texture and the same hiss clip, while each has its own audio
 * source.
 */
#include "woodturning/spray/spray_step_template.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/item_data_collection.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/log.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/mesh_collider3d.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_parts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_image.h"
#include "screens/steps/item_button_row.h"
#include "screens/steps/step_panel.h"
#include "screens/ui_kit.h"
#include "woodturning/lathe/wood_shape_controller.h"
#include "woodturning/level/lathe_set.h"
#include "woodturning/painting/color_painter.h"
#include "woodturning/painting/painter.h"
#include "geometry/mesh/spray_can_skin.h"
#include "woodturning/spray/button_spray_switch.h"
#include "woodturning/spray/spray_brush.h"
#include "woodturning/spray/woodturning_spray_paint_step.h"
#include "woodturning/spray/woodturning_spray_ui_view.h"

namespace ws {

namespace {

// The can as big against our piece (10 long) as a real can is against a turned vase; its distances
// from the piece grow with it.
constexpr float kSprayScale = 3;
// Can sizes are given before kSprayScale: the body ends up 0.42 * 3 = 1.26 in radius and 1.7 * 3 =
// 5.1 tall.
constexpr float kCanRadius = 0.42f;
constexpr float kCanHeight = 1.7f;
constexpr float kFingerBrushSize = 80;  // pixels
constexpr float kSprayVolume = 0.55f;

// Air through a nozzle: bright noise, steady, looping without a seam.
AudioClipPtr SprayHissLoop() {
    // The clip is synthesised on the first call and kept in a function static, so the can and the
    // finger share one copy.
    static const AudioClipPtr clip = [] {
        Synth::Samples hiss = Synth::FilteredNoise(1.05f, 11, 2200, 9000);
        Synth::MixInto(hiss, Synth::FilteredNoise(1.05f, 12, 500, 1800), 0, 0.25f);
        Synth::MakeSeamless(hiss, 0.05f);
        // Normalising comes last, so the level is set on the finished loop with both noise layers
        // and the joined ends in it.
        Synth::Normalize(hiss, 0.5f);
        return Synth::ToClip("spray_hiss_loop", std::move(hiss));
    }();
    return clip;
}

// The source loops and stays silent until something plays it, so whoever starts it must also stop
// it.
AudioSource& MakeHiss(World& world, Transform* parent, const char* name) {
    auto& source = world.CreateGameObject(name, parent).AddComponent<AudioSource>();
    source.clip = SprayHissLoop();
    source.loop = true;
    source.playOnAwake = false;
    source.volume = kSprayVolume;
    return source;
}

// The can: its nozzle at the origin spraying along +z, the body hanging below on a pivot that
// wobbles while the can waits.
ColorPainter& MakeSprayCan(World& world, Transform* parent) {
    // A catalogue without "spray_0" still gives a usable can, in the fallback red and grey.
    const ItemDataSpray* item = ItemDataCollection::Instance(world).GetSpray("spray_0");
    const Color body = item ? item->bodyColor : Color(0.9f, 0.22f, 0.21f, 1);
    const Color metal = item ? item->metalColor : Color(0.75f, 0.76f, 0.78f, 1);

    GameObject& can = world.CreateGameObject("Spray Can", parent);
    auto& painter = can.AddComponent<ColorPainter>();
    painter.SetTexture(SprayBrush::Texture());
    // The pop tween scales the can itself, so the can's size lives on a child.
    Transform* rig = &world.CreateGameObject("Rig", &can.transform()).transform();
    // Scaling the rig rather than the can keeps the pop tween from overwriting the size. The body
    // and the puff both sit under the rig; the sound hangs directly on the can.
    rig->SetLocalScale(Vector3(kSprayScale));
    Transform* pivot = &world.CreateGameObject("Body Pivot", rig).transform();
    // The painter gets the pivot, not the rig or the can, so a wobble moves the visible body
    // without turning the can that aims the spray.
    painter.bodyPivot = pivot;

    // The body's top stays at -0.35 whatever its height: with 1.7 the centre is -0.35 - 0.85 =
    // -1.2 and the bottom is at -2.05. A change to kCanHeight therefore only lengthens the can
    // downward.
    const float bodyCentre = -0.35f - kCanHeight / 2;
    MakeMeshPart(world, pivot, "Body", Primitives::Cylinder(kCanRadius, kCanHeight, 28),
                 {0, bodyCentre, 0.1f}, MakeColorMaterial(body));
    // The metal parts overlap slightly so no gap shows: the shoulder runs from -0.15 down to
    // -0.37, past the body's top at -0.35, and the cap from 0.05 down to -0.17, past the
    // shoulder's top.
    MakeMeshPart(world, pivot, "Shoulder", Primitives::Cylinder(kCanRadius * 0.75f, 0.22f, 24),
                 {0, -0.26f, 0.1f}, MakeColorMaterial(metal));
    MakeMeshPart(world, pivot, "Cap", Primitives::Cylinder(0.14f, 0.22f, 16), {0, -0.06f, 0.1f},
                 MakeColorMaterial(metal));
    MakeMeshPart(world, pivot, "Nozzle", Primitives::Box({0.1f, 0.1f, 0.22f}), {0, 0, 0.05f},
                 MakeColorMaterial(Color(0.15f, 0.15f, 0.16f, 1)));

    // The label shows the paint; it sits a hair outside the body so it never flickers into it.
    auto labelMaterial = MakeColorMaterial(Colors::White, "unlit");
    MeshRenderer& label =
        MakeMeshPart(world, pivot, "Label", Primitives::Cylinder(kCanRadius * 1.02f, kCanHeight * 0.55f, 28),
                     {0, bodyCentre - 0.05f, 0.1f}, labelMaterial);
    auto& skin = label.gameObject().AddComponent<SprayCanSkin>();
    // The skin holds the same material object the label is drawn with, so a change made through
    // the skin shows on the label at once.
    skin.skinMaterial = labelMaterial;
    painter.canSkin = &skin;

    GameObject& puff = world.CreateGameObject("Spray Particles", rig);
    // The nozzle box reaches z = 0.05 + 0.11 = 0.16, so particles are born just in front of it.
    puff.transform().SetLocalPosition({0, 0, 0.18f});
    auto& particles = puff.AddComponent<ParticleSystem>();
    particles.main.playOnAwake = false;
    particles.main.looping = true;
    particles.main.startLifetime = {0.18f, 0.32f};
    // Speed and size carry kSprayScale themselves: 5 to 8 becomes 15 to 24 units per second. A
    // change of the can's scale keeps the puff in proportion.
    particles.main.startSpeed = {5 * kSprayScale, 8 * kSprayScale};
    particles.main.startSize = {0.12f * kSprayScale, 0.3f * kSprayScale};
    // In world space, puffs already in the air stay on their course when the can moves on, instead
    // of being dragged along with it.
    particles.main.simulationSpace = SimulationSpace::World;
    particles.main.startColor = Color(1, 1, 1, 0.6f);
    particles.emission.rateOverTime = 140;
    particles.shape.type = ParticleShapeType::Cone;
    particles.shape.angle = 14;
    particles.shape.radius = 0.03f;
    particles.sizeOverLifetime.enabled = true;
    particles.sizeOverLifetime.size = AnimationCurve::Linear(0, 0.5f, 1, 1.6f);
    auto& puffRenderer = puff.AddComponent<ParticleRenderer>();
    puffRenderer.material = std::make_shared<Material>("particle");
    puffRenderer.material->SetTexture("_MainTex", ParticleRenderer::DefaultDot());
    painter.sprayParticleSystem = &particles;
    // The painter and the renderer share this material, which is made for this can alone, so
    // tinting it leaves other particle effects as they are.
    painter.sprayParticleMaterial = puffRenderer.material;
    painter.sfx = &MakeHiss(world, &can.transform(), "Spray Sound");
    // The can stays hidden until the step picks it as the tool, after the piece has stood up.
    can.SetActive(false);
    return painter;
}

// The position is set in world space, so the rest place stays where SprayCanRest puts it whatever
// transform the parent has.
Transform& MakeRest(World& world, Transform* parent, const char* name, Vector3 position, Vector3 euler) {
    Transform& t = world.CreateGameObject(name, parent).transform();
    t.SetPosition(position);
    t.SetEulerAngles(euler);
    return t;
}

UIImage& MakeIconImage(World& world, Transform* parent, const char* name, Vector2 center, Vector2 size,
                       std::shared_ptr<Sprite> sprite, Color color) {
    RectTransform& rt = UIKit::MakeRect(world, parent, name, center, size);
    auto& image = rt.gameObject().AddComponent<UIImage>();
    image.sprite = std::move(sprite);
    image.color = color;
    // Icons are decoration on top of a control; as raycast targets they would catch the touches
    // meant for the button beneath.
    image.raycastTarget = false;
    return image;
}

// The tool switch: a can or a fingertip on the button, whichever is in hand, glowing softly.
ButtonSpraySwitch& MakeSwitchButton(World& world, Transform* row, WoodturningSprayPaintStep& step) {
    Button& button = UIKit::MakeButton(world, row, "Button Switch", Vector2(-410, 0), Vector2(190, 190),
                                       Palette::purple, "", 40);
    auto& sprites = world.Get<UIKitSprites>();
    Transform* face = &button.transform();
    auto& toggle = button.gameObject().AddComponent<ButtonSpraySwitch>();
    // Both glows start with alpha 0, so nothing shines until the switch is given a mode.
    toggle.imageSprayGlow =
        &MakeIconImage(world, face, "Spray Glow", {0, 0}, {170, 170}, sprites.circle(), Color(1, 1, 1, 0));
    toggle.imageFingerGlow =
        &MakeIconImage(world, face, "Finger Glow", {0, 0}, {170, 170}, sprites.circle(), Color(1, 1, 1, 0));
    UIImage& can =
        MakeIconImage(world, face, "Spray Icon", {0, -12}, {62, 96}, sprites.panel(), Palette::paper);
    can.type = ImageType::Sliced;
    // The nozzle is a child of the can icon, as the nail is of the finger icon, so the switch only
    // needs to handle one image per tool.
    MakeIconImage(world, &can.transform(), "Nozzle", {0, 60}, {26, 26}, sprites.panel(), Palette::paper);
    toggle.imageSprayNormal = &can;
    UIImage& finger =
        MakeIconImage(world, face, "Finger Icon", {0, -6}, {56, 110}, sprites.panel(), Palette::cream);
    finger.type = ImageType::Sliced;
    MakeIconImage(world, &finger.transform(), "Nail", {0, 32}, {32, 32}, sprites.circle(), Palette::orange);
    toggle.imageFingerNormal = &finger;
    // The handler keeps a plain pointer, so the step must live as long as the button. It does here
    // because the button sits in the step's own panel.
    WoodturningSprayPaintStep* s = &step;
    button.onClick.Add([s] { s->SwitchMode(); });
    return toggle;
}

// The paint box beside the tool switch: two rows of swatches that scroll sideways.
WoodturningSprayUIView& MakeColorRow(World& world, RectTransform& toolRow, WoodturningSprayPaintStep& step) {
    // The row is given by its edges: its centre is (-300 + 525) / 2 = 112.5 and its width 825. The
    // switch button ends at -410 + 95 = -315, which leaves a gap of 15 before the row.
    constexpr float kLeft = -300, kRight = 525, kCell = 120;
    ItemButtonRow row = MakeItemButtonRow(world, &toolRow.transform(), "Color Row",
                                          Vector2((kLeft + kRight) / 2, 0), kRight - kLeft, 2, kCell);
    // The view sits on the scroll object and reaches the step and the row through these two
    // fields, so MakeSprayStep need not keep the returned reference.
    auto& view = row.scroll->gameObject().AddComponent<WoodturningSprayUIView>();
    view.sprayStep = &step;
    view.content = row;
    return view;
}

}  // namespace

WoodturningSprayPaintStep& MakeSprayStep(World& world, Transform* root, const LatheSet& set,
                                         std::function<void()> onNext, std::function<void()> onReset) {
    GameObject& go = world.CreateGameObject("stepSpray", root);
    auto& step = go.AddComponent<WoodturningSprayPaintStep>();
    Transform* frame = &go.transform();
    step.woodShapeController = set.wood;
    // This must match the scale of the can's rig: the step multiplies the can's distance from the
    // wood by it, and a larger can at the old distance would crowd the piece.
    step.painterDistanceScale = kSprayScale;
    // A little lower than the stand's own place, so a 3 : 4 screen shows the piece's rim below
    // RESET and DONE.
    step.targetPosition = {0, -1.7f, -6};

    auto& finger = go.AddComponent<Painter>();
    finger.brushSize = kFingerBrushSize;
    finger.SetTexture(SprayBrush::Texture());
    step.fingerPainter = &finger;
    step.audioSourceSpray = &MakeHiss(world, frame, "Finger Spray Sound");

    step.sprayPainter = &MakeSprayCan(world, frame);
    step.painterStartPointLeft =
        &MakeRest(world, frame, "Painter Start Left", SprayCanRest::kLeft, SprayCanRest::kEulerLeft);
    step.painterStartPointRight =
        &MakeRest(world, frame, "Painter Start Right", SprayCanRest::kRight, SprayCanRest::kEulerRight);

    GameObject& proxy = world.CreateGameObject("Spray Raycast Proxy", frame);
    step.meshColliderRaycast = &proxy.AddComponent<MeshCollider3D>();
    // The proxy is switched on by InitiateSprayer, once it has a shape to give it, and off again
    // by End.
    proxy.SetActive(false);

    StepPanel panel = MakeStepPanel(world, frame, "Spray Screen", std::move(onNext), std::move(onReset));
    step.gameObjectUI = &panel.canvas->gameObject();
    step.canvasRectTransform = panel.canvas->GetComponent<RectTransform>();
    // The marker starts in the idle colour, the same one the step returns to when a can stroke
    // ends.
    UIImage& marker =
        MakeIconImage(world, &panel.canvas->transform(), "Spray Target", Vector2(0), Vector2(90, 90),
                      world.Get<UIKitSprites>().circle(), step.sprayTargetImageColorDisabled);
    step.sprayTargetImage = &marker;
    step.buttonSwitch = &MakeSwitchButton(world, &panel.toolRow->transform(), step);
    MakeColorRow(world, *panel.toolRow, step);
    return step;
}

}  // namespace ws
