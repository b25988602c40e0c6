#pragma once
// The ink lines round a board's areas, as in a colouring book: one flat mesh of thin quads along
// every outline, in the colouring step's plane.
#include "painting/wood_paint_level_property.h"

namespace ws {

class Mesh;

// Lines `width` wide along every outline of `level`, placed by its offset and scale, at z = 0.
void BuildAreaOutlines(const WoodPaintLevelProperty& level, float width, Mesh& mesh);

}  // namespace ws
