#pragma once
// The spreading paint of the colouring step, as plain data: a drag lays dots along the brush's
// track, each grows for a second and then settles. The step draws the growing dots every frame and
// the settled ones once; this file only keeps the dots and builds their quads, so it needs no GL.
#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace ws {

class Mesh;

struct PaintDot {
    float px = 0, py = 0;  // in the colouring step's local space
    float radius = 0;
    float time = 0;  // seconds of growth left
};

namespace PaintDots {

constexpr float kSpacing = 0.02f;     // along the track
constexpr float kStartRadius = 0.36f;
constexpr float kGrowSeconds = 1;
constexpr float kGrowSpeed = 0.18f;   // radius a second: 0.36 grows to 0.54

// Dots from `start` towards `end` (x and y), one every L / n for n = trunc(L / kSpacing) + 1; the
// end itself is left for the next segment to start on.
void Append(Vector2 start, Vector2 end, std::vector<PaintDot>& dots);
// Grows every dot with time left by speed * dt (its time going down by dt); the index of the last
// dot that had none left, or -1.
int Grow(std::vector<PaintDot>& dots, float speed, float dt);
// One quad per dot (corners at ± radius, z = 0), texture coordinates 0..1 over each, into `mesh`.
void BuildQuads(const std::vector<PaintDot>& dots, Mesh& mesh);

}  // namespace PaintDots
}  // namespace ws
