// The stencil paper, lit as "lit". _Line (a, b, c) is the fold seen from above: the world points
// with a·x + b·z + c = 0. The part of the sheet where a·x + b·z + c > 0 (the pulled corner's
// starting side) has been turned over the line: the front face leaves it out, and the back face
// (PAPER_BACK) draws just that part mirrored across the line, lying a hair above the sheet. The
// mirror is one affine map, so triangles that cross the fold stay whole. Where _MaskTex (alpha)
// is above one half the sheet has its stencil openings; with PAINT_ON the front shows the paint
// that landed on it (_PaintTex, premultiplied, as the spray can lays it).
@cull off
@vertex
#version 300 es
uniform mat4 ws_ObjectToWorld;
uniform mat4 ws_WorldToObject;
uniform mat4 ws_MatrixVP;
uniform vec4 _Line;
in vec3 a_position;
in vec3 a_normal;
in vec2 a_uv0;
out vec3 v_normal;
out vec2 v_uv;
out float v_side;
void main() {
    vec4 world = ws_ObjectToWorld * vec4(a_position, 1.0);
    v_side = dot(_Line.xy, world.xz) + _Line.z;
    v_normal = mat3(transpose(ws_WorldToObject)) * a_normal;
#ifdef PAPER_BACK
    world.xz -= 2.0 * v_side * _Line.xy;
    world.y += 0.03;
#endif
    v_uv = a_uv0;
    gl_Position = ws_MatrixVP * world;
}
@fragment
#version 300 es
precision mediump float;
uniform sampler2D _MaskTex;
uniform sampler2D _PaintTex;
uniform vec4 _Color;
uniform vec3 _LightDir;
uniform vec4 _LightColor;
uniform vec4 _AmbientColor;
in vec3 v_normal;
in vec2 v_uv;
in float v_side;
out vec4 fragColor;
void main() {
#ifdef PAPER_BACK
    if (v_side <= 0.0) discard;
#else
    if (v_side > 0.0) discard;
#endif
    if (texture(_MaskTex, v_uv).a > 0.5) discard;
    vec3 base = _Color.rgb;
#if defined(PAINT_ON) && !defined(PAPER_BACK)
    vec4 paint = texture(_PaintTex, v_uv);
    base = base * (1.0 - paint.a) + paint.rgb;
#endif
    float diffuse = abs(dot(normalize(v_normal), -normalize(_LightDir)));
    fragColor = vec4(base * (_AmbientColor.rgb + _LightColor.rgb * diffuse), 1.0);
}
