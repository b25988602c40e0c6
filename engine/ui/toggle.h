#pragma once
// An on/off switch: a tap flips it and shows or hides its checkmark. Toggles in a group behave
// as radio buttons, one on at a time.
#include <vector>

#include "engine/event.h"
#include "engine/ui/live_ref.h"
#include "engine/ui/selectable.h"

namespace ws {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    // Shown while on.
    Graphic* graphic = nullptr;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Fires onValueChanged when the value changes; in a group, turning on turns the others off.
    // (Only a tap is kept from switching a group's last toggle off.)
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_; }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& e) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowCheckmark();

    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
    LiveRef<Graphic> graphicRef_;
};

class ToggleGroup : public Component {
public:
    // Whether a tap on the toggle that is on may leave none on.
    bool allowSwitchOff = false;

    const std::vector<Toggle*>& toggles() const { return toggles_; }
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);

protected:
    void OnDestroy() override;

private:
    friend class Toggle;
    void NotifyOn(Toggle& on, bool notify);
    std::vector<Toggle*> toggles_;
};

}  // namespace ws
