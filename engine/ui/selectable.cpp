/*
 * Tracks whether a control is pressed and shows it by tinting a graphic and scaling the control's
 * transform. Pointer events go through SetPressed, which changes the scale once per transition and
 * then calls RefreshLook. LateUpdate ends a press that got locked and recomputes the tint, so
 * changes to the plain fields show up.
 */
#include "engine/ui/selectable.h"

#include "engine/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace ws {

bool Selectable::IsInteractable() const {
    return interactable && GroupState::At(gameObject()).interactable;
}

Graphic* Selectable::liveTarget() {
    return target_.Get(targetGraphic);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    RefreshLook();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) SetPressed(true);
}

void Selectable::OnPointerUp(const PointerEventData&) {
    SetPressed(false);
}

void Selectable::LateUpdate() {
    // A canvas group or a script may have locked it mid-press.
    if (pressed_ && !IsInteractable()) SetPressed(false);
    RefreshLook();
}

void Selectable::OnDisable() {
    SetPressed(false);
    // Must come after SetPressed, whose RefreshLook would overwrite the white.
    if (Graphic* g = liveTarget()) g->stateTint = Colors::White;
}

void Selectable::SetPressed(bool on) {
    // A repeated press must stop here: at scale 1 and pressedScale 0.9 it would store 0.9 as the
    // scale to return to.
    if (pressed_ == on) return;
    pressed_ = on;
    if (pressedScale != 1) {
        if (on) {
            scaleBeforePress_ = transform().localScale();
            transform().SetLocalScale(scaleBeforePress_ * pressedScale);
        } else {
            transform().SetLocalScale(scaleBeforePress_);
        }
    }
    RefreshLook();
}

void Selectable::RefreshLook() {
    Graphic* g = liveTarget();
    if (!g) return;
    g->stateTint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace ws
