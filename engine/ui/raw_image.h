#pragma once
// Any texture over its rect, such as a render texture of a 3D preview shown inside a popup.
#include <memory>

#include "engine/math/math.h"
#include "engine/ui/graphic.h"

namespace ws {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    std::shared_ptr<Texture> mainTexture() const override { return texture; }
    void PopulateMesh(UIMeshWriter& writer) override;
};

}  // namespace ws
