#pragma once
// A brush stamped straight under the finger, as the camera sees the piece: the spray step's finger
// tool and the decal step's stamp. It only describes the brush; the step stamps it.
#include <memory>

#include "engine/component.h"
#include "engine/render/texture.h"
#include "woodturning/painting/brush_color.h"

namespace ws {

class Painter : public Component {
public:
    float brushSize = 50;  // width and height on screen, pixels
    std::shared_ptr<Texture> brushTexture;
    BrushColor color;

    void SetColor(const Gradient& gradient) { color.SetColor(gradient); }
    void SetColor(Color c) { color.SetColor(c); }
    void SetTexture(std::shared_ptr<Texture> texture) { brushTexture = std::move(texture); }
    // The colour of the next stamp, moving a gradient on by the frame's time.
    Color GetColorGradient();
};

}  // namespace ws
