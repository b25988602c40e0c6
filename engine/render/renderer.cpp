/*
 * Turns a mesh and its materials into the draw items that the render system sorts and issues.
 * CollectDraws pairs submeshes with materials and has MakeItem fill in each item, which points at
 * the mesh, material and property block instead of copying them.
 */
#include "engine/render/renderer.h"

#include "engine/game_object.h"

namespace ws {

RenderItem Renderer::MakeItem(const Mesh& mesh, const Material& material, int submesh) const {
    RenderItem item;
    item.mesh = &mesh;
    item.objectToWorld = transform().localToWorldMatrix();
    item.material = &material;
    item.block = propertyBlock.empty() ? nullptr : &propertyBlock;
    item.submesh = submesh;
    item.sortingLayer = sortingLayerID;
    item.sortingOrder = sortingOrder;
    item.layer = gameObject().layer;
    // The w of 1 lets the matrix's translation act on the point; with 0 the centre would ignore
    // the object's position.
    item.center = Vector3(item.objectToWorld * Vector4(mesh.bounds.center, 1));
    return item;
}

const std::shared_ptr<Material>& MeshRenderer::material() const {
    static const std::shared_ptr<Material> kNone;
    return materials.empty() ? kNone : materials[0];
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> m) {
    if (materials.empty())
        materials.push_back(std::move(m));
    else
        materials[0] = std::move(m);
}

void MeshRenderer::CollectDraws(std::vector<RenderItem>& out) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    const Mesh& mesh = *filter->mesh;
    // The shorter list decides: 3 submeshes with 2 materials give submeshes 0 and 1, and spare
    // materials draw nothing.
    int count = std::min(mesh.subMeshCount(), static_cast<int>(materials.size()));
    for (int i = 0; i < count; ++i)
        if (materials[i]) out.push_back(MakeItem(mesh, *materials[i], i));
}

}  // namespace ws
