/*
 * Runs a five-star rating popup and builds its objects. A star tap reaches SelectStar, which
 * stores the score and recolours the row; a high score goes on to StartReview, a lower one swaps
 * Later for Submit. Show and ShowDelayed both end in ResetChoice, so an earlier choice does not
 * carry over. The reviewing_ flag spans the time from the review request to its answer, and star
 * taps are ignored meanwhile.
 */
#include "screens/rate_popup.h"

#include <string>

#include "core/profile/user_data.h"
#include "engine/device/store_review.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "screens/screen_icons.h"
#include "screens/ui_kit.h"

namespace ws {

void RatePopup::Awake() {
    // The builder paints the whole row in one grey, so the last star stands for all. With no image
    // there the colour stays white, and lit and unlit stars would look the same.
    if (startImages[kStarCount - 1]) colorGrayStar = startImages[kStarCount - 1]->color;
}

void RatePopup::UpdateStars() {
    // A score of 3 turns images 0, 1 and 2 white and leaves 3 and 4 grey; a score of 0 greys the
    // whole row.
    for (int i = 0; i < kStarCount; ++i)
        if (startImages[i]) startImages[i]->color = i < starScore ? Colors::White : colorGrayStar;
}

void RatePopup::ResetChoice() {
    starScore = 0;
    UpdateStars();
    if (submitButton) submitButton->SetActive(false);
    if (laterButton) laterButton->SetActive(true);
}

void RatePopup::Show() {
    PopupUI::Show();
    PlayShowAnimation(main, canvasGroup, backgroundImage, kBackgroundOpacity);
    ResetChoice();
}

void RatePopup::ShowDelayed(float delayed) {
    PopupUI::Show();
    // A repeated call drops the earlier wait, so only the newest delay leads to an entrance.
    StopAllSequences(*this);
    // The popup and the delay go in as parameters because the coroutine keeps those across its
    // wait; captures would be gone with the temporary lambda.
    StartSequence(*this, [](RatePopup& self, float delay) -> Sequence {
        // Invisible but in place: the dim backdrop already takes the taps meant for the menu.
        if (self.main) {
            // A scale tween still running would overwrite the zero on its next step.
            Tweens::Kill(self.main->transform());
            self.main->transform().SetLocalScale(Vector3(0));
        }
        if (self.backgroundImage) {
            Tweens::Kill(*self.backgroundImage);
            self.backgroundImage->color.a = 0;
        }
        co_await WaitSeconds(delay);
        self.PlayShowAnimation(self.main, self.canvasGroup, self.backgroundImage, kBackgroundOpacity);
        self.ResetChoice();
    }(*this, delayed));
}

void RatePopup::Hide() {
    // Ends a wait begun by ShowDelayed, which would otherwise play the entrance on a popup already
    // closed.
    StopAllSequences(*this);
    PopupUI::Hide();
    PlayHideAnimation(main, canvasGroup, backgroundImage);
}

void RatePopup::Submit() {
    // The score is neither saved nor sent; leaving by Submit is the same as leaving by Later.
    Hide();
}

void RatePopup::SelectStar(int index) {
    if (reviewing_) return;  // the store's card is on its way
    if (index < 1 || index > kStarCount) {
        Log::Warning("RatePopup: no star " + std::to_string(index));
        return;
    }
    starScore = index;
    UpdateStars();
    // With the limit at 4, a tap on star 4 starts the review at once, while star 3 only brings up
    // Submit.
    if (starScore >= kReviewFromStars) {
        StartReview();
    } else {
        if (submitButton) submitButton->SetActive(true);
        if (laterButton) laterButton->SetActive(false);
    }
}

void RatePopup::StartReview() {
    // Set before the request goes out, so a second star tap cannot start another one.
    reviewing_ = true;
    // The answer comes on a later frame; it is dropped if the popup is gone by then.
    world().Get<StoreReview>().RequestReview(*this, [this](ReviewResult result) {
        reviewing_ = false;
        // Without loaded user data a completed review is not recorded, but the popup still closes
        // below.
        if (result == ReviewResult::Completed && UserData::current) {
            UserData::current->rated = true;
            UserData::Save();  // a player who rated is never asked again, crash or not
        } else if (result != ReviewResult::Completed) {
            Log::Info("RatePopup: the store's review is not available; the popup closes");
        }
        // Later stays usable during the request, so the popup may already be hidden; hiding it
        // again would raise OnHidden twice.
        if (IsShowing()) Hide();
    });
}

RatePopup& MakeRatePopup(World& world, Transform* parent, int sortingOrder) {
    GameObject& go = world.Instantiate(
        [sortingOrder](World& w, Transform* p) -> GameObject& {
            PopupFrame frame =
                MakePopupFrame(w, p, "Rate Popup", sortingOrder, Vector2(900, 820), Texts::kRateTitle);
            GameObject& root = frame.canvas->gameObject();
            auto& popup = root.AddComponent<RatePopup>();
            popup.canvasGroup = frame.canvasGroup;
            popup.backgroundImage = frame.backgroundImage;
            popup.main = frame.main;
            Transform* panel = &frame.main->transform();
            RectTransform& line = UIKit::MakeRect(w, panel, "Message", Vector2(0, 190), Vector2(800, 90));
            UIKit::MakeLabel(w, &line.transform(), Texts::kRateMessage, 52, Palette::woodDark,
                             false);

            RatePopup* self = &popup;
            const Color grey(0.62f, 0.62f, 0.62f, 0.45f);
            for (int i = 0; i < RatePopup::kStarCount; ++i) {
                const int index = i + 1;
                // The centres are 160 apart, at -320, -160, 0, 160 and 320, so buttons 150 wide
                // keep a gap of 10.
                Vector2 at(-320 + 160 * i, 10);
                Button& star = UIKit::MakeButton(w, panel, "Button Star " + std::to_string(index), at,
                                                 Vector2(150), Colors::White, "");
                auto& face = *star.gameObject().GetComponent<UIImage>();
                face.color = Color(1, 1, 1, 0);  // the tap area; the star picture sits on it
                RectTransform& starRect =
                    UIKit::MakeRect(w, &star.transform(), "Star", Vector2(0), Vector2(136));
                auto& picture = starRect.gameObject().AddComponent<UIImage>();
                picture.sprite = w.Get<ScreenIcons>().goldStar();
                // The picture lies over the button and must let taps through to it.
                picture.raycastTarget = false;
                picture.color = grey;  // the popup takes this as its unlit colour when it wakes
                popup.startImages[i] = &picture;
                star.onClick.Add([self, index] { self->SelectStar(index); });
            }

            Button& submit = UIKit::MakeButton(w, panel, "Button Submit", Vector2(0, -220), Vector2(520, 150),
                                               Palette::green, Texts::kSubmit, 72);
            submit.onClick.Add([self] { self->Submit(); });
            popup.submitButton = &submit.gameObject();
            // Submit and Later share one position, so just one of them may be active; Later is the
            // one a fresh popup offers.
            submit.gameObject().SetActive(false);
            Button& later = UIKit::MakeButton(w, panel, "Button Later", Vector2(0, -220), Vector2(520, 150),
                                              Palette::grey, Texts::kLater, 72);
            later.onClick.Add([self] { self->Hide(); });
            popup.laterButton = &later.gameObject();

            root.SetActive(false);
            return root;
        },
        parent);
    return *go.GetComponent<RatePopup>();
}

}  // namespace ws
