#pragma once
// Simple meshes made in code: boxes, quads, spheres and cylinders with normals and one UV set,
// wound clockwise as seen from outside.
#include "engine/render/mesh.h"

namespace ws::Primitives {

// Centred on the origin; each face maps the whole texture.
Mesh Box(Vector3 size);
// In the x-y plane facing -z (towards a camera at negative z), centred on the origin.
Mesh Quad(Vector2 size);
Mesh Sphere(float radius, int segments = 24, int rings = 16);
// Around the y axis, capped at both ends.
Mesh Cylinder(float radius, float height, int segments = 24);

}  // namespace ws::Primitives
