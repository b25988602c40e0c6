// A decoration of a carved board (_MainTex, straight alpha: lines and details) laid over its
// premultiplied paint.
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
in vec2 v_uv;
out vec4 fragColor;
void main() {
    vec4 decor = texture(_MainTex, v_uv);
    fragColor = vec4(decor.rgb * decor.a, decor.a);
}
