// The lathe offer queue: refills, short collections and what a cleared job takes out.
#include "app/flow/woodturning_offers.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/flow/game_flow.h"
#include "engine/math/random.h"

namespace ws {
namespace {

// Names each pattern by prefix and position, "c0", "c1" and so on, so a test can tell from an
// offer's pattern name which collection it came from and at which index.
PatternCollection Patterns(int n, const std::string& prefix) {
    PatternCollection c;
    for (int i = 0; i < n; ++i)
        c.patternConstructors.push_back(
            std::make_shared<PatternConstructor>(PatternConstructor{prefix + std::to_string(i), {}}));
    return c;
}

TEST(WoodturningOffersTest, QueueIsRefilledOnlyWhenShort) {
    struct Case {
        std::vector<int> queue;
        std::vector<int> after;
    };
    const Case cases[] = {
        {{}, {0, 1, 2, 3, 4}},
        {{3, 1}, {3, 1, 0, 1, 2, 3, 4}},  // two left: the whole cycle goes behind them
        {{4, 2, 0}, {4, 2, 0}},           // three left: no refill
    };
    PatternCollection common = Patterns(5, "c"), special = Patterns(2, "s");
    Random random(1);
    for (const Case& c : cases) {
        // Load refills the queue in place, so each case works on its own copy.
        std::vector<int> queue = c.queue;
        auto offers = WoodturningOffers::Load(queue, 0, common, special, random);
        EXPECT_EQ(queue, c.after);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(offers[i].pattern);
            // The first three offers follow the queue's front in order: {3, 1} refilled to {3, 1,
            // 0, ...} must give c3, c1, c0.
            EXPECT_EQ(offers[i].pattern->name, "c" + std::to_string(c.after[i]));
            EXPECT_GE(offers[i].reward, 150);
            EXPECT_LE(offers[i].reward, 199);
            // For these offers the index is the slot in the queue, not the pattern's number.
            EXPECT_EQ(offers[i].index, i);
        }
    }
}

TEST(WoodturningOffersTest, SpecialOfferWrapsAndPaysFiveHundred) {
    PatternCollection common = Patterns(3, "c"), special = Patterns(2, "s");
    std::vector<int> queue;
    Random random(2);
    // Special index 5 over two patterns wraps to 5 % 2 = 1, hence "s1", while the offer's own
    // index stays at the unwrapped 5.
    auto offers = WoodturningOffers::Load(queue, 5, common, special, random);
    ASSERT_TRUE(offers[3].pattern);
    EXPECT_EQ(offers[3].pattern->name, "s1");
    EXPECT_EQ(offers[3].reward, 500);
    EXPECT_EQ(offers[3].index, 5);
}

TEST(WoodturningOffersTest, ShortOrEmptyCollectionsNeverReadPastTheQueue) {
    Random random(3);
    PatternCollection one = Patterns(1, "c"), none;
    std::vector<int> queue;
    auto offers = WoodturningOffers::Load(queue, 0, one, none, random);
    // A cycle of one pattern leaves a single entry in the queue, yet all three common slots must
    // still be filled. The special slot stays empty because its collection is empty.
    EXPECT_EQ(queue, std::vector<int>{0});
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(offers[i].pattern) << i;
    EXPECT_FALSE(offers[3].pattern);

    std::vector<int> empty;
    offers = WoodturningOffers::Load(empty, 0, none, none, random);
    for (const OfferData& offer : offers) EXPECT_FALSE(offer.pattern);
}

TEST(WoodturningOffersTest, ClearedJobTakesItsEntryAndOneOfTheFirstTwo) {
    Random random(4);
    for (int selected = 0; selected < 3; ++selected) {
        std::vector<int> queue = {10, 11, 12, 13, 14};
        int special = 0;
        WoodturningOffers::Update(queue, special, selected, random);
        // Which of the first two goes is a random draw, so only the count is checked: five entries
        // less two leaves three.
        EXPECT_EQ(queue.size(), 3u) << selected;
        EXPECT_EQ(special, 0);
    }
    std::vector<int> queue = {10, 11, 12};
    int special = 4;
    // Selecting 3 means the special offer: its counter moves from 4 to 5 and the queue keeps its
    // three entries.
    WoodturningOffers::Update(queue, special, 3, random);
    EXPECT_EQ(special, 5);
    EXPECT_EQ(queue.size(), 3u);
    // One more step from here would overflow a signed int, so the counter has to hold its value.
    special = std::numeric_limits<int>::max();
    WoodturningOffers::Update(queue, special, 3, random);
    EXPECT_EQ(special, std::numeric_limits<int>::max()) << "stops at the top";

    std::vector<int> tiny = {7};
    WoodturningOffers::Update(tiny, special, 2, random);  // nothing at index 2: only bounded removals
    EXPECT_LE(tiny.size(), 1u);
}

TEST(RateLevelsTest, PiecesThatAreNotNumbersAreSkipped) {
    struct Case {
        const char* text;
        std::vector<int> levels;
    };
    // A piece counts only if the whole of it is a number: "4a" is dropped rather than read as 4,
    // and " 6" falls to its leading space, but "-2" is kept. Empty pieces, as in "3||x|7|", add
    // nothing.
    const Case cases[] = {
        {"2|5|9|15|25", {2, 5, 9, 15, 25}},
        {"3||x|7|", {3, 7}},
        {"", {}},
        {"4a|-2| 6|8", {-2, 8}},
    };
    for (const Case& c : cases) EXPECT_EQ(GameFlow::ParseRateLevels(c.text), c.levels) << c.text;
}

}  // namespace
}  // namespace ws
