#pragma once
// The row of sponge looks under the sanding screen. The first sponge is free; every other one is
// worn for one rewarded advertisement, asked again each time it is chosen, so none stays unlocked
// between choices. A sponge's id is the name of its button object.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class Button;

// Whoever puts the chosen look on the sponge (in the lathe level, the sanding step).
class SpongeController {
public:
    virtual ~SpongeController() = default;
    virtual void SelectSponge(const std::string& id) = 0;
};

class SpongeButtonGroup : public Component {
public:
    SpongeController* spongeController = nullptr;
    Color buttonDeselectedColor{1, 1, 1, 1};
    Color buttonSelectedColor{0.36f, 0.74f, 0.33f, 1};
    std::vector<Button*> spongeButtons;
    Button* selectedButton = nullptr;

    std::string GetId(int idx) const;
    // No sponge stays unlocked between choices.
    bool IsUnlocked(const std::string& /*id*/) const { return false; }
    void SelectSpongeButton(int idx);
    // The icon (first child) shows in full colour, lowered a little; the lock badge (second
    // child) goes.
    static void SetButtonUnlocked(Button& button);

protected:
    // The row is wired when its panel first shows, once the step knows its looks.
    void Start() override;

private:
    void Select(int idx);
};

}  // namespace ws
