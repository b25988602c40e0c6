#pragma once
// One colouring area on the board: the mesh that fills its outlines and the texture its paint
// lives in. The texture spans the area's bounds (texture coordinates 0..1 over lowerPoint ..
// upperPoint), so paint drawn anywhere in the bounds shows only where the mesh covers.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math/math.h"
#include "engine/render/image.h"
#include "painting/wood_paint_level_property.h"

namespace ws {

class Mesh;
class RenderTexture;

class ColorPolygon : public Component {
public:
    static constexpr int kTextureSize = 1024;

    int sortingOrder = 0;
    Vector2 size{0};
    Vector2 lowerPoint{0};
    Vector2 upperPoint{0};
    std::shared_ptr<RenderTexture> renderTexture;

    // The outlines placed on the board (offset + point * scale), the mesh filling them and a clean
    // texture. Outlines must run clockwise, as the loader leaves them.
    void Create(const std::vector<SplinePath>& splineComputers, Vector2 offset, float scale);
    // The filled mesh of `positions` (one list per outline), with the bounds and texture
    // coordinates set from them.
    std::shared_ptr<Mesh> GetMesh(const std::vector<std::vector<Vector2>>& positions);
    static void ClearRenderTexutre(const std::shared_ptr<RenderTexture>& rt, Color color);
    // Gives the texture back to the pool.
    void Release();

    const std::vector<std::vector<Vector2>>& outlines() const { return outlines_; }
    // The share of the texels under the area's outlines whose paint is at least half opaque, in a
    // picture of the area's texture (rows bottom-up); 0 for an empty picture.
    float PaintedShare(const Image& paint) const;

protected:
    void OnDestroy() override { Release(); }

private:
    std::vector<std::vector<Vector2>> outlines_;
};

// The texels of a `width` x `height` picture over `lower` .. `lower + size` whose centres lie
// inside `outlines` (even-odd over all of them), as a mask of 0 and 1, row by row from the bottom.
std::vector<uint8_t> OutlineMask(const std::vector<std::vector<Vector2>>& outlines, Vector2 lower, Vector2 size,
                                 int width, int height);

}  // namespace ws
