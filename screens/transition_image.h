#pragma once
// The white flash that covers the switch from the menu to a level: it fades in over the screen,
// the level is built behind it, and it fades away again.
#include <functional>

#include "engine/component.h"
#include "engine/tween/tween.h"

namespace ws {

class Transform;
class UIImage;
class World;

class TransitionImage : public Component {
public:
    // Full screen, white; it takes taps while it shows so nothing is pressed twice mid-fade.
    UIImage* image = nullptr;

    // Activates the image fully transparent and fades it in, then runs OnComplete.
    Tween Show(float duration, std::function<void()> OnComplete);
    // Fades it out, then deactivates it and runs OnComplete.
    Tween Hide(float duration, std::function<void()> OnComplete);
};

// A canvas over everything but the loading cover, with the image hidden.
TransitionImage& MakeTransitionImage(World& world, Transform* parent, int sortingOrder = 95);

}  // namespace ws
