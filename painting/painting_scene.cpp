/*
 * Sets up the painting screen, plays its boards one at a time and saves pictures of them.
 * BuildPaintingScene creates the camera, light, wooden disc and home button, then a
 * WoodPaintBoards holding the loaded levels. PlayBoard replaces the live handler with one for the
 * chosen level and hooks up its callbacks: evaluating exports the board, and the next-level call
 * comes back to PlayBoard. ExportBoard renders through a temporary camera of its own, leaving the
 * player's view as it was.
 */
#include "painting/painting_scene.h"

#include <algorithm>
#include <string_view>

#include "core/catalogue/wood_grain.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "painting/generate_wood_board.h"
#include "painting/wood_paint_level_handler.h"
#include "painting/wood_paint_level_loader.h"
#include "screens/ui_kit.h"

namespace ws {

namespace {

constexpr int kExportSize = 1024;
constexpr float kExportMargin = 1.04f;
const Color kBackground{0.93f, 0.86f, 0.76f, 1};

std::shared_ptr<Material> BoardMaterial(const WoodGrain& grain, Color tint) {
    auto material = std::make_shared<Material>("lit");
    material->SetMainTexture(Texture2D::FromImage(MakeWoodGrainImage(grain, 512)));
    material->SetColor(tint);
    return material;
}

void BuildBoard(World& world) {
    GameObject& board = world.CreateGameObject("Wood Board");
    auto& generator = board.AddComponent<GenerateWoodBoard>();
    generator.segment = 96;
    generator.radius = kPaintBoardRadius;
    generator.height = 0.6f;
    WoodGrain grain;
    grain.light = Color(0.93f, 0.80f, 0.60f, 1);
    grain.dark = Color(0.80f, 0.62f, 0.42f, 1);
    grain.ringSpacing = 0.06f;
    grain.seed = 7;
    // A warm lamp over pale wood would burn it white.
    auto face = BoardMaterial(grain, Color(0.86f, 0.84f, 0.82f, 1));
    // Built from the same grain settings as the face; only the tint sets the back and edge apart.
    auto side = BoardMaterial(grain, Color(0.8f, 0.7f, 0.6f, 1));
    // Each tuple carries the address of one of the generator's filter fields, so the loop fills
    // them in as it creates the parts. GenerateWoodBoard reads these fields in its Awake, so they
    // have to be set before that runs.
    for (auto [name, filter, material] :
         {std::tuple{"Front", &generator.frontMeshFilter, face}, std::tuple{"Back", &generator.backMeshFilter, side},
          std::tuple{"Edge", &generator.edgeMeshFilter, side}}) {
        GameObject& part = world.CreateGameObject(name, &board.transform());
        *filter = &part.AddComponent<MeshFilter>();
        part.AddComponent<MeshRenderer>(material);
    }
}

}  // namespace

float PaintCameraFit::OrthographicSizeFor(float aspect) {
    // An orthographic size is half the visible height, and half the width is size * aspect. The
    // larger demand wins so that both fit: a half width of 5 at aspect 0.5 would ask for 10. The
    // floor of 0.01 keeps a zero aspect from dividing.
    return std::max(kHalfWidth / std::max(aspect, 0.01f), kHalfHeight);
}

void PaintCameraFit::Fit() {
    if (!camera) return;
    const float size = OrthographicSizeFor(camera->aspect());
    camera->orthographicSize = size;
    // Looking straight down with the screen's up along +z; lowering the camera raises the board.
    camera->transform().SetPosition({0, height, -kRaise * size});
}

void WoodPaintBoards::PlayBoard(int index) {
    // This can be reached from the live handler's own OnNextLevel, so that object has to outlast
    // the call. The pointer is cleared at once, because the empty-list return below would
    // otherwise leave it pointing at a destroyed board.
    if (live_) world().Destroy(*live_);
    live_ = nullptr;
    if (levels.empty()) {
        Log::Error("The painting scene has no board to paint");
        return;
    }
    const int count = static_cast<int>(levels.size());
    // Wraps in both directions. With 3 boards, 3 becomes 0, and -1 becomes (-1 + 3) % 3 = 2.
    index_ = ((index % count) + count) % count;
    WoodPaintSetup setup;
    setup.level = levels[static_cast<size_t>(index_)];
    setup.camera = camera;
    setup.onHome = onHome;
    GameObject& go = world().Instantiate(MakeWoodPaintLevelHandlerTemplate(setup));
    auto* handler = go.GetComponent<WoodPaintLevelHandler>();
    const auto level = setup.level;
    // Holds its own copy of level, so the export concerns the board that was started here,
    // whatever index_ says by then.
    handler->OnEvaluate = [this, level] { ExportBoard(*level); };
    // Reads index_ when called, and PlayBoard wraps it, so the last board leads back to the first.
    handler->OnNextLevel = [this] { PlayBoard(index_ + 1); };
    live_ = &go;
    Log::Info("Painting board '" + level->name + "'");
}

// Returns false when the picture comes back empty or the write fails.
bool WoodPaintBoards::ExportBoard(const WoodPaintLevelProperty& level) {
    GameObject& eye = world().CreateGameObject("Export Camera");
    eye.transform().SetPosition({0, 30, 0});
    eye.transform().SetEulerAngles({90, 0, 0});
    auto& lens = eye.AddComponent<Camera>();
    // Disabled because it is rendered by hand below, for this one picture.
    lens.SetEnabled(false);
    lens.orthographic = true;
    // The margin leaves a thin border: the disc spans 1024 / 1.04, about 985 pixels. The clear
    // background keeps the area round it transparent.
    lens.orthographicSize = kPaintBoardRadius * kExportMargin;
    lens.backgroundColor = Colors::Clear;
    lens.targetTexture = RenderTexture::Create(kExportSize, kExportSize, 24);
    const std::shared_ptr<RenderTexture> previous = Graphics::activeRenderTarget();
    const Rect previousViewport = Graphics::viewport();
    world().Get<RenderSystem>().RenderCamera(lens, Graphics::targetSize());
    // The pixels must be read before the eye is destroyed, since lens and its hold on the texture
    // go with it.
    const Image picture = Graphics::ReadPixels(lens.targetTexture);
    Graphics::SetRenderTarget(previous);
    Graphics::SetViewport(previousViewport);
    world().DestroyImmediate(eye);
    if (picture.empty()) return false;
    const std::vector<uint8_t> png = picture.EncodePng();
    // The name depends only on the folder and the level, so exporting a board again writes to the
    // same file.
    const std::string name = exportFolder + "/painting_" + level.name + ".png";
    const bool ok = DataFolder::Shared().WriteAtomic(
        name, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (ok) Log::Info("Painted board kept as " + name);
    return ok;
}

void BuildPaintingScene(World& world, const PaintingSceneSetup& setup) {
    GameObject& cameraGo = world.CreateGameObject("Main Camera");
    cameraGo.tag = "MainCamera";
    cameraGo.transform().SetEulerAngles({90, 0, 0});
    auto& camera = cameraGo.AddComponent<Camera>();
    camera.orthographic = true;
    camera.backgroundColor = kBackground;
    camera.nearClipPlane = 1;
    camera.farClipPlane = 60;
    cameraGo.AddComponent<PaintCameraFit>().camera = &camera;

    GameObject& sun = world.CreateGameObject("Sun");
    sun.transform().SetEulerAngles({70, -20, 0});
    sun.AddComponent<Light>().intensity = 0.9f;
    BuildBoard(world);

    Canvas& hud = UIKit::MakeCanvas(world, nullptr, "Painting HUD", 20);
    Transform* top = &UIKit::MakeTopRow(world, &hud.transform(), "Top Row", 100).transform();
    Button& home = UIKit::MakeButton(world, top, "Button Home", Vector2(-440, 0), Vector2(140, 140), Palette::wood,
                                     "\u2302", 84);
    // Copies the callback, because setup is only a reference and the button can outlive it.
    home.onClick.Add([onHome = setup.onHome] {
        if (onHome) onHome();
    });

    // PlayBoard reads these fields when it is called, so they must be filled in before the first
    // board is played.
    auto& boards = world.CreateGameObject("Painting Boards").AddComponent<WoodPaintBoards>();
    boards.levels = LoadWoodPaintLevels(setup.levelsPath, kPaintBoardRadius);
    boards.camera = &camera;
    boards.onHome = setup.onHome;
}

}  // namespace ws
