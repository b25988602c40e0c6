// The UI: canvas pixels through an orthographic projection, texture x vertex colour (a missing
// texture reads white), alpha blended over whatever is below, no depth.
@queue transparent
@blend alpha
@ztest off
@zwrite off
@cull off
@vertex
#version 300 es
uniform mat4 ws_MatrixP;
in vec3 a_position;
in vec4 a_color;
in vec2 a_uv0;
out vec4 v_color;
out vec2 v_uv;
void main() {
    v_color = a_color;
    v_uv = a_uv0;
    gl_Position = ws_MatrixP * vec4(a_position.xy, 0.0, 1.0);
}
@fragment
#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
in vec4 v_color;
in vec2 v_uv;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv) * v_color; }
