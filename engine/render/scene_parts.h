#pragma once
// For the sets the game builds in code: a material of one colour, and a mesh placed under a parent.
#include <memory>
#include <string>

#include "engine/math/math.h"

namespace ws {

class Material;
class Mesh;
class MeshRenderer;
class Transform;
class World;

std::shared_ptr<Material> MakeColorMaterial(Color color, const char* shader = "lit");

// A new object `name` under `parent` at `localPosition` (turned by `localEuler`) showing `mesh`.
MeshRenderer& MakeMeshPart(World& world, Transform* parent, const std::string& name, Mesh mesh,
                           Vector3 localPosition, std::shared_ptr<Material> material,
                           Vector3 localEuler = Vector3(0));
// The same, lit in one colour.
MeshRenderer& MakeMeshPart(World& world, Transform* parent, const std::string& name, Mesh mesh,
                           Vector3 localPosition, Color color, Vector3 localEuler = Vector3(0));

}  // namespace ws
