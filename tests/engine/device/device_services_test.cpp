/*
 * Covers three services on a headless machine: an install ID kept in preferences, opening web
 * addresses, and asking for a store review. The ID is made on first request and saved, so it
 * belongs to its preferences folder. Opening a URL is judged by the return value and the log.
 * Review answers arrive during world ticks, which the fixture drives with a manual clock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/device/device_id.h"
#include "engine/device/open_url.h"
#include "engine/device/store_review.h"
#include "engine/log.h"
#include "engine/storage/file_io.h"
#include "engine/world.h"
#include "tests/engine/storage/temp_folder.h"

namespace ws {
namespace {

TEST(DeviceIdTest, StableAcrossInstancesOnTheSameFolder) {
    TempFolder a, b;
    std::string id;
    {
        // This object goes away at the end of the scope, so the next one on the same folder has to
        // find the ID in what was stored.
        Preferences prefs(a.path);
        id = DeviceId(prefs);
        EXPECT_TRUE(IsDeviceId(id)) << id;
        EXPECT_EQ(DeviceId(prefs), id);
    }
    Preferences again(a.path);
    EXPECT_EQ(again.GetString(kDeviceIdKey), id) << "saved when made";
    EXPECT_EQ(DeviceId(again), id);
    Preferences elsewhere(b.path);
    EXPECT_NE(DeviceId(elsewhere), id) << "another install, another id";
}

TEST(DeviceIdTest, MalformedStoredIdIsReplaced) {
    TempFolder folder;
    Preferences prefs(folder.path);
    // Empty, too short, upper case, and a last letter past f. Each is replaced, which fits a form
    // of 32 lowercase hex digits.
    for (const char* bad :
         {"", "1234", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcdeg"}) {
        prefs.SetString(kDeviceIdKey, bad);
        std::string id = DeviceId(prefs);
        EXPECT_TRUE(IsDeviceId(id)) << bad;
        EXPECT_EQ(prefs.GetString(kDeviceIdKey), id);
    }
    // A number stored under the key must also give way to a valid ID.
    prefs.SetInt(kDeviceIdKey, 5);
    EXPECT_TRUE(IsDeviceId(DeviceId(prefs)));
}

TEST(OpenURLTest, OnlyWebAddressesAndHeadlessOnlyLogs) {
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme must be http or https in either case, with a host after it and no space. Anything
    // else is refused with one warning.
    for (Case c : {Case{"https://example.com/woodshop", true}, Case{"HTTP://example.com", true},
                   Case{"http://", false}, Case{"file:///etc/passwd", false},
                   Case{"javascript:alert(1)", false}, Case{"mailto:a@b.c", false},
                   Case{"https://a b", false}, Case{"", false}, Case{"example.com", false}}) {
        // Log counts run on across cases, so each is compared with a fresh starting value.
        int warnings = Log::Count(LogLevel::Warning);
        EXPECT_EQ(OpenURL(c.url), c.opens) << c.url;
        EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + (c.opens ? 0 : 1)) << c.url;
        if (c.opens) {
            EXPECT_NE(Log::Last().find("headless"), std::string::npos) << Log::Last();
        }
    }
}

struct StoreReviewTest : ::testing::Test {
    ManualClock clock;
    World world{&clock};
    StoreReview& review = world.Get<StoreReview>();
    void Frame(double dt) {
        clock.Advance(dt);
        world.Tick();
    }
};

TEST_F(StoreReviewTest, AnswersLaterOnTheMainLoop) {
    std::vector<ReviewResult> answers;
    // Three frames of 0.1 s reach the delay: still pending after 0.2 s, answered on the third.
    review.simulatedDelay = 0.3f;
    review.RequestReview([&](ReviewResult r) { answers.push_back(r); });
    EXPECT_TRUE(answers.empty()) << "never inside the request";
    Frame(0.1);
    Frame(0.1);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(review.pendingCount(), 1);
    Frame(0.1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], ReviewResult::Completed);
    EXPECT_EQ(review.pendingCount(), 0);

    // The fallback path, and a request made from inside an answer waits for its own delay.
    review.simulatedResult = ReviewResult::NotAvailable;
    review.simulatedDelay = 0;
    // Even with no delay the answer waits for a tick. The request made inside the answer is held
    // for the tick after, so the first tick brings the total to two, not three.
    review.RequestReview([&](ReviewResult r) {
        answers.push_back(r);
        review.RequestReview([&](ReviewResult again) { answers.push_back(again); });
    });
    Frame(0.02);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], ReviewResult::NotAvailable);
    Frame(0.02);
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(StoreReviewTest, AnswerForAGoneOwnerIsDropped) {
    int answers = 0;
    GameObject& popup = world.CreateGameObject("rate_popup");
    // Passing an object ties the answer to its lifetime. The popup is destroyed before the answer
    // is due, so its callback, which may refer to it, isn't run.
    review.RequestReview(popup, [&](ReviewResult) { ++answers; });
    review.RequestReview(world.CreateGameObject("kept"), [&](ReviewResult) { ++answers; });
    world.Destroy(popup);
    Frame(0.02);
    // Time enough for a late answer to show up, so a count of 1 means that the popup's was
    // dropped.
    Frame(1.0);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(review.pendingCount(), 0);
}

}  // namespace
}  // namespace ws
