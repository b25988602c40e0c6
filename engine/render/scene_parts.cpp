/*
 * Builds a visible object in one call: the colour overload makes a material and forwards to the
 * other, which creates the object, places it, then adds a MeshFilter and a MeshRenderer.
 */
#include "engine/render/scene_parts.h"

#include "engine/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/world.h"

namespace ws {

std::shared_ptr<Material> MakeColorMaterial(Color color, const char* shader) {
    auto material = std::make_shared<Material>(shader);
    material->SetColor(color);
    return material;
}

MeshRenderer& MakeMeshPart(World& world, Transform* parent, const std::string& name, Mesh mesh,
                           Vector3 localPosition, std::shared_ptr<Material> material, Vector3 localEuler) {
    GameObject& go = world.CreateGameObject(name, parent);
    go.transform().SetLocalPosition(localPosition);
    go.transform().SetLocalEulerAngles(localEuler);
    // The mesh moves into a shared_ptr of its own, so parts built by separate calls do not share a
    // Mesh.
    go.AddComponent<MeshFilter>(std::make_shared<Mesh>(std::move(mesh)));
    return go.AddComponent<MeshRenderer>(std::move(material));
}

MeshRenderer& MakeMeshPart(World& world, Transform* parent, const std::string& name, Mesh mesh,
                           Vector3 localPosition, Color color, Vector3 localEuler) {
    // Each call makes a new material, so recolouring one part leaves the others alone.
    return MakeMeshPart(world, parent, name, std::move(mesh), localPosition, MakeColorMaterial(color),
                        localEuler);
}

}  // namespace ws
