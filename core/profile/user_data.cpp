#include "core/profile/user_data.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

#include "core/profile/profile_storage.h"
#include "core/time/wall_clock.h"
#include "engine/log.h"
#include "engine/storage/json_record.h"
#include "engine/storage/safe_json.h"

namespace ws {

namespace {

// The stored profile's text, when we failed to read it (or some of it), is the player's progress:
// keep it where the next save can't reach it. The plain backup key first; if that already holds
// another document, a key stamped with the time, so no earlier backup is overwritten. Gives the key,
// or nothing when this text was kept already (at an earlier start).
std::optional<std::string> KeepStoredText(Preferences& prefs, const std::string& text) {
    DateTime now = WallClock::Current().Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "_%04d%02d%02d_%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    std::string key = UserData::kBackupKey;
    for (int attempt = 1; prefs.HasKey(key); ++attempt) {
        if (prefs.GetString(key) == text) return std::nullopt;
        key = std::string(UserData::kBackupKey) + stamp + (attempt > 1 ? "_" + std::to_string(attempt) : "");
    }
    prefs.SetString(key, text);
    // On disk now, before anything can replace the profile.
    prefs.Save();
    return key;
}

// The stored profile's text as a document, or why it isn't one. Quiet: the caller says what happens.
std::optional<nlohmann::json> ProfileDocument(const std::string& text, std::string& why) {
    if (why = JsonShapeError(text); !why.empty()) return std::nullopt;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        why =
            std::string("it holds ") + (doc.is_discarded() ? "no JSON" : doc.type_name()) + ", not a profile";
        return std::nullopt;
    }
    return doc;
}

}  // namespace

bool UserData::Load(bool forceReload) {
    if (!forceReload && isLoaded) return false;

    Preferences& prefs = ProfileStorage::Get();
    std::unique_ptr<UserData> loaded;
    // The profile is a document, or (as older versions kept it) the text of one; anything else
    // there is a profile we can't read, and is kept before a fresh one replaces it.
    const nlohmann::ordered_json stored = prefs.GetValue(kPreferenceKey);
    if (!stored.is_discarded()) {
        const std::string text = stored.is_string() ? stored.get<std::string>() : stored.dump();
        std::string why;
        if (auto doc = ProfileDocument(text, why)) {
            bool refused = false;
            loaded = std::make_unique<UserData>(FromJson(*doc, kPreferenceKey, &refused));
            if (loaded->ClampCounters()) refused = true;
            if (refused)
                if (auto key = KeepStoredText(prefs, text))
                    Log::Info(std::string("Some of the stored profile '") + kPreferenceKey +
                              "' was refused (the warnings above say what); its text is kept under '" + *key +
                              "'");
        } else if (auto key = KeepStoredText(prefs, text)) {
            Log::Error(std::string("The stored profile '") + kPreferenceKey + "' can't be read (" + why +
                       "); it is kept under '" + *key + "' and a fresh profile starts");
        }
    }
    if (!loaded) loaded = std::make_unique<UserData>();

    if (auto bonus = ParseDateText(loaded->dailyBonusTimeData))
        loaded->dailyBonusDateTime = *bonus;
    else
        loaded->SetDailyBonusTime(WallClock::Current().Now().Date());  // due at once

    loaded->OnAfterDeserialize();
    current = std::move(loaded);
    isLoaded = true;
    return true;
}

bool UserData::Save() {
    if (!current || !isLoaded) return false;
    Preferences& prefs = ProfileStorage::Get();
    prefs.SetJson(kPreferenceKey, current->ToJson());
    return prefs.Save();
}

void UserData::Unload() {
    current.reset();
    isLoaded = false;
}

void UserData::SetDailyBonusTime(const DateTime& dateTime) {
    dailyBonusDateTime = dateTime;
    dailyBonusTimeData = FormatDateText(dateTime);
}

WoodturningProductData& UserData::GetWoodturningProductData(const std::string& id) {
    for (WoodturningProductData& p : woodturningProductDatas)
        if (p.id == id) return p;
    WoodturningProductData& added = woodturningProductDatas.emplace_back();
    added.id = id;
    return added;
}

void UserData::MakeDefaultItemId(std::vector<std::string>& unlockIds, const std::string& defaultId) {
    if (std::find(unlockIds.begin(), unlockIds.end(), defaultId) == unlockIds.end())
        unlockIds.push_back(defaultId);
}

void UserData::MakeDefaultItemId(std::vector<std::string>& unlockIds, std::string& currentId,
                                 const std::string& defaultId) {
    MakeDefaultItemId(unlockIds, defaultId);
    if (currentId.empty() || std::find(unlockIds.begin(), unlockIds.end(), currentId) == unlockIds.end())
        currentId = defaultId;
}

bool UserData::Earn(int amount, std::string_view reason) {
    if (amount < 0) {
        Log::Warning("Coins: refused to pay in " + std::to_string(amount) + " for " + std::string(reason));
        return false;
    }
    if (amount == 0) return true;
    money_ = BalanceAfterEarning(amount);
    Log::Info("Coins: +" + std::to_string(amount) + " for " + std::string(reason) + ", " +
              std::to_string(money_) + " now");
    return true;
}

int UserData::BalanceAfterEarning(int amount) const {
    if (amount <= 0) return money_;
    const int64_t sum = static_cast<int64_t>(money_) + amount;
    return static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
}

bool UserData::Spend(int price, std::string_view reason) {
    if (price < 0) {
        Log::Warning("Coins: refused a price of " + std::to_string(price) + " for " + std::string(reason));
        return false;
    }
    if (price > money_) {
        Log::Info("Coins: " + std::string(reason) + " costs " + std::to_string(price) + ", the player has " +
                  std::to_string(money_) + "; not bought");
        return false;
    }
    if (price == 0) return true;
    money_ -= price;
    Log::Info("Coins: -" + std::to_string(price) + " for " + std::string(reason) + ", " +
              std::to_string(money_) + " now");
    return true;
}

void UserData::OverrideMoney(int coins) {
    money_ = std::max(coins, 0);
}

void UserData::CountUp(int& counter) {
    if (counter < std::numeric_limits<int>::max()) ++counter;
}

bool UserData::ClampCounters() {
    struct Range {
        const char* name;
        int* value;
        int lowest;
    };
    const Range ranges[] = {
        {"money", &money_, 0},
        {"woodturningLevel", &woodturningLevel, 1},
        {"woodLaserLevel", &woodLaserLevel, 1},
        {"woodCarveLevel", &woodCarveLevel, 1},
        {"sessionCount", &sessionCount, 0},
        {"startCount", &startCount, 0},
        {"passCount", &passCount, 0},
        {"dailyBonusIndex", &dailyBonusIndex, 0},
        {"interstitalImpression", &interstitialImpression, 0},
        {"rewardedImpression", &rewardedImpression, 0},
    };
    bool clamped = false;
    for (const Range& r : ranges) {
        if (*r.value >= r.lowest) continue;
        Log::Warning(std::string("'") + kPreferenceKey + "': " + r.name + " " + std::to_string(*r.value) +
                     " is below " + std::to_string(r.lowest) + "; set to " + std::to_string(r.lowest));
        *r.value = r.lowest;
        clamped = true;
    }
    return clamped;
}

void UserData::OnAfterDeserialize() {
    const DateTime now = WallClock::Current().Now();

    const int previousSessions = sessionCount;
    CountUp(sessionCount);
    if (previousSessions == 0 || firstOpenDateData.empty()) firstOpenDateData = FormatDateText(now.Date());

    // The first start's midnight against now, so the day turns at midnight whatever the hour of the
    // first start. A clock set back before it still counts as the first day.
    if (auto firstOpen = ParseDateText(firstOpenDateData)) {
        int64_t days = now.SecondsSince(*firstOpen) / DateTime::kSecondsPerDay;
        dayActive = static_cast<int>(std::clamp<int64_t>(days, 0, std::numeric_limits<int>::max() - 1)) + 1;
    }

    MakeDefaultItemId(unlockedChiselIds, kDefaultChiselId);
    MakeDefaultItemId(unlockedWoodBoardIds, currentWoodBoardId, kDefaultWoodBoardId);
    MakeDefaultItemId(unlockedLatheIds, currentLatheId, kDefaultLatheId);
    MakeDefaultItemId(unlockedLaserIds, currentLaserId, kDefaultLaserId);
    MakeDefaultItemId(unlockedLogIds, currentLogId, kDefaultLogId);
    MakeDefaultItemId(unlockTableIds, currentTableId, kDefaultTableId);
}

}  // namespace ws
