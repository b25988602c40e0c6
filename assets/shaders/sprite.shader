// Sprites in the world: texture x tint x vertex colour, alpha blended, seen from both sides.
@queue transparent
@blend alpha
@zwrite off
@cull off
@vertex
#version 300 es
uniform mat4 ws_ObjectToWorld;
uniform mat4 ws_MatrixVP;
in vec3 a_position;
in vec4 a_color;
in vec2 a_uv0;
out vec4 v_color;
out vec2 v_uv;
void main() {
    v_color = a_color;
    v_uv = a_uv0;
    gl_Position = ws_MatrixVP * ws_ObjectToWorld * vec4(a_position, 1.0);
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
