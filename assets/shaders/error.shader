// Solid magenta: what a shader that failed to load draws with (the engine also has this built in).
@vertex
#version 300 es
uniform mat4 ws_ObjectToWorld;
uniform mat4 ws_MatrixVP;
in vec3 a_position;
void main() { gl_Position = ws_MatrixVP * ws_ObjectToWorld * vec4(a_position, 1.0); }
@fragment
#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0, 0.0, 1.0, 1.0); }
