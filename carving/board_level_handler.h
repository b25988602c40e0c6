#pragma once
// What the carving and the laser level handlers share: the level's data, handed to the mode's
// steps and to the evaluation (with its reward factor and the player's level) as a level starts,
// the evaluation's event as it begins, and the camera and completion screen given back at release.
#include <memory>

#include "core/level/level_handler.h"
#include "core/level/level_property.h"

namespace ws {

class PieceShowStep;

class BoardLevelHandler : public LevelHandler {
public:
    // Set by the game flow after Initiate and before StartLevel.
    std::shared_ptr<const LevelProperty> levelProperty;

    void StartLevel() override;
    void ClearLevel() override;
    void Release() override;

    // The level being played: its outline, size and centre.
    const LevelProperty* level() const { return levelProperty.get(); }

protected:
    // The mode's own steps take the level (the cut, the spray).
    virtual void HandLevelToSteps() = 0;
    virtual PieceShowStep* evaluation() const = 0;
    // The game camera back as the level found it.
    virtual void RestoreCamera() = 0;

    void OnStepBegin(StepBase& step) override;
};

}  // namespace ws
