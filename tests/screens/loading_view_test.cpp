/*
 * Runs the loading cover in its two uses: the start sequence, which fills the bar in timed steps
 * and then closes by itself, and the plain cover, which stays until Close is called. The fixture
 * hands the view a seeded random source and counts the calls to OnClose, noting the time of the
 * last one. RunUntilClosed adds the moment the bar first reads full, so the filling and the wait
 * after it can be measured apart.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/math/random.h"
#include "engine/ui/ui_image.h"
#include "screens/loading_view.h"
#include "services/ads_manager.h"
#include "tests/screens/screen_fixture.h"
#include "tests/services/service_fixture.h"

namespace ws {
namespace {

struct LoadingViewTest : ScreenFixture {
    // A fixed seed makes the steps of random length come out the same on every run.
    Random random{42};
    LoadingView* view = nullptr;
    int closes = 0;
    std::optional<double> fullAt, closedAt;

    void SetUp() override {
        view = &MakeLoadingView(world, nullptr);
        view->random = &random;
        view->OnClose = [this] {
            ++closes;
            closedAt = world.time().time;
        };
    }
    // Runs until the cover lifts (or `limit` seconds), noting when the bar first reads full.
    void RunUntilClosed(double limit = 30) {
        for (double t = 0; t < limit && view->IsShowing(); t += 1.0 / 60) {
            Frame();
            if (!fullAt && view->imageFilled->fillAmount >= 1) fullAt = world.time().time;
        }
    }
};

TEST_F(LoadingViewTest, StartCoverAlwaysLifts) {
    // Bar steps: 2 to 2.5 s, 0.7 s, 2 to 2.5 s, 2 s, the network's start, then 0.35 s to full.
    const double steps = 2 + 0.7 + 2 + 2 + 0.35;
    struct Case {
        const char* what;
        int sessionCount;
        bool networkStarts;
        // The fixed parts add up to 7.05 s and each of the two random steps can add up to 0.5 s,
        // so with the network started the bar is full between 7.05 and 8.05 s.
        double fullFrom, fullTo;  // when the bar reads full
        double liftAfterFull;     // and how long after that the cover lifts
    };
    // The network, once started, stays started: the case without it comes first.
    const Case cases[] = {
        {"the network never starts", 1, false, steps + LoadingView::kMediationWaitSeconds,
         steps + LoadingView::kMediationWaitSeconds + 1, LoadingView::kFirstSessionCloseDelay},
        {"first session", 1, true, steps, steps + 1, LoadingView::kFirstSessionCloseDelay},
        {"later session, no app-open ad in 16 tries", 3, true, steps, steps + 1,
         LoadingView::kAppOpenTries * LoadingView::kAppOpenTryInterval},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The manager is first made here, for the second case, so the first case really runs
        // without a network and has to sit out the whole wait.
        if (c.networkStarts && !AdsManager::instance()) AdsManager::Instance(world).Initialize();
        profile().sessionCount = c.sessionCount;
        // All cases share one fixture. RunUntilClosed records only the first full bar, so a time
        // left from the case before would block the new one.
        closes = 0;
        fullAt.reset();
        closedAt.reset();
        LogCapture log;
        const double start = world.time().time;
        view->OpenAsStartLoading();
        EXPECT_TRUE(view->IsShowing());
        EXPECT_TRUE(view->startLoading);
        RunUntilClosed();

        ASSERT_FALSE(view->IsShowing());
        EXPECT_EQ(closes, 1);
        ASSERT_TRUE(fullAt && closedAt);
        EXPECT_GE(*fullAt - start, c.fullFrom);
        EXPECT_LE(*fullAt - start, c.fullTo);
        // The tolerance is two and a half frames, about 0.04 s, since both times are noted only on
        // whole frames.
        EXPECT_NEAR(*closedAt - *fullAt, c.liftAfterFull, 2.5 / 60);
        EXPECT_FLOAT_EQ(view->imageFilled->fillAmount, 1);
        EXPECT_EQ(log.CountStartingWith("LoadingView: the advertising network did not start"),
                  c.networkStarts ? 0 : 1);
    }
}

TEST_F(LoadingViewTest, PlainCoverStaysUntilClosed) {
    view->Open();
    // Well beyond the 8.05 s in which a start sequence would have filled its bar, so a plain cover
    // that ran one by mistake would stand out.
    RunFor(20);
    EXPECT_TRUE(view->IsShowing());
    EXPECT_FALSE(view->startLoading);
    EXPECT_EQ(closes, 0);
    view->Close();
    EXPECT_FALSE(view->IsShowing());
    EXPECT_EQ(closes, 1);
}

TEST_F(LoadingViewTest, ClosedEarlyTheSequenceStops) {
    profile().sessionCount = 1;
    AdsManager::Instance(world).Initialize();
    view->OpenAsStartLoading();
    // The first step lasts at least 2 s, so the cover is closed in the middle of it.
    RunFor(1);
    view->Close();
    RunFor(15);
    EXPECT_EQ(closes, 1) << "the stopped sequence must not close the cover a second time";
}

}  // namespace
}  // namespace ws
