// Lays a brush over the paint of a turned piece in the piece's texture space. The mesh is drawn
// unwrapped: every vertex at its texture coordinate, so each texel is a point of the piece's
// surface. That point goes through _MVMatrix (the log's space to the brush's view) and _PMatrix
// (the brush's lens); where it lands in the brush's view, and faces the brush, the brush image
// tinted by _BrushColor is laid over _MainTex by its alpha. Every other texel keeps its paint exactly.
//   pass 0  projector: the brush image spans the whole view (the spray can); up to four cans in
//           one pass (_BrushCount), each laid over the last as if stamped one after another:
//           _MVMatrix and _BrushColor, then _MVMatrix1 and _BrushColor1, and so on
//   pass 1  screen brush: the image fills _BrushUVRect (x, y, w, h) and paints only inside
//           _BrushUVClamp (xmin, ymin, xmax, ymax), both as fractions of the screen
@ztest off
@zwrite off
@cull off
@vertex
#version 300 es
uniform mat4 _MVMatrix;
in vec3 a_position;
in vec3 a_normal;
in vec2 a_uv0;
out vec4 v_view;
out vec3 v_normal;
out vec3 v_local;
out vec3 v_localNormal;
void main() {
    v_view = _MVMatrix * vec4(a_position, 1.0);
    v_normal = mat3(_MVMatrix) * a_normal;
    v_local = a_position;
    v_localNormal = a_normal;
    gl_Position = vec4(a_uv0 * 2.0 - 1.0, 0.0, 1.0);
}
@fragment
#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform sampler2D _BrushTex;
uniform vec4 _BrushColor;
uniform vec4 _BrushColor1;
uniform vec4 _BrushColor2;
uniform vec4 _BrushColor3;
uniform mat4 _MVMatrix;
uniform mat4 _MVMatrix1;
uniform mat4 _MVMatrix2;
uniform mat4 _MVMatrix3;
uniform float _BrushCount;
uniform mat4 _PMatrix;
in vec3 v_local;
in vec3 v_localNormal;
out vec4 fragColor;
// Straight-alpha "over": the brush on top of the paint.
vec4 Over(vec4 paint, vec4 brush) {
    float a = brush.a + paint.a * (1.0 - brush.a);
    if (a <= 0.0) return vec4(0.0);
    return vec4((brush.rgb * brush.a + paint.rgb * paint.a * (1.0 - brush.a)) / a, a);
}
// How squarely the surface faces the brush: 0 edge-on or facing away, 1 straight on.
float Facing(vec4 view, vec3 normal) {
    float len = length(normal) * length(view.xyz);
    if (len <= 0.0) return 0.0;
    return smoothstep(0.0, 0.2, dot(normal, -view.xyz) / len);
}
// One can's stamp over `paint`: its image where the point falls in its view, facing it.
vec4 Stamp(vec4 paint, mat4 modelView, vec4 color) {
    vec4 view = modelView * vec4(v_local, 1.0);
    vec4 clip = _PMatrix * view;
    if (clip.w <= 0.0) return paint;
    vec2 q = clip.xy / clip.w * 0.5 + 0.5;
    if (any(lessThan(q, vec2(0.0))) || any(greaterThan(q, vec2(1.0)))) return paint;
    vec4 brush = texture(_BrushTex, q) * color;
    brush.a *= Facing(view, mat3(modelView) * v_localNormal);
    return brush.a > 0.0 ? Over(paint, brush) : paint;
}
void main() {
    vec4 paint = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    paint = Stamp(paint, _MVMatrix, _BrushColor);
    if (_BrushCount > 1.5) paint = Stamp(paint, _MVMatrix1, _BrushColor1);
    if (_BrushCount > 2.5) paint = Stamp(paint, _MVMatrix2, _BrushColor2);
    if (_BrushCount > 3.5) paint = Stamp(paint, _MVMatrix3, _BrushColor3);
    fragColor = paint;
}
@pass
@ztest off
@zwrite off
@cull off
@fragment
#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform sampler2D _BrushTex;
uniform vec4 _BrushColor;
uniform mat4 _PMatrix;
uniform vec4 _BrushUVRect;
uniform vec4 _BrushUVClamp;
in vec4 v_view;
in vec3 v_normal;
out vec4 fragColor;
vec4 Over(vec4 paint, vec4 brush) {
    float a = brush.a + paint.a * (1.0 - brush.a);
    if (a <= 0.0) return vec4(0.0);
    return vec4((brush.rgb * brush.a + paint.rgb * paint.a * (1.0 - brush.a)) / a, a);
}
float Facing() {
    float len = length(v_normal) * length(v_view.xyz);
    if (len <= 0.0) return 0.0;
    return smoothstep(0.0, 0.2, dot(v_normal, -v_view.xyz) / len);
}
void main() {
    vec4 paint = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    vec4 clip = _PMatrix * v_view;
    if (clip.w <= 0.0) { fragColor = paint; return; }
    vec2 q = clip.xy / clip.w * 0.5 + 0.5;
    if (any(lessThan(q, _BrushUVClamp.xy)) || any(greaterThan(q, _BrushUVClamp.zw))) {
        fragColor = paint;
        return;
    }
    vec4 brush = texture(_BrushTex, (q - _BrushUVRect.xy) / _BrushUVRect.zw) * _BrushColor;
    brush.a *= Facing();
    fragColor = brush.a > 0.0 ? Over(paint, brush) : paint;
}
