/*
 * Assembles the sanding step in the world: the block with its body, dust and sound, then the panel
 * with the width slider and the row of looks. MakeSpongeStep drives it, and the order matters: the
 * list of looks comes first because the block wears its front entry and the buttons are made from
 * the same list, and the panel has to exist before the slider and row can hang on it. The parts
 * are joined by plain pointers and one slider callback. Measuring the sponge is left to its own
 * Initialize.
 */
#include "woodturning/sponge/sponge_step_template.h"

#include <memory>
#include <string>

#include "core/audio/button_effect.h"
#include "core/catalogue/item_data_collection.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sounds.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_parts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "screens/steps/step_panel.h"
#include "screens/ui_kit.h"
#include "woodturning/level/lathe_set.h"
#include "woodturning/level/woodturning_scene.h"
#include "woodturning/sponge/sponge.h"
#include "woodturning/sponge/sponge_button_group.h"
#include "woodturning/sponge/sponge_size_view.h"
#include "woodturning/sponge/woodturning_sponge_step.h"

namespace ws {

namespace {

using namespace SpongeStepNames;

// The block as big against our blank (10 long, radius 4) as a hand's sanding block is against a
// turned piece: its widths (0.25 to 1 at a scale of 1) grow with it.
constexpr float kSpongeScale = 3;
// The block as authored: stdWidth wide at scale 1, the box a little narrower than the block so
// its soft ends round over the wood before the box meets it.
constexpr Vector3 kBlockSize{0.8f * kSpongeScale, 0.45f * kSpongeScale, 0.45f * kSpongeScale};
// Taken off at each end, so the 2.4 wide block gets a 2.1 wide box. Sponge measures this 0.15 back
// from the two sizes and keeps it when the width changes.
constexpr float kBoxInset = 0.05f * kSpongeScale;
// Colour of the core, which shows only at the block's two ends, where the pad stops short.
const Color kGritColor{0.52f, 0.47f, 0.41f, 1};
const Color kSeamColor{0.3f, 0.27f, 0.24f, 1};
const Color kDustColor{0.95f, 0.86f, 0.7f, 0.8f};
constexpr float kScrubVolume = 0.6f;

// Tool row layout, in reference units from the row's centre.
constexpr Vector2 kSliderCenter{0, 170};
// The track spans y 148 to 192 and its larger handle reaches down to about 122, clear of the
// buttons, whose tops are at 45.
constexpr Vector2 kSliderSize{720, 44};
constexpr float kSpongeButtonSize = 150;
// Centre to centre, which leaves 30 units between neighbouring buttons.
constexpr float kSpongeButtonSpacing = 180;
constexpr float kSpongeButtonsY = -30;

// Returns the renderer so that a caller can parent further boxes to it or swap its material.
MeshRenderer& MakeBox(World& world, Transform* parent, const char* name, Vector3 size, Color color) {
    GameObject& go = world.CreateGameObject(name, parent);
    go.AddComponent<MeshFilter>(std::make_shared<Mesh>(Primitives::Box(size)));
    return go.AddComponent<MeshRenderer>(MakeColorMaterial(color));
}

// One look per catalogue sponge; without a catalogue, the free yellow one.
std::vector<SpongeMaterial> CatalogueMaterials(World& world) {
    // The result has at least one entry, which MakeSpongeStep relies on when it takes the front
    // one and BuildSpongeButtons when it subtracts 1 from the count.
    std::vector<SpongeMaterial> out;
    const auto& catalogue = ItemDataCollectionProxy::Instance(world).itemDataCollection;
    if (catalogue)
        for (const auto& item : catalogue->itemDataSponges)
            if (item) out.push_back({item->id, MakeColorMaterial(item->color)});
    if (out.empty()) out.push_back({"sponge_yellow", MakeColorMaterial(ItemDataSponge{}.color)});
    return out;
}

// The sponge component, body, box and sound sit on one object, with the visible block as a child,
// so the block can spin and stretch without turning the physics body. The returned sponge is wired
// but not measured; its camera stays null for Initialize to fill in.
Sponge& BuildSponge(World& world, Transform* parent, const LatheSet& set, const SpongeMaterial& look) {
    const WoodturningSceneValues& values = WoodturningScene();
    GameObject& go = world.CreateGameObject(kSponge, parent);
    go.transform().SetLocalPosition({0, values.chiselStartPosition.y, 0});
    auto& sponge = go.AddComponent<Sponge>();

    // The block spins about its own x axis while it sands: the seam band shows the turning.
    MeshRenderer& block = MakeBox(world, &go.transform(), kMesh, kBlockSize, kGritColor);
    // Child of the block, so it spins and widens with it. It stands out 0.01 past the block at
    // both ends and 0.01 past the pad at front and back, so no two of these faces coincide and
    // flicker.
    MakeBox(world, &block.transform(), "Sponge Seam", {kBlockSize.x + 0.02f, 0.06f, kBlockSize.z + 0.04f},
            kSeamColor);
    // Slightly taller and deeper than the core but 0.04 shorter, so it wraps the long faces and
    // leaves the ends bare.
    MeshRenderer& pad =
        MakeBox(world, &block.transform(), kPad,
                {kBlockSize.x - 0.04f, kBlockSize.y + 0.02f, kBlockSize.z + 0.02f}, Colors::White);
    // Replaces the white material MakeBox just made with the one held in the step's list of looks.
    pad.SetMaterial(look.material);

    // Dynamic, so that the log's outline can stop it. Only the velocity set by Sponge should move
    // it, hence no gravity, and rotation is frozen because an off-centre contact would tilt the
    // body while the sanding rectangle is computed as upright.
    auto& body = go.AddComponent<Rigidbody2D>();
    body.SetBodyType(RigidbodyType2D::Dynamic);
    body.SetGravityScale(0);
    body.SetFreezeRotation(true);
    body.SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    auto& box = go.AddComponent<BoxCollider2D>();
    box.size = {kBlockSize.x - 2 * kBoxInset, kBlockSize.y};
    // It slides along the wood rather than catching on it.
    box.friction = 0;

    // Attached to the sponge rather than to the block, which would whirl the emitter round as it
    // spins. It sits at the block's top, 0.675 above the centre, where the wood is met.
    GameObject& dustGo = world.CreateGameObject("Sponge Dust", &go.transform());
    dustGo.transform().SetLocalPosition({0, kBlockSize.y / 2, -0.1f});
    dustGo.transform().SetLocalEulerAngles({-90, 0, 0});  // the cone opens upwards, into the wood
    auto& dust = dustGo.AddComponent<ParticleSystem>();
    // The sanding passes start and stop the dust, so it must not run on its own when the step
    // appears.
    dust.main.playOnAwake = false;
    dust.main.looping = true;
    dust.main.startLifetime = {0.3f, 0.7f};
    // Speeds and sizes grow with kSpongeScale like the block, so the dust keeps its proportion to
    // it.
    dust.main.startSpeed = {0.6f * kSpongeScale, 2.2f * kSpongeScale};
    dust.main.startSize = {0.04f * kSpongeScale, 0.11f * kSpongeScale};
    dust.main.gravityModifier = 0.4f;
    // Grains already in the air stay behind when the sponge moves on instead of being dragged
    // along.
    dust.main.simulationSpace = SimulationSpace::World;
    dust.main.startColor = kDustColor;
    // At 80 a second and lifetimes of 0.3 to 0.7 seconds, about 40 grains are alive at a time.
    dust.emission.rateOverTime = 80;
    dust.shape.type = ParticleShapeType::Cone;
    dust.shape.angle = 60;
    dust.shape.radius = 0.15f;
    dustGo.AddComponent<ParticleRenderer>();

    // Looped and silent at first: the sponge's first contact starts it and losing the last one
    // pauses it.
    auto& sound = go.AddComponent<AudioSource>();
    sound.clip = Sounds::SpongeScrubLoop();
    sound.loop = true;
    sound.playOnAwake = false;
    sound.volume = kScrubVolume;

    sponge.woodShapeController = set.wood;
    // The defaults of 0.25 and 1 become 0.75 and 3, the same enlargement the block has.
    sponge.minWidth *= kSpongeScale;
    sponge.maxWidth *= kSpongeScale;
    // Has to equal the mesh's width at scale 1, because SetSize divides by it: a width of 3 then
    // gives a scale of 1.25.
    sponge.stdWidth = kBlockSize.x;
    sponge.meshRenderer = &block;
    sponge.particleSystem = &dust;
    sponge.rigidbody2D = &body;
    sponge.boxCollider2D = &box;
    sponge.audioSource = &sound;
    return sponge;
}

// The slider, its track image and the view share one object. A drag goes from the slider to the
// view, which passes the value to the sponge and to the fill.
SpongeSizeView& BuildSizeSlider(World& world, Transform* row, Sponge& sponge) {
    auto& sprites = world.Get<UIKitSprites>();
    const Vector4 border(UIKitSprites::kCorner / 2);
    RectTransform& trackRect = UIKit::MakeRect(world, row, kSlider, kSliderCenter, kSliderSize);
    auto& track = trackRect.gameObject().AddComponent<UIImage>();
    track.sprite = sprites.panel();
    track.type = ImageType::Sliced;
    track.sliceBorder = border;
    track.color = Color(Palette::woodDark.r, Palette::woodDark.g, Palette::woodDark.b, 0.55f);
    auto& slider = trackRect.gameObject().AddComponent<Slider>();

    RectTransform& fillRect = UIKit::MakeStretched(world, &trackRect.transform(), "Fill");
    auto& fill = fillRect.gameObject().AddComponent<UIImage>();
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = FillOrigin::Left;
    fill.color = Palette::gold;
    // Lets touches through to the track, so that the whole bar can be dragged.
    fill.raycastTarget = false;

    RectTransform& handleArea = UIKit::MakeStretched(world, &trackRect.transform(), "Handle Slide Area");
    RectTransform& handleRect =
        UIKit::MakeRect(world, &handleArea.transform(), "Handle", Vector2(0), Vector2(kSliderSize.y * 2.2f));
    auto& handle = handleRect.gameObject().AddComponent<UIImage>();
    handle.sprite = sprites.circle();
    handle.color = Palette::paper;
    slider.handleRect = &handleRect;
    slider.targetGraphic = &handle;
    // With a range of 0 to 1 the value can serve unchanged as the sponge's size fraction and as
    // the fill amount.
    slider.minValue = 0;
    slider.maxValue = 1;

    auto& view = trackRect.gameObject().AddComponent<SpongeSizeView>();
    view.slider = &slider;
    view.sponge = &sponge;
    view.progressImage = &fill;
    // The view is captured by reference, so it has to live as long as the slider; both belong to
    // the same object.
    slider.onValueChanged.Add([&view](float v) { view.OnSliderChanged(v); });
    return view;
}

// A sponge's button: its face, then the icon (the sponge's colour in a frame, greyed while locked)
// and the lock badge, in that order, as the row expects.
Button& BuildSpongeButton(World& world, Transform* row, const std::string& id, Vector2 center, Color color,
                          bool locked) {
    auto& sprites = world.Get<UIKitSprites>();
    Button& button =
        UIKit::MakeButton(world, row, id, center, Vector2(kSpongeButtonSize), Colors::White, "", 40);
    Transform* face = &button.transform();

    // An unlocked icon starts 16 units lower, since no badge has to fit above it.
    RectTransform& iconRect = UIKit::MakeRect(world, face, "Icon", Vector2(0, locked ? 0 : -16),
                                              Vector2(kSpongeButtonSize * 0.62f));
    // The row finds the icon and the badge by child position, so both are moved ahead of whatever
    // else the button holds.
    iconRect.transform().SetAsFirstSibling();
    auto& frame = iconRect.gameObject().AddComponent<UIImage>();
    frame.sprite = sprites.panel();
    frame.type = ImageType::Sliced;
    frame.sliceBorder = Vector4(UIKitSprites::kCorner / 2);
    frame.color = locked ? Palette::grey : Colors::White;
    frame.raycastTarget = false;
    // At 75 units inside a 93 unit frame, the swatch leaves a rim of 9 all round, which is what
    // turns grey while its own colour stays readable.
    RectTransform& swatchRect = UIKit::MakeRect(world, &iconRect.transform(), "Swatch", Vector2(0),
                                                Vector2(kSpongeButtonSize * 0.5f));
    auto& swatch = swatchRect.gameObject().AddComponent<UIImage>();
    swatch.sprite = sprites.panel();
    swatch.type = ImageType::Sliced;
    swatch.sliceBorder = Vector4(UIKitSprites::kCorner / 2);
    swatch.color = color;
    swatch.raycastTarget = false;

    RectTransform& badgeRect =
        UIKit::MakeRect(world, face, "Lock", Vector2(kSpongeButtonSize * 0.3f, 50), Vector2(76, 48));
    badgeRect.transform().SetSiblingIndex(1);
    auto& badge = badgeRect.gameObject().AddComponent<UIImage>();
    badge.sprite = sprites.panel();
    badge.type = ImageType::Sliced;
    badge.sliceBorder = Vector4(UIKitSprites::kCorner / 2);
    badge.color = Palette::purple;
    badge.raycastTarget = false;
    UIKit::MakeLabel(world, &badgeRect.transform(), Texts::kAd, 30, Colors::White).raycastTarget = false;
    // The badge is made for the free sponge too and merely hidden, so the second child is the
    // badge on every button.
    badgeRect.gameObject().SetActive(locked);
    return button;
}

SpongeButtonGroup& BuildSpongeButtons(World& world, Transform* row, const std::vector<SpongeMaterial>& looks,
                                      const std::vector<Color>& colors) {
    RectTransform& rowRect =
        UIKit::MakeRect(world, row, kButtons, Vector2(0, kSpongeButtonsY),
                        Vector2(kSpongeButtonSpacing * static_cast<float>(looks.size()), kSpongeButtonSize));
    auto& group = rowRect.gameObject().AddComponent<SpongeButtonGroup>();
    group.buttonDeselectedColor = Colors::White;
    group.buttonSelectedColor = Palette::green;
    // Centres the row on its parent: four looks stand at -270, -90, 90 and 270.
    const float first = -kSpongeButtonSpacing * static_cast<float>(looks.size() - 1) / 2;
    // `colors` is read by the same index, so it must be as long as `looks` and in the same order.
    // The button order also gives the indices the group selects by.
    for (size_t i = 0; i < looks.size(); ++i) {
        // Named by the look's key, which is the id the step finds the material by.
        const std::string id = WoodturningSpongeStep::SpongeKey(looks[i].name).value_or(looks[i].name);
        const Vector2 at(first + kSpongeButtonSpacing * static_cast<float>(i), 0);
        group.spongeButtons.push_back(
            &BuildSpongeButton(world, &rowRect.transform(), id, at, colors[i], i > 0));
    }
    return group;
}

}  // namespace

// Creates the step with everything it points to and returns it; the callbacks are passed on to the
// panel.
WoodturningSpongeStep& MakeSpongeStep(World& world, Transform* root, const LatheSet& set,
                                      std::function<void()> onNext, std::function<void()> onReset) {
    GameObject& go = world.CreateGameObject(kStep, root);
    auto& step = go.AddComponent<WoodturningSpongeStep>();

    std::vector<Color> colors;
    step.materials = CatalogueMaterials(world);
    // Read from the materials themselves, so that a swatch matches the pad it stands for and the
    // two lists keep one order.
    for (const SpongeMaterial& look : step.materials) colors.push_back(look.material->color());

    step.woodShapeController = set.wood;
    // The step stands where the lathe set does, so the sponge works in the log's frame: the lathe
    // axis on y = 0 and profile x on world x.
    step.sponge = &BuildSponge(world, &go.transform(), set, step.materials.front());

    StepPanel panel = MakeStepPanel(world, &go.transform(), kScreen, std::move(onNext), std::move(onReset));
    step.gameObjectUI = &panel.canvas->gameObject();
    step.spongeSizeView = &BuildSizeSlider(world, &panel.toolRow->transform(), *step.sponge);
    // The controller can be set after the row is built because the row wires its buttons in Start,
    // when the panel first shows.
    BuildSpongeButtons(world, &panel.toolRow->transform(), step.materials, colors).spongeController = &step;
    return step;
}

}  // namespace ws
