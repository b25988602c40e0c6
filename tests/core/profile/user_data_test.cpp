/*
 * Checks how the saved player profile is loaded, repaired, changed and written back. A typical
 * case puts a document in the preferences store, loads it through the fixture, inspects the
 * resulting `UserData`, then saves and restarts to see what a later run would find. The profile,
 * the store, the calendar and the log counters are shared state, so order matters: a document must
 * be stored before the load that should read it, and the calendar set before the load that dates
 * itself by it. Loops over several cases restart between loads and compare log counts with values
 * taken just beforehand. Together the cases hold one rule: bad input still yields a playable
 * profile, and the text it came from is not lost.
 */
#include "core/profile/user_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/storage/file_io.h"
#include "tests/core/profile/profile_fixture.h"

namespace ws {
namespace {

using UserDataTest = ProfileFixture;

TEST_F(UserDataTest, FirstStartGivesTheStartingProfile) {
    UserData& u = LoadProfile();
    EXPECT_TRUE(UserData::IsLoaded());
    // The count is already 1 because loading is what counts a start; no separate call is needed.
    EXPECT_EQ(u.sessionCount, 1);
    EXPECT_TRUE(u.IsFirstOpen());
    EXPECT_EQ(u.dayActive, 1);
    EXPECT_EQ(u.firstOpenDateData, "12/18/2026 00:00:00");
    // Midnight of the current day has already passed whatever the hour, which is what makes the
    // bonus due.
    EXPECT_EQ(u.dailyBonusTimeData, "12/18/2026 00:00:00") << "the first daily bonus is due at once";
    EXPECT_EQ(u.GetDailyBonusTime(), (DateTime{2026, 12, 18, 0, 0, 0}));
    EXPECT_EQ(u.money(), 150);
    EXPECT_EQ(u.woodturningLevel, 1);
    EXPECT_EQ(u.woodLaserLevel, 1);
    EXPECT_EQ(u.woodCarveLevel, 1);
    EXPECT_FALSE(u.woodLaserUnlocked);
    EXPECT_FALSE(u.woodCarveUnlocked);
    EXPECT_EQ(u.currentLogId, "log_pine");
    EXPECT_EQ(u.currentTableId, "table_1");
    EXPECT_EQ(u.currentLatheId, "lathe_0");
    EXPECT_EQ(u.currentWoodBoardId, "wood_board_0");
    EXPECT_EQ(u.currentLaserId, "laser_0");
    EXPECT_EQ(u.unlockedChiselIds, std::vector<std::string>{"chisel_sqr_big"});
    EXPECT_EQ(u.unlockedLogIds, std::vector<std::string>{"log_pine"});
    EXPECT_EQ(u.unlockTableIds, std::vector<std::string>{"table_1"});
    // A repeated unforced load returns false, which here means nothing was read again, not that
    // the profile is unusable.
    EXPECT_FALSE(UserData::Load(false)) << "loaded once per run";
}

// Pins the stored format by name and position. A renamed member would make existing saves lose
// that value on load, since the old name would count as unknown, so the odd spelling of
// woodturingProductDatas has to stay even though the C++ member is spelled differently.
TEST_F(UserDataTest, DocumentHasEveryFieldInDeclarationOrder) {
    UserData& u = LoadProfile();
    WoodturningProductData& p = u.GetWoodturningProductData("vase");
    p.edges = {{0.5f, 1.25f}};
    // A real texture is set so that the null in the expected text proves it is left out on
    // purpose, not merely absent.
    p.paintTexture = Texture2D::Create(4, 4);
    ASSERT_TRUE(UserData::Save());

    // Parsing with ordered_json keeps members in document order; plain nlohmann::json sorts them
    // by name and would hide a change of order.
    auto doc = nlohmann::ordered_json::parse(prefs->GetString("user_data"));
    std::vector<std::string> names;
    for (auto& [name, value] : doc.items()) names.push_back(name);
    const std::vector<std::string> expected = {"dailyBonusTimeData",
                                               "dailyBonusIndex",
                                               "firstOpenDateData",
                                               "sessionCount",
                                               "dayActive",
                                               "woodturningLevel",
                                               "startCount",
                                               "passCount",
                                               "woodturningCommonOfferIndices",
                                               "woodturningSpecialOfferIndex",
                                               "woodLaserLevel",
                                               "woodCarveLevel",
                                               "money",
                                               "woodLaserUnlocked",
                                               "woodCarveUnlocked",
                                               "interstitalImpression",
                                               "rewardedImpression",
                                               "rated",
                                               "currentLogId",
                                               "currentTableId",
                                               "currentLatheId",
                                               "currentWoodBoardId",
                                               "currentLaserId",
                                               "unlockTableIds",
                                               "unlockedLogIds",
                                               "unlockedChiselIds",
                                               "unlockedPatternIds",
                                               "unlockedColorIds",
                                               "unlockedGradientIds",
                                               "unlockedDecalIds",
                                               "unlockedWoodBoardIds",
                                               "unlockedLaserIds",
                                               "unlockedSprayCanIds",
                                               "unlockedLatheIds",
                                               "woodturingProductDatas"};
    EXPECT_EQ(names, expected);
    // Compares the exact compact text, so member order inside a product counts too. 0.5 and 1.25
    // are exact in binary, which keeps rounding digits out of the dump.
    auto product = doc["woodturingProductDatas"][0];
    EXPECT_EQ(product.dump(),
              R"({"id":"vase","skinId":"","edges":[{"x":0.5,"y":1.25}],"paintTexture":null})");
}

TEST_F(UserDataTest, SavedProfileSurvivesARestart) {
    {
        // The inner block ends the life of these references before Restart, so nothing below can
        // read the old run's profile by mistake.
        UserData& u = LoadProfile();
        u.OverrideMoney(4321);
        u.woodturningLevel = 7;
        u.woodCarveUnlocked = true;
        u.woodturningCommonOfferIndices = {3, 1, 4};
        u.unlockedColorIds = {"red", "oak"};
        u.SetDailyBonusTime({2026, 12, 19, 9, 15, 0});
        WoodturningProductData& p = u.GetWoodturningProductData("bowl");
        p.skinId = "walnut";
        // 2.5 and -0.125 are exact as floats, so the points can be compared for equality after the
        // trip through text.
        p.edges = {{0, 1}, {2.5f, -0.125f}};
        p.paintTexture = Texture2D::Create(2, 2);
        ASSERT_TRUE(UserData::Save());
    }
    Restart();
    UserData& u = LoadProfile();
    // The first load counted 1 and that was saved; this load adds its own start and makes 2.
    EXPECT_EQ(u.sessionCount, 2);
    EXPECT_FALSE(u.IsFirstOpen());
    EXPECT_EQ(u.money(), 4321);
    EXPECT_EQ(u.woodturningLevel, 7);
    EXPECT_TRUE(u.woodCarveUnlocked);
    EXPECT_EQ(u.woodturningCommonOfferIndices, (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(u.unlockedColorIds, (std::vector<std::string>{"red", "oak"}));
    EXPECT_EQ(u.GetDailyBonusTime(), (DateTime{2026, 12, 19, 9, 15, 0}));
    ASSERT_EQ(u.woodturningProductDatas.size(), 1u);
    const WoodturningProductData& p = u.woodturningProductDatas[0];
    EXPECT_EQ(p.id, "bowl");
    EXPECT_EQ(p.skinId, "walnut");
    EXPECT_EQ(p.edges, (std::vector<Vector2>{{0, 1}, {2.5f, -0.125f}}));
    EXPECT_EQ(p.paintTexture, nullptr) << "a texture never outlives its run";
}

// Each call may come at any moment (a level cleared, coins spent): what it saved is on disk.
TEST_F(UserDataTest, SaveReachesTheFileAtOnce) {
    LoadProfile().OverrideMoney(999);
    ASSERT_TRUE(UserData::Save());
    // A second store opened on the same folder can only know what is in the file, so the check
    // doesn't pass on a value still held in memory by prefs.
    Preferences reopened(folder.path);
    auto doc = nlohmann::json::parse(reopened.GetString("user_data"));
    EXPECT_EQ(doc["money"], 999);
}

// With no profile loaded there is nothing valid to write. Save has to report false and create
// neither the key nor the file, or an empty profile could replace a real one.
TEST_F(UserDataTest, SaveBeforeLoadWritesNothing) {
    EXPECT_FALSE(UserData::Save());
    EXPECT_FALSE(prefs->HasKey("user_data"));
    EXPECT_FALSE(FileExists(folder / "prefs.json"));
}

// Follows one value through three states: 10 is saved, 20 exists only in memory, an unforced load
// keeps 20, and a forced one discards it for the stored 10. Callers that force a reload therefore
// lose whatever they haven't saved.
TEST_F(UserDataTest, ForcedReloadReadsTheStoreAgain) {
    LoadProfile().OverrideMoney(10);
    ASSERT_TRUE(UserData::Save());
    // Goes through UserData::current instead of a kept reference, so the checks look at whichever
    // profile the reload leaves in place.
    UserData::current->OverrideMoney(20);  // not saved
    EXPECT_FALSE(UserData::Load(false));
    EXPECT_EQ(UserData::current->money(), 20);
    EXPECT_TRUE(UserData::Load(true));
    EXPECT_EQ(UserData::current->money(), 10);
    EXPECT_EQ(UserData::current->sessionCount, 2) << "each load counts as a start";
}

// Reading takes what it can of each member; whatever it refused (a warning each) costs nothing,
// since the stored text is kept under the backup key, on disk before the profile is ever saved.
TEST_F(UserDataTest, ReadsToleratesMissingUnknownAndMistypedMembers) {
    // Static because EXPECT_EQ binds its arguments by reference, and the lambdas below capture
    // nothing; an automatic constant could not be used that way.
    static constexpr int kTop = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        const char* document;
        // True when at least one value is refused or brought into range. The backup is expected in
        // just those cases, so this flag drives both checks.
        bool warns;
        std::function<void(const UserData&)> check;
    };
    // Unknown or missing members and whole numbers written as floats are accepted silently, and so
    // is a stale texture reference. Wrong types, fractions and out-of-range numbers must warn.
    const Case cases[] = {
        {"an older version without woodCarveLevel",
         R"({"sessionCount":4,"woodturningLevel":9,"woodLaserLevel":3,"money":70})", false,
         [](const UserData& u) {
             // A missing member keeps its starting value, while the stored sessionCount of 4
             // becomes 5 because this load is a start as well.
             EXPECT_EQ(u.woodCarveLevel, 1);
             EXPECT_EQ(u.woodturningLevel, 9);
             EXPECT_EQ(u.woodLaserLevel, 3);
             EXPECT_EQ(u.money(), 70);
             EXPECT_EQ(u.sessionCount, 5);
         }},
        {"an empty object", "{}", false,
         [](const UserData& u) {
             EXPECT_EQ(u.money(), 150);
             EXPECT_EQ(u.sessionCount, 1);
             EXPECT_EQ(u.currentLogId, "log_pine");
         }},
        {"members of a newer version", R"({"money":80,"pets":["cat"],"settings":{"x":1}})", false,
         [](const UserData& u) { EXPECT_EQ(u.money(), 80); }},
        {"coins as text", R"({"money":"lots","passCount":6})", true,
         [](const UserData& u) {
             EXPECT_EQ(u.money(), 150);
             EXPECT_EQ(u.passCount, 6) << "the rest of the document still counts";
         }},
        {"whole numbers written as floats", R"({"woodturningLevel":3.0,"money":500.0,"passCount":-0.0})",
         false,
         [](const UserData& u) {
             // 3.0 has no fractional part, so it is taken as 3 without a warning; only a real
             // fraction such as 2.5 is refused.
             EXPECT_EQ(u.woodturningLevel, 3);
             EXPECT_EQ(u.money(), 500);
             EXPECT_EQ(u.passCount, 0);
         }},
        {"coins past the top", R"({"money":2147483648,"woodCarveLevel":4})", true,
         [](const UserData& u) {
             // 2147483648 is one more than an int can hold. It is held at 2147483647 rather than
             // wrapping to a negative balance.
             EXPECT_EQ(u.money(), kTop);
             EXPECT_EQ(u.woodCarveLevel, 4);
         }},
        {"levels far out of range", R"({"woodLaserLevel":1e10,"woodturningLevel":-1e300,"startCount":1e19})",
         true,
         [](const UserData& u) {
             // Out-of-range numbers go to the nearest limit: the top for 1e10 and 1e19, the lowest
             // level, 1, for -1e300. The range has to be tested before any conversion, since
             // casting such a double to an integer type is undefined in C++.
             EXPECT_EQ(u.woodLaserLevel, kTop);
             EXPECT_EQ(u.woodturningLevel, 1);
             EXPECT_EQ(u.startCount, kTop) << "past even a 64-bit count";
         }},
        {"coins below zero", R"({"money":-50})", true, [](const UserData& u) { EXPECT_EQ(u.money(), 0); }},
        {"a fraction of a level", R"({"woodturningLevel":2.5,"rated":true})", true,
         [](const UserData& u) {
             // 2.5 is refused, not rounded, so the level stays at its starting value of 1.
             EXPECT_EQ(u.woodturningLevel, 1);
             EXPECT_TRUE(u.rated);
         }},
        {"a flag as a number", R"({"woodLaserUnlocked":1})", true,
         [](const UserData& u) { EXPECT_FALSE(u.woodLaserUnlocked); }},
        {"a number in an id list", R"({"unlockedLogIds":["log_oak",2],"currentLogId":"log_oak"})", true,
         [](const UserData& u) {
             // The 2 is dropped and log_oak stays. log_pine then joins at the end because the
             // starting log must be among the unlocked ones.
             EXPECT_EQ(u.unlockedLogIds, (std::vector<std::string>{"log_oak", "log_pine"}));
             EXPECT_EQ(u.currentLogId, "log_oak") << "only the bad entry is gone";
         }},
        {"an offer list that isn't one", R"({"woodturningCommonOfferIndices":"0,1"})", true,
         [](const UserData& u) { EXPECT_TRUE(u.woodturningCommonOfferIndices.empty()); }},
        {"an offer list with text in it", R"({"woodturningCommonOfferIndices":[3,"x",1.0,0.5]})", true,
         [](const UserData& u) {
             // Entries are judged one by one: 3 stays, "x" goes, 1.0 counts as 1, and 0.5 goes as
             // a fraction.
             EXPECT_EQ(u.woodturningCommonOfferIndices, (std::vector<int>{3, 1}));
         }},
        {"a broken product among good ones",
         R"({"woodturingProductDatas":[{"id":"a","edges":[{"x":1,"y":2}]},7,{"id":"b","skinId":"oak"}]})",
         true,
         [](const UserData& u) {
             // The bare 7 is skipped without leaving an empty record, so product b moves up to
             // index 1.
             ASSERT_EQ(u.woodturningProductDatas.size(), 2u);
             EXPECT_EQ(u.woodturningProductDatas[0].edges, (std::vector<Vector2>{{1, 2}}));
             EXPECT_EQ(u.woodturningProductDatas[1].skinId, "oak");
         }},
        {"a product edge with bad points",
         R"({"woodturingProductDatas":[{"id":"a","skinId":"oak",
             "edges":[{"x":1,"y":2},{"x":"1","y":3},{"x":4},5,{"x":6,"y":7}]}]})",
         true,
         [](const UserData& u) {
             ASSERT_EQ(u.woodturningProductDatas.size(), 1u);
             // Three of the five points are dropped: one has text for x, one has no y, and one is
             // not an object. A missing coordinate is not filled in with 0, which would bend the
             // outline.
             EXPECT_EQ(u.woodturningProductDatas[0].edges, (std::vector<Vector2>{{1, 2}, {6, 7}}));
             EXPECT_EQ(u.woodturningProductDatas[0].skinId, "oak");
         }},
        {"a texture reference from the last run",
         R"({"woodturingProductDatas":[{"id":"a","paintTexture":{"instanceID":1234}}]})", false,
         [](const UserData& u) { EXPECT_EQ(u.woodturningProductDatas.at(0).paintTexture, nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Clears the backup left by the case before; otherwise a case that expects no backup would
        // find the old one, as when "coins as text" is followed by the whole floats.
        prefs->DeleteAll();
        Store(c.document);
        // The log counters run on across cases, so only the difference from here on says anything
        // about this load.
        int warnings = Log::Count(LogLevel::Warning);
        int errors = Log::Count(LogLevel::Error);
        c.check(LoadProfile());
        EXPECT_EQ(Log::Count(LogLevel::Warning) > warnings, c.warns);
        EXPECT_EQ(Log::Count(LogLevel::Error), errors) << "nothing here loses the document";
        // Save is not called in this loop, so a backup found in the file was written during the
        // load itself.
        Preferences onDisk(folder.path);
        if (c.warns) {
            EXPECT_EQ(onDisk.GetString(UserData::kBackupKey), c.document);
        } else {
            EXPECT_FALSE(onDisk.HasKey(UserData::kBackupKey)) << "nothing refused, nothing to keep";
        }
    }
}

// One document is cut off mid-value and three are valid JSON but not objects. No member can be
// taken from them, so the load logs an error instead of a warning and starts a new profile.
TEST_F(UserDataTest, UnreadableDocumentIsKeptAsideNotOverwritten) {
    for (const char* document : {R"({"money": 5000, "woodturningLevel": )", "[1,2,3]", "\"money\"", "42"}) {
        SCOPED_TRACE(document);
        Restart();
        prefs->DeleteAll();
        Store(document);
        int errors = Log::Count(LogLevel::Error);

        UserData& u = LoadProfile();
        EXPECT_GT(Log::Count(LogLevel::Error), errors);
        EXPECT_EQ(u.money(), 150) << "the player still gets a working profile";
        EXPECT_EQ(u.sessionCount, 1);
        // Moves the balance off the starting 150, so the last check can tell a saved profile from
        // one freshly made.
        u.OverrideMoney(160);
        ASSERT_TRUE(UserData::Save());

        Restart();
        EXPECT_EQ(prefs->GetString(UserData::kBackupKey), document) << "the old text is on disk";
        EXPECT_EQ(LoadProfile().money(), 160) << "the fresh profile was saved over the bad one";
    }
}

// What an earlier run (or a hand) stored as the profile when it isn't a document at all: kept
// under the backup key, with a line saying so, before the fresh profile is ever saved.
TEST_F(UserDataTest, AProfileThatIsNoDocumentIsBackedUpBeforeItIsReplaced) {
    struct Case {
        const char* what;
        // The stored value is JSON itself, not text holding JSON, which is how it differs from the
        // documents in the test above.
        nlohmann::ordered_json stored;
        const char* backup;
    };
    const Case cases[] = {
        {"a number", 5, "5"},
        {"null", nullptr, "null"},
        {"true", true, "true"},
        {"a list", nlohmann::ordered_json::array({1, 2}), "[1,2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the whole preferences file with a single key, so the previous case's backup
        // goes too. It comes before Restart so that the new run starts from this file.
        ASSERT_TRUE(WriteFileAtomic(prefs->path(),
                                    nlohmann::ordered_json{{UserData::kPreferenceKey, c.stored}}.dump()));
        Restart();
        int errors = Log::Count(LogLevel::Error);
        EXPECT_EQ(LoadProfile().money(), 150);
        EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1);
        ASSERT_TRUE(UserData::Save());
        Restart();
        // The backup is text, so a value that wasn't text is kept in its compact JSON form: the
        // list 1, 2 becomes "[1,2]".
        EXPECT_EQ(prefs->GetString(UserData::kBackupKey), c.backup);
    }
}

// Members the code doesn't know have to be carried from load to save. Without that, one save by an
// older build would wipe what a newer build had stored.
TEST_F(UserDataTest, MembersOfANewerVersionAreWrittenBackAsTheyCame) {
    Store(R"({"money": 350, "woodturningLevel": 2, "gems": 7, "pet": {"name": "Rex"}})");
    UserData& u = LoadProfile();
    EXPECT_EQ(u.money(), 350);
    u.OverrideMoney(400);
    ASSERT_TRUE(UserData::Save());
    Restart();
    nlohmann::ordered_json doc = prefs->GetJson(UserData::kPreferenceKey);
    EXPECT_EQ(doc["gems"], 7);
    EXPECT_EQ(doc["pet"]["name"], "Rex");
    EXPECT_EQ(doc["money"], 400);
    EXPECT_EQ(doc["woodturningLevel"], 2);
}

TEST_F(UserDataTest, CountersStayInRange) {
    Store(R"({"money": -50, "woodturningLevel": -3, "woodLaserLevel": 0, "startCount": -1,
              "sessionCount": 2147483647, "passCount": 4})");
    int warnings = Log::Count(LogLevel::Warning);
    UserData& u = LoadProfile();
    // The four are money, woodturningLevel, woodLaserLevel and startCount. The largest
    // sessionCount is still in range, and stopping there when the start is counted adds no
    // warning.
    EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 4) << "one line for each value brought back";
    EXPECT_EQ(u.money(), 0);
    EXPECT_EQ(u.woodturningLevel, 1);
    EXPECT_EQ(u.woodLaserLevel, 1);
    EXPECT_EQ(u.startCount, 0);
    EXPECT_EQ(u.passCount, 4);
    EXPECT_EQ(u.sessionCount, 2147483647) << "counting this start stops at the top";
    int level = 2147483647;
    // Adding 1 to the largest int is undefined behaviour, so CountUp has to stop at the limit
    // rather than correct the result afterwards.
    UserData::CountUp(level);
    EXPECT_EQ(level, 2147483647);
}

TEST_F(UserDataTest, CoinsMoveThroughEarnAndSpendAlone) {
    UserData& u = LoadProfile();
    constexpr int kTop = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        int coins;
        bool spend;  // else earn
        int amount;
        // What Earn or Spend returns: false means refused, and then the balance must be unchanged.
        bool done;
        int after;
        const char* logged;  // in the last log line
        bool warns;
    };
    // A payout past the top still succeeds: 47 below the limit plus 100 stops at the limit and the
    // other 53 are lost. Spending 151 of 150 takes nothing, not even part of the price. Negative
    // amounts are refused both ways, so a payout can't take coins and a price can't give them.
    const Case cases[] = {
        {"earned", 150, false, 50, true, 200, "+50 for test, 200 now", false},
        {"earned at the top", kTop, false, 200, true, kTop, "now", false},
        {"earned past the top", kTop - 47, false, 100, true, kTop, "now", false},
        {"a negative payout", 150, false, -400, false, 150, "refused", true},
        {"spent to the last coin", 150, true, 150, true, 0, "-150 for test, 0 now", false},
        {"more than the player has", 150, true, 151, false, 150, "costs 151, the player has 150", false},
        {"a negative price", 150, true, -50, false, 150, "refused", true},
        {"spent with no coins", 0, true, 1, false, 0, "not bought", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one profile, so the balance is set afresh each time.
        u.OverrideMoney(c.coins);
        const int warnings = Log::Count(LogLevel::Warning);
        // What a counter shows for coins still flying is what the payout will leave.
        const int foreseen = u.BalanceAfterEarning(c.amount);
        EXPECT_EQ(c.spend ? u.Spend(c.amount, "test") : u.Earn(c.amount, "test"), c.done);
        EXPECT_EQ(u.money(), c.after);
        // For a purchase the amount is a price, so the foreseen earnings have nothing to match.
        if (!c.spend) {
            EXPECT_EQ(foreseen, c.after);
        }
        EXPECT_NE(Log::Last().find(c.logged), std::string::npos) << Log::Last();
        // Being short of coins is ordinary play and only logged; a warning is kept for negative
        // amounts, which point to a mistake in the caller.
        EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + (c.warns ? 1 : 0));
    }
    // Nothing to move is no refusal: a free item, a level that scored nothing.
    u.OverrideMoney(150);
    EXPECT_TRUE(u.Earn(0, "test"));
    EXPECT_TRUE(u.Spend(0, "test"));
    EXPECT_EQ(u.money(), 150);
}

// The first backup keeps the plain key, and a later, different one gets a key ending in the
// calendar's date and time, here 14:30:00 on 18 December 2026. Neither text pushes out the other.
TEST_F(UserDataTest, SecondUnreadableDocumentDoesNotReplaceTheFirstBackup) {
    Store("first broken");
    LoadProfile();
    ASSERT_TRUE(UserData::Save());

    Restart();
    Store("second broken");
    LoadProfile();
    ASSERT_TRUE(UserData::Save());

    Restart();
    EXPECT_EQ(prefs->GetString("user_data_backup"), "first broken");
    EXPECT_EQ(prefs->GetString("user_data_backup_20261218_143000"), "second broken");
}

TEST_F(UserDataTest, SameUnreadableDocumentIsBackedUpOnce) {
    // A run killed before it saved leaves the same bad text for the next start.
    Store("still broken");
    // Deliberately not followed by Save, so the bad text is still the stored profile when the next
    // run loads.
    LoadProfile();
    Restart();
    // Moves the clock on a minute so that a second backup would get a name of its own, ending in
    // 143100. Its absence then shows that the repeated text was recognised.
    calendar.Advance(60);
    LoadProfile();
    EXPECT_EQ(prefs->GetString("user_data_backup"), "still broken");
    EXPECT_FALSE(prefs->HasKey("user_data_backup_20261218_143100"));
}

// The day is the difference in calendar dates plus one, with the time of day ignored. From 23:59
// on the 18th to 00:01 on the 20th is little over 24 hours, yet it is day 3. 28 February to 1
// March 2024 also gives 3, as the leap day lies between. A date before the first start gives 1,
// never zero or less.
TEST_F(UserDataTest, DayOfPlayCountsCalendarDaysFromTheFirstStart) {
    struct Case {
        DateTime firstStart;
        DateTime laterStart;
        int dayActive;
    };
    for (Case c : {
             Case{{2026, 12, 18, 23, 59, 0}, {2026, 12, 18, 23, 59, 30}, 1},
             Case{{2026, 12, 18, 23, 59, 0}, {2026, 12, 19, 0, 1, 0}, 2},
             Case{{2026, 12, 18, 0, 0, 0}, {2026, 12, 19, 23, 59, 59}, 2},
             Case{{2026, 12, 18, 23, 59, 0}, {2026, 12, 20, 0, 1, 0}, 3},  // carving opens on day 3
             Case{{2026, 12, 18, 0, 0, 0}, {2026, 12, 20, 23, 59, 59}, 3},
             Case{{2026, 12, 31, 12, 0, 0}, {2027, 1, 2, 8, 0, 0}, 3},
             Case{{2024, 2, 28, 12, 0, 0}, {2024, 3, 1, 8, 0, 0}, 3},
             Case{{2026, 12, 18, 12, 0, 0}, {2026, 12, 10, 12, 0, 0}, 1},  // the clock was set back
         }) {
        SCOPED_TRACE(FormatDateText(c.firstStart) + " then " + FormatDateText(c.laterStart));
        Restart();
        // Removes the earlier case's first-open date, from which this case would otherwise be
        // counted.
        prefs->DeleteAll();
        calendar.Set(c.firstStart);
        ASSERT_EQ(LoadProfile().dayActive, 1);
        // The first-open date has to be stored before the restart, or the later start would be
        // taken for the first and give day 1.
        ASSERT_TRUE(UserData::Save());
        Restart();
        calendar.Set(c.laterStart);
        EXPECT_EQ(LoadProfile().dayActive, c.dayActive);
    }
}

TEST_F(UserDataTest, UnreadableDatesFallBackAsTheGameNeeds) {
    // Both dates are in a form other than the month/day/year text the profile writes, and each is
    // handled differently: the first-open text is left alone, while the bonus time is replaced.
    Store(R"({"sessionCount":3,"dayActive":5,"firstOpenDateData":"2026-12-01","dailyBonusTimeData":"soon"})");
    UserData& u = LoadProfile();
    EXPECT_EQ(u.dayActive, 5) << "an unreadable first-open date leaves the day of play as it was";
    EXPECT_EQ(u.firstOpenDateData, "2026-12-01");
    EXPECT_EQ(u.GetDailyBonusTime(), (DateTime{2026, 12, 18, 0, 0, 0})) << "the bonus becomes due at once";
    EXPECT_EQ(u.dailyBonusTimeData, "12/18/2026 00:00:00");

    Restart();
    Store(R"({"sessionCount":3,"firstOpenDateData":""})");
    EXPECT_EQ(LoadProfile().firstOpenDateData, "12/18/2026 00:00:00")
        << "a missing first-open date starts today";
}

// A current log missing from the unlocked list falls back to log_pine instead of being unlocked by
// the mention. log_pine is appended if absent, even when another valid log is current; the order
// of the others is kept, and a list that already has it gains no duplicate.
TEST_F(UserDataTest, CurrentItemMustBeOneThePlayerHas) {
    struct Case {
        const char* document;
        const char* currentLogId;
        std::vector<std::string> unlockedLogIds;
    };
    for (const Case& c : {
             Case{R"({"currentLogId":"log_oak","unlockedLogIds":["log_walnut"]})",
                  "log_pine",
                  {"log_walnut", "log_pine"}},
             Case{R"({"currentLogId":"","unlockedLogIds":["log_oak"]})", "log_pine", {"log_oak", "log_pine"}},
             Case{R"({"currentLogId":"log_oak","unlockedLogIds":["log_oak"]})",
                  "log_oak",
                  {"log_oak", "log_pine"}},
             Case{R"({"currentLogId":"log_pine","unlockedLogIds":["log_pine","log_oak"]})",
                  "log_pine",
                  {"log_pine", "log_oak"}},
         }) {
        SCOPED_TRACE(c.document);
        Restart();
        Store(c.document);
        UserData& u = LoadProfile();
        EXPECT_EQ(u.currentLogId, c.currentLogId);
        EXPECT_EQ(u.unlockedLogIds, c.unlockedLogIds);
    }
}

// Callers may hold a record while others are added, so the list must not move its elements as it
// grows. Storage that reallocates, as std::vector does, would leave `first` dangling.
TEST_F(UserDataTest, ProductLookupAddsEachIdOnce) {
    UserData& u = LoadProfile();
    WoodturningProductData& first = u.GetWoodturningProductData("vase");
    first.skinId = "oak";
    // A hundred additions are enough to make a reallocating container move its contents several
    // times.
    for (int i = 0; i < 100; ++i) u.GetWoodturningProductData("piece_" + std::to_string(i));
    WoodturningProductData& again = u.GetWoodturningProductData("vase");
    EXPECT_EQ(&again, &first) << "the record handed out earlier is still the one in the list";
    EXPECT_EQ(again.skinId, "oak");
    // One vase and a hundred pieces; the second lookup of vase added nothing.
    EXPECT_EQ(u.woodturningProductDatas.size(), 101u);
    // A different case makes a different id, so this lookup appends a new record, which is why it
    // is found at the back.
    WoodturningProductData& capital = u.GetWoodturningProductData("Vase");
    EXPECT_EQ(&capital, &u.woodturningProductDatas.back()) << "ids compare exactly";
}

}  // namespace
}  // namespace ws
