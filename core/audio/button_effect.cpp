/*
 * Answers each click on its object with the shared button sound.
 */
#include "core/audio/button_effect.h"

#include "core/audio/audio_utils.h"

namespace ws {

void ButtonEffect::OnPointerClick(const PointerEventData&) {
    AudioUtils::PlayButtonClick();
}

}  // namespace ws
