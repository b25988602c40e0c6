#pragma once
// Keeps a row along the bottom of the screen above the advertising banner: while the banner shows
// at the bottom, the row stands the banner's height higher, and comes back down when it goes. The
// banner loads, shows and hides at its own pace, so the row follows it every frame.
#include "engine/component.h"

namespace ws {

class AvoidBanner : public Component {
protected:
    void LateUpdate() override;

private:
    float raised_ = 0;  // canvas units the row stands above its own place now
};

}  // namespace ws
