/*
 * Builds the stencil paper as a small tree of objects and returns the controller on its root, with
 * the controller's face, point and fold pointers already filled in. The faces get a material and
 * an empty mesh filter; the sheet's mesh and paint texture come later, when the spray step calls
 * `ConstructMesh` and `SetPaintTexture`. The order of the creation calls matters, because the step
 * looks up some of the children by index.
 */
#include "carving/spray/stencil_paper_template.h"

#include "carving/spray/stencil_paper_controller.h"
#include "engine/game_object.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_parts.h"
#include "engine/transform.h"

namespace ws {

namespace {

constexpr Color kPaperFront{0.97f, 0.96f, 0.92f, 1};
constexpr Color kPaperBack{0.86f, 0.84f, 0.78f, 1};
constexpr Color kStrokeColor{0.2f, 0.42f, 0.62f, 1};
// The stroke smooths the sheet from its near edge to beyond its far one.
constexpr Vector3 kStrokeStart{0, 0.35f, -17};
constexpr Vector3 kStrokeEnd{0, 0.35f, 19};
// With the default sheet of 30 units, a stroke 33 wide reaches 1.5 past either side.
constexpr Vector3 kStrokeSize{33, 0.5f, 0.9f};

MeshRenderer& MakeFace(World& world, Transform* parent, const char* name, Color color, bool back) {
    GameObject& go = world.CreateGameObject(name, parent);
    // Flat in the sheet's x-z, as the board lies: its mesh is built in x-y.
    go.transform().SetLocalEulerAngles({90, 0, 0});
    go.AddComponent<MeshFilter>();
    // Each face has a material of its own, so the colour and the back keyword set on one do not
    // show on the other.
    auto material = std::make_shared<Material>("stencil_paper");
    material->SetColor(color);
    if (back) material->EnableKeyword("PAPER_BACK");
    return go.AddComponent<MeshRenderer>(material);
}

Transform& MakeMarker(World& world, Transform* parent, const char* name, Vector3 position) {
    Transform& t = world.CreateGameObject(name, parent).transform();
    t.SetLocalPosition(position);
    return t;
}

}  // namespace

StencilPaperController& MakeStencilPaper(World& world, Transform* parent) {
    GameObject& go = world.CreateGameObject("Stencil Paper", parent);
    Transform* root = &go.transform();
    MeshRenderer& front = MakeFace(world, root, "Front Face", kPaperFront, false);
    MeshRenderer& back = MakeFace(world, root, "Back Face", kPaperBack, true);
    // The stroke and its two markers must stay children 2, 3 and 4: `ShowPaper` fetches them by
    // those numbers, so a new child belongs after them.
    MakeMeshPart(world, root, "Smoothing Stroke", Primitives::Box(kStrokeSize), kStrokeStart, kStrokeColor);
    MakeMarker(world, root, "Stroke Start", kStrokeStart);
    MakeMarker(world, root, "Stroke End", kStrokeEnd);
    // Both points begin on the same spot, so nothing lies between them until the controller moves
    // one.
    Transform& frontPoint = MakeMarker(world, root, "Front Point", StencilPaperController::kCurlStart);
    Transform& backPoint = MakeMarker(world, root, "Back Point", StencilPaperController::kCurlStart);
    Transform& mask = MakeMarker(world, root, "Fold", Vector3(0));

    auto& paper = go.AddComponent<StencilPaperController>();
    paper.frontfaceMeshRenderer = &front;
    paper.backfaceMeshRenderer = &back;
    paper.frontPoint = &frontPoint;
    paper.backPoint = &backPoint;
    paper.maskTransform = &mask;
    return paper;
}

}  // namespace ws
