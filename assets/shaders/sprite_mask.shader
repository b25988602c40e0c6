// A sprite shown only where it has been painted: texture x tint x vertex colour, its alpha times
// the painted mask's (_MaskTex, laid over the sprite's quad).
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
uniform sampler2D _MaskTex;
uniform vec4 _Color;
in vec4 v_color;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, v_uv) * _Color * v_color;
    c.a *= texture(_MaskTex, v_uv).a;
    fragColor = c;
}
