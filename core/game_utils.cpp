/*
 * Gathers the game-wide helpers: hook calls that do nothing while their hook is unset, the unlock
 * rules for catalogue items, the lathe's score and scene loading. A tap on an item goes by its
 * currency to a coin payment, an advertisement or a message, and both paying routes save the
 * profile after the unlock action. The score clips the piece and its target against each other
 * both ways, sums the areas that differ and turns the sum into a percentage with a random floor.
 */
#include "core/game_utils.h"

#include <algorithm>

#include "core/audio/audio_utils.h"
#include "core/audio/master_audio.h"
#include "core/catalogue/item_data.h"
#include "core/profile/user_data.h"
#include "engine/log.h"
#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "engine/world.h"
#include "geometry/polygon/clipper_extension.h"
#include "geometry/polygon/math_extension.h"
#include "services/ads_manager.h"

namespace ws {

namespace {

void PayWithCoins(const ItemData& item, std::function<void()>& unlockAction) {
    UserData* profile = UserData::current.get();
    if (!profile) {
        Log::Warning("No profile is loaded, so '" + item.id + "' can't be bought");
        return;
    }
    // A negative price would pay the player for the item.
    const int price = std::max(item.amount, 0);
    // Everything that follows relies on the coins having been taken; too few shows the message and
    // leaves the item locked, with nothing saved.
    if (!profile->Spend(price, "'" + item.id + "'")) {
        GameUtils::ShowNoti(GameUtils::kNotEnoughCoins);
        return;
    }
    // The action runs before the save and the counter's refresh, so both see the profile as the
    // purchase left it.
    if (unlockAction) unlockAction();
    UserData::Save();
    if (GameUtils::cashInfoUpdater) GameUtils::cashInfoUpdater();
    AudioUtils::PlayUnlockCoin();
}

void WatchForUnlock(World& world, const std::string& position, std::function<void()> unlockAction) {
    // The action is moved into the callback, which keeps it alive until the callback itself is
    // destroyed.
    AdsManager::Instance(world).ShowRewardAds(position, [action = std::move(unlockAction)] {
        if (action) action();
        UserData::Save();
    });
}

// `subject` minus `clip` as float polygons, their areas added to `missing`. False when the
// library refused the pair.
bool AddDifference(const ClipperLib::Path& subject, const ClipperLib::Path& clip, const char* what,
                   std::vector<std::vector<Vector2>>& out, float& missing) {
    ClipperLib::Paths solution;
    if (!ClipperExtension::Execute(ClipperLib::ctDifference, subject, clip, solution, ClipperLib::pftNonZero,
                                   ClipperLib::pftNonZero, what))
        return false;
    for (const ClipperLib::Path& path : solution) {
        // Closed, so the area takes in the edge back to the start: left open, a thin sliver whose
        // closing edge runs the length of the log would measure as a third of the log.
        std::vector<Vector2> points = ClipperExtension::ToVector2List(path, true, false);
        // Adds to the caller's running total instead of setting it, so two calls in a row give the
        // area of both misses.
        missing += MathExtension::Area(points);
        out.push_back(std::move(points));
    }
    // An empty solution also ends here and counts as success: nothing of `subject` lies outside
    // `clip`.
    return true;
}

}  // namespace

void GameUtils::ShowNoti(const std::string& message) {
    if (notificationSink) notificationSink(message);
}

void GameUtils::SetMusicEnabled(bool on) {
    // With no mixer set the switch is dropped, not remembered for one that is set later.
    if (masterAudio) masterAudio->SetMusicEnabled(on);
}

void GameUtils::SetSoundEnabled(bool on) {
    if (masterAudio) masterAudio->SetSoundEnabled(on);
}

bool GameUtils::CommonCheckUnlockWithDayOrLevel(const ItemData* itemData, int level) {
    // No item counts as free, so callers may ask about an empty slot without a check of their own.
    if (!itemData) return true;
    switch (itemData->currencyType) {
        case UnlockCurrency::None:
            return true;
        case UnlockCurrency::Level:
            return level >= itemData->amount;
        case UnlockCurrency::Day:
            return UserData::current && UserData::current->dayActive >= itemData->amount;
        default:
            return false;
    }
}

void GameUtils::CommonCheckUnlock(World& world, const ItemData* itemData, const std::string& position,
                                  std::function<void()> UnlockAction, int currentLevel) {
    if (!itemData) return;
    switch (itemData->currencyType) {
        case UnlockCurrency::Cash:
            PayWithCoins(*itemData, UnlockAction);
            break;
        case UnlockCurrency::Ads:
            WatchForUnlock(world, position, std::move(UnlockAction));
            break;
        case UnlockCurrency::Day: {
            // No loaded profile counts as day 0, so an item with an amount of 3 still tells the
            // player which day it opens on.
            int day = UserData::current ? UserData::current->dayActive : 0;
            if (day < itemData->amount) ShowNoti(kUnlockedOnDay + std::to_string(itemData->amount));
            break;
        }
        case UnlockCurrency::Level:
            if (currentLevel < itemData->amount)
                ShowNoti(kUnlockedOnLevel + std::to_string(itemData->amount));
            break;
        default:
            break;
    }
}

void GameUtils::CommonCheckUnlockWithAdsOrCash(World& world, const ItemData* itemData,
                                               const std::string& position,
                                               std::function<void()> UnlockAction) {
    if (!itemData) return;
    if (itemData->currencyType == UnlockCurrency::Cash)
        PayWithCoins(*itemData, UnlockAction);
    else if (itemData->currencyType == UnlockCurrency::Ads)
        WatchForUnlock(world, position, std::move(UnlockAction));
}

WoodturningAccuracy GameUtils::CalculateWoodturningAccuracy(std::span<const Vector2> profileOutline,
                                                            std::span<const Vector2> targetOutline,
                                                            const AnimationCurve* curve, Random* random) {
    WoodturningAccuracy result;
    // Closed, so the library fills them as areas rather than tracing them as lines.
    const ClipperLib::Path piece = ClipperExtension::ToPolygon(profileOutline, true, false);
    const ClipperLib::Path target = ClipperExtension::ToPolygon(targetOutline, true, false);
    // The order of the arguments decides the kind of miss: piece minus target is wood left on,
    // target minus piece is wood cut too deep. If the first comparison is refused, the second
    // isn't run.
    const bool clipped = AddDifference(piece, target, "Wood left on", result.leftOn, result.missing) &&
                         AddDifference(target, piece, "Wood cut too deep", result.cutTooDeep, result.missing);

    float score = 0;
    if (clipped) {
        // A missing area of 13.5 gives 1 - 13.5 / 27 = 0.5, and 27 or more gives 0.
        score = std::clamp(1 - result.missing / kWoodturningMissingLimit, 0.0f, 1.0f);
        // The curve gets a score from 0 to 1, but its result isn't clamped here and may leave that
        // range; the last step deals with that.
        if (curve) score = curve->Evaluate(score);
    } else {
        // An empty difference would read as a perfect piece: a refused one scores the floor.
        Log::Error("The turned piece could not be compared with its target; it scores the lowest");
        result.clipFailed = true;
        // Emptied because the first comparison may have filled its list before the second was
        // refused, and half a result would look like a whole one.
        result.leftOn.clear();
        result.cutTooDeep.clear();
    }
    Random& source = random ? *random : Random::Default();
    // Drawn on every call, even when the score turns out higher, so the use of `random` doesn't
    // depend on how good the piece is.
    const float floor = source.Range(kWoodturningFloorMin, kWoodturningFloorMax);
    // Not std::clamp: a curve that gives not-a-number must not slip through as one.
    const float percent = score * 100;
    // With a floor of 8, a score of 0.5 gives 50, 0.04 gives 4 and is raised to 8, and a curve
    // result of 1.2 gives 120 and is held to 100. Not-a-number fails the comparison and so takes
    // the floor.
    result.accuracy = percent >= floor ? std::min(percent, 100.0f) : floor;
    return result;
}

bool OpenSceneManager::OpenScene(World& world, const std::string& name) {
    return world.LoadScene(name);
}

}  // namespace ws
