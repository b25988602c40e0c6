// The ink lines round a colouring board's areas: flat _Color, drawn over the paint.
@queue transparent
@blend alpha
@zwrite off
@cull off
@vertex
#version 300 es
uniform mat4 ws_ObjectToWorld;
uniform mat4 ws_MatrixVP;
in vec3 a_position;
void main() {
    gl_Position = ws_MatrixVP * ws_ObjectToWorld * vec4(a_position, 1.0);
}
@fragment
#version 300 es
precision mediump float;
uniform vec4 _Color;
out vec4 fragColor;
void main() { fragColor = _Color; }
