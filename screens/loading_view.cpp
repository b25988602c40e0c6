/*
 * Covers the game with a bar that advances on timed steps of random length, not on measured work.
 * The start-up path runs a sequence that fills the bar in two steps, waits a limited time for the
 * ad mediation, fills the rest, then either closes or leaves the cover up under an app-open ad.
 * The plain opening runs no sequence, so that cover stays until Close is called. The builder at
 * the end makes the canvas, hands the view its bar and leaves it hidden.
 */
#include "screens/loading_view.h"

#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "engine/world.h"
#include "screens/ui_kit.h"
#include "services/ads_manager.h"

namespace ws {

namespace {

// Takes the tween by value, so the suspended sequence holds its own handle after the caller's
// temporary is gone.
Sequence WaitFor(Tween tween) {
    auto running = [tween] { return tween.IsActive(); };  // named: see the note in sequence.h
    co_await WaitWhile(running);
}

}  // namespace

// A missing ads manager counts as not ready. The instance is looked up on each call, so one
// created during the wait is noticed.
bool LoadingView::MediationReady() {
    const AdsManager* ads = AdsManager::instance();
    return ads && ads->IsMediationInitialized();
}

Random& LoadingView::rng() {
    return random ? *random : Random::Default();
}

void LoadingView::OpenAsStartLoading() {
    startLoading = true;
    gameObject().SetActive(true);
    // A second start must not leave two sequences driving the same bar.
    StopAllSequences(*this);
    StartSequence(*this, Loading());
}

void LoadingView::Open() {
    startLoading = false;
    gameObject().SetActive(true);
}

void LoadingView::Close() {
    gameObject().SetActive(false);
    if (imageFilled) {
        // A fill still running would overwrite the full bar set next.
        Tweens::Kill(*imageFilled);
        imageFilled->fillAmount = 1;
    }
    // Called last, so the listener already finds the cover hidden.
    if (OnClose) OnClose();
}

bool LoadingView::IsShowing() const {
    return gameObject().activeSelf();
}

Sequence LoadingView::Loading() {
    // A cover without its bar still lifts on time; only the bar's steps go.
    auto fillTo = [this](float to, float seconds) -> Sequence {
        if (!imageFilled) return WaitFor(Tween{});
        return WaitFor(Tweens::FillAmount(*imageFilled, to, seconds).SetEase(Ease::InOutQuad));
    };
    if (imageFilled) imageFilled->fillAmount = 0;
    // The two ranges don't overlap, so the bar can't run backwards: it may stop at 0.55, then go
    // on to 0.8.
    float first = rng().Range(0.4f, 0.6f);
    co_await fillTo(first, rng().Range(2.0f, 2.5f));
    co_await WaitSeconds(kFirstStepPause);
    float second = rng().Range(0.7f, 0.9f);
    co_await fillTo(second, rng().Range(2.0f, 2.5f));
    co_await WaitSeconds(kSecondStepPause);

    // The deadline is on the unscaled clock, so a changed time scale neither stretches nor
    // shortens it.
    const double giveUpAt = world().time().unscaledTime + kMediationWaitSeconds;
    co_await WaitUntil(
        [this, giveUpAt] { return MediationReady() || world().time().unscaledTime >= giveUpAt; });
    if (!MediationReady())
        Log::Warning("LoadingView: the advertising network did not start within " +
                     std::to_string(static_cast<int>(kMediationWaitSeconds)) +
                     " s; the game goes on without it");
    co_await fillTo(1.0f, kFillUpSeconds);

    // Without a profile the count is 0, which takes the short way out with no ad, as does a count
    // of 1.
    const int sessions = UserData::current ? UserData::current->sessionCount : 0;
    if (sessions < 2) {
        co_await WaitSeconds(kFirstSessionCloseDelay);
        Close();
        co_return;
    }
    // If no try shows an ad, the cover closes here, after one last interval.
    for (int i = 0; i < kAppOpenTries; ++i) {
        // The ad's own close lifts the cover (the game flow listens for it).
        AdsManager* ads = AdsManager::instance();
        if (ads && ads->ShowAppOpenAds()) co_return;
        co_await WaitRealSeconds(kAppOpenTryInterval);
    }
    Close();
}

LoadingView& MakeLoadingView(World& world, Transform* parent, int sortingOrder) {
    auto& sprites = world.Get<UIKitSprites>();
    Canvas& canvas = UIKit::MakeCanvas(world, parent, "Loading View", sortingOrder);
    Transform* root = &canvas.transform();
    auto& view = canvas.gameObject().AddComponent<LoadingView>();

    auto& backdrop = UIKit::MakeStretched(world, root, "Backdrop").gameObject().AddComponent<UIImage>();
    backdrop.sprite = sprites.backdrop();
    backdrop.raycastTarget = true;  // the game behind takes no taps while covered

    UIImage& plank = UIKit::MakePanel(world, root, "Logo", Vector2(0, 300), Vector2(860, 260), Palette::wood);
    plank.raycastTarget = false;
    UIKit::MakeLabel(world, plank.transform().parent(), Texts::kGameTitle, 136, Colors::White)
        .rectTransform()
        .Stretch(Vector2(40, 20), Vector2(40, 20));

    const Vector2 barSize(760, 64);
    // The track is 780 by 84 around a 760 by 64 fill, which leaves a rim of 10 on each side.
    UIImage& track =
        UIKit::MakePanel(world, root, "Bar", Vector2(0, -420), barSize + Vector2(20), Palette::woodDark);
    track.raycastTarget = false;
    RectTransform& fillRect = UIKit::MakeRect(world, track.transform().parent(), "Fill", Vector2(0), barSize);
    auto& fill = fillRect.gameObject().AddComponent<UIImage>();
    fill.color = Palette::orange;
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = FillOrigin::Left;
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    view.imageFilled = &fill;

    RectTransform& textRect =
        UIKit::MakeRect(world, root, "Text Loading", Vector2(0, -530), Vector2(760, 100));
    view.textLoading = &UIKit::MakeLabel(world, &textRect.transform(), Texts::kLoading, 64, Palette::ink);

    canvas.gameObject().SetActive(false);
    return view;
}

}  // namespace ws
