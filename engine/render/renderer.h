#pragma once
// Components that put something in front of the cameras. Each gives the render system the draws
// it wants this frame; the render system culls, sorts and issues them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sorting_layers.h"

namespace ws {

// One submesh with one material, as the render system sorts and draws it.
struct RenderItem {
    const Mesh* mesh = nullptr;
    Matrix4x4 objectToWorld{1};
    const Material* material = nullptr;
    const MaterialPropertyBlock* block = nullptr;  // null or empty: the material's own values
    int submesh = 0;
    int sortingLayer = 0;  // its place in SortingLayers' order
    int sortingOrder = 0;
    int layer = 0;      // the GameObject's layer, for cameras' culling masks
    Vector3 center{0};  // world centre of the bounds, for distance sorting
};

class Renderer : public Component {
public:
    // Per-renderer values that win over the material's.
    MaterialPropertyBlock propertyBlock;
    int sortingLayerID = 0;
    int sortingOrder = 0;

    void SetSortingLayerName(std::string_view name) { sortingLayerID = SortingLayers::IdOf(name); }
    const std::string& sortingLayerName() const { return SortingLayers::NameOf(sortingLayerID); }

    // Adds this frame's draws; the pointers stay valid until the renderer changes or goes.
    virtual void CollectDraws(std::vector<RenderItem>& out) = 0;

protected:
    RenderItem MakeItem(const Mesh& mesh, const Material& material, int submesh) const;
};

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> m) : mesh(std::move(m)) {}
    std::shared_ptr<Mesh> mesh;
};

// Draws its MeshFilter's mesh: submesh i with materials[i]; submeshes without a material are skipped.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> m) { materials.push_back(std::move(m)); }

    std::vector<std::shared_ptr<Material>> materials;
    const std::shared_ptr<Material>& material() const;
    void SetMaterial(std::shared_ptr<Material> m);

    void CollectDraws(std::vector<RenderItem>& out) override;
};

}  // namespace ws
