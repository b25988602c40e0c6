// A colouring area on the board: its paint (_MainTex, premultiplied, spanning the area's bounds)
// laid over the wood below. _TempTex is the settled paint of the area being painted, which the
// colouring step copies into _MainTex every frame before the growing dots. The area being painted
// glows faintly where it has no paint yet (_Highlight 1), so the player sees where to go.
@queue transparent
@blend premultiplied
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
uniform sampler2D _MainTex;
uniform sampler2D _TempTex;
uniform float _Highlight;
uniform float ws_Time;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    vec4 paint = texture(_MainTex, v_uv);
    float glow = _Highlight * (0.16 + 0.08 * sin(ws_Time * 4.0)) * (1.0 - paint.a);
    fragColor = paint + vec4(vec3(glow), glow);
}
