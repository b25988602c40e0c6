// The chest popup's layout on the 1080 x 1920 reference screen: the ribbon, the best prize, the
// three keys, a 3 x 3 grid of chests, the open-three-more button and the close button.
#include <string>

#include "engine/game_object.h"
#include "core/locale/text_localize.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "screens/coin_gift.h"
#include "screens/reward_chest/chest_item.h"
#include "screens/reward_chest/open_chest_popup_animation.h"
#include "screens/reward_chest/reward_chest_popup.h"
#include "screens/ui_kit.h"

namespace ws {

namespace {

// Positions on the panel count from its centre, so the card's edges lie at 490 to the sides and
// 700 up and down.
constexpr Vector2 kCardSize{980, 1400};
constexpr Vector2 kChestSize{250, 230};
// Chests of 250 x 230 at this step leave gaps of 30 across and 50 down. The grid spans 2 * 280 +
// 250 = 810 by 790, inside its 860 x 840 rect.
constexpr float kChestStep = 280;

using CoinGift::AddImage;
using CoinGift::AddText;

// A chest button; its children in order: the caption MakeButton gives, the body (where the coins
// fly from), the reward shown once it is open.
ChestItem& MakeChest(World& world, Transform* parent, int number, Vector2 center, RewardChestPopup& popup) {
    auto& sprites = world.Get<UIKitSprites>();
    // The button's own face is fully transparent and serves as the tap area; the visible chest is
    // built from the children below.
    Button& button = UIKit::MakeButton(world, parent, "Chest " + std::to_string(number), center, kChestSize,
                                       Color(1, 1, 1, 0), "");
    UIKit::GuardAgainstDoubleTaps(button);
    auto& chest = button.gameObject().AddComponent<ChestItem>();
    Transform* t = &button.transform();
    // ProcessOpenChest looks up child 1 by its index as the start of the coin flight, so nothing
    // may be created between the button and this rect.
    RectTransform& body = UIKit::MakeRect(world, t, "Body", Vector2(0, -10), Vector2(200, 170));
    // The idle bob and the opening punch scale this transform, so box, band and lid move as one
    // while the reward beside them keeps its size.
    chest.body = &body.transform();
    AddImage(world, &body.transform(), "Box", Vector2(0, -30), Vector2(200, 110), sprites.panel(), Palette::woodDark,
             true);
    AddImage(world, &body.transform(), "Band", Vector2(0, -30), Vector2(200, 22), nullptr, Palette::gold);
    UIImage& lid = AddImage(world, &body.transform(), "Lid", Vector2(0, 48), Vector2(216, 70), sprites.panel(),
                            Palette::wood, true);
    // The lock hangs under the lid, so it disappears with it when ChestItem switches the lid off.
    AddImage(world, &lid.transform(), "Lock", Vector2(0, -30), Vector2(44), sprites.circle(), Palette::gold);
    chest.lid = &lid.gameObject();

    RectTransform& reward = UIKit::MakeRect(world, t, "Reward", Vector2(0, 20), Vector2(230, 180));
    chest.rewardCanvasGroup = &reward.gameObject().AddComponent<CanvasGroup>();
    // The reward covers much of the button and would otherwise catch taps meant for it.
    chest.rewardCanvasGroup->blocksRaycasts = false;
    // Both coin icons sit at the same point, 96 and 64 in size, and ShowCoinReward turns on one
    // and turns off the other.
    chest.coinBigIcon = &AddImage(world, &reward.transform(), "Coin Big", Vector2(0, 30), Vector2(96), sprites.coin(),
                                  Colors::White)
                             .gameObject();
    chest.coinNormalIcon = &AddImage(world, &reward.transform(), "Coin", Vector2(0, 30), Vector2(64), sprites.coin(),
                                     Colors::White)
                                .gameObject();
    RectTransform& pill = UIKit::MakeRect(world, &reward.transform(), "Amount", Vector2(0, -50), Vector2(170, 70));
    AddImage(world, &pill.transform(), "Pill", Vector2(0), Vector2(170, 70), sprites.panel(), Palette::woodDark, true);
    chest.textCoin = &UIKit::MakeLabel(world, &pill.transform(), "", 48, Colors::White);
    // Stays inactive until ShowCoinReward turns it on; ResetState returns it to this state for the
    // next showing.
    reward.gameObject().SetActive(false);

    RewardChestPopup* self = &popup;
    // Object names count from 1 but the popup's chests array counts from 0, so "Chest 1" reports
    // index 0 and "Chest 9" index 8.
    const int index = number - 1;
    button.onClick.Add([self, index] { self->OnChestClick(index); });
    return chest;
}

}  // namespace

RewardChestPopup& MakeRewardChestPopup(World& world, Transform* parent, int sortingOrder) {
    GameObject& go = world.Instantiate(
        [sortingOrder](World& w, Transform* p) -> GameObject& {
            auto& sprites = w.Get<UIKitSprites>();
            const CoinGift::Card card = CoinGift::MakeCard(w, p, "Reward Chest Popup", sortingOrder, Vector2(0, 0),
                                                           kCardSize);
            GameObject& root = *card.root;
            Transform* top = card.top;
            Transform* panel = card.panel;

            auto& popup = root.AddComponent<RewardChestPopup>();
            popup.backgroundImage = card.dimmer;
            auto& animation = root.AddComponent<OpenChestPopupAnimation>();
            popup.animation = &animation;
            // The ribbon's centre is at 700 - 20 = 680. Being 150 high it reaches from 605 to 755
            // and so stands out over the card's top edge.
            animation.ribbon = &CoinGift::MakeRibbon(w, panel, Texts::kChestsTitle, Vector2(0, kCardSize.y / 2 - 20),
                                                     Vector2(760, 150), 66);

            RectTransform& best = UIKit::MakeRect(w, panel, "Best Prize", Vector2(0, 500), Vector2(800, 110));
            // Animate fetches this group from the object by type and hands it to LiftIn together
            // with the rect.
            best.gameObject().AddComponent<CanvasGroup>();
            animation.bestPrizeGroup = &best;
            Localize(AddText(w, &best.transform(), "Best Prize Title", Vector2(-170, 0), Vector2(380, 80), "", 56,
                             Palette::woodDark),
                     Texts::kBestPrize);
            AddImage(w, &best.transform(), "Coin", Vector2(80, 0), Vector2(84), sprites.coin(), Colors::White);
            // The number is filled in by PopulateRewards on each Show, since the prize is drawn
            // anew every time.
            popup.bestPrizeText =
                &AddText(w, &best.transform(), "Text Best Prize", Vector2(230, 0), Vector2(200, 90), "", 68, Palette::ink);

            // The keys left, under the best prize and coming in with it.
            RectTransform& keys = UIKit::MakeRect(w, &best.transform(), "Keys", Vector2(0, -100), Vector2(500, 70));
            Localize(AddText(w, &keys.transform(), "Keys Title", Vector2(-140, 0), Vector2(180, 60), "", 44,
                             Palette::woodDark),
                     Texts::kKeys);
            for (int i = 0; i < RewardChestPopup::kKeys; ++i) {
                // The keys stand at x 10, 90 and 170. ShowKeys lights them from the left, so the
                // rightmost goes dark first.
                UIImage& key = AddImage(w, &keys.transform(), "Key " + std::to_string(i + 1),
                                        Vector2(10 + 80 * i, 0), Vector2(56), sprites.circle(), Palette::gold);
                popup.keyImages[i] = &key;
            }

            RectTransform& grid = UIKit::MakeRect(w, panel, "Chests", Vector2(0, -30), Vector2(860, 840));
            // One group for the whole grid: the chests fade in together through it while each
            // rises on its own.
            animation.chestGroup = &grid.gameObject().AddComponent<CanvasGroup>();
            for (int i = 0; i < RewardChestPopup::kChestCount; ++i) {
                // Chests fill the rows from the top left: i = 0 gives (-280, 280), i = 5 gives
                // (280, 0) and i = 8 gives (280, -280).
                const Vector2 at((i % 3 - 1) * kChestStep, (1 - i / 3) * kChestStep);
                ChestItem& chest = MakeChest(w, &grid.transform(), i + 1, at, popup);
                // The popup and the animation must list the chests in the same order, so that the
                // first chest of the grid is also the first to rise.
                popup.chests[i] = &chest;
                animation.chests.push_back(chest.gameObject().GetComponent<RectTransform>());
            }

            RewardChestPopup* self = &popup;
            Button& more = UIKit::MakeButton(w, panel, "Button Open 3 More", Vector2(0, -560), Vector2(640, 150),
                                             Palette::orange, Texts::kOpen3More, 64);
            UIKit::GuardAgainstDoubleTaps(more);
            more.onClick.Add([self] { self->ButtonOpen3More_Clicked(); });
            // SetRewardButton uses this rect both to switch the button on and off and to find the
            // transform it pulses.
            popup.rewardButtonRectTransform = more.gameObject().GetComponent<RectTransform>();
            animation.rewardButtonScaleTarget = 1.08f;  // a larger pulse would overrun the card

            Button& close = MakePopupCloseButton(w, panel, "Button Close Chests",
                                                 Vector2(kCardSize.x / 2 - 40, kCardSize.y / 2 - 40));
            UIKit::GuardAgainstDoubleTaps(close);
            close.onClick.Add([self] { self->Close(); });
            // A group of its own lets the close button fade in late without touching the rest of
            // the card.
            popup.closeButtonCanvasGroup = &close.gameObject().AddComponent<CanvasGroup>();

            // Made under the top transform, not the panel. The entrance and the last payout share
            // this one object, so a change by either holds for both.
            popup.blocker = &CoinGift::MakeBlocker(w, top);
            animation.blocker = popup.blocker;

            // Built inactive, so nothing is seen until Show has reset the chests, drawn the prizes
            // and activated the root.
            root.SetActive(false);
            return root;
        },
        parent);
    return *go.GetComponent<RewardChestPopup>();
}

}  // namespace ws
