// One colour layer of a carved board's paint: the layer's mask (_MainTex, its coverage in alpha)
// tinted with _Color and laid over the layers before it, which show where the mask is empty. The
// board's paint is kept premultiplied, so layers stack with a plain "over".
@ztest off
@zwrite off
@cull off
@blend premultiplied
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
uniform vec4 _Color;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    float cover = texture(_MainTex, v_uv).a * _Color.a;
    fragColor = vec4(_Color.rgb * cover, cover);
}
