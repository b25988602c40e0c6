/*
 * Follows a message on the notification view through its timeline: it pops in place, waits, lifts
 * and is switched off. Messages arrive through Show or through Notifications::ShowNoti, which
 * reaches the one live view. The tests step the manual clock and compare position, scale and alpha
 * with the view's own timing fields, so changed durations mostly carry over.
 */
#include <gtest/gtest.h>

#include "core/game_hooks.h"
#include "core/notifications.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "screens/notification_view.h"
#include "tests/screens/screen_fixture.h"

namespace ws {
namespace {

struct NotificationViewTest : ScreenFixture {
    NotificationView* view = nullptr;
    Vector2 rest{0};
    void SetUp() override {
        view = &MakeNotificationView(world, nullptr);
        // Taken before the first message, because the lift moves anchoredPosition and leaves it at
        // the raised place when the message ends.
        rest = view->rectTransform->anchoredPosition;
    }
    float y() const { return view->rectTransform->anchoredPosition.y; }
    bool shown() const { return view->rectTransform->gameObject().activeSelf(); }
    // The whole life of one message.
    float life() const { return view->scaleDuration + view->liftDelay + view->lifeDuration; }
};

TEST_F(NotificationViewTest, OneMessagePopsLiftsAndGoes) {
    Notifications::ShowNoti("NOT ENOUGH COINS");
    EXPECT_TRUE(shown());
    EXPECT_EQ(view->textMessage->text, "NOT ENOUGH COINS");
    EXPECT_FLOAT_EQ(view->rectTransform->transform().localScale().x, view->startScale);
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 0);
    // The extra 0.02 s is a little more than one frame of 1/60 s, which carries the clock past the
    // end of the pop.
    RunFor(view->scaleDuration + 0.02);
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(y(), rest.y) << "the lift waits for the pop";
    // The pop's time has already run, so what remains is liftDelay plus lifeDuration, with 0.05 s
    // to spare.
    RunFor(life() - view->scaleDuration + 0.05);
    EXPECT_FALSE(shown());
    EXPECT_FLOAT_EQ(y(), rest.y + view->liftDistance);
}

TEST_F(NotificationViewTest, ANewMessageRestartsFromTheRestingPlace) {
    view->Show("FIRST");
    RunFor(0.8);  // half way up and fading
    // Without a real lift by now, finding the view back at rest after the second Show would prove
    // nothing.
    ASSERT_GT(y(), rest.y + 10);
    view->Show("SECOND");
    EXPECT_EQ(view->textMessage->text, "SECOND");
    EXPECT_FLOAT_EQ(y(), rest.y);
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 0);
    EXPECT_FLOAT_EQ(view->rectTransform->transform().localScale().x, view->startScale);
    RunFor(0.5);
    EXPECT_TRUE(shown()) << "the first message's fade must not end the second";
    RunFor(life());
    EXPECT_FALSE(shown());
    EXPECT_FLOAT_EQ(y(), rest.y + view->liftDistance) << "the lift does not add up";
}

TEST_F(NotificationViewTest, OnlyTheLiveViewReceivesAndReleasesTheMessages) {
    // A second view (another scene's) is a duplicate: it goes, and the live one keeps the messages.
    MakeNotificationView(world, nullptr);
    Frame();
    Notifications::ShowNoti("STILL HERE");
    EXPECT_EQ(view->textMessage->text, "STILL HERE");

    // The view pointer is dead after this, so the checks that follow look only at the sink. A sink
    // left set would still lead ShowNoti to the destroyed view.
    world.Destroy(view->gameObject());
    Frame();
    EXPECT_FALSE(GameUtils::notificationSink);
    Notifications::ShowNoti("NOBODY LISTENS");  // and nothing breaks
}

}  // namespace
}  // namespace ws
