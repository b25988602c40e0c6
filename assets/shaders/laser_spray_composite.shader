// The laser board's paint while a mask is sprayed: the paint that landed on the stencil paper
// (_MainTex) reaches the board only through the mask's openings (_MaskTex, coverage in alpha) and
// lies over the paint committed before this mask (_PaintTex). Both paints are premultiplied; the
// result replaces the board's paint whole, so spraying more of the same mask never stacks twice.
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
uniform sampler2D _MaskTex;
uniform sampler2D _PaintTex;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    vec4 sprayed = texture(_MainTex, v_uv) * texture(_MaskTex, v_uv).a;
    vec4 committed = texture(_PaintTex, v_uv);
    fragColor = sprayed + committed * (1.0 - sprayed.a);
}
