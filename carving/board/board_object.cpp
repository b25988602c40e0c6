#include "carving/board/board_object.h"

#include "carving/board/destructible_terrain.h"
#include "carving/board/wood_board_detached_piece.h"
#include "engine/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace ws {

namespace {

// Board values both modes play with: a 30 x 30 board of 3-unit blocks, 1 thick. ε is 1 % of a
// block (0.03 units): it thins the capsules' arcs on long cuts without a visible facet.
constexpr float kBlockSize = 3;
constexpr int kResolution = 10;
constexpr float kDepth = 1;
constexpr float kSimplifyEpsilonPercent = 1;

// A face and a wall renderer under `owner`, their filters handed back.
std::pair<MeshFilter*, MeshFilter*> AddRenderers(World& world, GameObject& owner, const BoardLook& look) {
    GameObject& face = world.CreateGameObject("Face", &owner.transform());
    auto& faceFilter = face.AddComponent<MeshFilter>();
    face.AddComponent<MeshRenderer>(look.face);
    GameObject& edge = world.CreateGameObject("Edge", &owner.transform());
    auto& edgeFilter = edge.AddComponent<MeshFilter>();
    edge.AddComponent<MeshRenderer>(look.edge);
    return {&faceFilter, &edgeFilter};
}

std::shared_ptr<Material> BoardWood(Color tint) {
    auto material = std::make_shared<Material>("board_wood");
    material->SetColor(tint);
    material->SetTextureScale("_MainTex", Vector2(1.0f / (kBlockSize * kResolution)));
    return material;
}

}  // namespace

BoardLook MakeBoardWoodLook(Color faceTint, Color edgeTint) {
    return {BoardWood(faceTint), BoardWood(edgeTint)};
}

DestructibleTerrain& MakeDestructibleTerrain(World& world, Transform* parent, const BoardLook& look,
                                             int physicsLayer) {
    GameObject& board = world.CreateGameObject("WoodBoard", parent);
    auto& terrain = board.AddComponent<DestructibleTerrain>();
    auto [face, edge] = AddRenderers(world, board, look);
    terrain.faceMeshFilter = face;
    terrain.edgeMeshFilter = edge;
    terrain.blockSize = kBlockSize;
    terrain.resolutionX = terrain.resolutionY = kResolution;
    terrain.depth = kDepth;
    terrain.simplifyEpsilonPercent = kSimplifyEpsilonPercent;

    // The colliders live at the world's origin: the physics world is then board space, where the
    // tools put their triggers.
    GameObject& colliders = world.CreateGameObject("WoodBoardColliders");
    colliders.layer = physicsLayer;
    terrain.AdoptColliderObject(colliders);

    // A piece is laid where the board lies at the moment it splits off.
    Transform* boardTransform = &board.transform();
    terrain.piecePrefab = [look, boardTransform](World& w, Transform* pieceParent) -> GameObject& {
        GameObject& object = w.CreateGameObject("WoodBoardPiece", pieceParent);
        object.transform().SetLocalPosition(boardTransform->localPosition());
        object.transform().SetLocalRotation(boardTransform->localRotation());
        object.transform().SetLocalScale(boardTransform->localScale());
        auto& piece = object.AddComponent<WoodBoardDetachedPiece>();
        auto [pieceFace, pieceEdge] = AddRenderers(w, object, look);
        piece.faceMeshFilter = pieceFace;
        piece.edgeMeshFilter = pieceEdge;
        piece.blockSize = kBlockSize;
        piece.resolutionX = piece.resolutionY = kResolution;
        piece.depth = kDepth;
        piece.simplifyEpsilonPercent = kSimplifyEpsilonPercent;
        return object;
    };
    return terrain;
}

}  // namespace ws
