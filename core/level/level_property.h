#pragma once
// The level record of the carving and laser modes: the board's picture size, its centre and the
// outline to cut, with the textures the spray steps lay over it.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace ws {

class Texture;

// Authored hints along narrow parts of an outline; kept with the level data, read by nothing.
struct NarrowPosition {
    Vector2 triggerPoint{0};
    Vector2 triggerDirection{0};
    Vector2 center{0};
    Vector2 c1{0};
    Vector2 c2{0};
    std::vector<Vector2> points;
};

// One colour of a level's picture and the polygon it covers, in outline units.
struct PaintLayer {
    std::string name;
    Color color{1};
    std::vector<Vector2> points;
};

// What the spray steps lay onto the board (see level_paint.h for what each one is).
struct LevelPictures {
    std::vector<std::shared_ptr<Texture>> maskTextures;
    std::vector<Color> maskColors;
    std::vector<std::shared_ptr<Texture>> shadowTextures;
    std::vector<std::shared_ptr<Texture>> decorTextures;
    std::shared_ptr<Texture> fullTexture;
};

// Outline units are the picture's: centred on the board's centre, the larger side of `spriteSize`
// spanning the same 27.5 board units on every level.
struct LevelProperty {
    std::string name;  // for logs and the placeholder screens
    Vector2 spriteSize{0};
    // Inside the outline: the board block under it decides which part stays when the board splits.
    Vector2 center{0};
    std::vector<Vector2> points;  // the target outline, closed implicitly
    std::vector<NarrowPosition> narrowPositions;
    // The colour layers in spraying order (the body, then details such as an eye).
    std::vector<PaintLayer> paintLayers;

    // The pictures, drawn from the outline and the layers the first time anyone asks: a start-up
    // reads every level, a run plays a few. Main thread only.
    const LevelPictures& Pictures() const;
    bool HasPictures() const { return pictures_ != nullptr; }

private:
    mutable std::shared_ptr<const LevelPictures> pictures_;
};

}  // namespace ws
