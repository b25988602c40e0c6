#pragma once
// The menu's backdrop changes its light with every level started: the pair of colours is picked
// from the cache by the profile's start count and handed to the backdrop's material.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class Material;

struct ColorPair {
    Color lightColor = Colors::White;
    Color darkColor = Colors::White;
};

class BackgroundColor : public Component {
public:
    std::vector<ColorPair> colorCache;
    std::shared_ptr<Material> material;  // null: the MeshRenderer's on this object

    void ChangeColor();

protected:
    // Every time the menu comes back, after a level has been started.
    void OnEnable() override { ChangeColor(); }
};

}  // namespace ws
