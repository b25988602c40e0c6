// The wood on the lathe: lit like "lit", with the player's paint (_PaintTex, straight alpha, read
// through the mesh's first texture set as laid out by the lathe mesh) over the wood. Where the
// paint is transparent the wood shows through. The turned surface's ring runs from v 0 to 0.8 of
// the paint: its lookups stay half a texel inside that, so the filter never blends in the unpainted
// texels beyond the ring's ends and the seam where the ring closes doesn't show. The wood tiles once
// a unit, so round the ring it is read from 0 to 1 instead: the grain meets itself where the ring
// closes.
@vertex
#version 300 es
uniform mat4 ws_ObjectToWorld;
uniform mat4 ws_WorldToObject;
uniform mat4 ws_MatrixVP;
uniform vec4 _MainTex_ST;
in vec3 a_position;
in vec3 a_normal;
in vec4 a_color;
in vec2 a_uv0;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
out vec2 v_paintUV;
void main() {
    v_normal = mat3(transpose(ws_WorldToObject)) * a_normal;
    v_color = a_color;
    vec2 woodUV = vec2(a_uv0.x, a_uv0.y <= 0.8 ? a_uv0.y * 1.25 : a_uv0.y);
    v_uv = woodUV * _MainTex_ST.xy + _MainTex_ST.zw;
    v_paintUV = a_uv0;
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
    vec4 wood = texture(_MainTex, v_uv) * _Color * v_color;
    vec2 paintUV = v_paintUV;
    if (paintUV.y <= 0.8) {
        float halfTexel = 0.5 / float(textureSize(_PaintTex, 0).y);
        paintUV.y = clamp(paintUV.y, halfTexel, 0.8 - halfTexel);
    }
    vec4 paint = texture(_PaintTex, paintUV);
    vec3 base = mix(wood.rgb, paint.rgb, paint.a);
    float diffuse = max(dot(normalize(v_normal), -normalize(_LightDir)), 0.0);
    fragColor = vec4(base * (_AmbientColor.rgb + _LightColor.rgb * diffuse), wood.a);
}
