/*
 * Converts float points to the clipping library's integer paths and back, builds the rounded board
 * outline and runs clips. Points go in through ToPolygon, which filters them and scales each with
 * ToInt; results come back through ConvertPath. Both Execute overloads differ only in how they add
 * paths: ExecuteGuarded adds them, then Run executes, and a failure at either stage returns false
 * with an empty solution.
 */
#include "geometry/polygon/clipper_extension.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/log.h"

namespace ws::ClipperExtension {

namespace {

// 1.5 becomes 1500000. From about 16.8 units on, the scaled value passes 2^24 and a float can no
// longer hold every integer, so neighbouring results lie more than 1 apart.
ClipperLib::cInt ToInt(float v) {
    if (std::isnan(v)) return 0;
    float scaled = v * float2int64;
    constexpr float kLimit = kMaxCoordinate * float2int64;
    // The clamp comes before the cast because converting a float outside the integer's range is
    // undefined; it also catches infinity.
    if (scaled > kLimit) scaled = kLimit;
    if (scaled < -kLimit) scaled = -kLimit;
    return static_cast<ClipperLib::cInt>(scaled);
}

bool IsFinite(Vector2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Output entry i of a sequence conversion reads input entry i, or n - 1 - i when inverse.
size_t Source(size_t i, size_t n, bool inverse) {
    return inverse ? n - 1 - i : i;
}

template <class Out, class Convert>
void ConvertPath(const Path& path, bool closed, bool inverse, std::vector<Out>& out, Convert convert) {
    size_t n = path.size();
    out.clear();
    out.reserve(n + (closed && n > 0 ? 1 : 0));
    for (size_t i = 0; i < n; ++i) out.push_back(convert(path[Source(i, n, inverse)]));
    // The repeated entry is the first of the output, so with inverse it is the last input point.
    // The n > 0 test keeps front() off an empty list.
    if (closed && n > 0) out.push_back(out.front());
}

bool Run(ClipperLib::Clipper& clipper, ClipperLib::ClipType type, Paths& solution,
         ClipperLib::PolyFillType subjectFill, ClipperLib::PolyFillType clipFill, const char* what) {
    try {
        if (clipper.Execute(type, solution, subjectFill, clipFill)) return true;
        Log::Warning(std::string(what) + ": the clipping library refused the polygons; nothing was cut");
    } catch (const std::exception& e) {
        Log::Warning(std::string(what) + ": the clipping library failed (" + e.what() + "); nothing was cut");
    }
    // Drops whatever the caller or a broken-off run left here, so false comes with no paths.
    solution.clear();
    return false;
}

}  // namespace

IntPoint ToVector2i(Vector2 p) {
    return IntPoint(ToInt(p.x), ToInt(p.y));
}

IntPoint ToVector2i(Vector3 p) {
    return IntPoint(ToInt(p.x), ToInt(p.y));
}

Vector2 ToVector2(const IntPoint& p) {
    return {static_cast<float>(p.X) / float2int64, static_cast<float>(p.Y) / float2int64};
}

Vector3 ToVector3(const IntPoint& p) {
    return {static_cast<float>(p.X) / float2int64, static_cast<float>(p.Y) / float2int64, 0.0f};
}

Path ToPolygon(std::span<const Vector2> points, bool closed, bool inverse) {
    size_t n = points.size();
    Path out;
    out.reserve(n + (closed ? 1 : 0));
    size_t dropped = 0;
    for (size_t i = 0; i < n; ++i) {
        Vector2 p = points[Source(i, n, inverse)];
        // ToInt would turn a NaN into 0 and pull the outline onto an axis, so such points are left
        // out first; finite but huge ones pass and are clamped.
        if (IsFinite(p)) {
            out.push_back(ToVector2i(p));
        } else {
            ++dropped;
        }
    }
    if (dropped > 0)
        Log::Warning("ToPolygon: left out " + std::to_string(dropped) + " of " + std::to_string(n) +
                     " points that are not numbers");
    // Points A, B, C with closed and inverse give C, B, A, C. What is repeated is the first point
    // kept, which need not be the first one read.
    if (closed && !out.empty()) out.push_back(out.front());
    return out;
}

std::vector<Vector2> ToVector2List(const Path& path, bool closed, bool inverse) {
    std::vector<Vector2> out;
    ToVector2List(path, closed, inverse, out);
    return out;
}

void ToVector2List(const Path& path, bool closed, bool inverse, std::vector<Vector2>& out) {
    ConvertPath(path, closed, inverse, out, [](const IntPoint& p) { return ToVector2(p); });
}

std::vector<Vector3> ToVector3Array(const Path& path, bool closed, bool inverse) {
    std::vector<Vector3> out;
    ConvertPath(path, closed, inverse, out, [](const IntPoint& p) { return ToVector3(p); });
    return out;
}

std::vector<Vector2> GenerateBoardVertices(float width, float height, float roundedSize, int segment) {
    std::vector<Vector2> out;
    if (!std::isfinite(width) || !std::isfinite(height) || !std::isfinite(roundedSize)) {
        Log::Warning("GenerateBoardVertices: the board size is not a number; no outline");
        return out;
    }
    if (segment < 0) return out;
    if (segment == 0) {
        Log::Warning("GenerateBoardVertices: corners of 0 segments; building them with 1");
        segment = 1;
    }
    const float w = width / 2, h = height / 2, r = roundedSize;
    // Arc centres are the corners of the plain width x height rectangle, in the order that matches
    // start angles 0, 90, 180 and 270.
    const Vector2 centres[4] = {{w, h}, {-w, h}, {-w, -h}, {w, -h}};
    out.reserve(4 * (static_cast<size_t>(segment) + 1));
    for (int corner = 0; corner < 4; ++corner) {
        float base = 90.0f * static_cast<float>(corner);
        for (int k = 0; k <= segment; ++k) {
            float phi = (static_cast<float>(k) / static_cast<float>(segment) * 90.0f + base) * 0.017453292f;
            // Width 4, height 2, radius 0.5 and 2 segments: the first arc runs (2.5, 1), (2.354,
            // 1.354), (2, 1.5) and the next starts at (-2, 1.5), so the straight top edge is
            // simply the step between two arcs.
            out.push_back(centres[corner] + r * Vector2(std::cos(phi), std::sin(phi)));
        }
    }
    return out;
}

Path GenerateBoardPolygons(float width, float height, float roundedSize, int segment) {
    return ToPolygon(GenerateBoardVertices(width, height, roundedSize, segment), false, false);
}

Vector2 Normalize(Vector2 p, float& length) {
    length = glm::length(p);
    // length keeps the measured value even when the result is (0, 0).
    return length > 0.00001f ? p / length : Vector2(0);
}

// Integer points give c in integer units, so such a line belongs with the IntPoint overload of
// GetDistance; angle stays 0.
IntLine::IntLine(const IntPoint& p1, const IntPoint& p2) {
    ClipperLib::cInt dx = p2.X - p1.X, dy = p2.Y - p1.Y;
    float length = std::sqrt(static_cast<float>(dx * dx + dy * dy));
    a = -static_cast<float>(dy) / length;
    b = static_cast<float>(dx) / length;
    c = -(a * static_cast<float>(p1.X) + b * static_cast<float>(p1.Y));
}

IntLine::IntLine(Vector2 p1, Vector2 p2) {
    Vector2 d = p2 - p1;
    float length = glm::length(d);
    a = -d.y / length;
    b = d.x / length;
    c = -(a * p1.x + b * p1.y);
    angle = std::atan2(d.y, d.x) * 57.29578f;
}

float IntLine::GetDistance(const IntPoint& p) const {
    return std::abs(a * static_cast<float>(p.X) + b * static_cast<float>(p.Y) + c);
}

float IntLine::GetDistance(Vector2 p) const {
    return std::abs(a * p.x + b * p.y + c);
}

namespace {

// Clipper throws on coordinates outside its range: a polygon it refuses is a clip refused.
template <class Add>
bool ExecuteGuarded(ClipperLib::ClipType type, Add add, Paths& solution, ClipperLib::PolyFillType subjectFill,
                    ClipperLib::PolyFillType clipFill, const char* what) {
    // A new clipper for each call, so no paths carry over from an earlier clip.
    ClipperLib::Clipper clipper;
    try {
        add(clipper);
    } catch (const std::exception& e) {
        Log::Warning(std::string(what) + ": polygon refused by the clipping library (" + e.what() +
                     "); nothing was cut");
        solution.clear();
        return false;
    }
    return Run(clipper, type, solution, subjectFill, clipFill, what);
}

}  // namespace

bool Execute(ClipperLib::ClipType type, const Paths& subject, const Paths& clip, Paths& solution,
             ClipperLib::PolyFillType subjectFill, ClipperLib::PolyFillType clipFill, const char* what) {
    auto add = [&](ClipperLib::Clipper& clipper) {
        // The last argument marks the paths as closed polygons, so they need not repeat their
        // first point. A path too short to be a polygon is skipped by the library and does not
        // count as a refusal.
        clipper.AddPaths(subject, ClipperLib::ptSubject, true);
        clipper.AddPaths(clip, ClipperLib::ptClip, true);
    };
    return ExecuteGuarded(type, add, solution, subjectFill, clipFill, what);
}

bool Execute(ClipperLib::ClipType type, const Path& subject, const Path& clip, Paths& solution,
             ClipperLib::PolyFillType subjectFill, ClipperLib::PolyFillType clipFill, const char* what) {
    auto add = [&](ClipperLib::Clipper& clipper) {
        clipper.AddPath(subject, ClipperLib::ptSubject, true);
        clipper.AddPath(clip, ClipperLib::ptClip, true);
    };
    return ExecuteGuarded(type, add, solution, subjectFill, clipFill, what);
}

}  // namespace ws::ClipperExtension
