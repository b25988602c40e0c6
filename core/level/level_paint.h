#pragma once
// The pictures the spray steps lay onto a carved or lasered board, drawn on the CPU from the
// level's outlines the first time a level's pictures are asked for, so no GL context is needed
// until a step draws them.
//
// All of them are in the board paint texture's mapping: the texture covers the whole board, its
// u along board x and v along board y (row 0 at the board's lower edge), and an outline point p
// lies at board point (W/2, H/2) + s·p with s = 27.5 / max(spriteSize), as the cut steps place it.
//
//   masks   one per colour layer, in spraying order: coverage c as (c, c, c, c), so a shader may
//           read the mask from any channel;
//   shadow  a soft inner shade just inside the outline, beyond the cutter's groove: black, alpha
//           the shade;
//   decor   a thin dark line inset from the outline and around every detail, straight alpha;
//   full    the finished picture: the layers in their colours, shaded once as the first shadow
//           layer is, with the decor on top; transparent outside the shape.
#include <string>
#include <vector>

#include "core/level/level_property.h"
#include "engine/math/math.h"
#include "engine/render/image.h"

namespace ws {

struct LevelPaintFrame {
    int textureSize = 256;  // plenty for a 30-unit board seen at phone size
    float boardSize = 30;   // the square board that the paint texture covers
    float shapeSpan = 27.5f;

    // Texel coordinates (pixels, y up) of outline point `p` of a level of `spriteSize`.
    Vector2 ToTexel(Vector2 p, Vector2 spriteSize) const;
    float TexelsPerBoardUnit() const { return textureSize / boardSize; }
};

struct LevelPaint {
    std::vector<Image> masks;
    std::vector<Color> colors;
    Image shadow;
    Image decor;
    Image full;
};

// `outline` is the level's cut outline, `layers` its colour layers (the first usually the outline
// itself); both already validated.
LevelPaint PaintLevel(const std::vector<Vector2>& outline, Vector2 spriteSize,
                      const std::vector<PaintLayer>& layers, const LevelPaintFrame& frame = {});

// The pictures as textures; they upload at their first use.
LevelPictures ToTextures(LevelPaint paint);

}  // namespace ws
