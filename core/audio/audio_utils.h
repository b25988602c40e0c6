#pragma once
// The game's named interface and reward sounds, played at full volume and normal pitch through
// the shared one-shot player. With no player in the scene they are quietly skipped.
#include <string>

namespace ws::AudioUtils {

inline constexpr const char* kUnlockCoin = "sfx_coin_unlock";
inline constexpr const char* kAddCoin = "sfx_coin";
inline constexpr const char* kClaimCoin = "sfx_claim_coin";
inline constexpr const char* kButtonClick = "button";
inline constexpr const char* kUnlockAds = "unlock_ads";
inline constexpr const char* kStarPrefix = "sfx_star_";
inline constexpr const char* kPopupOpen = "sfx_open";
inline constexpr const char* kLevelCompleted = "sfx_completed";

// "sfx_star_" and the star's number: "sfx_star_2".
std::string StarClipName(int index);

void PlayUnlockCoin();
void PlayAddCoin();
void PlayClaimCoin();
void PlayButtonClick();
void PlayUnlockAds();
// The chime of the `index`-th star earned (1 to 3).
void PlayStars(int index);
void PlayPopupOpen();
void PlayLevelCompleted();

}  // namespace ws::AudioUtils
