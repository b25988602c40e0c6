/*
 * Turns each named interface or reward sound into a clip name and sends it through one private
 * Play to the current one-shot player.
 */
#include "core/audio/audio_utils.h"

#include "core/audio/sound_effect_one_shot_instance.h"

namespace ws::AudioUtils {

namespace {
void Play(const std::string& name) {
    if (SoundEffectOneShotInstance* player = SoundEffectOneShotInstance::current)
        player->PlayAudioClip(name, 1, 1);
}
}  // namespace

std::string StarClipName(int index) {
    // The index is not checked; EffectRecipes makes stars 1 to 3 only, so 4 would name a clip it
    // does not supply.
    return kStarPrefix + std::to_string(index);
}

void PlayUnlockCoin() {
    Play(kUnlockCoin);
}
void PlayAddCoin() {
    Play(kAddCoin);
}
void PlayClaimCoin() {
    Play(kClaimCoin);
}
void PlayButtonClick() {
    Play(kButtonClick);
}
void PlayUnlockAds() {
    Play(kUnlockAds);
}
void PlayStars(int index) {
    Play(StarClipName(index));
}
void PlayPopupOpen() {
    Play(kPopupOpen);
}
void PlayLevelCompleted() {
    Play(kLevelCompleted);
}

}  // namespace ws::AudioUtils
