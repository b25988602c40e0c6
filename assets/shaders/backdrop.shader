// A workshop wall behind a set: _LightColor in the middle falling to _DarkColor at the edges and
// the floor, so whatever stands in front of it keeps its edge. No light, no depth write.
@queue 1000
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
uniform vec4 _LightColor;
uniform vec4 _DarkColor;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    // Brightest a little above the middle, as under a lamp.
    vec2 d = (v_uv - vec2(0.5, 0.62)) * vec2(1.1, 1.0);
    float t = clamp(length(d) * 1.4, 0.0, 1.0);
    fragColor = vec4(mix(_LightColor.rgb, _DarkColor.rgb, t * t * (3.0 - 2.0 * t)), 1.0);
}
