/*
 * Runs a popup of four offer cards and builds its widgets. SetOfferData only stores a card's
 * pattern and reward while the popup is hidden; the silhouette is drawn by ShowCard, when Show
 * runs or when data arrives for an open popup, and is then kept until the pattern changes. Closing
 * goes through Hide, which picks between a plain close, a banner after the close and an
 * interstitial before it, depending on the player's level and on a one-shot flag. The builder at
 * the end wires card taps to SelectOffer and the close button to Hide.
 */
#include "screens/woodturning_offer_view.h"

#include <string>

#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/wiring.h"
#include "screens/pattern_silhouette.h"
#include "screens/ui_kit.h"
#include "services/ads_manager.h"
#include "services/remote_config_manager.h"

namespace ws {

void OfferDataView::SetData(std::shared_ptr<Sprite> sprite, int price) {
    // With no picture the card shows an empty window rather than a blank block.
    for (UIImage* image : {imageShape1, imageShape2})
        if (image) {
            // The piece and its shadow share one sprite; only tint and offset, set when the card
            // is built, tell them apart.
            image->sprite = sprite;
            image->gameObject().SetActive(sprite != nullptr);
        }
    if (textPrice) textPrice->text = std::to_string(price);
}

void WoodturningOfferView::SetOfferData(int index, const OfferData& data) {
    if (index < 0 || index >= kCardCount || !offerDatas[index]) {
        WiringFault("WoodturningOfferView: there is no offer card " + std::to_string(index));
        return;
    }
    // The comparison is by pointer, so the same pattern object keeps its picture, while an equal
    // copy in another object drops it and is drawn again.
    if (data.pattern != shownPatterns_[index]) pictures_[index] = nullptr;
    shownPatterns_[index] = data.pattern;
    rewards_[index] = data.reward;
    // The pictures are drawn when the cards are first seen, not while the game starts.
    if (IsShowing()) ShowCard(index);
}

// Needs an index in range and a card in that slot; both callers check this first. A null pattern
// leaves the picture null, so SetData hides both images and still writes the price.
void WoodturningOfferView::ShowCard(int index) {
    const auto& pattern = shownPatterns_[static_cast<size_t>(index)];
    auto& picture = pictures_[static_cast<size_t>(index)];
    if (pattern && !picture) picture = MakePatternSilhouetteSprite(*pattern);
    offerDatas[static_cast<size_t>(index)]->SetData(picture, rewards_[static_cast<size_t>(index)]);
}

void WoodturningOfferView::Show() {
    // Cards are filled before the popup appears, which draws the silhouettes still missing. Empty
    // slots are skipped.
    for (int i = 0; i < kCardCount; ++i)
        if (offerDatas[static_cast<size_t>(i)]) ShowCard(i);
    PopupUI::Show();
    PlayShowAnimation(mainRectTransform, canvasGroup, backgroundImage, kBackgroundOpacity);
}

// The closing itself, without any ad: each way through Hide that closes the popup ends here.
void WoodturningOfferView::HideNow() {
    PopupUI::Hide();
    PlayHideAnimation(mainRectTransform, canvasGroup, backgroundImage);
}

void WoodturningOfferView::Hide() {
    // The flag is read and set back to true before the early return, so clearing it affects just
    // the next call of Hide, even one that finds nothing to close.
    const bool banner = showCollapsibleOnHide;
    showCollapsibleOnHide = true;
    // Closing what the player can't see asks for no ad; a second tap while the ad runs adds none.
    if (!IsShowing() || closing_) return;
    AdsManager& ads = AdsManager::Instance(world());
    const int level = UserData::current ? UserData::current->woodturningLevel : 1;
    // With a threshold of 5, a player at level 4 closes at once and may get a banner, while one at
    // level 5 gets the interstitial first. Without user data the level counts as 1.
    if (level < RemoteConfigManager::Values().levelShowInterOnClosePopup.Value) {
        HideNow();
        if (banner) ads.ShowCollapsibleBanner(AdPlacements::Placement_CloseOffer, kBannerDelay);
    } else if (banner) {
        // Set before the ad is asked for, so that the callback's reset comes last whenever it
        // runs.
        closing_ = true;
        LifeToken life = lifeToken();
        AdsManagerExt::ShowInterstitialAdsWithCollapsibleBanner(
            ads, AdPlacements::Placement_CloseOffer,
            [this, life] {
                // The view may be destroyed while the ad is on screen; the token, captured by
                // value, is checked before any member is touched.
                if (!IsAlive(life)) return;
                closing_ = false;
                HideNow();
            },
            true, true);
    } else {
        HideNow();
    }
}

void WoodturningOfferView::SelectOffer(int index) {
    if (OnSelectOffer) OnSelectOffer(index);
}

namespace {

// The card's view component sits on the button's own object, which is how the builder below gets
// from a card to its Button.
OfferDataView& MakeCard(World& world, Transform* parent, int index, Vector2 center, bool special) {
    const Vector2 size(400, 500);
    const Color face = special ? Palette::purple : Palette::cream;
    Button& button =
        UIKit::MakeButton(world, parent, "Button Offer " + std::to_string(index), center, size, face, "");
    Transform* card = &button.transform();
    auto& view = button.gameObject().AddComponent<OfferDataView>();

    // On a 400 x 500 face this leaves 30 units at the sides and above; the window ends at y = -120
    // and the reward row starts at -135.
    RectTransform& window = UIKit::MakeRect(world, card, "Window", Vector2(0, 50), Vector2(340, 340));
    auto& windowImage = window.gameObject().AddComponent<UIImage>();
    windowImage.sprite = world.Get<UIKitSprites>().panel();
    windowImage.type = ImageType::Sliced;
    windowImage.sliceBorder = Vector4(UIKitSprites::kCorner);
    windowImage.color = special ? Color(0.98f, 0.93f, 1.0f, 1) : Palette::paper;
    // Pictures lying on the card take no touches, so a tap on them still reaches the button.
    windowImage.raycastTarget = false;

    auto makeShape = [&](const char* name, Vector2 offset, Color tint) -> UIImage& {
        RectTransform& rect = UIKit::MakeRect(world, &window.transform(), name, offset, Vector2(190, 304));
        auto& image = rect.gameObject().AddComponent<UIImage>();
        image.color = tint;
        image.preserveAspect = true;
        image.raycastTarget = false;
        return image;
    };
    view.imageShape2 = &makeShape("Shadow", Vector2(10, -10), Color(0, 0, 0, 0.22f));
    view.imageShape1 = &makeShape("Shape", Vector2(0), Colors::White);

    RectTransform& reward = UIKit::MakeRect(world, card, "Reward", Vector2(0, -180), Vector2(340, 90));
    RectTransform& coin =
        UIKit::MakeRect(world, &reward.transform(), "Coin", Vector2(-100, 0), Vector2(76, 76));
    auto& coinImage = coin.gameObject().AddComponent<UIImage>();
    coinImage.sprite = world.Get<UIKitSprites>().coin();
    coinImage.raycastTarget = false;
    RectTransform& price =
        UIKit::MakeRect(world, &reward.transform(), "Text Price", Vector2(40, 0), Vector2(200, 90));
    view.textPrice = &UIKit::MakeLabel(world, &price.transform(), "0", 64,
                                       special ? Colors::White : Palette::ink, true, TextAnchor::MiddleLeft);

    if (special) {
        UIImage& badge =
            UIKit::MakePanel(world, card, "Badge AD", Vector2(150, 220), Vector2(120, 80), Palette::orange);
        badge.raycastTarget = false;
        UIKit::MakeLabel(world, badge.transform().parent(), Texts::kAd, 48, Colors::White);
    }
    return view;
}

}  // namespace

WoodturningOfferView& MakeWoodturningOfferView(World& world, Transform* parent, int sortingOrder) {
    GameObject& go = world.Instantiate(
        [sortingOrder](World& w, Transform* p) -> GameObject& {
            PopupFrame frame = MakePopupFrame(w, p, "Woodturning Offer View", sortingOrder,
                                              Vector2(960, 1260), Texts::kChooseAPiece);
            GameObject& root = frame.canvas->gameObject();
            auto& view = root.AddComponent<WoodturningOfferView>();
            view.canvasGroup = frame.canvasGroup;
            view.backgroundImage = frame.backgroundImage;
            view.mainRectTransform = frame.main;
            Transform* panel = &frame.main->transform();

            WoodturningOfferView* self = &view;
            // Columns 430 apart and rows 530 apart leave 30 units between cards of 400 x 500.
            const Vector2 centres[] = {{-215, 190}, {215, 190}, {-215, -340}, {215, -340}};
            for (int i = 0; i < WoodturningOfferView::kCardCount; ++i) {
                const bool special = i == WoodturningOfferView::kCardCount - 1;
                OfferDataView& card = MakeCard(w, panel, i, centres[i], special);
                view.offerDatas[i] = &card;
                // The index is captured by value, so each button keeps its own number after the
                // loop ends.
                card.gameObject().GetComponent<Button>()->onClick.Add([self, i] { self->SelectOffer(i); });
            }

            Button& close = MakePopupCloseButton(w, panel, "Button Close Offer", Vector2(420, 580));
            close.onClick.Add([self] { self->Hide(); });

            root.SetActive(false);
            return root;
        },
        parent);
    return *go.GetComponent<WoodturningOfferView>();
}

}  // namespace ws
