#pragma once
// The cover over the game while it starts: a bar fills in two unhurried steps, waits for the
// advertising network, fills up, and the cover lifts, possibly behind an app-open ad. Opened plainly,
// it is the backdrop while an app-open ad shows.
#include <functional>

#include "engine/component.h"
#include "engine/sequence/sequence.h"

namespace ws {

class Random;
class Text;
class Transform;
class UIImage;
class World;

class LoadingView : public Component {
public:
    static constexpr float kFirstStepPause = 0.7f;
    static constexpr float kSecondStepPause = 2;
    static constexpr float kFillUpSeconds = 0.35f;
    // The mediation network normally reports within a second; a cover that waited longer on a
    // network that never answers would hide the game for good.
    static constexpr float kMediationWaitSeconds = 5;
    static constexpr float kFirstSessionCloseDelay = 0.5f;
    static constexpr int kAppOpenTries = 16;
    static constexpr float kAppOpenTryInterval = 0.25f;

    UIImage* imageFilled = nullptr;  // the bar, fill 0..1
    Text* textLoading = nullptr;
    std::function<void()> OnClose;
    bool startLoading = false;
    // Where the bar's steps and timings are drawn from; the engine-wide generator when null.
    Random* random = nullptr;

    // The start-up cover with its loading sequence.
    void OpenAsStartLoading();
    // A plain cover, no sequence.
    void Open();
    // Lifts the cover: deactivates it, leaves the bar full, raises OnClose.
    void Close();
    bool IsShowing() const;

private:
    Sequence Loading();
    Random& rng();
    static bool MediationReady();
};

// The cover on a canvas above everything, hidden until opened.
LoadingView& MakeLoadingView(World& world, Transform* parent, int sortingOrder = 100);

}  // namespace ws
