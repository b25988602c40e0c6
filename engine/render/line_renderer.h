#pragma once
// A strip drawn along a list of points: guide lines, laser beams, outlines.
#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace ws {

enum class LineAlignment {
    View,        // the strip faces the main camera
    TransformZ,  // the strip lies flat in its transform's x-y plane
};

enum class LineTextureMode {
    Stretch,  // u runs 0..1 over the whole line
    Tile,     // u counts world units along the line
};

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    bool loop = false;          // joins the last point back to the first
    bool useWorldSpace = true;  // false: positions are in this object's local space
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Colors::White;
    Color endColor = Colors::White;
    LineAlignment alignment = LineAlignment::View;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    // Null uses the shared sprite material (alpha blended, seen from both sides).
    std::shared_ptr<Material> material;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    void SetPosition(int index, Vector3 p);

    void CollectDraws(std::vector<RenderItem>& out) override;
    // The strip in world space, `facing` the way the viewer looks (for View alignment).
    void BuildMesh(Mesh& mesh, Vector3 facing) const;

private:
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

}  // namespace ws
