// One shadow layer of a carved board's paint: the paint as it was before any shadow (_MainTex),
// darkened where the shade (_ShadowTex, in alpha) lies, by _Strength. It replaces the target whole,
// so the k-th layer shades the unshadowed colours rather than the layers before it.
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
precision mediump float;
uniform sampler2D _MainTex;
uniform sampler2D _ShadowTex;
uniform float _Strength;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    vec4 paint = texture(_MainTex, v_uv);
    float shade = clamp(texture(_ShadowTex, v_uv).a * _Strength, 0.0, 1.0);
    fragColor = vec4(paint.rgb * (1.0 - shade), paint.a);
}
