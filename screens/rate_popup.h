#pragma once
// "Enjoying the game?": five stars. Four or five go on to the store's own review card; fewer offer a
// quiet SUBMIT that just closes. Offered by the game flow on chosen level counts, a moment after the
// menu comes back.
#include <array>

#include "engine/math/math.h"
#include "screens/popup_ui.h"

namespace ws {

class Button;
class CanvasGroup;
class RectTransform;
class Transform;
class UIImage;
class World;

class RatePopup : public PopupUI {
public:
    static constexpr float kBackgroundOpacity = 0.9f;
    static constexpr int kStarCount = 5;
    static constexpr int kReviewFromStars = 4;

    CanvasGroup* canvasGroup = nullptr;
    UIImage* backgroundImage = nullptr;
    std::array<UIImage*, kStarCount> startImages{};
    RectTransform* main = nullptr;
    GameObject* submitButton = nullptr;
    GameObject* laterButton = nullptr;
    int starScore = 0;
    Color colorGrayStar = Colors::White;

    void Show() override;
    // Shows at once but invisible, so it already holds back taps, and pops in after `delayed` s.
    void ShowDelayed(float delayed);
    void Hide() override;
    // Star buttons 1 to 5.
    void SelectStar(int index);
    void Submit();

    bool reviewInProgress() const { return reviewing_; }

protected:
    void Awake() override;

private:
    void UpdateStars();
    void ResetChoice();
    void StartReview();
    bool reviewing_ = false;
};

// The popup on its own canvas, hidden. Buttons "Button Star 1".."Button Star 5", "Button Submit",
// "Button Later".
RatePopup& MakeRatePopup(World& world, Transform* parent, int sortingOrder = 60);

}  // namespace ws
