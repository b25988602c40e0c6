#pragma once
// The player's whole persistent state: coins, the level of each workshop mode, counters, what the
// player has unlocked and uses, the lathe offers and the pieces kept from the lathe. It is read once
// at start-up into UserData::current and written back as one JSON document under the preference
// "user_data"; every system changes `current` in memory and calls Save() at the moments that must
// survive a killed process (a cleared level, coins spent), besides pause and quit. The coins change
// only through Earn and Spend, so every payout and purchase leaves a line in the log.
//
// Reading is forgiving: a member missing from the document keeps its default, an unknown one (a
// newer version's) is kept as it is and written back, one of the wrong type keeps its default with a
// warning, a count written as a whole-number float (3.0) is taken, and counters out of range are
// brought back into it with a warning; a bad entry of a list (a point of a kept piece) costs only
// that entry. Whenever anything was refused or brought back, and when a stored profile can't be read
// at all (not a document, broken text), the stored text is kept aside under "user_data_backup"
// before the profile is ever saved over it. Counters stop at the top of their range rather than wrap.
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/profile/current_profile.h"
#include "core/time/date_time.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace ws {

// A piece the player turned on the lathe and kept.
struct WoodturningProductData {
    std::string id;              // the target pattern's name
    std::string skinId;          // the log it was turned from ("log_" + skinId)
    std::vector<Vector2> edges;  // its profile edge, in the wood profile's units
    // The painting while it is in memory; stored as null, since the painting has its own image file.
    std::shared_ptr<Texture2D> paintTexture;
};

class UserData {
public:
    static constexpr const char* kPreferenceKey = "user_data";
    static constexpr const char* kBackupKey = "user_data_backup";
    static constexpr const char* kDefaultChiselId = "chisel_sqr_big";
    static constexpr const char* kDefaultWoodBoardId = "wood_board_0";
    static constexpr const char* kDefaultLatheId = "lathe_0";
    static constexpr const char* kDefaultLaserId = "laser_0";
    static constexpr const char* kDefaultLogId = "log_pine";
    static constexpr const char* kDefaultTableId = "table_1";

    // The loaded profile; null until the first Load.
    static constexpr CurrentProfile current{};

    // Reads the profile when `forceReload` or nothing is loaded yet; true if it did. Always leaves a
    // usable `current`, with the defaults when nothing (readable) was stored.
    static bool Load(bool forceReload);
    // Writes `current` under "user_data" and flushes the preferences file. Does nothing (false)
    // before a load; false too (logged by the store) when the file couldn't be written.
    static bool Save();
    static bool IsLoaded() { return isLoaded; }
    // Forgets the loaded profile as a new process would: tests, or switching player.
    static void Unload();

    // Stored fields, in the order of the document's members.
    std::string dailyBonusTimeData;
    int dailyBonusIndex = 0;
    std::string firstOpenDateData;
    int sessionCount = 0;
    int dayActive = 0;
    int woodturningLevel = 1;
    int startCount = 0;
    int passCount = 0;
    std::vector<int> woodturningCommonOfferIndices;
    int woodturningSpecialOfferIndex = 0;
    int woodLaserLevel = 1;
    int woodCarveLevel = 1;
    bool woodLaserUnlocked = false;
    bool woodCarveUnlocked = false;
    int interstitialImpression = 0;
    int rewardedImpression = 0;
    bool rated = false;
    std::string currentLogId;
    std::string currentTableId;
    std::string currentLatheId;
    std::string currentWoodBoardId;
    std::string currentLaserId;
    std::vector<std::string> unlockTableIds;
    std::vector<std::string> unlockedLogIds;
    std::vector<std::string> unlockedChiselIds;
    std::vector<std::string> unlockedPatternIds;
    std::vector<std::string> unlockedColorIds;
    std::vector<std::string> unlockedGradientIds;
    std::vector<std::string> unlockedDecalIds;
    std::vector<std::string> unlockedWoodBoardIds;
    std::vector<std::string> unlockedLaserIds;
    std::vector<std::string> unlockedSprayCanIds;
    std::vector<std::string> unlockedLatheIds;
    // A deque, so a record handed out by GetWoodturningProductData stays put as more are added.
    std::deque<WoodturningProductData> woodturningProductDatas;

    // The first start of the game on this profile.
    bool IsFirstOpen() const { return sessionCount == 1; }

    // The player's coins.
    int money() const { return money_; }
    // Pays `amount` coins in, stopping at the top of the counter; `reason` ("level cleared") is
    // for the log line. A negative amount is refused (false, with a warning); zero changes nothing.
    bool Earn(int amount, std::string_view reason);
    // The balance Earn(amount) would leave, without paying: what a counter shows while the coins
    // are still on their way. A negative amount leaves the balance as it is.
    int BalanceAfterEarning(int amount) const;
    // Takes `price` coins if the player has them; false (and a log line) if not, leaving the
    // coins as they were. A negative price is refused too; a price of zero is free.
    bool Spend(int price, std::string_view reason);
    // Sets the balance outright, past Earn and Spend (held at 0 and up): the developer's --coins
    // and tests only.
    void OverrideMoney(int coins);
    // One more of a counter (a level, a start, an impression), stopping at the top of its range.
    static void CountUp(int& counter);

    // The moment from which the next daily bonus may be claimed.
    void SetDailyBonusTime(const DateTime& dateTime);
    DateTime GetDailyBonusTime() const { return dailyBonusDateTime; }

    // The kept piece with this id, added (empty but for the id) if there is none yet.
    WoodturningProductData& GetWoodturningProductData(const std::string& id);

    // Makes sure the family's default item is unlocked...
    static void MakeDefaultItemId(std::vector<std::string>& unlockIds, const std::string& defaultId);
    // ...and that the item in use is one the player has, falling back to the default.
    static void MakeDefaultItemId(std::vector<std::string>& unlockIds, std::string& currentId,
                                  const std::string& defaultId);

    // The fix-up after reading: counts this start, dates the first start, recomputes the day of
    // play and hands out the default items. Load calls it.
    void OnAfterDeserialize();

    // The document as stored. `where` names the source in warnings; `refused`, when given, tells
    // whether any of the document was refused or changed to be read.
    nlohmann::ordered_json ToJson() const;
    static UserData FromJson(const nlohmann::json& doc, std::string_view where = kPreferenceKey,
                             bool* refused = nullptr);

    // Members of the stored document this version doesn't know, written back as they came.
    nlohmann::json otherMembers = nlohmann::json::object();

private:
    // The stored members' list reads and writes the coins too.
    friend struct UserDataMembers;

    static constexpr ContextValue<ProfileSlot, &ProfileSlot::isLoaded> isLoaded{};

    // Brings counters a file (or a hand) set below their range back into it, each with a warning;
    // true if any was.
    bool ClampCounters();

    DateTime dailyBonusDateTime;
    int money_ = 150;  // stored as "money", between woodCarveLevel and woodLaserUnlocked
};

}  // namespace ws
