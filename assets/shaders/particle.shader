// Camera-facing particle quads: each vertex carries its particle's centre (a_position, world) and
// its corner's offset in view space (a_uv1), so one mesh faces every camera that draws it.
@queue transparent
@blend alpha
@zwrite off
@cull off
@vertex
#version 300 es
uniform mat4 ws_MatrixV;
uniform mat4 ws_MatrixP;
in vec3 a_position;
in vec4 a_color;
in vec2 a_uv0;
in vec2 a_uv1;
out vec4 v_color;
out vec2 v_uv;
void main() {
    v_color = a_color;
    v_uv = a_uv0;
    vec4 view = ws_MatrixV * vec4(a_position, 1.0);
    view.xy += a_uv1;
    gl_Position = ws_MatrixP * view;
}
@fragment
#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec4 v_color;
in vec2 v_uv;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv) * _Color * v_color; }
