#pragma once
// Generated wood for the menu set and the demo: growth rings around an off-centre pith, bent by
// a slow wave, with a little grain noise.
#include <memory>

#include "engine/math/math.h"

namespace ws {

class Texture2D;

struct WoodLook {
    Color light{0.86f, 0.68f, 0.45f, 1};
    Color dark{0.62f, 0.42f, 0.24f, 1};
    float ringsPerUnit = 40;
    unsigned seed = 7;
};

std::shared_ptr<Texture2D> MakeWoodTexture(const WoodLook& look = {}, int size = 256);

}  // namespace ws
