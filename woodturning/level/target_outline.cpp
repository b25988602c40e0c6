/*
 * Draws a target profile as two mirrored lines that show through the wood, and stores the same
 * outline in a collider. MakeTargetOutline builds the object: MakeLine makes each half, then
 * SetLook gives both their material, which MakeLine leaves unset. The shader is shared by the
 * whole process, while each outline gets a material of its own.
 */
#include "woodturning/level/target_outline.h"

#include "engine/physics/path_colliders2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace ws {

namespace {

// The sprite shader without the depth test: the outline lies in the profile plane, inside the log.
constexpr const char* kOutlineShader = R"(
@queue transparent
@blend alpha
@ztest off
@zwrite off
@cull off
@vertex
#version 300 es
uniform mat4 ws_ObjectToWorld;
uniform mat4 ws_MatrixVP;
in vec3 a_position;
in vec4 a_color;
out vec4 v_color;
void main() {
    v_color = a_color;
    gl_Position = ws_MatrixVP * ws_ObjectToWorld * vec4(a_position, 1.0);
}
@fragment
#version 300 es
precision mediump float;
uniform vec4 _Color;
in vec4 v_color;
out vec4 fragColor;
void main() { fragColor = _Color * v_color; }
)";

// One shader for the process: it is compiled on first draw, and every outline shares it.
std::shared_ptr<Shader> OutlineShader() {
    // Built on the first call and kept by the static pointer, so the shader stays alive even when
    // no outline uses it.
    static std::shared_ptr<Shader> shader = Shader::FromSource("target_outline", kOutlineShader);
    return shader;
}

LineRenderer& MakeLine(World& world, Transform* parent, const char* name, const std::vector<Vector2>& points,
                       float sign, const TargetOutlineLook& look) {
    GameObject& go = world.CreateGameObject(name, parent);
    auto& line = go.AddComponent<LineRenderer>();
    // Points are local, so moving, turning or scaling the parent carries the line along; the cut
    // step's top view relies on this.
    line.useWorldSpace = false;
    line.alignment = LineAlignment::TransformZ;
    line.startWidth = line.endWidth = look.lineWidth;
    line.startColor = line.endColor = look.color;
    line.sortingOrder = look.sortingOrder;
    std::vector<Vector3> positions;
    positions.reserve(points.size());
    // The sign mirrors the profile across the axis: with -1, the point (2, 1.5) is drawn at (2,
    // -1.5).
    for (const Vector2& p : points) positions.emplace_back(p.x, sign * p.y, 0);
    line.SetPositions(std::move(positions));
    return line;
}

}  // namespace

void TargetOutline::SetLook(std::shared_ptr<Material> material, int sortingOrder) {
    for (LineRenderer* line : {rendererTop, rendererBot}) {
        if (!line) continue;
        line->material = material;
        line->sortingOrder = sortingOrder;
    }
}

// The shader multiplies this colour by the vertex colour, so white leaves each line's own colour
// and alpha as they were set.
std::shared_ptr<Material> MakeOutlineMaterial() {
    auto material = std::make_shared<Material>(OutlineShader());
    material->SetColor(Colors::White);
    return material;
}

TargetOutline& MakeTargetOutline(World& world, Transform* parent,
                                 std::shared_ptr<const PatternConstructor> pattern,
                                 const TargetOutlineLook& look) {
    GameObject& go = world.CreateGameObject(pattern ? pattern->name : "Target", parent);
    auto& outline = go.AddComponent<TargetOutline>();
    outline.pattern = pattern;
    // Stands in for the points when there is no pattern, so the reference below has something to
    // bind to and both lines are made empty.
    const std::vector<Vector2> none;
    const std::vector<Vector2>& points = pattern ? pattern->points : none;
    outline.rendererTop = &MakeLine(world, &go.transform(), "Renderer Top", points, 1, look);
    outline.rendererBot = &MakeLine(world, &go.transform(), "Renderer Bot", points, -1, look);
    // One material goes to both halves, so a later change to it shows above and below the axis
    // together.
    outline.SetLook(MakeOutlineMaterial(), look.sortingOrder);

    GameObject& colliderGo = world.CreateGameObject("Edge Collider", &go.transform());
    outline.edgeCollider2D = &colliderGo.AddComponent<EdgeCollider2D>();
    if (pattern) outline.edgeCollider2D->SetPoints(pattern->EdgeColliderPoints());
    colliderGo.SetActive(false);
    return outline;
}

}  // namespace ws
