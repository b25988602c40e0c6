// Paint dots laid into a colouring area's texture. A dot's quad is turned by _R (sine, cosine),
// moved by _TS.xy and scaled by _TS.zw into the texture's clip space; it paints a round dot with a
// soft rim in _Color, premultiplied, so dots pile up into the texture's alpha as paint does.
@blend premultiplied
@ztest off
@zwrite off
@cull off
@vertex
#version 300 es
uniform vec4 _TS;
uniform vec4 _R;
in vec3 a_position;
in vec2 a_uv0;
out vec2 v_uv;
void main() {
    vec2 p = a_position.xy;
    vec2 turned = vec2(p.x * _R.y - p.y * _R.x, p.x * _R.x + p.y * _R.y);
    v_uv = a_uv0;
    gl_Position = vec4((turned + _TS.xy) * _TS.zw, 0.0, 1.0);
}
@fragment
#version 300 es
precision mediump float;
uniform vec4 _Color;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    float d = length(v_uv * 2.0 - 1.0);
    float a = (1.0 - smoothstep(0.8, 1.0, d)) * _Color.a;
    fragColor = vec4(_Color.rgb * a, a);
}
