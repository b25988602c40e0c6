/*
 * Keeps the texts in a single macro list that is expanded once per use: here into named constants
 * and in texts.cpp into the array behind AllTexts(). An entry's three parts have different reach.
 * Changing the name breaks the build wherever it is used; changing the key cuts the text off from
 * its table row, so labels fall back to the English given here; changing the English has no effect
 * on screen while the table's English cell is filled. Equal English under different keys, such as
 * "SHOP" for kMenuShop and kShopTitle, lets a translation word the two differently.
 */
#pragma once
// Every text the game shows, by its key in the text table and the English it was written in.
// Screens name them as Texts::kPlay, so a misspelt key does not build, and AllTexts() lets a test
// check that the shipped table has a row for each. "{0}" marks where a number or name goes.
#include <span>

#include "core/locale/text_key.h"

namespace ws {

// X(name, key, English)
#define WOODSHOP_TEXTS(X)                                                                  \
    X(kLanguageName, "language_name", "English")                                           \
    X(kGameTitle, "game_title", "WOODSHOP")                                                \
    X(kLoading, "loading", "LOADING...")                                                   \
    X(kModeWoodturning, "mode_woodturning", "WOODTURNING")                                 \
    X(kModeLaser, "mode_laser", "LASER")                                                   \
    X(kModeCarving, "mode_carving", "CARVING")                                             \
    X(kModePainting, "mode_painting", "PAINTING")                                          \
    X(kPlay, "play", "PLAY")                                                               \
    X(kUnavailable, "unavailable", "UNAVAILABLE")                                          \
    X(kDayN, "day_n", "DAY {0}")                                                           \
    X(kLevelN, "level_n", "LEVEL {0}")                                                     \
    X(kDay, "day", "DAY")                                                                  \
    X(kLevel, "level", "LEVEL")                                                            \
    X(kTryIt, "try_it", "TRY IT")                                                          \
    X(kValue, "value", "{0}")                                                              \
    X(kMenuDaily, "menu_daily", "DAILY")                                                   \
    X(kMenuChest, "menu_chest", "CHEST")                                                   \
    X(kMenuShop, "menu_shop", "SHOP")                                                      \
    X(kAd, "ad", "AD")                                                                     \
    X(kWatchAd, "watch_ad", "\u25B6AD")                                                    \
    X(kSettingsTitle, "settings_title", "SETTINGS")                                        \
    X(kSound, "settings_sound", "SOUND")                                                   \
    X(kMusic, "settings_music", "MUSIC")                                                   \
    X(kVibrate, "settings_vibrate", "VIBRATE")                                             \
    X(kLanguage, "settings_language", "LANGUAGE")                                          \
    X(kOn, "switch_on", "ON")                                                              \
    X(kOff, "switch_off", "OFF")                                                           \
    X(kRateUs, "settings_rate_us", "RATE US")                                              \
    X(kPrivacyPolicy, "settings_privacy_policy", "PRIVACY POLICY")                         \
    X(kRateTitle, "rate_title", "ENJOYING IT?")                                            \
    X(kRateMessage, "rate_message", "Tap a star to rate Woodshop")                         \
    X(kSubmit, "rate_submit", "SUBMIT")                                                    \
    X(kLater, "rate_later", "LATER")                                                       \
    X(kDailyBonusTitle, "daily_bonus_title", "DAILY BONUS")                                \
    X(kDailyBonusReady, "daily_bonus_ready", "TODAY'S GIFT IS READY!")                     \
    X(kClaim, "claim", "CLAIM")                                                            \
    X(kClaimX2, "claim_x2", "\u25B6 CLAIM x2")                                             \
    X(kGetItNow, "daily_bonus_get_it_now", "\u25B6 GET IT NOW")                            \
    X(kNoThanks, "no_thanks", "NO THANKS")                                                 \
    X(kChestsTitle, "chests_title", "REWARD CHESTS")                                       \
    X(kBestPrize, "chests_best_prize", "BEST PRIZE")                                       \
    X(kKeys, "chests_keys", "KEYS")                                                        \
    X(kOpen3More, "chests_open_3_more", "\u25B6 OPEN 3 MORE")                              \
    X(kShopTitle, "shop_title", "SHOP")                                                    \
    X(kTabLogs, "shop_tab_logs", "LOGS")                                                   \
    X(kTabTables, "shop_tab_tables", "TABLES")                                             \
    X(kTabBoards, "shop_tab_boards", "BOARDS")                                             \
    X(kTabLasers, "shop_tab_lasers", "LASERS")                                             \
    X(kOffer, "shop_offer", "OFFER")                                                       \
    X(kSpecialOfferTitle, "special_offer_title", "SPECIAL OFFER")                          \
    X(kCoinsForOneVideo, "special_offer_coins", "{0} COINS FOR ONE VIDEO")                 \
    X(kChooseAPiece, "offers_title", "CHOOSE A PIECE")                                     \
    X(kLoadingRewardedVideo, "note_loading_rewarded_video", "LOADING REWARDED VIDEO")      \
    X(kCheckYourInternet, "note_check_your_internet", "CHECK YOUR INTERNET")               \
    X(kNotEnoughCoins, "note_not_enough_coins", "NOT ENOUGH COINS")                        \
    X(kUnlockedOnDay, "note_unlocked_on_day", "UNLOCKED ON DAY {0}")                       \
    X(kUnlockedOnLevel, "note_unlocked_on_level", "UNLOCKED ON LEVEL {0}")                 \
    X(kSavedToExports, "note_saved_to_exports", "SAVED TO EXPORTS")                        \
    X(kCouldNotSave, "note_could_not_save", "COULD NOT SAVE")                              \
    X(kNoTargetShapes, "note_no_target_shapes", "NO TARGET SHAPES LOADED")                 \
    X(kNoChisel, "note_no_chisel", "NO CHISEL LOADED")                                     \
    X(kNoLaserLevels, "note_no_laser_levels", "NO LASER LEVELS LOADED")                    \
    X(kNoCarvingLevels, "note_no_carving_levels", "NO CARVING LEVELS LOADED")              \
    X(kAccuracy, "accuracy", "ACCURACY")                                                   \
    X(kAccuracyValue, "accuracy_value", "ACCURACY {0}%")                                   \
    X(kPlusCoins, "plus_coins", "+{0} COINS")                                              \
    X(kKeep, "completed_keep", "KEEP")                                                     \
    X(kRetry, "retry", "RETRY")                                                            \
    X(kTapToContinue, "tap_to_continue", "TAP TO CONTINUE")                                \
    X(kDrawingSavedTo, "completed_drawing_saved_to", "Drawing saved to {0}")               \
    X(kLevelComplete, "level_complete", "LEVEL COMPLETE")                                  \
    X(kReset, "step_reset", "RESET")                                                       \
    X(kDone, "step_done", "DONE")                                                          \
    X(kNext, "next", "NEXT")                                                               \
    X(kSwipeToSand, "tutorial_swipe_to_sand", "SWIPE TO SAND")                             \
    X(kSwipeToCut, "tutorial_swipe_to_cut", "SWIPE TO CUT")                                \
    X(kDragToCut, "tutorial_drag_to_cut", "DRAG TO CUT")                                   \
    X(kPickAColor, "color_picker_title", "PICK A COLOR")                                   \
    X(kPalettes, "palettes", "PALETTES")                                                   \
    X(kDecalPacks, "decal_packs", "DECAL PACKS")                                           \
    X(kFree, "free", "FREE")                                                               \
    X(kOwned, "owned", "OWNED")                                                            \
    X(kWoodLeftOn, "cut_miss_wood_left_on", "wood left on")                                \
    X(kCutTooDeep, "cut_miss_cut_too_deep", "cut too deep")                                \
    X(kCollectionTitle, "collection_title", "COLLECTION")                                  \
    X(kTakeHome, "collection_take_home", "TAKE HOME")                                      \
    X(kNoPiecesYet, "collection_empty", "NO PIECES YET\nTURN ONE ON THE LATHE")            \
    X(kBoardFinished, "painting_board_finished", "BOARD FINISHED!")                        \
    X(kNextBoard, "painting_next_board", "NEXT BOARD")                                     \
    X(kHome, "painting_home", "HOME")                                                      \
    X(kClear, "painting_clear", "CLEAR")

namespace Texts {
// Turns an entry into one constant, filling TextKey in member order, key and then English: the
// kDayN entry becomes inline constexpr TextKey kDayN{"day_n", "DAY {0}"}. Being inline, it is one
// object shared by the files that include this header, and being constexpr it can go into the
// compile-time array in texts.cpp. Its views point at string literals, which last as long as the
// program, so a label may keep a copy of the key. The semicolon belongs to this macro because the
// list puts nothing between entries; the array's macro ends in a comma instead.
#define WOODSHOP_TEXT_CONSTANT(name, key, english) inline constexpr TextKey name{key, english};
// Expanded inside Texts so that short names such as kOn or kFree stay out of ws itself. Two
// entries with the same name don't compile, but two with the same key do, and they would then read
// the same table row. The list macro stays defined after this because texts.cpp expands it again.
WOODSHOP_TEXTS(WOODSHOP_TEXT_CONSTANT)
#undef WOODSHOP_TEXT_CONSTANT
}  // namespace Texts

// Every key above, in order.
std::span<const TextKey> AllTexts();

}  // namespace ws
