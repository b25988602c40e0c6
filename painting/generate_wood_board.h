#pragma once
// The round board the pictures are painted on: a disc of `segment` sides, its front face at y = 0
// facing up, its back `height` below and the edge between them.
#include <memory>

#include "engine/component.h"

namespace ws {

class Mesh;
class MeshFilter;

struct WoodBoardMeshes {
    std::shared_ptr<Mesh> front, back, edge;
};

// The three meshes of a board; fewer than 3 segments or a radius of no size give empty ones.
WoodBoardMeshes BuildWoodBoardMeshes(int segment, float radius, float height);

class GenerateWoodBoard : public Component {
public:
    int segment = 12;
    float radius = 5;
    float height = 2;
    MeshFilter* frontMeshFilter = nullptr;
    MeshFilter* backMeshFilter = nullptr;
    MeshFilter* edgeMeshFilter = nullptr;

protected:
    void Awake() override;
};

}  // namespace ws
