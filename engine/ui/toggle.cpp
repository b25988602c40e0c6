#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/ui/graphic.h"

namespace ws {

void Toggle::Awake() {
    Selectable::Awake();
    ShowCheckmark();
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    ShowCheckmark();  // the checkmark is a plain field and may have been set after Awake
}

void Toggle::OnDestroy() {
    SetGroup(nullptr);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ == group) return;
    if (group_) std::erase(group_->toggles_, this);
    group_ = group;
    if (!group_) return;
    group_->toggles_.push_back(this);
    // Joining a group that already has one on: this one gives way.
    if (isOn_ && group_->ActiveToggle() != this) Set(false, false);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    ShowCheckmark();
    if (on && group_) group_->NotifyOn(*this, notify);
    if (notify) onValueChanged(isOn_);
}

void Toggle::ShowCheckmark() {
    Graphic* g = graphicRef_.Get(graphic);
    if (g && g->enabled() != isOn_) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    // In a group the one that is on stays on until another takes over.
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn_) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (Toggle* t : std::vector<Toggle*>(toggles_)) t->Set(false, notify);
}

void ToggleGroup::NotifyOn(Toggle& on, bool notify) {
    for (Toggle* t : std::vector<Toggle*>(toggles_))
        if (t != &on && t->isOn_) {
            t->isOn_ = false;
            t->ShowCheckmark();
            if (notify) t->onValueChanged(false);
        }
}

void ToggleGroup::OnDestroy() {
    for (Toggle* t : toggles_) t->group_ = nullptr;
    toggles_.clear();
}

}  // namespace ws
