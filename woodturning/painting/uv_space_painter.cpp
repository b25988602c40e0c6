/*
 * Lays brush stamps on a paint texture by redrawing, at their texture coordinates, the mesh
 * triangles a brush can reach. A stamp sets the material's brush properties, then gathers: this
 * fills reach_ and returns a box of texels, or none, which ends the stamp undrawn. DrawStamp
 * relies on reach_ and on the marks the same gather left in keptMark_, so no other gather may run
 * between the two. It draws into the scratch texture, swaps that with the paint and remembers what
 * the next stamp must bring up to date.
 */
#include "woodturning/painting/uv_space_painter.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"

namespace ws {

namespace {

// Looked up once; every stamp sets them by id.
struct PropertyIds {
    int mainTex = PropertyToID("_MainTex");
    int brushTex = PropertyToID("_BrushTex");
    int brushColor = PropertyToID("_BrushColor");
    int pMatrix = PropertyToID("_PMatrix");
    int mvMatrix = PropertyToID("_MVMatrix");
    int brushUVRect = PropertyToID("_BrushUVRect");
    int brushUVClamp = PropertyToID("_BrushUVClamp");
    int brushCount = PropertyToID("_BrushCount");
    // The batch's further cans: _MVMatrix1 and _BrushColor1 onwards.
    int batchMVMatrix[UVSpacePainter::kMaxProjectorBatch] = {
        mvMatrix, PropertyToID("_MVMatrix1"), PropertyToID("_MVMatrix2"), PropertyToID("_MVMatrix3")};
    // Entry 0 of both batch arrays is the plain property SetBrush writes, so loops over further
    // cans start at 1. Members initialise in declaration order, so brushColor and mvMatrix must
    // stay above the arrays.
    int batchColor[UVSpacePainter::kMaxProjectorBatch] = {
        brushColor, PropertyToID("_BrushColor1"), PropertyToID("_BrushColor2"), PropertyToID("_BrushColor3")};
};

const PropertyIds& Ids() {
    static const PropertyIds ids;
    return ids;
}

}  // namespace

UVSpacePainter::UVSpacePainter(std::shared_ptr<Material> material)
    : uvSpaceMaterial(material ? std::move(material) : std::make_shared<Material>("uv_space_paint")) {}
UVSpacePainter::~UVSpacePainter() = default;
UVSpacePainter::UVSpacePainter(UVSpacePainter&&) noexcept = default;
UVSpacePainter& UVSpacePainter::operator=(UVSpacePainter&&) noexcept = default;

std::optional<ScreenBrushRect> UVSpacePainter::ScreenBrush(Vector2 pointer, float brushSize,
                                                           Vector2 screenSize) {
    // Written as negated comparisons so that a NaN size fails here too, before the divisions.
    if (!(brushSize > 0) || !(screenSize.x > 0) || !(screenSize.y > 0)) {
        Log::Warning("A brush of no size, or a screen of none, stamps nothing");
        return std::nullopt;
    }
    const float x = (pointer.x - brushSize / 2) / screenSize.x,
                y = (pointer.y - brushSize / 2) / screenSize.y;
    const float w = brushSize / screenSize.x, h = brushSize / screenSize.y;
    ScreenBrushRect brush;
    brush.rect = {x, y, w, h};
    // A 100 pixel brush at (20, 300) on a 1000 by 500 screen has rect (-0.03, 0.5, 0.1, 0.2) and
    // clamp (0, 0.5, 0.07, 0.7).
    brush.clamp = {std::max(x, 0.0f), std::max(y, 0.0f), std::min(x + w, 1.0f), std::min(y + h, 1.0f)};
    return brush;
}

Matrix4x4 UVSpacePainter::ProjectorProjection() {
    return glm::perspectiveLH_NO(kProjectorFieldOfView * kDeg2Rad, 1.0f, 0.1f, 100.0f);
}

void UVSpacePainter::SetBrush(const std::shared_ptr<Texture>& brushTexture, Color color,
                              const Matrix4x4& projection, const Matrix4x4& modelView) {
    MaterialPropertyBlock& p = uvSpaceMaterial->properties;
    const PropertyIds& id = Ids();
    p.Set(id.mainTex, std::static_pointer_cast<Texture>(textures.mainTexture));
    p.Set(id.brushTex, brushTexture);
    p.Set(id.brushColor, Vector4(color));
    p.Set(id.pMatrix, projection);
    p.Set(id.mvMatrix, modelView);
}

bool UVSpacePainter::StampScreenBrush(const Mesh& mesh, const Matrix4x4& logLocalToWorld,
                                      const Camera& camera, Vector2 pointer, float brushSize,
                                      Vector2 screenSize, const std::shared_ptr<Texture>& brushTexture,
                                      Color color) {
    const std::optional<ScreenBrushRect> brush = ScreenBrush(pointer, brushSize, screenSize);
    if (!brush) return false;
    SetBrush(brushTexture, color, camera.projectionMatrix(), camera.worldToCameraMatrix() * logLocalToWorld);
    uvSpaceMaterial->properties.Set(Ids().brushUVRect, brush->rect);
    uvSpaceMaterial->properties.Set(Ids().brushUVClamp, brush->clamp);
    const std::optional<Rect> texels =
        GatherUnderBrush(mesh, camera.worldToCameraMatrix() * logLocalToWorld, camera.projectionMatrix(),
                         brush->clamp, PaintSize(), reach_);
    if (!texels) return false;
    return DrawStamp(mesh, kScreenBrushPass, *texels);
}

bool UVSpacePainter::StampProjector(const Mesh& mesh, const Matrix4x4& logLocalToWorld,
                                    const Matrix4x4& projectorWorldToLocal,
                                    const std::shared_ptr<Texture>& brushTexture, Color color) {
    const ProjectorBrush brush{projectorWorldToLocal, color};
    return StampProjectors(mesh, logLocalToWorld, std::span(&brush, 1), brushTexture);
}

bool UVSpacePainter::StampProjectors(const Mesh& mesh, const Matrix4x4& logLocalToWorld,
                                     std::span<const ProjectorBrush> brushes,
                                     const std::shared_ptr<Texture>& brushTexture,
                                     std::optional<float> brushReach) {
    bool drew = false;
    // The lens's square is 0..1 across: half a unit is the view's half-width.
    const std::optional<float> disc = brushReach ? std::optional(*brushReach * 0.5f) : std::nullopt;
    const PropertyIds& id = Ids();
    // Ten cans make batches of 4, 4 and 2. DrawStamp swaps the textures after a draw, so a later
    // batch paints over what the earlier ones left.
    for (size_t first = 0; first < brushes.size(); first += kMaxProjectorBatch) {
        const size_t count = std::min<size_t>(kMaxProjectorBatch, brushes.size() - first);
        Matrix4x4 modelViews[kMaxProjectorBatch];
        for (size_t i = 0; i < count; ++i) modelViews[i] = brushes[first + i].worldToLocal * logLocalToWorld;
        SetBrush(brushTexture, brushes[first].color, ProjectorProjection(), modelViews[0]);
        MaterialPropertyBlock& p = uvSpaceMaterial->properties;
        for (size_t i = 1; i < count; ++i) {
            p.Set(id.batchMVMatrix[i], modelViews[i]);
            p.Set(id.batchColor[i], Vector4(brushes[first + i].color));
        }
        // Set for each batch, as entries from this count up may still hold cans of an earlier,
        // fuller batch.
        p.Set(id.brushCount, static_cast<float>(count));
        const std::optional<Rect> texels =
            GatherUnderBrushes(mesh, std::span(modelViews, count), ProjectorProjection(), Vector4(0, 0, 1, 1),
                               PaintSize(), reach_, disc);
        // DrawStamp stands first in the || so that it still runs once drew is true.
        if (texels) drew = DrawStamp(mesh, kProjectorPass, *texels) || drew;
    }
    return drew;
}

int UVSpacePainter::PaintSize() const {
    return textures.mainTexture ? textures.mainTexture->width() : 0;
}

std::optional<Rect> UVSpacePainter::GatherUnderBrush(const Mesh& mesh, const Matrix4x4& modelView,
                                                     const Matrix4x4& projection, Vector4 clamp,
                                                     int textureSize, std::vector<uint32_t>& triangles) {
    return GatherUnderBrushes(mesh, std::span(&modelView, 1), projection, clamp, textureSize, triangles);
}

std::optional<Rect> UVSpacePainter::GatherUnderBrushes(const Mesh& mesh, std::span<const Matrix4x4> modelViews,
                                                       const Matrix4x4& projection, Vector4 clamp,
                                                       int textureSize, std::vector<uint32_t>& triangles,
                                                       std::optional<float> discRadius) {
    triangles.clear();
    const Vector2 discCentre = (Vector2(clamp.x, clamp.y) + Vector2(clamp.z, clamp.w)) * 0.5f;
    const std::vector<Vector2>& uv = mesh.uv[0];
    const size_t n = mesh.positions.size();
    if (uv.size() != n || textureSize <= 0) return std::nullopt;
    const bool hasNormals = mesh.normals.size() == n;
    clusters_.Update(mesh);
    if (projected_.size() != n) {
        projected_.assign(n, {});
        projectedMark_.assign(n, 0);
    }
    const size_t triangleCount = mesh.indices.size() / 3;
    if (keptMark_.size() != triangleCount) keptMark_.assign(triangleCount, 0);
    // Marks from 1 up: one for the gather's triangles, one per brush for its projections.
    if (gatherMark_ > ~0u - 2 * (modelViews.size() + 1)) {
        // Near the top of the unsigned range the counter starts over. Both mark arrays are zeroed
        // with it, since a leftover mark equal to a new one would pass off an old result as
        // current.
        std::fill(projectedMark_.begin(), projectedMark_.end(), 0);
        std::fill(keptMark_.begin(), keptMark_.end(), 0);
        gatherMark_ = 0;
    }
    // With gatherMark_ at 10 and four brushes, the kept mark is 11 and the brush marks are 12 to
    // 15; the counter ends at 15, so the next gather begins at 16.
    const unsigned keptMark = ++gatherMark_;
    Vector2 lo(1e9f), hi(-1e9f);
    for (const TriangleClusters::Run& run : clusters_.runs()) {
        for (const Matrix4x4& modelView : modelViews) {
            if (!TriangleClusters::MayReach(run, modelView, projection, clamp)) continue;
            const unsigned brushMark = keptMark + 1 + static_cast<unsigned>(&modelView - modelViews.data());
            const glm::mat3 turn(modelView);
            // Projects a vertex at its first use by this brush and then hands back the stored
            // result. A vertex has one slot, so another brush overwrites it; when the next run
            // returns to the first brush, the mark differs and the vertex is worked out again.
            auto project = [&](uint32_t i) -> const Projected& {
                Projected& p = projected_[i];
                if (projectedMark_[i] == brushMark) return p;
                projectedMark_[i] = brushMark;
                const Vector4 view = modelView * Vector4(mesh.positions[i], 1);
                const Vector4 clip = projection * view;
                p.inFront = clip.w > 1e-6f;
                // Clip x of -1 with w of 2 gives -0.5, which lands at 0.25 across the square. The
                // w test above keeps the division away from zero.
                p.q = p.inFront ? Vector2(clip) / clip.w * 0.5f + 0.5f : Vector2(0);
                // The eye is the origin of view space, so -view points from the vertex to it.
                // Without normals, any vertex counts as facing.
                p.facing = !hasNormals || glm::dot(turn * mesh.normals[i], -Vector3(view)) > 0;
                return p;
            };
            const size_t end = run.firstIndex + run.indexCount;
            for (size_t t = run.firstIndex; t < end; t += 3) {
                // Already kept for an earlier brush. A triangle that one brush rejects gets no
                // mark, so the next brush still tests it.
                if (keptMark_[t / 3] == keptMark) continue;
                const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
                if (a >= n || b >= n || c >= n) continue;
                const Projected &pa = project(a), &pb = project(b), &pc = project(c);
                if (!pa.facing && !pb.facing && !pc.facing) continue;
                if (!pa.inFront && !pb.inFront && !pc.inFront) continue;
                if (pa.inFront && pb.inFront && pc.inFront) {
                    const Vector2 qlo = glm::min(glm::min(pa.q, pb.q), pc.q),
                                  qhi = glm::max(glm::max(pa.q, pb.q), pc.q);
                    if (qhi.x < clamp.x || qhi.y < clamp.y || qlo.x > clamp.z || qlo.y > clamp.w) continue;
                    if (discRadius) {
                        // Offset from the disc's centre to the nearest point of the triangle's
                        // box. For centre (0.5, 0.5) and a box from (0.8, 0.4) to (0.9, 0.6) it is
                        // (0.3, 0): squared 0.09, beyond a radius of 0.25 (0.0625), so the
                        // triangle is dropped.
                        const Vector2 nearest = glm::clamp(discCentre, qlo, qhi) - discCentre;
                        if (glm::dot(nearest, nearest) > *discRadius * *discRadius) continue;
                    }
                }
                keptMark_[t / 3] = keptMark;
                triangles.push_back(static_cast<uint32_t>(t / 3));
                // The box takes in whole triangles, not just the part under the brush, because
                // DrawStamp uses it as the scissor.
                for (uint32_t k : {a, b, c}) {
                    lo = glm::min(lo, uv[k]);
                    hi = glm::max(hi, uv[k]);
                }
            }
        }
    }
    gatherMark_ += static_cast<unsigned>(modelViews.size());
    if (triangles.empty()) return std::nullopt;
    // A texel of margin all round, for the rasteriser's rounding.
    const float size = static_cast<float>(textureSize);
    const Vector2 from = glm::clamp(glm::floor(lo * size) - 1.0f, Vector2(0), Vector2(size));
    const Vector2 to = glm::clamp(glm::ceil(hi * size) + 1.0f, Vector2(0), Vector2(size));
    // Coordinates well outside 0..1 clamp to an empty box. `triangles` stays filled then, so
    // callers must go by the return value.
    if (to.x <= from.x || to.y <= from.y) return std::nullopt;
    return Rect{from.x, from.y, to.x - from.x, to.y - from.y};
}

bool UVSpacePainter::TakeVertices(const Mesh& mesh) {
    // The address alone can't tell meshes apart, since a new mesh may stand where an old one was.
    if (stampSource_ == &mesh && stampSourceRevision_ == mesh.revision() &&
        stampSourceData_ == mesh.positions.data() && stampSourceVertices_ == mesh.positions.size())
        return false;
    stampSource_ = &mesh;
    stampSourceRevision_ = mesh.revision();
    stampSourceData_ = mesh.positions.data();
    stampSourceVertices_ = mesh.positions.size();
    stampMesh_.positions = mesh.positions;
    stampMesh_.normals = mesh.normals;
    stampMesh_.uv0() = mesh.uv[0];
    stampMesh_.indices.clear();
    stampMesh_.MarkDirty();
    return true;
}

// Both textures must be set, which DrawStamp checks first: once the addresses match, they are
// dereferenced. Before the first stamp the remembered addresses are null, so the answer is false
// and the paint is copied whole.
bool UVSpacePainter::ScratchInStep() const {
    const RenderTexture *main = textures.mainTexture.get(), *temp = textures.tempTexture.get();
    return main == stepMain_ && temp == stepScratch_ && main->contentRevision() == stepMainRevision_ &&
           temp->contentRevision() == stepScratchRevision_;
}

bool UVSpacePainter::DrawStamp(const Mesh& mesh, int pass, const Rect& texels) {
    const std::shared_ptr<RenderTexture>& main = textures.mainTexture;
    const std::shared_ptr<RenderTexture>& temp = textures.tempTexture;
    if (!main || !temp || reach_.empty() || main->width() != temp->width() || main->height() != temp->height())
        return false;
    const bool newVertices = TakeVertices(mesh);
    // The scratch texture must be the paint wherever this draw doesn't reach: true after a stamp but
    // for the stamp's own triangles, which this one draws again. After anything else drew into
    // either texture, it takes a whole copy first (once, not every stamp).
    if (newVertices || !ScratchInStep()) {
        Graphics::CopyTexture(main, temp);
        // After a whole copy the scratch lacks nothing, and with new vertices the old triangle
        // numbers may no longer fit the mesh.
        lastDrawn_.clear();
        ++resyncCount_;
    }
    // This gather's kept mark, read off a triangle it kept, because gatherMark_ has since moved on
    // past the brush marks.
    const unsigned kept = keptMark_.empty() ? 0 : keptMark_[reach_.front()];
    std::vector<uint32_t>& drawn = stampMesh_.indices;
    drawn.clear();
    auto draw = [&](uint32_t t) {
        for (int c = 0; c < 3; ++c) drawn.push_back(mesh.indices[3 * t + c]);
    };
    // If the last stamp reached 3, 4, 5 and this one 4, 5, 6, the draw is 4, 5, 6, then 3:
    // triangle 3 brings the scratch up to date, and shared triangles go in once.
    for (uint32_t t : reach_) draw(t);
    for (uint32_t t : lastDrawn_)
        if (keptMark_[t] != kept) draw(t);
    stampMesh_.MarkIndicesDirty();
    Rect box = texels;
    // After a whole copy lastTexels_ is out of date and must not count. Otherwise spans from 10
    // with width 20 and from 25 with width 30 join into 10 with width 45.
    if (!lastDrawn_.empty()) {
        const float x0 = std::min(box.x, lastTexels_.x), y0 = std::min(box.y, lastTexels_.y);
        const float x1 = std::max(box.x + box.width, lastTexels_.x + lastTexels_.width);
        const float y1 = std::max(box.y + box.height, lastTexels_.y + lastTexels_.height);
        box = {x0, y0, x1 - x0, y1 - y0};
    }

    const std::shared_ptr<RenderTexture> previous = Graphics::activeRenderTarget();
    const Rect previousViewport = Graphics::viewport();
    Graphics::SetRenderTarget(temp);
    Graphics::SetScissor(box);
    const Matrix4x4 identity(1);
    Graphics::DrawMesh(stampMesh_, identity, *uvSpaceMaterial, pass, identity, identity);
    Graphics::SetScissor(std::nullopt);
    main->SwapContents(*temp);
    // The redrawn leftovers are not remembered: they now match in both textures, while the old
    // paint, now the scratch, lacks this stamp's triangles.
    lastDrawn_ = reach_;
    lastTexels_ = texels;
    stepMain_ = main.get();
    stepScratch_ = temp.get();
    // Read after the swap and before the old target returns, so that a target that is one of these
    // two is noticed as drawn into.
    stepMainRevision_ = main->contentRevision();
    stepScratchRevision_ = temp->contentRevision();
    // Making either texture the target again counts as drawing into it: the next stamp copies.
    Graphics::SetRenderTarget(previous);
    Graphics::SetViewport(previousViewport);
    ++stampCount_;
    return true;
}

void UVSpacePainter::ClearColor(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    const std::shared_ptr<RenderTexture> previous = Graphics::activeRenderTarget();
    const Rect previousViewport = Graphics::viewport();
    // Clearing a painter's main or scratch texture this way counts as drawing into it, so the next
    // stamp starts with a whole copy.
    Graphics::SetRenderTarget(texture);
    Graphics::Clear(Colors::Clear, false);
    Graphics::SetRenderTarget(previous);
    Graphics::SetViewport(previousViewport);
}

}  // namespace ws
