// A solid outline around a piece: the back faces of its smoothed copy, pushed out along the
// normal averaged over each corner (texture set 3, folded onto an octahedron into two numbers),
// so the shell stays closed at hard edges. Corners with no usable normal stay where they are.
// _OutlineWidth is in the object's own units.
@cull front
@vertex
#version 300 es
uniform mat4 ws_ObjectToWorld;
uniform mat4 ws_MatrixVP;
uniform float _OutlineWidth;
in vec3 a_position;
in vec2 a_uv3;
vec3 unfold(vec2 e) {
    if (max(abs(e.x), abs(e.y)) > 1.5) return vec3(0.0);
    vec3 n = vec3(e, 1.0 - abs(e.x) - abs(e.y));
    if (n.z < 0.0) n.xy = (1.0 - abs(n.yx)) * vec2(n.x >= 0.0 ? 1.0 : -1.0, n.y >= 0.0 ? 1.0 : -1.0);
    return normalize(n);
}
void main() {
    vec3 p = a_position + unfold(a_uv3) * _OutlineWidth;
    gl_Position = ws_MatrixVP * ws_ObjectToWorld * vec4(p, 1.0);
}
@fragment
#version 300 es
precision mediump float;
uniform vec4 _OutlineColor;
out vec4 fragColor;
void main() {
    fragColor = _OutlineColor;
}
