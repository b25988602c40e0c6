#pragma once
// One day's tile of the daily bonus: the day, a coin and the day's coins. Received days wear a
// white veil with a tick, today's tile is lit, later days wait.
#include <memory>

#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class Text;
class UIImage;
struct Sprite;

class DailyBonusElement : public Component {
public:
    static constexpr int kReceived = -1;
    static constexpr int kCurrent = 0;
    static constexpr int kPending = 1;

    int state = kPending;
    UIImage* mask = nullptr;
    UIImage* background = nullptr;
    Text* text = nullptr;

    // Shows the tile in `newState` with this background and tint; a tile already in that state is
    // left as it is.
    void SetState(int newState, std::shared_ptr<Sprite> sprite, Color tint);
};

}  // namespace ws
