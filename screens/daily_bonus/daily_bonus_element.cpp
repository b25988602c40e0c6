/*
 * Switches a day's tile between its states.
 */
#include "screens/daily_bonus/daily_bonus_element.h"

#include "engine/game_object.h"
#include "engine/ui/ui_image.h"

namespace ws {

void DailyBonusElement::SetState(int newState, std::shared_ptr<Sprite> sprite, Color tint) {
    // A new tile counts as pending, so its pending look must be authored beforehand.
    if (newState == state) return;
    state = newState;
    if (mask) mask->gameObject().SetActive(state == kReceived);
    if (background) {
        background->sprite = std::move(sprite);
        background->color = tint;
    }
}

}  // namespace ws
