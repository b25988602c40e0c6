#include "carving/evaluate/piece_show_stage.h"

#include <memory>

#include "carving/board/destructible_terrain.h"
#include "carving/evaluate/piece_show_step.h"
#include "carving/evaluate/set_renderer_order.h"
#include "core/level/show_stage.h"
#include "engine/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"

namespace ws {

namespace {

// A soft blue-grey wall, lighter in the middle: the pale wood and the colours on it stand out.
const WallLook kWallLook{{0.66f, 0.74f, 0.82f, 1}, {0.3f, 0.35f, 0.45f, 1}, 1.3f, 1.5f};
// Sized for the board's set, which is built larger than the lathe's.
const ConfettiLook kConfettiLook{{14, 30}, {0.7f, 1.2f}, 1.2f, 240, 110, 80, 2};

void BuildBackdrop(World& world, PieceShowStep& step) {
    GameObject& go = world.CreateGameObject("Background", &step.transform());
    step.backgroundMaterial = AddShowBackdrop(go, Vector2(1), kWallLook);
    go.SetActive(false);
    step.background = &go;
}

// Thrown up and out from over the stand, fluttering down past the piece.
void BuildConfetti(World& world, PieceShowStep& step) {
    GameObject& go = world.CreateGameObject("Confetti", &step.transform());
    go.transform().SetLocalPosition(PieceShowStep::kStandPosition +
                                    Vector3(0, PieceShowStep::kLift + 14, PieceShowStep::kLiftBack - 6));
    AddShowConfetti(go, kConfettiLook);
    go.SetActive(false);
    step.confettiVfx = &go;
}

// The back of the board, one board depth behind its face, in the walls' plain wood: whatever the
// spray steps lay on the face stays on the face.
MeshFilter& BuildUnderside(World& world, DestructibleTerrain& board) {
    GameObject& go = world.CreateGameObject("Underside", &board.transform());
    go.transform().SetLocalPosition({0, 0, board.depth});
    auto& filter = go.AddComponent<MeshFilter>();
    std::shared_ptr<Material> material;
    if (board.edgeMeshFilter)
        if (auto* edge = board.edgeMeshFilter->gameObject().GetComponent<MeshRenderer>())
            material = edge->material();
    go.AddComponent<MeshRenderer>(material);
    return filter;
}

}  // namespace

void BuildPieceShowStage(World& world, PieceShowStep& step, DestructibleTerrain& board, CameraPivot* cameraPivot) {
    step.wood = &board;
    step.cameraPivot = cameraPivot;
    GameObject& stand = world.CreateGameObject("Stand", &step.transform());
    stand.transform().SetLocalPosition(PieceShowStep::kStandPosition);
    stand.SetActive(false);
    step.target = &stand.transform();
    BuildBackdrop(world, step);
    BuildConfetti(world, step);
    step.invertedFaceMeshFilter = &BuildUnderside(world, board);

    auto& order = step.gameObject().AddComponent<SetRendererOrder>();
    for (MeshFilter* filter : {board.faceMeshFilter, board.edgeMeshFilter, step.invertedFaceMeshFilter})
        if (filter)
            if (auto* renderer = filter->gameObject().GetComponent<MeshRenderer>()) order.renderers.push_back(renderer);
    step.setRendererOrder = &order;
}

}  // namespace ws
