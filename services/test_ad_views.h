#pragma once
// What the simulated networks put on screen, drawn by our own UI so a tester sees every ad the game
// asks for: a full-screen "TEST AD" with a countdown and a close button, a labelled banner strip of
// a real banner's height at the bottom of the screen (expanding above it when collapsible), and the
// game's own promo lines for native slots.
#include <functional>
#include <string>

#include "engine/component.h"

namespace ws {

class Button;
class GameObject;
class RectTransform;
class Text;
class World;

// A phone banner is 50 dp tall; a dp is a 360th of a portrait phone's width.
constexpr float kBannerHeightDp = 50;
constexpr float kCollapsibleExpandedDp = 250;
constexpr float kPhoneWidthDp = 360;

// The full-screen test ad. Its countdown runs on real time. The close button ("Button Close Ad")
// appears when the countdown ends; a rewarded one also offers "Button Skip Ad" from the start,
// which closes it without the reward.
class TestAdScreen : public Component {
public:
    static constexpr const char* kCloseButtonName = "Button Close Ad";
    static constexpr const char* kSkipButtonName = "Button Skip Ad";

    bool rewarded = false;
    float remaining = 0;
    Text* countdownText = nullptr;
    Button* closeButton = nullptr;
    Button* skipButton = nullptr;
    std::function<void()> onWatched;  // the countdown ran out
    std::function<void()> onClose;    // the player closed it (after onWatched, or skipping)

    void Update() override;
    void ShowCountdown();

private:
    bool watched_ = false;
};

// `title` names the format ("INTERSTITIAL"), `detail` the network and unit.
TestAdScreen& MakeTestAdScreen(World& world, const std::string& title, const std::string& detail,
                               float seconds, bool rewarded);

// A banner strip across the bottom (or top) of the screen; a collapsible one expands above it with
// "Button Collapse Banner" until the player collapses it.
class TestBannerStrip : public Component {
public:
    static constexpr const char* kCollapseButtonName = "Button Collapse Banner";

    RectTransform* expanded = nullptr;
    std::function<void()> onCollapsed;

    void SetExpanded(bool on);
    float HeightInPixels() const;
};

TestBannerStrip& MakeTestBannerStrip(World& world, const std::string& label, bool bottom, bool collapsible);

}  // namespace ws
