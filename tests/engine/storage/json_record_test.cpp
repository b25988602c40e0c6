/*
 * Checks the mapping between JSON objects and plain structs. Each struct lists its members once in
 * VisitMembers, and both ReadRecord and WriteRecord work from that list, nested structs included.
 * Reading is forgiving: a member that is absent or has the wrong type keeps the value the struct
 * already had, and the wrong type also logs a warning. A text that isn't a JSON object is refused
 * as a whole, with an error.
 */
#include "engine/storage/json_record.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log.h"

namespace ws {
namespace {

struct Tool {
    int level = 1;
    bool owned = false;
};
template <class V>
void VisitMembers(V& v, Tool& t) {
    v("level", t.level);
    v("owned", t.owned);
}

// The defaults are deliberately not zeros or empties, so a member that was wrongly reset shows up
// as different from one left alone.
struct Profile {
    int coins = 5;
    float speed = 1.5f;
    std::string name = "Player";
    bool sound = true;
    uint8_t slot = 2;
    std::vector<int> stars{1, 2};
    Tool chisel;
};
// The order of these calls is the order of the members in the written text, so moving a line
// changes the file.
template <class V>
void VisitMembers(V& v, Profile& p) {
    v("coins", p.coins);
    v("speed", p.speed);
    v("name", p.name);
    v("sound", p.sound);
    v("slot", p.slot);
    v("stars", p.stars);
    v("chisel", p.chisel);
}

TEST(JsonRecordTest, MissingUnknownAndWrongTypedMembers) {
    struct Case {
        const char* json;
        int warnings;
        Profile want;
    };
    Profile defaults;
    auto with = [&](auto change) {
        Profile p = defaults;
        change(p);
        return p;
    };
    // Integers must fit the member's type: 99999999999 is past a 32-bit int, 300 and -1 fall
    // outside a uint8_t's 0 to 255, and 2.5 is not rounded. A whole number is fine for a float.
    // One bad element rejects a list entirely, so [3, "x"] leaves {1, 2}, while a bad member in a
    // nested struct costs just that member.
    std::vector<Case> cases = {
        {R"({})", 0, defaults},
        {R"({"coins": 9, "mystery": [1, 2], "name": "Ada"})", 0,
         with([](Profile& p) { p.coins = 9, p.name = "Ada"; })},
        {R"({"coins": "lots", "speed": 2})", 1, with([](Profile& p) { p.speed = 2; })},
        {R"({"coins": 2.5, "name": 7, "sound": 1})", 3, defaults},
        {R"({"coins": 99999999999, "slot": 300, "speed": "fast"})", 3, defaults},
        {R"({"slot": -1, "stars": [3, "x"], "coins": null})", 3, defaults},
        {R"({"stars": [3, 4, 5], "sound": false, "slot": 255})", 0, with([](Profile& p) {
             p.stars = {3, 4, 5}, p.sound = false, p.slot = 255;
         })},
        {R"({"chisel": {"level": 4, "owned": "yes"}, "coins": 1})", 1,
         with([](Profile& p) { p.chisel.level = 4, p.coins = 1; })},
        {R"({"chisel": 3})", 1, defaults},
    };
    for (const Case& c : cases) {
        auto doc = ParseJsonObject(c.json, "profile.json");
        ASSERT_TRUE(doc) << c.json;
        Profile p;
        // The log's count runs on from case to case, so only the difference across ReadRecord is
        // compared.
        int warnings = Log::Count(LogLevel::Warning);
        ReadRecord(*doc, p, "profile.json");
        EXPECT_EQ(Log::Count(LogLevel::Warning) - warnings, c.warnings) << c.json;
        EXPECT_EQ(p.coins, c.want.coins) << c.json;
        EXPECT_EQ(p.speed, c.want.speed) << c.json;
        EXPECT_EQ(p.name, c.want.name) << c.json;
        EXPECT_EQ(p.sound, c.want.sound) << c.json;
        EXPECT_EQ(p.slot, c.want.slot) << c.json;
        EXPECT_EQ(p.stars, c.want.stars) << c.json;
        EXPECT_EQ(p.chisel.level, c.want.chisel.level) << c.json;
        EXPECT_EQ(p.chisel.owned, c.want.chisel.owned) << c.json;
    }
}

TEST(JsonRecordTest, WarningNamesTheFileAndTheMember) {
    auto doc = ParseJsonObject(R"({"coins": "lots"})", "profile.json");
    Profile p;
    EXPECT_FALSE(ReadMember(*doc, "coins", p.coins, "profile.json"));
    EXPECT_NE(Log::Last().find("profile.json"), std::string::npos) << Log::Last();
    EXPECT_NE(Log::Last().find("'coins'"), std::string::npos) << Log::Last();
}

TEST(JsonRecordTest, WritesMembersInDeclarationOrderAndReadsThemBack) {
    Profile p;
    p.coins = 12;
    p.name = "Zed";
    p.chisel.owned = true;
    std::string text = WriteRecord(p).dump();
    EXPECT_EQ(text, R"({"coins":12,"speed":1.5,"name":"Zed","sound":true,"slot":2,"stars":[1,2],)"
                    R"("chisel":{"level":1,"owned":true}})");
    Profile back;
    // Moved off its default so that the 12 below has to come from the text.
    back.coins = 0;
    ReadRecord(*ParseJsonObject(text, "x"), back);
    EXPECT_EQ(back.coins, 12);
    EXPECT_EQ(back.name, "Zed");
    EXPECT_TRUE(back.chisel.owned);
}

TEST(JsonRecordTest, DocumentsThatAreNotObjectsAreRejected) {
    // The first is cut short and the last is empty; the middle two are valid JSON but not objects.
    for (const char* bad : {"{\"a\": ", "[1]", "3", ""}) {
        int errors = Log::Count(LogLevel::Error);
        EXPECT_FALSE(ParseJsonObject(bad, "levels/board.json")) << bad;
        EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1);
        EXPECT_NE(Log::Last().find("levels/board.json"), std::string::npos);
    }
}

}  // namespace
}  // namespace ws
