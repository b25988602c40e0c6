#pragma once
// Puts a group of renderers on one sorting layer at one order: the piece on show is drawn over the
// set it left.
#include <string>
#include <vector>

#include "engine/component.h"

namespace ws {

class Renderer;

class SetRendererOrder : public Component {
public:
    std::vector<Renderer*> renderers;
    std::string layerName = "Default";
    int order = 0;
    bool applyOnStart = false;

    void SetOrder(int newOrder);

protected:
    void Start() override {
        if (applyOnStart) SetOrder(order);
    }
};

}  // namespace ws
