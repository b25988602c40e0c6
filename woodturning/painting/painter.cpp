/*
 * Passes the frame's delta time to the brush colour, which returns the tint.
 */
#include "woodturning/painting/painter.h"

#include "engine/world.h"

namespace ws {

Color Painter::GetColorGradient() {
    return color.GetColorGradient(world().time().deltaTime);
}

}  // namespace ws
