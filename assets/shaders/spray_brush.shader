// The spray can's brush: a quad placed by _Matrix (its corners straight into the target's clip
// space) showing _MainTex tinted by _Color, laid over what is there by its alpha.
@ztest off
@zwrite off
@cull off
@blend alpha
@vertex
#version 300 es
uniform mat4 _Matrix;
in vec3 a_position;
in vec2 a_uv0;
out vec2 v_uv;
void main() {
    v_uv = a_uv0;
    gl_Position = _Matrix * vec4(a_position, 1.0);
}
@fragment
#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 v_uv;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv) * _Color; }
