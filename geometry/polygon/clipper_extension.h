#pragma once
// The bridge between the game's float points and the clipping library's integer polygons: one
// float unit is float2int64 integer units. Everything that reaches the library passes through
// here, so this is also where coordinates the library cannot take (not a number, out of its
// range) are stopped, and where a clip that throws becomes a refused clip.
#include <span>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "engine/math/math.h"

namespace ws::ClipperExtension {

using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

inline constexpr float float2int64 = 1000000.0f;
// Farthest coordinate (float units) handed to the library; it throws beyond its own limit, about
// 4.6e12 units, and its arithmetic slows well before that.
inline constexpr float kMaxCoordinate = 1.0e9f;

// Scaled in single precision and truncated toward zero; z is ignored. A coordinate that is not a
// number becomes 0 and one beyond ±kMaxCoordinate (infinity too) is held there.
IntPoint ToVector2i(Vector2 p);
IntPoint ToVector2i(Vector3 p);
Vector2 ToVector2(const IntPoint& p);
Vector3 ToVector3(const IntPoint& p);

// Sequence conversions. `inverse` reads the input from its end; `closed` repeats the first output
// entry at the end. ToPolygon leaves out points that are not finite numbers (logged).
Path ToPolygon(std::span<const Vector2> points, bool closed, bool inverse);
std::vector<Vector2> ToVector2List(const Path& path, bool closed, bool inverse);
// The same, into a caller's buffer that keeps its capacity between calls.
void ToVector2List(const Path& path, bool closed, bool inverse, std::vector<Vector2>& out);
std::vector<Vector3> ToVector3Array(const Path& path, bool closed, bool inverse);

// A counter-clockwise rectangle of (width + 2r) x (height + 2r) with corners rounded by r, centred
// on the origin and starting at (width / 2 + r, height / 2): four quarter arcs of `segment` + 1
// points each. A negative `segment` gives nothing; 0 (which would divide by zero) is logged and
// built as 1, chamfered corners. Sizes that are not finite numbers give nothing.
std::vector<Vector2> GenerateBoardVertices(float width, float height, float roundedSize, int segment);
Path GenerateBoardPolygons(float width, float height, float roundedSize, int segment);

// p / |p|, or (0, 0) when |p| <= 0.00001; `length` gets |p|.
Vector2 Normalize(Vector2 p, float& length);

// The line a·x + b·y + c = 0 through two points, (a, b) its unit normal. `angle` (degrees) is set
// by the float constructor only. Two equal points make no line: callers do not pass them.
struct IntLine {
    float a = 0, b = 0, c = 0, angle = 0;

    IntLine() = default;
    IntLine(const IntPoint& p1, const IntPoint& p2);
    IntLine(Vector2 p1, Vector2 p2);
    // Unsigned distance to the infinite line, in the units of p.
    float GetDistance(const IntPoint& p) const;
    float GetDistance(Vector2 p) const;
};

// One run of the clipping library. False (and logged, naming `what`) when the library refused or
// threw; `solution` is then empty.
bool Execute(ClipperLib::ClipType type, const Paths& subject, const Paths& clip, Paths& solution,
             ClipperLib::PolyFillType subjectFill, ClipperLib::PolyFillType clipFill, const char* what);
bool Execute(ClipperLib::ClipType type, const Path& subject, const Path& clip, Paths& solution,
             ClipperLib::PolyFillType subjectFill, ClipperLib::PolyFillType clipFill, const char* what);

}  // namespace ws::ClipperExtension
