#pragma once
// A backdrop that fills the game camera's view whatever the screen's shape: it stands
// `distanceToCamera` in front of the camera, facing it, scaled to the view's size there. It must
// not sit under a scaled parent, since its scale is the view's size.
#include "engine/component.h"

namespace ws {

class Camera;

class BackgroundFitCamera : public Component {
public:
    Camera* cameraGame = nullptr;
    float distanceToCamera = 20;

    // Places and scales the backdrop for the camera as it is now.
    void Fit();

protected:
    void Start() override { Fit(); }
    // The menu's camera sways and a window may be resized: the backdrop keeps filling the view.
    void LateUpdate() override { Fit(); }
};

}  // namespace ws
