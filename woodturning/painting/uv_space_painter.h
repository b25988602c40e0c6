#pragma once
// Paint on a turned piece lives in a texture laid over the wood through the lathe mesh's texture
// coordinates. A stamp draws the triangles a brush can reach "unwrapped" (each at its texture
// coordinates) into the scratch texture with the uv_space_paint material, which works out for every
// texel where its point on the piece falls in the brush's view and lays the brush over the paint
// there. The scratch texture then trades places with the paint: nothing is copied back, and the
// frame never waits for the GPU. Two ways to aim a brush:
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
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "woodturning/painting/triangle_clusters.h"

namespace ws {

class Camera;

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
    // The stamps of a frame's can positions in one pass (one draw per kMaxProjectorBatch of them),
    // painting what stamping them one after another in order paints. False when none drew anything.
    // `brushReach`: the share of the view's half-width from its centre beyond which the brush image
    // samples clear (a round brush), so triangles seen only outside that disc are left out.
    bool StampProjectors(const Mesh& mesh, const Matrix4x4& logLocalToWorld,
                         std::span<const ProjectorBrush> brushes, const std::shared_ptr<Texture>& brushTexture,
                         std::optional<float> brushReach = std::nullopt);

    // The triangles a brush can reach, as their numbers in `mesh` (triangle t is indices 3t to
    // 3t + 2) into `triangles`, and the box of texels of a `textureSize` texture they cover; none when
    // no triangle can. A triangle can be reached when one of its corners faces the brush and, through
    // `modelView` and `projection`, the box of its corners overlaps the brush's square `clamp` (xmin,
    // ymin, xmax, ymax in 0..1); a triangle partly behind the lens is kept. A stamp draws only these,
    // where only these, which spares the GPU most of a finely turned mesh and changes no texel. The
    // mesh's runs of triangles are tested first (TriangleClusters), so only the vertices of runs the
    // brush may reach are projected.
    std::optional<Rect> GatherUnderBrush(const Mesh& mesh, const Matrix4x4& modelView,
                                         const Matrix4x4& projection, Vector4 clamp, int textureSize,
                                         std::vector<uint32_t>& triangles);
    // The same for several brushes through one lens: the triangles any of them can reach, once.
    // With `discRadius`, the brush's square reaches only the disc of that radius about its middle.
    std::optional<Rect> GatherUnderBrushes(const Mesh& mesh, std::span<const Matrix4x4> modelViews,
                                           const Matrix4x4& projection, Vector4 clamp, int textureSize,
                                           std::vector<uint32_t>& triangles,
                                           std::optional<float> discRadius = std::nullopt);

    int stampCount() const { return stampCount_; }
    // Triangles the brush of the last stamp reached, of all the mesh's.
    int reachedTriangleCount() const { return static_cast<int>(reach_.size()); }
    // The painted mesh as the stamps draw it: its vertices uploaded once a change of the mesh, its
    // indices the triangles of the last stamp (those the brush reached, then those of the stamp
    // before that the scratch texture still lacked).
    const Mesh& stampMesh() const { return stampMesh_; }
    // Whole copies of the paint into the scratch texture: one whenever something other than a stamp
    // drew into either, none from one stamp to the next.
    int resyncCount() const { return resyncCount_; }

    // Transparent black over the colour only, the active target left as it was.
    static void ClearColor(const std::shared_ptr<RenderTexture>& texture);

private:
    int PaintSize() const;
    void SetBrush(const std::shared_ptr<Texture>& brushTexture, Color color, const Matrix4x4& projection,
                  const Matrix4x4& modelView);
    // The stamp of the triangles `reach_` in `pass`, inside `texels`: drawn into the scratch texture,
    // which then trades places with the paint.
    bool DrawStamp(const Mesh& mesh, int pass, const Rect& texels);
    // Takes `mesh`'s vertices into stampMesh_ when they are not what it holds; true when it did.
    bool TakeVertices(const Mesh& mesh);
    // Whether the scratch texture is the paint but for the last stamp's triangles.
    bool ScratchInStep() const;

    int stampCount_ = 0;
    int resyncCount_ = 0;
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
    std::vector<uint32_t> reach_;  // the triangles the last gather kept

    Mesh stampMesh_;
    // What stampMesh_'s vertices were taken from.
    const Mesh* stampSource_ = nullptr;
    const void* stampSourceData_ = nullptr;
    unsigned stampSourceRevision_ = 0;
    size_t stampSourceVertices_ = 0;
    // The last stamp: its triangles and texels are the part of the paint the scratch texture lacks,
    // as long as neither texture was drawn into since (their content revisions then).
    std::vector<uint32_t> lastDrawn_;
    Rect lastTexels_{};
    const RenderTexture* stepMain_ = nullptr;
    const RenderTexture* stepScratch_ = nullptr;
    unsigned stepMainRevision_ = 0, stepScratchRevision_ = 0;
};

}  // namespace ws
