#pragma once
// Paint on a turned piece lives in a texture laid over the wood through the lathe mesh's texture
// coordinates. A stamp draws the whole mesh "unwrapped" (each triangle at its texture coordinates)
// into the scratch texture with the uv_space_paint material, which works out for every texel where
// its point on the piece falls in the brush's view and lays the brush over the paint there; the
// scratch texture then replaces the paint. Two ways to aim a brush:
//
//   projector (pass 0)     the spray can: the brush image fills the can's 40 degree view
//   screen brush (pass 1)  the finger and the decals: a square of the camera's screen
//
// Only texels whose surface faces the brush take paint, so a decal lands on the side the player
// sees and not on the back of the piece too.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "woodturning/painting/triangle_clusters.h"

namespace ws {

class Camera;
class Mesh;

// The three textures of a lathe level's paint: what the log shows, the target of one pass, and the
// snapshot the pattern and decal steps reset to.
struct PaintTextures {
    std::shared_ptr<RenderTexture> mainTexture, tempTexture, cachedTexture;
};

// Where a screen brush lands, as fractions of the screen: the brush square (x, y, w, h) and the
// part of it on screen (xmin, ymin, xmax, ymax). The square keeps its size at the screen's edge,
// so the image is cut there, not squeezed.
struct ScreenBrushRect {
    Vector4 rect{0};
    Vector4 clamp{0};
};

// One spray can's stamp: where the can stands (world to its own space) and its paint.
struct ProjectorBrush {
    Matrix4x4 worldToLocal{1};
    Color color;
};

class UVSpacePainter {
public:
    // Cans one projector pass lays down; more take a pass for every so many.
    static constexpr int kMaxProjectorBatch = 4;
    static constexpr int kProjectorPass = 0;
    static constexpr int kScreenBrushPass = 1;
    static constexpr float kProjectorFieldOfView = 40;

    // A fresh material of the uv_space_paint shader unless one is given.
    explicit UVSpacePainter(std::shared_ptr<Material> material = nullptr);
    ~UVSpacePainter();
    UVSpacePainter(UVSpacePainter&&) noexcept;
    UVSpacePainter& operator=(UVSpacePainter&&) noexcept;

    std::shared_ptr<Material> uvSpaceMaterial;
    PaintTextures textures;

    // A brush `brushSize` pixels wide centred on `pointer` (pixels from the lower left) of a screen
    // of `screenSize` pixels. None for a brush or screen of no size (logged).
    static std::optional<ScreenBrushRect> ScreenBrush(Vector2 pointer, float brushSize, Vector2 screenSize);
    // The spray can's lens: 40 degrees high, square, from 0.1 to 100 along the can's +z.
    static Matrix4x4 ProjectorProjection();

    // One stamp under the pointer as `camera` sees the log. False when nothing was drawn.
    bool StampScreenBrush(const Mesh& mesh, const Matrix4x4& logLocalToWorld, const Camera& camera,
                          Vector2 pointer, float brushSize, Vector2 screenSize,
                          const std::shared_ptr<Texture>& brushTexture, Color color);
    // One stamp from a projector standing at `projectorWorldToLocal`, looking along its +z.
    bool StampProjector(const Mesh& mesh, const Matrix4x4& logLocalToWorld,
                        const Matrix4x4& projectorWorldToLocal, const std::shared_ptr<Texture>& brushTexture,
                        Color color);
    // The stamps of a frame's can positions in one pass (one copy in, one draw, one copy out, per
    // kMaxProjectorBatch of them), painting what stamping them one after another in order paints.
    // False when none drew anything.
    bool StampProjectors(const Mesh& mesh, const Matrix4x4& logLocalToWorld,
                         std::span<const ProjectorBrush> brushes, const std::shared_ptr<Texture>& brushTexture);

    // The pass drawn over the paint with the properties as they are set: the paint is copied into
    // the scratch texture, the mesh drawn there unwrapped, and the result copied back; with `texels`
    // only that part of the paint is drawn and copied. The active target is left as it was.
    bool RenderUVSpace(const Mesh& mesh, int pass, std::optional<Rect> texels = std::nullopt);

    // The triangles a brush can reach, copied into `reach` (unindexed), and the box of texels of a
    // `textureSize` texture they cover; none when no triangle can. A triangle can be reached when
    // one of its corners faces the brush and, through `modelView` and `projection`, the box of its
    // corners overlaps the brush's square `clamp` (xmin, ymin, xmax, ymax in 0..1); a triangle
    // partly behind the lens is kept. A stamp draws only these, where only these, which spares the
    // GPU most of a finely turned mesh and changes no texel. The mesh's runs of triangles are
    // tested first (TriangleClusters), so only the vertices of runs the brush may reach are
    // projected.
    std::optional<Rect> GatherUnderBrush(const Mesh& mesh, const Matrix4x4& modelView,
                                         const Matrix4x4& projection, Vector4 clamp, int textureSize,
                                         Mesh& reach);
    // The same for several brushes through one lens: the triangles any of them can reach, once.
    std::optional<Rect> GatherUnderBrushes(const Mesh& mesh, std::span<const Matrix4x4> modelViews,
                                           const Matrix4x4& projection, Vector4 clamp, int textureSize,
                                           Mesh& reach);

    int stampCount() const { return stampCount_; }
    // Triangles the last stamp drew, of all the mesh's.
    int reachedTriangleCount() const;

    // Transparent black over the colour only, the active target left as it was.
    static void ClearColor(const std::shared_ptr<RenderTexture>& texture);

private:
    int PaintSize() const;
    void SetBrush(const std::shared_ptr<Texture>& brushTexture, Color color, const Matrix4x4& projection,
                  const Matrix4x4& modelView);

    int stampCount_ = 0;
    struct Projected {
        Vector2 q{0};          // where it lands on the brush's square
        bool inFront = false;  // ahead of the lens (else q means nothing)
        bool facing = false;   // its normal turned towards the brush
    };
    std::vector<Projected> projected_;
    std::vector<unsigned> projectedMark_;  // the brush of a gather that projected each vertex
    std::vector<unsigned> keptMark_;       // the gather that kept each triangle
    unsigned gatherMark_ = 0;
    TriangleClusters clusters_;
    std::unique_ptr<Mesh> reach_;  // what the last stamp drew
};

}  // namespace ws
