// The collection screen's objects: a canvas with the accuracy, the paging arrows and the actions
// along the bottom, and the turntable with its two lathe objects and a backdrop behind them.
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "screens/ui_kit.h"
#include "woodturning/collection/woodturning_collection.h"
#include "woodturning/lathe/turning_mesh_builder.h"
#include "woodturning/lathe/wood_shape_controller.h"
#include "woodturning/level/woodturning_skin_customization.h"

namespace ws {

namespace {

// A holder that moves round the turntable, with a lathe object at its origin that spins.
WoodShapeController& MakePiece(World& world, Transform* parent, const char* name, const PieceExportSize& size,
                               Transform*& holder) {
    GameObject& go = world.CreateGameObject(name, parent);
    // Handed back through the reference before the log exists, so the caller can place and move
    // the holder while the log keeps its own local transform for spinning.
    holder = &go.transform();
    GameObject& log = world.CreateGameObject("Log", holder);
    auto& shape = log.AddComponent<WoodShapeController>();
    shape.Configure(size.logWidth, size.logHeight, size.segments);
    log.AddComponent<MeshFilter>();
    // Each call makes its own material, so a colour or painting set on one piece leaves the other
    // unchanged while both are on the turntable.
    auto material = std::make_shared<Material>(WoodturningSkinCustomization::kTurnedWoodShader);
    material->SetColor(Color(0.9f, 0.75f, 0.52f, 1));
    material->SetTexture("_PaintTex", Graphics::clearTexture());
    log.AddComponent<MeshRenderer>(material);
    // The builder is started once the size, mesh filter and renderer are in place, and the shape's
    // state is set last, with the builder already there.
    log.AddComponent<TurningMeshBuilder>().Initiate();
    shape.InitOrResetState();
    return shape;
}

// Adds the action to the button's click event and returns the button, so a caller can keep it, as
// the paging arrows do, or drop the reference. The caption type is left open because both plain
// literals such as "<" and entries of Texts are passed through to UIKit.
Button& ActionButton(World& world, Transform* parent, const std::string& name, Vector2 center, Vector2 size,
                     Color color, const auto& caption, std::function<void()> action,
                     int fontSize = 64) {
    Button& button = UIKit::MakeButton(world, parent, name, center, size, color, caption, fontSize);
    button.onClick.Add(std::move(action));
    return button;
}

}  // namespace

// The component is created first because the pieces, labels and button actions built afterwards
// are stored in it or point to it.
WoodturningCollection& MakeWoodturningCollection(World& world, Transform* parent,
                                                 const WoodturningCollectionSetup& setup) {
    GameObject& root = world.CreateGameObject("Woodturning Collection", parent);
    auto& collection = root.AddComponent<WoodturningCollection>();
    collection.patternCollectionCommon = setup.patternCollectionCommon;
    collection.patternCollectionSpecial = setup.patternCollectionSpecial;
    // The same size configures both lathe objects below, so an export is measured against the
    // blank the shown pieces use.
    collection.exportSize = setup.logSize;
    // An empty folder in the set-up means the default: a data path of "/data" gives
    // "/data/exports".
    collection.exportFolder = !setup.exportFolder.empty()
                                  ? setup.exportFolder
                                  : DataFolder::Shared().path() + "/" + PieceExport::kExportsFolder;
    collection.centerPosition = setup.centerPosition;

    // The turntable.
    GameObject& turntable = world.CreateGameObject(
        "Collection Turntable", setup.turntableParent ? setup.turntableParent : &root.transform());
    // MakePiece also fills woodTransform through its last argument, so the next line can use it
    // only after this call.
    collection.woodShapeController = &MakePiece(world, &turntable.transform(), "Collection Piece",
                                                setup.logSize, collection.woodTransform);
    collection.woodTransform->SetLocalPosition(setup.centerPosition);
    collection.woodShapeControllerSecond =
        &MakePiece(world, &turntable.transform(), "Collection Piece Second", setup.logSize,
                   collection.woodTransformSecond);
    // The second piece's start is derived from the same centre as the first, so moving the centre
    // in the set-up moves both.
    collection.woodTransformSecond->SetLocalPosition(
        WoodturningCollection::CalculateRadiusPosition(setup.centerPosition, -1, 0));
    GameObject& backdrop = world.CreateGameObject("Backdrop", &turntable.transform());
    // Set 30 units deeper than the centre, and a sibling of the holders, so it stays still while
    // they move round.
    backdrop.transform().SetLocalPosition(setup.centerPosition + Vector3(0, 0, 30));
    backdrop.AddComponent<MeshFilter>(std::make_shared<Mesh>(Primitives::Quad({200, 200})));
    auto backdropMaterial = std::make_shared<Material>("unlit");
    backdropMaterial->SetColor(Color(0.36f, 0.25f, 0.17f, 1));
    backdrop.AddComponent<MeshRenderer>(backdropMaterial);

    // The canvas.
    Canvas& canvas = UIKit::MakeCanvas(world, &root.transform(), "Collection Canvas", setup.sortingOrder);
    Transform* ui = &canvas.transform();
    RectTransform& top = UIKit::MakeTopRow(world, ui, "Top", 150);
    RectTransform& title = UIKit::MakeRect(world, &top.transform(), "Title", {0, 0}, {800, 140});
    UIKit::MakeLabel(world, &title.transform(), Texts::kCollectionTitle, 96, Palette::cream);
    // The actions copy this pointer instead of referring to a local, because they run long after
    // this function has returned.
    WoodturningCollection* self = &collection;
    ActionButton(world, &top.transform(), "Close", {430, 0}, {150, 150}, Palette::orange, "X",
                 [self] { self->Hide(); });

    // Holds what needs a piece to act on. Close and Play hang directly on the canvas instead, so
    // they don't depend on which of the two groups is active.
    GameObject& nonEmpty = UIKit::MakeStretched(world, ui, "Non Empty").gameObject();
    RectTransform& accuracyRow = UIKit::MakeTopRow(world, &nonEmpty.transform(), "Accuracy", 330);
    UIKit::MakePanel(world, &accuracyRow.transform(), "Accuracy Panel", {0, 0}, {420, 150}, Palette::paper);
    RectTransform& accuracyRect =
        UIKit::MakeRect(world, &accuracyRow.transform(), "Accuracy Text", {0, 0}, {400, 140});
    // Starts blank; the collection keeps the label to write the accuracy into it.
    collection.textAccuracy = &UIKit::MakeLabel(world, &accuracyRect.transform(), "", 88, Palette::ink);
    collection.buttonPrevious = &ActionButton(
        world, &nonEmpty.transform(), "Previous", {-420, 0}, {170, 170}, Palette::wood, "<",
        [self] { self->PrevProduct(); }, 96);
    collection.buttonNext = &ActionButton(
        world, &nonEmpty.transform(), "Next", {420, 0}, {170, 170}, Palette::wood, ">",
        [self] { self->NextProduct(); }, 96);
    RectTransform& bottom = UIKit::MakeBottomRow(world, &nonEmpty.transform(), "Actions", 400);
    // Centres at -230 and 230 with a width of 400 span -430 to -30 and 30 to 430, leaving a gap of
    // 60 between the two buttons.
    ActionButton(world, &bottom.transform(), "Retry", {-230, 0}, {400, 170}, Palette::blue, Texts::kRetry,
                 [self] { self->Retry(); });
    ActionButton(
        world, &bottom.transform(), "Export", {230, 0}, {400, 170}, Palette::purple, Texts::kTakeHome,
        [self] { self->ExportCurrent(); }, 56);
    collection.nonEmptyUI = &nonEmpty;

    GameObject& empty = UIKit::MakeStretched(world, ui, "Empty").gameObject();
    UIKit::MakePanel(world, &empty.transform(), "Empty Panel", {0, 100}, {860, 420}, Palette::paper);
    // Shares the panel's centre and is 60 smaller each way, which leaves a margin of 30 on every
    // side.
    RectTransform& emptyText = UIKit::MakeRect(world, &empty.transform(), "Empty Text", {0, 100}, {800, 360});
    UIKit::MakeLabel(world, &emptyText.transform(), Texts::kNoPiecesYet, 64, Palette::ink);
    collection.emptyUI = &empty;

    RectTransform& playRow = UIKit::MakeBottomRow(world, ui, "Play Row", 170);
    ActionButton(
        world, &playRow.transform(), "Play", {0, 0}, {600, 180}, Palette::green, Texts::kPlay,
        [self] { self->Play(); }, 80);

    // The turntable is listed separately because the set-up may hang it outside the root, where
    // switching the canvas would not reach it. The root is left out, so the component's own object
    // stays active while the screen is hidden.
    collection.screenObjects = {&canvas.gameObject(), &turntable};
    // Hidden only once everything is built; showing the screen means activating both objects
    // again.
    for (GameObject* go : collection.screenObjects) go->SetActive(false);
    return collection;
}

}  // namespace ws
