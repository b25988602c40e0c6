/*
 * Collects vertices, indices and draw commands into the frame's UI draw list. Begin sets the
 * matrix, texture, alpha and clip that the following Add calls use, so it comes first for each
 * graphic. Neighbouring graphics with equal texture and clip share one command.
 */
#include "engine/ui/ui_mesh_writer.h"

#include <algorithm>

namespace ws {

UIClip UIClip::Intersect(const Rect& r) const {
    if (!enabled) return {true, r};
    Vector2 lo = glm::max(rect.min(), r.min());
    // Rects that don't overlap give an empty clip, still enabled: 0..10 and 20..30 become 20..20.
    Vector2 hi = glm::max(lo, glm::min(rect.max(), r.max()));
    return {true, Rect::MinMax(lo, hi)};
}

void UIMeshWriter::Begin(const Matrix4x4& localToPixels, std::shared_ptr<Texture> texture, float alpha,
                         const UIClip& clip) {
    matrix_ = localToPixels;
    alpha_ = alpha;
    // Only ever raised here; AddTriangle lowers it, so a graphic without triangles leaves no empty
    // command.
    if (list_.commands.empty() || texture != texture_ || !(clip == clip_)) needCommand_ = true;
    texture_ = std::move(texture);
    clip_ = clip;
}

uint32_t UIMeshWriter::AddVertex(Vector2 local, Vector2 uv, Color color) {
    // Positions are transformed now, so graphics with different matrices can share a command.
    Vector4 p = matrix_ * Vector4(local, 0, 1);
    color.a *= alpha_;
    list_.vertices.push_back({Vector2(p), uv, color});
    return static_cast<uint32_t>(list_.vertices.size() - 1);
}

void UIMeshWriter::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    if (needCommand_) {
        UIDrawCommand cmd;
        cmd.texture = texture_;
        cmd.firstIndex = static_cast<uint32_t>(list_.indices.size());
        cmd.clip = clip_.enabled;
        cmd.clipRect = clip_.rect;
        list_.commands.push_back(std::move(cmd));
        needCommand_ = false;
    }
    list_.indices.insert(list_.indices.end(), {a, b, c});
    list_.commands.back().indexCount += 3;
}

void UIMeshWriter::AddQuad(const Rect& local, const Rect& uv, Color color) {
    uint32_t bl = AddVertex(local.min(), uv.min(), color);
    uint32_t tl = AddVertex({local.x, local.y + local.height}, {uv.x, uv.y + uv.height}, color);
    uint32_t tr = AddVertex(local.max(), uv.max(), color);
    uint32_t br = AddVertex({local.x + local.width, local.y}, {uv.x + uv.width, uv.y}, color);
    AddTriangle(bl, tl, tr);
    AddTriangle(tr, br, bl);
}

}  // namespace ws
