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

namespace ws {
namespace {

// Above every screen of the game, the loading cover included.
constexpr int kFullScreenOrder = 1000;
constexpr int kBannerOrder = 900;
// Canvas units per dp: the canvas is 1080 units wide.
constexpr float kUnitsPerDp = 1080 / kPhoneWidthDp;

const Color kAdBackdrop{0.10f, 0.11f, 0.14f, 0.97f};
const Color kAdYellow{1.0f, 0.84f, 0.20f, 1};
const Color kBannerColor{0.16f, 0.17f, 0.21f, 1};
const Color kCloseColor{0.85f, 0.25f, 0.22f, 1};
const Color kSkipColor{0.40f, 0.42f, 0.47f, 1};

Canvas& MakeRootCanvas(World& world, const std::string& name, int order) {
    GameObject& go = CreateUIObject(world, name, nullptr);
    RectTransform::Of(go).Stretch();
    Canvas& canvas = go.AddComponent<Canvas>();
    canvas.sortingOrder = order;
    canvas.matchWidthOrHeight = 0;
    world.DontDestroyOnLoad(go);
    return canvas;
}

UIImage& MakeBox(World& world, Transform* parent, const std::string& name, Color color) {
    RectTransform& rt = RectTransform::Of(CreateUIObject(world, name, parent));
    UIImage& image = rt.gameObject().AddComponent<UIImage>();
    image.color = color;
    return image;
}

RectTransform& Place(UIImage& image, Vector2 center, Vector2 size) {
    RectTransform& rt = *image.GetComponent<RectTransform>();
    rt.anchoredPosition = center;
    rt.sizeDelta = size;
    return rt;
}

Text& MakeText(World& world, Transform* parent, const std::string& text, int size, Color color) {
    RectTransform& rt = RectTransform::Of(CreateUIObject(world, "Label", parent));
    rt.Stretch();
    Text& label = rt.gameObject().AddComponent<Text>();
    label.text = text;
    label.font = "DejaVuSans-Bold";
    label.fontSize = size;
    label.color = color;
    label.alignment = TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    label.resizeTextForBestFit = true;
    label.resizeTextMaxSize = size;
    label.resizeTextMinSize = std::max(10, size / 3);
    return label;
}

Button& MakeAdButton(World& world, Transform* parent, const std::string& name, Vector2 center, Vector2 size,
                     Color color, const std::string& caption) {
    UIImage& face = MakeBox(world, parent, name, color);
    Place(face, center, size);
    Button& button = face.gameObject().AddComponent<Button>();
    button.targetGraphic = &face;
    MakeText(world, &face.transform(), caption, 56, Colors::White);
    return button;
}

}  // namespace

void TestAdScreen::Update() {
    if (watched_) return;
    remaining -= world().time().unscaledDeltaTime;
    if (remaining > 0) return ShowCountdown();
    watched_ = true;
    if (countdownText) countdownText->text = rewarded ? "REWARD EARNED" : "";
    if (closeButton) closeButton->gameObject().SetActive(true);
    if (skipButton) skipButton->gameObject().SetActive(false);
    if (auto watched = std::exchange(onWatched, nullptr)) watched();
}

void TestAdScreen::ShowCountdown() {
    if (!countdownText) return;
    int seconds = static_cast<int>(std::ceil(remaining));
    countdownText->text = (rewarded ? "Reward in " : "Close in ") + std::to_string(seconds);
}

TestAdScreen& MakeTestAdScreen(World& world, const std::string& title, const std::string& detail,
                               float seconds, bool rewarded) {
    Canvas& canvas = MakeRootCanvas(world, "Test Ad", kFullScreenOrder);
    Transform* root = &canvas.transform();
    TestAdScreen& screen = canvas.gameObject().AddComponent<TestAdScreen>();
    screen.rewarded = rewarded;
    screen.remaining = seconds;

    UIImage& backdrop = MakeBox(world, root, "Backdrop", kAdBackdrop);
    backdrop.GetComponent<RectTransform>()->Stretch();
    backdrop.raycastTarget = true;  // the game behind takes no taps while the ad shows

    UIImage& badge = MakeBox(world, root, "Badge", kAdYellow);
    badge.raycastTarget = false;
    Place(badge, Vector2(0, 420), Vector2(760, 260));
    MakeText(world, &badge.transform(), "TEST AD", 150, kAdBackdrop);

    UIImage& titleBox = MakeBox(world, root, "Title", Colors::Clear);
    titleBox.raycastTarget = false;
    Place(titleBox, Vector2(0, 160), Vector2(960, 110));
    MakeText(world, &titleBox.transform(), title, 80, Colors::White);

    UIImage& detailBox = MakeBox(world, root, "Detail", Colors::Clear);
    detailBox.raycastTarget = false;
    Place(detailBox, Vector2(0, 50), Vector2(960, 80));
    MakeText(world, &detailBox.transform(), detail, 44, Color{0.75f, 0.77f, 0.82f, 1});

    UIImage& countdownBox = MakeBox(world, root, "Countdown", Colors::Clear);
    countdownBox.raycastTarget = false;
    Place(countdownBox, Vector2(0, -150), Vector2(960, 120));
    screen.countdownText = &MakeText(world, &countdownBox.transform(), "", 90, kAdYellow);

    screen.closeButton = &MakeAdButton(world, root, TestAdScreen::kCloseButtonName, Vector2(0, -420),
                                       Vector2(560, 170), kCloseColor, "CLOSE  X");
    screen.closeButton->onClick.Add([&screen] {
        // Taken out first: closing takes the screen, and this callback with it, away.
        if (auto close = std::exchange(screen.onClose, nullptr)) close();
    });
    screen.closeButton->gameObject().SetActive(false);
    if (rewarded) {
        screen.skipButton = &MakeAdButton(world, root, TestAdScreen::kSkipButtonName, Vector2(0, -700),
                                          Vector2(640, 130), kSkipColor, "SKIP (NO REWARD)");
        screen.skipButton->onClick.Add([&screen] {
            // Taken out first: closing takes the screen, and this callback with it, away.
            if (auto close = std::exchange(screen.onClose, nullptr)) close();
        });
    }
    if (seconds > 0)
        screen.ShowCountdown();
    else
        screen.Update();
    return screen;
}

void TestBannerStrip::SetExpanded(bool on) {
    if (expanded) expanded->gameObject().SetActive(on);
}

float TestBannerStrip::HeightInPixels() const {
    return kBannerHeightDp * world().input().screenSize.x / kPhoneWidthDp;
}

TestBannerStrip& MakeTestBannerStrip(World& world, const std::string& label, bool bottom, bool collapsible) {
    Canvas& canvas = MakeRootCanvas(world, "Test Banner", kBannerOrder);
    TestBannerStrip& strip = canvas.gameObject().AddComponent<TestBannerStrip>();
    const float edge = bottom ? 0.0f : 1.0f;
    const float height = kBannerHeightDp * kUnitsPerDp;

    UIImage& bar = MakeBox(world, &canvas.transform(), "Banner", kBannerColor);
    RectTransform& barRect = *bar.GetComponent<RectTransform>();
    barRect.anchorMin = Vector2(0, edge);
    barRect.anchorMax = Vector2(1, edge);
    barRect.pivot = Vector2(0.5f, edge);
    barRect.anchoredPosition = Vector2(0);
    barRect.sizeDelta = Vector2(0, height);
    MakeText(world, &bar.transform(), "TEST AD  |  " + label, 44, kAdYellow);

    if (collapsible) {
        UIImage& panel = MakeBox(world, &canvas.transform(), "Expanded", kBannerColor);
        RectTransform& rt = *panel.GetComponent<RectTransform>();
        const float tall = kCollapsibleExpandedDp * kUnitsPerDp;
        rt.anchorMin = Vector2(0, edge);
        rt.anchorMax = Vector2(1, edge);
        rt.pivot = Vector2(0.5f, edge);
        rt.anchoredPosition = Vector2(0, bottom ? height : -height);
        rt.sizeDelta = Vector2(0, tall);
        UIImage& badge = MakeBox(world, &panel.transform(), "Badge", kAdYellow);
        badge.raycastTarget = false;
        Place(badge, Vector2(0, 0), Vector2(620, 200));
        MakeText(world, &badge.transform(), "TEST AD", 110, kAdBackdrop);
        Button& collapse = MakeAdButton(world, &panel.transform(), TestBannerStrip::kCollapseButtonName,
                                        Vector2(440, tall / 2 - 80), Vector2(150, 110), kSkipColor, "v");
        collapse.onClick.Add([&strip] {
            strip.SetExpanded(false);
            if (strip.onCollapsed) strip.onCollapsed();
        });
        strip.expanded = &rt;
        panel.gameObject().SetActive(false);
    }
    canvas.gameObject().SetActive(false);
    return strip;
}

}  // namespace ws
