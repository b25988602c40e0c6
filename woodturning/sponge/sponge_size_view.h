#pragma once
// The sponge's size slider: from the narrowest sponge (0) to the widest (1), with a fill that
// shows how far along it is.
#include "engine/component.h"

namespace ws {

class Slider;
class Sponge;
class UIImage;

class SpongeSizeView : public Component {
public:
    Slider* slider = nullptr;
    Sponge* sponge = nullptr;
    UIImage* progressImage = nullptr;

    // Moves the slider there; the sponge and the fill follow as for a drag.
    void SetPercent(float percent);
    // The slider's change notification.
    void OnSliderChanged(float value);
};

}  // namespace ws
