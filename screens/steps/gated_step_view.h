#pragma once
// A step's screen with RESET and DONE that each ask for an interstitial first and act once it is
// over; a tap while that advertisement is on its way is the same tap again, so nothing happens
// twice. DONE may wait hidden until the step allows it.
#include <functional>

#include "engine/component.h"

namespace ws {

class GameObject;

class GatedStepView : public Component {
public:
    void Show();
    void Hide();
    void SetFinishButtonEnabled(bool flag);
    bool finishButtonEnabled() const;
    bool adPending() const { return adPending_; }

protected:
    // The DONE button's object, or null before the screen is built.
    virtual GameObject* FinishButtonObject() const = 0;
    // Asks for the interstitial at `placement`, then runs `*action` (read then: it may be set late).
    void AfterInterstitial(const char* placement, std::function<void()>* action);

private:
    bool adPending_ = false;
};

}  // namespace ws
