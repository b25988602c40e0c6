#pragma once
// Builds a whole board object for a level scene: the board with its face and wall renderers, a
// collider child on the given physics layer, and a template for the pieces it splits off.
#include <memory>

#include "engine/math/math.h"
#include "engine/world.h"

namespace ws {

class DestructibleTerrain;
class Material;
class Transform;

// The step's skin applier sets the textures of these.
struct BoardLook {
    std::shared_ptr<Material> face, edge;
};

// The board's wood: one texture laid across the whole board by its own x-y, since the board's
// meshes are rebuilt with every cut and carry no texture coordinates (pieces keep their grain).
// The walls take it a shade darker.
BoardLook MakeBoardWoodLook(Color faceTint = Color(0.92f, 0.9f, 0.86f, 1),
                            Color edgeTint = Color(0.78f, 0.7f, 0.6f, 1));

// Board values for both modes: blocks of 3, 10 x 10, depth 1. The caller places the object.
DestructibleTerrain& MakeDestructibleTerrain(World& world, Transform* parent, const BoardLook& look,
                                             int physicsLayer);

}  // namespace ws
