// The laser level's guide line: a glowing ribbon drawn only where its along-line coordinate u
// lies between _LowerBound and _UpperBound, so raising _UpperBound draws the line in. The core is
// bright and white-hot, fading to _Color at the ribbon's sides; a faint pulse runs along it.
@queue transparent
@blend additive
@zwrite off
@cull off
@vertex
#version 300 es
uniform mat4 ws_ObjectToWorld;
uniform mat4 ws_MatrixVP;
in vec3 a_position;
in vec2 a_uv0;
out vec2 v_uv;
void main() {
    v_uv = a_uv0;
    gl_Position = ws_MatrixVP * ws_ObjectToWorld * vec4(a_position, 1.0);
}
@fragment
#version 300 es
precision mediump float;
uniform vec4 _Color;
uniform float _LowerBound;
uniform float _UpperBound;
uniform float ws_Time;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    if (v_uv.x < _LowerBound || v_uv.x > _UpperBound) discard;
    float across = abs(v_uv.y * 2.0 - 1.0);
    float glow = 1.0 - smoothstep(0.0, 1.0, across);
    float core = 1.0 - smoothstep(0.0, 0.35, across);
    float pulse = 0.85 + 0.15 * sin(v_uv.x * 6.2831 - ws_Time * 4.0);
    vec3 c = _Color.rgb * glow * pulse + vec3(core * 0.8);
    fragColor = vec4(c * _Color.a, 1.0);
}
