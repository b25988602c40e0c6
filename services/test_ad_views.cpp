/*
 * Builds the test ads from ordinary UI objects: a full-screen countdown ad and a banner strip with
 * an optional expanded panel. The Make functions lay out the boxes and hand the component pointers
 * to the texts, buttons and panel it changes later. On the ad screen, Update runs the countdown
 * down, reveals the close button and reports onWatched, while the buttons report onClose. Nothing
 * here destroys an ad; that is left to whoever handles the callbacks. The banner comes back
 * inactive and must be activated to show.
 */
#include "services/test_ad_views.h"

#include <cmath>
#include <utility>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/world.h"
#include "services/ad_view_widgets.h"

namespace ws {
using namespace ad_ui;

namespace {

// Canvas units per dp: the canvas is 1080 units wide.
constexpr float kUnitsPerDp = 1080 / kPhoneWidthDp;

}  // namespace

void TestAdScreen::Update() {
    // The end of the countdown is handled once; after that the screen only waits for its close
    // button.
    if (watched_) return;
    // Unscaled time keeps the ad counting while the game's own clock is slowed or paused.
    remaining -= world().time().unscaledDeltaTime;
    if (remaining > 0) return ShowCountdown();
    // Set before the callback runs, so another Update can't finish the countdown twice.
    watched_ = true;
    if (countdownText) countdownText->text = rewarded ? "REWARD EARNED" : "";
    if (closeButton) closeButton->gameObject().SetActive(true);
    if (skipButton) skipButton->gameObject().SetActive(false);
    // Emptied before the call so it can run only once, and called last because the callback may
    // take the screen away.
    if (auto watched = std::exchange(onWatched, nullptr)) watched();
}

void TestAdScreen::ShowCountdown() {
    if (!countdownText) return;
    // Rounded up, so 4.2 seconds left shows 5 and the last fraction shows 1. Zero isn't shown, as
    // both callers come here only with time remaining.
    int seconds = static_cast<int>(std::ceil(remaining));
    countdownText->text = (rewarded ? "Reward in " : "Close in ") + std::to_string(seconds);
}

// The screen component sits on the canvas that also holds its buttons, so the reference their
// callbacks capture lasts as long as the buttons do.
TestAdScreen& MakeTestAdScreen(World& world, const std::string& title, const std::string& detail,
                               float seconds, bool rewarded) {
    Canvas& canvas = MakeRootCanvas(world, "Test Ad", kFullScreenOrder);
    Transform* root = &canvas.transform();
    TestAdScreen& screen = canvas.gameObject().AddComponent<TestAdScreen>();
    screen.rewarded = rewarded;
    screen.remaining = seconds;

    UIImage& backdrop = MakeBox(world, root, "Backdrop", kBackdrop);
    backdrop.GetComponent<RectTransform>()->Stretch();
    backdrop.raycastTarget = true;  // the game behind takes no taps while the ad shows

    UIImage& badge = MakeBox(world, root, "Badge", kYellow);
    badge.raycastTarget = false;
    Place(badge, Vector2(0, 420), Vector2(760, 260));
    MakeText(world, &badge.transform(), "TEST AD", 150, kBackdrop);

    // The clear box only gives the text its place and size, and it takes no taps.
    UIImage& titleBox = MakeBox(world, root, "Title", Colors::Clear);
    titleBox.raycastTarget = false;
    Place(titleBox, Vector2(0, 160), Vector2(960, 110));
    MakeText(world, &titleBox.transform(), title, 80, Colors::White);

    UIImage& detailBox = MakeBox(world, root, "Detail", Colors::Clear);
    detailBox.raycastTarget = false;
    Place(detailBox, Vector2(0, 50), Vector2(960, 80));
    MakeText(world, &detailBox.transform(), detail, 44, kMutedText);

    UIImage& countdownBox = MakeBox(world, root, "Countdown", Colors::Clear);
    countdownBox.raycastTarget = false;
    Place(countdownBox, Vector2(0, -150), Vector2(960, 120));
    screen.countdownText = &MakeText(world, &countdownBox.transform(), "", 90, kYellow);

    screen.closeButton = &MakeAdButton(world, root, TestAdScreen::kCloseButtonName, Vector2(0, -420),
                                       Vector2(560, 170), kCloseColor, "CLOSE  X");
    screen.closeButton->onClick.Add([&screen] {
        // Taken out first: closing takes the screen, and this callback with it, away.
        if (auto close = std::exchange(screen.onClose, nullptr)) close();
    });
    // Hidden until Update ends the countdown; until then an ad without a reward can't be closed
    // from its own buttons.
    screen.closeButton->gameObject().SetActive(false);
    // Skipping runs onClose before onWatched has run, which is how an exit without the reward
    // differs from one with it. Update hides this button once the reward is earned.
    if (rewarded) {
        screen.skipButton = &MakeAdButton(world, root, TestAdScreen::kSkipButtonName, Vector2(0, -700),
                                          Vector2(640, 130), kSkipColor, "SKIP (NO REWARD)");
        screen.skipButton->onClick.Add([&screen] {
            // Taken out first: closing takes the screen, and this callback with it, away.
            if (auto close = std::exchange(screen.onClose, nullptr)) close();
        });
    }
    // Fills in the text now, so the first frame doesn't show an empty countdown.
    if (seconds > 0)
        screen.ShowCountdown();
    else
        screen.Update();
    return screen;
}

// Does nothing on a strip made without `collapsible`, which has no panel.
void TestBannerStrip::SetExpanded(bool on) {
    if (expanded) expanded->gameObject().SetActive(on);
}

// What the strip covers, so the game's layout can keep clear of it.
float TestBannerStrip::HeightInPixels() const {
    // Dp become canvas units, then the canvas's scale makes them pixels: at a scale of 0.5 the
    // strip covers half as many pixels as it has units. Without a canvas the height is 0.
    const Canvas* canvas = gameObject().GetComponent<Canvas>();
    return kBannerHeightDp * kUnitsPerDp * (canvas ? canvas->scaleFactor() : 0);
}

TestBannerStrip& MakeTestBannerStrip(World& world, const std::string& label, bool bottom, bool collapsible) {
    Canvas& canvas = MakeRootCanvas(world, "Test Banner", kBannerOrder);
    TestBannerStrip& strip = canvas.gameObject().AddComponent<TestBannerStrip>();
    // 0 is the bottom of the canvas and 1 the top. Using it for both anchors and the pivot lets
    // one layout hug either edge.
    const float edge = bottom ? 0.0f : 1.0f;
    const float height = kBannerHeightDp * kUnitsPerDp;

    UIImage& bar = MakeBox(world, &canvas.transform(), "Banner", kBannerColor);
    RectTransform& barRect = *bar.GetComponent<RectTransform>();
    barRect.anchorMin = Vector2(0, edge);
    barRect.anchorMax = Vector2(1, edge);
    barRect.pivot = Vector2(0.5f, edge);
    barRect.anchoredPosition = Vector2(0);
    // The anchors already span the full width, so 0 adds nothing to it; vertically they coincide,
    // so `height` is the whole height.
    barRect.sizeDelta = Vector2(0, height);
    MakeText(world, &bar.transform(), "TEST AD  |  " + label, 44, kYellow);

    if (collapsible) {
        UIImage& panel = MakeBox(world, &canvas.transform(), "Expanded", kBannerColor);
        RectTransform& rt = *panel.GetComponent<RectTransform>();
        const float tall = kCollapsibleExpandedDp * kUnitsPerDp;
        rt.anchorMin = Vector2(0, edge);
        rt.anchorMax = Vector2(1, edge);
        rt.pivot = Vector2(0.5f, edge);
        // Moved inwards by the bar's height, up from the bottom or down from the top, so the panel
        // sits beside the bar and doesn't cover it.
        rt.anchoredPosition = Vector2(0, bottom ? height : -height);
        rt.sizeDelta = Vector2(0, tall);
        UIImage& badge = MakeBox(world, &panel.transform(), "Badge", kYellow);
        badge.raycastTarget = false;
        Place(badge, Vector2(0, 0), Vector2(620, 200));
        MakeText(world, &badge.transform(), "TEST AD", 110, kBackdrop);
        Button& collapse = MakeAdButton(world, &panel.transform(), TestBannerStrip::kCollapseButtonName,
                                        Vector2(440, tall / 2 - 80), Vector2(150, 110), kSkipColor, "v");
        // The panel is hidden before the callback runs, so the callback finds the strip collapsed.
        // onCollapsed stays set, unlike the screen's onClose, because the panel can be expanded
        // and collapsed again.
        collapse.onClick.Add([&strip] {
            strip.SetExpanded(false);
            if (strip.onCollapsed) strip.onCollapsed();
        });
        strip.expanded = &rt;
        // Starts collapsed; SetExpanded(true) opens it.
        panel.gameObject().SetActive(false);
    }
    canvas.gameObject().SetActive(false);
    return strip;
}

}  // namespace ws
