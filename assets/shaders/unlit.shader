// Flat colour: _Color x _MainTex x vertex colour, no light.
// ALPHA_TEST drops fragments whose alpha is below _Cutoff (cut-out stencils, leaves).
@vertex
#version 300 es
uniform mat4 ws_ObjectToWorld;
uniform mat4 ws_MatrixVP;
uniform vec4 _MainTex_ST;
in vec3 a_position;
in vec4 a_color;
in vec2 a_uv0;
out vec4 v_color;
out vec2 v_uv;
void main() {
    v_color = a_color;
    v_uv = a_uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = ws_MatrixVP * ws_ObjectToWorld * vec4(a_position, 1.0);
}
@fragment
#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Cutoff;
in vec4 v_color;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, v_uv) * _Color * v_color;
#ifdef ALPHA_TEST
    if (c.a < _Cutoff) discard;
#endif
    fragColor = c;
}
