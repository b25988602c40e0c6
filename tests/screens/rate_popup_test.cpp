/*
 * Plays the rating popup with real taps: the delayed show, the choice of stars, the store review
 * with its simulated answer, and the saved result. SetUp measures where the first star sits while
 * the popup is open, then hides it and lays a large menu button underneath, so a tap at that point
 * shows which of the two took it. High scores wait for the store before the popup closes, while
 * low ones end with the submit button.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/device/store_review.h"
#include "engine/ui/ui_image.h"
#include "screens/rate_popup.h"
#include "tests/screens/screen_fixture.h"

namespace ws {
namespace {

struct RatePopupTest : ScreenFixture {
    RatePopup* popup = nullptr;
    int menuTaps = 0;

    void SetUp() override {
        // A menu button under the popup, where the first star sits.
        Canvas& menu = MakeCanvas(0);
        popup = &MakeRatePopup(world, nullptr);
        Frame();
        popup->Show();
        RunFor(0.5);
        // The centre can only be found while the popup is active, and is read after 0.5 s so that
        // the pop-in scale no longer shifts it.
        Vector2 star = CentreOf("Button Star 1");
        popup->Hide();
        RunFor(0.3);
        // Large enough to lie under the star's position, so a tap the popup lets through is
        // counted in menuTaps.
        UIImage& under = MakeImage(menu.transform(), Vector2(0), Vector2(2000, 2000), "Menu Button");
        under.gameObject().AddComponent<Button>().onClick.Add([this] { ++menuTaps; });
        starPoint = star;
        Frame();
    }
    Vector2 starPoint{0};
};

TEST_F(RatePopupTest, ShowDelayedHoldsTapsBackWhileInvisible) {
    int stars = 0;
    popup->ShowDelayed(1);
    Frame();
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_FLOAT_EQ(popup->main->transform().localScale().x, 0) << "invisible during the delay";
    EXPECT_FLOAT_EQ(popup->backgroundImage->color.a, 0);
    // The three taps are spread over 0.6 s, all inside the 1 s delay.
    for (int i = 0; i < 3; ++i) {
        Tap(starPoint);
        RunFor(0.2);
    }
    EXPECT_EQ(menuTaps, 0) << "the menu behind took a tap";
    EXPECT_EQ(popup->starScore, 0) << "a star was chosen before the popup showed";

    RunFor(0.8);  // past the delay and the pop-in
    stars = popup->starScore;
    Tap(starPoint);
    // The score was still 0, so a tap on the first star makes it 1.
    EXPECT_EQ(popup->starScore, stars + 1);
    EXPECT_EQ(menuTaps, 0);
}

TEST_F(RatePopupTest, FourOrFiveStarsGoToTheStoreFewerOfferSubmit) {
    StoreReview& store = world.Get<StoreReview>();
    for (int stars = 1; stars <= 5; ++stars) {
        SCOPED_TRACE(stars);
        popup->Show();
        RunFor(0.5);
        ASSERT_TRUE(TapOn("Button Star " + std::to_string(stars)));
        EXPECT_EQ(popup->starScore, stars);
        for (int i = 0; i < RatePopup::kStarCount; ++i)
            EXPECT_EQ(popup->startImages[i]->color, i < stars ? Colors::White : popup->colorGrayStar) << i;
        const bool review = stars >= 4;
        EXPECT_EQ(store.pendingCount(), review ? 1 : 0);
        EXPECT_EQ(popup->submitButton->activeSelf(), !review);
        EXPECT_EQ(popup->laterButton->activeSelf(), review);
        if (review) {
            RunFor(store.simulatedDelay + 0.1);
            EXPECT_TRUE(profile().rated);
            EXPECT_FALSE(popup->IsShowing());
            // Cleared so that the round with five stars has to earn its own rating after the round
            // with four.
            profile().rated = false;
        } else {
            ASSERT_TRUE(TapOn("Button Submit"));
            EXPECT_FALSE(popup->IsShowing());
            EXPECT_FALSE(profile().rated);
        }
    }
}

TEST_F(RatePopupTest, AFailedReviewClosesWithoutRating) {
    StoreReview& store = world.Get<StoreReview>();
    store.simulatedResult = ReviewResult::NotAvailable;
    popup->Show();
    RunFor(0.5);
    ASSERT_TRUE(TapOn("Button Star 5"));
    // Four stars would ask for a review too, so this second tap would raise the pending count to 2
    // if the first request did not hold it back.
    ASSERT_TRUE(TapOn("Button Star 4")) << "still up while the store answers";
    EXPECT_EQ(store.pendingCount(), 1) << "one review at a time";
    RunFor(store.simulatedDelay + 0.1);
    EXPECT_FALSE(profile().rated);
    EXPECT_FALSE(popup->IsShowing());
}

TEST_F(RatePopupTest, ARatingSurvivesARestart) {
    popup->Show();
    RunFor(0.5);
    ASSERT_TRUE(TapOn("Button Star 5"));
    RunFor(1);
    ASSERT_TRUE(profile().rated);
    UserData::Unload();
    // The new object is built on the same folder before the assignment destroys the old one, so a
    // save left to the old one's destruction would come too late.
    prefs = std::make_unique<Preferences>(folder.path);
    // The storage still points at the destroyed object, so it has to be redirected before the
    // profile is loaded.
    ProfileStorage::Use(prefs.get());
    UserData::Load(false);
    EXPECT_TRUE(profile().rated);
}

}  // namespace
}  // namespace ws
