// Lays a tileable pattern over the whole paint texture: the pattern's coverage (_PatternTex's
// alpha, repeated _Tiling.xy times across the texture) in _Color, over the paint of _MainTex.
// A transparent colour or an empty pattern passes the paint through exactly.
@ztest off
@zwrite off
@cull off
@vertex
#version 300 es
in vec3 a_position;
in vec2 a_uv0;
out vec2 v_uv;
void main() {
    v_uv = a_uv0;
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
@fragment
#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform sampler2D _PatternTex;
uniform vec4 _Tiling;
uniform vec4 _Color;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    vec4 paint = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    vec4 pattern = texture(_PatternTex, v_uv * _Tiling.xy) * _Color;
    if (pattern.a <= 0.0) { fragColor = paint; return; }
    float a = pattern.a + paint.a * (1.0 - pattern.a);
    fragColor = vec4((pattern.rgb * pattern.a + paint.rgb * paint.a * (1.0 - pattern.a)) / a, a);
}
