// The carving board's wood: lit as "lit", with the wood laid over the board by its own x-y (board
// units, scaled by _MainTex_ST), since the board's meshes are rebuilt with every cut and carry no
// texture coordinates. Split-off pieces lie where they were cut, so their grain lines up. With
// PAINT_ON the board's paint (_PaintTex, premultiplied, laid over the board by its x-y scaled by
// _PaintTex_ST) covers the wood; where it is transparent the bare wood shows.
@vertex
#version 300 es
uniform mat4 ws_ObjectToWorld;
uniform mat4 ws_WorldToObject;
uniform mat4 ws_MatrixVP;
uniform vec4 _MainTex_ST;
uniform vec4 _PaintTex_ST;
in vec3 a_position;
in vec3 a_normal;
in vec4 a_color;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
out vec2 v_paintUV;
void main() {
    // The inverse transpose keeps normals square to surfaces under non-uniform scale.
    v_normal = mat3(transpose(ws_WorldToObject)) * a_normal;
    v_color = a_color;
    v_uv = a_position.xy * _MainTex_ST.xy + _MainTex_ST.zw;
    v_paintUV = a_position.xy * _PaintTex_ST.xy + _PaintTex_ST.zw;
    gl_Position = ws_MatrixVP * ws_ObjectToWorld * vec4(a_position, 1.0);
}
@fragment
#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform sampler2D _PaintTex;
uniform vec4 _Color;
uniform vec3 _LightDir;
uniform vec4 _LightColor;
uniform vec4 _AmbientColor;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
in vec2 v_paintUV;
out vec4 fragColor;
void main() {
    vec4 base = texture(_MainTex, v_uv) * _Color * v_color;
#ifdef PAINT_ON
    vec4 paint = texture(_PaintTex, v_paintUV);
    base.rgb = base.rgb * (1.0 - paint.a) + paint.rgb;
#endif
    float diffuse = max(dot(normalize(v_normal), -normalize(_LightDir)), 0.0);
    fragColor = vec4(base.rgb * (_AmbientColor.rgb + _LightColor.rgb * diffuse), base.a);
}
