/*
 * Queues touches in drawable pixels, ticks the world and checks what buttons, toggles and raw
 * event handlers receive. A queued touch takes effect in a tick, so Frame() has to run before its
 * result is read; Tap and Drag do that themselves. The fixture supplies one canvas and one button
 * with a click counter, and the tests build obstacles, labels or further widgets around them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ws {
namespace {

struct PointerTest : UIFixture {
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    // (540, 960 - 300) * 2/3 = (360, 440) px. The 400 x 150 unit button covers about 267 x 100 px
    // around it, so its y runs from 390 to 490.
    const Vector2 buttonCentre = Px(Vector2(0, -300));

    void SetUp() override {
        canvas = &MakeCanvas();
        UIImage& img = MakeImage(canvas->transform(), Vector2(0, -300), Vector2(400, 150), "button");
        button = &img.gameObject().AddComponent<Button>();
        button->onClick.Add([this] { ++clicks; });
        Frame();
    }
};

TEST_F(PointerTest, TapClicksTheButton) {
    Tap(buttonCentre);
    EXPECT_EQ(clicks, 1);
    Tap(Px(Vector2(0, 300)));
    EXPECT_EQ(clicks, 1) << "a tap beside the button";
}

// The first tap hits the label, which has no click handler, and must reach its parent, the button.
// With raycastTarget off the label is skipped and the button's own image takes the tap.
TEST_F(PointerTest, ALabelOnTheButtonPassesTheTapUp) {
    UIImage& label = MakeImage(button->transform(), Vector2(0), Vector2(300, 80), "label");
    Frame();
    Tap(buttonCentre);
    EXPECT_EQ(clicks, 1);
    label.raycastTarget = false;
    Tap(buttonCentre);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, NoClickWhenBlockedLockedOrDraggedOff) {
    // The cases run one after another in the same world, so undo has to clear its obstacle
    // completely. The tap after undo proves that, and that the earlier zero came from the
    // obstacle.
    struct Case {
        const char* name;
        std::function<void()> arrange;  // makes the tap miss
        std::function<void()> undo;
        bool drag = false;
    };
    // Declared outside the table because arrange creates the object and undo, a separate lambda,
    // must reach the same one later.
    GameObject* blocker = nullptr;
    CanvasGroup* group = nullptr;
    const Case cases[] = {
        {"blocker on top", [&] { blocker = &MakeBlocker(canvas->transform()).gameObject(); },
         [&] { blocker->SetActive(false); }},
        {"blocker on a canvas sorted above",
         [&] { blocker = &MakeBlocker(MakeCanvas(5).transform()).gameObject(); },
         [&] { blocker->SetActive(false); }},
        {"not interactable", [&] { button->interactable = false; }, [&] { button->interactable = true; }},
        {"canvas group not interactable",
         [&] {
             // Added to the canvas object, an ancestor of the button, so the button's own
             // interactable flag stays true and the refusal comes from the group.
             group = &canvas->gameObject().AddComponent<CanvasGroup>();
             group->interactable = false;
         },
         [&] { group->interactable = true; }},
        {"dragged off before release", [] {}, [] {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        c.arrange();
        Frame();
        if (c.drag)
            Drag(buttonCentre, buttonCentre + Vector2(0, 300));
        else
            Tap(buttonCentre);
        EXPECT_EQ(clicks, 0);
        c.undo();
        Frame();
        Tap(buttonCentre);
        EXPECT_EQ(clicks, 1) << "clicks again once the obstacle is gone";
    }
}

TEST_F(PointerTest, BlockerThatDoesNotBlockRaycastsLetsTapsThrough) {
    UIImage& blocker = MakeBlocker(canvas->transform());
    CanvasGroup& group = blocker.gameObject().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    Tap(buttonCentre);
    EXPECT_EQ(clicks, 1);
    // Blocking is restored before the image is disabled, so the second tap can pass only because
    // of the disabled graphic.
    group.blocksRaycasts = true;
    blocker.SetEnabled(false);
    Tap(buttonCentre);
    EXPECT_EQ(clicks, 2) << "a disabled graphic takes no touches";
}

TEST_F(PointerTest, PressTintsAndScalesUntilRelease) {
    UIImage& img = *button->GetComponent<UIImage>();
    button->pressedScale = 0.9f;
    Down(buttonCentre);
    Frame();
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(img.stateTint, button->pressedColor);
    EXPECT_NEAR(button->transform().localScale().x, 0.9f, 1e-5f);
    Up(buttonCentre);
    Frame();
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(img.stateTint, button->normalColor);
    EXPECT_NEAR(button->transform().localScale().x, 1, 1e-5f);
    // Needs no touch: the tint follows the flag at the next tick.
    button->interactable = false;
    Frame();
    EXPECT_EQ(img.stateTint, button->disabledColor);
}

// DestroyImmediate removes the button between ticks while finger 0 still holds it. The later move
// and release, 40 px up and within the old 50 px half height, must not reach the freed object.
TEST_F(PointerTest, ButtonFreedMidPressIsForgotten) {
    Down(buttonCentre);
    Frame();
    world.DestroyImmediate(button->gameObject());
    Move(buttonCentre + Vector2(0, 40));
    Frame();
    Up(buttonCentre + Vector2(0, 40));
    Frame();
    EXPECT_EQ(clicks, 0);
}

// Finger 1 goes down at 500 units, clear of the button's -375 to -225. TouchedUI follows where the
// finger is now, so sliding finger 0 off flips its answer although its press began on the button.
TEST_F(PointerTest, TouchedUIAnswersPerFinger) {
    Down(buttonCentre, 0);
    Down(Px(Vector2(0, 500)), 1);
    Frame();
    EXPECT_TRUE(world.input().TouchedUI(0));
    EXPECT_FALSE(world.input().TouchedUI(1));
    EXPECT_FALSE(world.input().TouchedUI(2)) << "a finger that is not down";
    Move(buttonCentre + Vector2(0, 400), 0);
    Frame();
    EXPECT_FALSE(world.input().TouchedUI(0)) << "slid off the button";
}

// Journals every event the dispatcher delivers to it.
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    std::vector<std::string> events;
    void OnPointerDown(const PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(const PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(const PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(const PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(const PointerEventData&) override { events.push_back("end"); }
};

// The first gesture ends 5 px away and still counts as a tap. The second moves 10, 20 and 30 px,
// giving one begin and three drags. It ends well inside the button's 133 px half width, so the
// click is withheld because of the drag, not for leaving the button.
TEST_F(PointerTest, SmallWobbleStillClicksButADragDoesNot) {
    Recorder& r = button->gameObject().AddComponent<Recorder>();
    Drag(buttonCentre, buttonCentre + Vector2(4, 3), 2);
    EXPECT_EQ(r.events, (std::vector<std::string>{"down", "up", "click"}));
    r.events.clear();
    Drag(buttonCentre, buttonCentre + Vector2(30, 0), 3);
    EXPECT_EQ(r.events, (std::vector<std::string>{"down", "begin", "drag", "drag", "drag", "up", "end"}));
    EXPECT_EQ(clicks, 1);
}

// A click needs press and release of the same finger on the same button. Finger 0 pressed the
// lower button, so lifting it over the other clicks neither; the single click there belongs to
// finger 1.
TEST_F(PointerTest, TwoFingersPressTwoButtonsApart) {
    UIImage& other = MakeImage(canvas->transform(), Vector2(0, 300), Vector2(400, 150), "other");
    int otherClicks = 0;
    other.gameObject().AddComponent<Button>().onClick.Add([&] { ++otherClicks; });
    Frame();
    Down(buttonCentre, 0);
    Down(Px(Vector2(0, 300)), 1);
    Frame();
    Up(Px(Vector2(0, 300)), 0);  // finger 0 lifts over the other button
    Up(Px(Vector2(0, 300)), 1);
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(PointerTest, TogglesInAGroupActAsRadioButtons) {
    GameObject& holder = CreateUIObject(world, "group", &canvas->transform());
    ToggleGroup& group = holder.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<UIImage*> checks;
    for (int i = 0; i < 2; ++i) {
        UIImage& box = MakeImage(holder.transform(), Vector2(-200 + 400 * i, 200), Vector2(200, 200));
        UIImage& check = MakeImage(box.transform(), Vector2(0), Vector2(100, 100));
        check.raycastTarget = false;
        Toggle& t = box.gameObject().AddComponent<Toggle>();
        t.graphic = &check;
        t.SetGroup(&group);
        toggles.push_back(&t);
        checks.push_back(&check);
    }
    // Watches the first toggle alone: true from SetIsOn, then false when tapping the second one
    // switches it off. The tap that leaves the second on adds nothing.
    std::vector<bool> changes;
    toggles[0]->onValueChanged.Add([&](bool on) { changes.push_back(on); });
    toggles[0]->SetIsOn(true);
    Frame();
    EXPECT_TRUE(checks[0]->enabled());
    EXPECT_FALSE(checks[1]->enabled());
    Tap(Px(Vector2(200, 200)));
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_FALSE(checks[0]->enabled());
    EXPECT_TRUE(checks[1]->enabled());
    Tap(Px(Vector2(200, 200)));
    EXPECT_TRUE(toggles[1]->isOn()) << "the last one on stays on";
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    group.allowSwitchOff = true;
    Tap(Px(Vector2(200, 200)));
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

}  // namespace
}  // namespace ws
