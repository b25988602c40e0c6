#pragma once
// The board's last step: the painting is done. It stays begun, showing a card at the foot of the
// screen that offers the next board and the way home, so a finished board is never a dead end.
#include <functional>

#include "core/level/step_base.h"

namespace ws {

class Button;
class GameObject;
class Transform;
class World;

class WoodPaintEvaluateStep : public StepBase {
public:
    // The card; hidden until the step begins.
    GameObject* finishedCard = nullptr;
    Button* nextBoardButton = nullptr;
    Button* homeButton = nullptr;

    std::function<void()> OnNextlevel;
    std::function<void()> OnHome;

    void Initialize() override;
    void Release() override {}
    void StartLevel() override;
    void ClearLevel() override {}
    void Begin() override;
    void End() override;
    void OnUpdate(float) override {}

    // The next board (the handler leaves the level through it).
    void OnNextLevel();
};

// The step on its own object "stepEvaluate" under `parent`, with its card on a canvas drawn at
// `sortingOrder`: "Button Next Board" and "Button Go Home".
WoodPaintEvaluateStep& MakeWoodPaintEvaluateStep(World& world, Transform* parent, int sortingOrder);

}  // namespace ws
