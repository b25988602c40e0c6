// The daily bonus popup's layout on the 1080 x 1920 reference screen: the ribbon, the countdown,
// five rows of five day tiles, the buttons, and the "no thanks" under the card on the backdrop.
#include <string>

#include "engine/game_object.h"
#include "core/locale/text_localize.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "screens/coin_gift.h"
#include "screens/daily_bonus/daily_bonus_animation.h"
#include "screens/daily_bonus/daily_bonus_element.h"
#include "screens/daily_bonus/daily_bonus_view.h"
#include "screens/popup_ui.h"
#include "screens/ui_kit.h"

namespace ws {

namespace {

// Parts on the card's edges are placed from half this size: the ribbon at y = 750 - 20 = 730, the
// close button at (450, 710).
constexpr Vector2 kCardSize{980, 1500};
constexpr float kTileSize = 168;
// Leaves 12 units between tiles; five of them span 4 * 180 + 168 = 888, inside the row's 900.
constexpr float kTileStep = 180;
// The grid is centred by hand for five columns, with (c - 2), and five rows, with 2 * kTileStep,
// so those change together with this.
constexpr int kTilesPerRow = 5;

using CoinGift::AddImage;
using CoinGift::AddText;

// A day's tile; its children in order: the day, the coin (where the coins fly from), the amount,
// the veil of a received day.
DailyBonusElement& MakeTile(World& world, Transform* row, int day, Vector2 center, const DailyBonusView& view) {
    auto& sprites = world.Get<UIKitSprites>();
    RectTransform& rect = UIKit::MakeRect(world, row, "Day " + std::to_string(day), center, Vector2(kTileSize));
    auto& background = rect.gameObject().AddComponent<UIImage>();
    // Authored as a day still to come, the state a tile starts in.
    background.sprite = view.pendingElementBgSprite;
    background.color = view.normalBgColor;
    background.type = ImageType::Sliced;
    background.sliceBorder = Vector4(UIKitSprites::kCorner);
    background.raycastTarget = false;
    auto& tile = rect.gameObject().AddComponent<DailyBonusElement>();
    tile.background = &background;
    Transform* t = &rect.transform();
    Localize(AddText(world, t, "Day", Vector2(0, 56), Vector2(150, 40), "", 30, Palette::woodDark), Texts::kDayN,
             {std::to_string(day)});
    // DailyBonusView::PayOut takes child 1 of the tile as the place the coins leave from, so this
    // must stay the second child added.
    AddImage(world, t, "Coin", Vector2(0, 4), Vector2(62), sprites.coin(), Colors::White);
    // Empty for now: DailyBonusView::UpdateElementState writes the amount from the view's `bonus`
    // table.
    tile.text = &AddText(world, t, "Amount", Vector2(0, -54), Vector2(150, 48), "", 40, Palette::ink);
    UIImage& veil = AddImage(world, t, "Mask", Vector2(0), Vector2(kTileSize), sprites.panel(), Color(1, 1, 1, 0.6f));
    veil.type = ImageType::Sliced;
    veil.sliceBorder = Vector4(UIKitSprites::kCorner);
    // A child of the veil, so the tick shows and hides with it.
    UIKit::MakeLabel(world, &veil.transform(), "\u2713", 96, Palette::green);
    // Off to agree with kPending; SetState turns it on for a received day.
    veil.gameObject().SetActive(false);
    tile.mask = &veil;
    return tile;
}

// A clock face: a ring with two hands.
GameObject& MakeClock(World& world, Transform* parent, Vector2 center) {
    auto& sprites = world.Get<UIKitSprites>();
    // A dark circle of 70 under a paper one of 54 leaves a ring 8 wide. Each hand is 20 long and
    // centred 8 from the middle, so it reaches from 2 behind the centre to 18 out.
    UIImage& ring = AddImage(world, parent, "Clock", center, Vector2(70), sprites.circle(), Palette::woodDark);
    AddImage(world, &ring.transform(), "Face", Vector2(0), Vector2(54), sprites.circle(), Palette::paper);
    AddImage(world, &ring.transform(), "Hour", Vector2(0, 8), Vector2(8, 20), nullptr, Palette::woodDark);
    AddImage(world, &ring.transform(), "Minute", Vector2(8, 0), Vector2(20, 8), nullptr, Palette::woodDark);
    return ring.gameObject();
}

}  // namespace

// Builds the whole popup inside the callback given to Instantiate, wires the view and its
// animation to the parts, and returns the view with its root switched off. The view's methods find
// tiles, buttons and texts through these fields, so a part added here needs its field set too.
DailyBonusView& MakeDailyBonusView(World& world, Transform* parent, int sortingOrder) {
    GameObject& go = world.Instantiate(
        [sortingOrder](World& w, Transform* p) -> GameObject& {
            auto& sprites = w.Get<UIKitSprites>();
            const CoinGift::Card card = CoinGift::MakeCard(w, p, "Daily Bonus View", sortingOrder, Vector2(0, 30),
                                                           kCardSize);
            GameObject& root = *card.root;
            Transform* top = card.top;
            Transform* panel = card.panel;

            auto& view = root.AddComponent<DailyBonusView>();
            view.backgroundImage = card.dimmer;
            // Set before the tiles are made, because MakeTile copies the pending sprite from the
            // view. Received and pending days share one sprite; the veil tells them apart.
            view.receivedElementBgSprite = sprites.panel();
            view.pendingElementBgSprite = sprites.panel();
            view.currentElementBgSprite = sprites.buttonFace();
            auto& animation = root.AddComponent<DailyBonusAnimation>();
            view.animation = &animation;

            // The ribbon is 150 tall and centred at 730, so it spans 655 to 805 and straddles the
            // card's top edge at 750.
            animation.ribbon = &CoinGift::MakeRibbon(w, panel, Texts::kDailyBonusTitle, Vector2(0, kCardSize.y / 2 - 20),
                                                     Vector2(720, 150));

            // Holds both the countdown and the ready line, which lie in the same place;
            // UpdateTimeState shows one or the other, and the entrance fades them as one group.
            RectTransform& time = UIKit::MakeRect(w, panel, "Time", Vector2(0, 560), Vector2(640, 90));
            animation.timeGroup = &time.gameObject().AddComponent<CanvasGroup>();
            view.clockObject = &MakeClock(w, &time.transform(), Vector2(-150, 0));
            view.textTime = &AddText(w, &time.transform(), "Text Time", Vector2(40, 0), Vector2(300, 80), "00:00:00",
                                     60, Palette::ink);
            view.readyObject = &Localize(AddText(w, &time.transform(), "Text Ready", Vector2(0), Vector2(640, 80),
                                                 "", 50, Palette::green),
                                         Texts::kDailyBonusReady)
                                    .gameObject();

            RectTransform& grid = UIKit::MakeRect(w, panel, "Days", Vector2(0, 20), Vector2(900, 900));
            animation.elementGroup = &grid.gameObject().AddComponent<CanvasGroup>();
            // The table's size decides the number of tiles: 25 days make five full rows, while 23
            // would end with a row of three.
            const int days = static_cast<int>(view.bonus.size());
            for (int r = 0; r * kTilesPerRow < days; ++r) {
                // Row centres go down from 360 in steps of 180, so the fifth is at -360.
                RectTransform& row = UIKit::MakeRect(w, &grid.transform(), "Row " + std::to_string(r + 1),
                                                     Vector2(0, 2 * kTileStep - r * kTileStep), Vector2(900, kTileSize));
                animation.elementRows.push_back(&row);
                // Tiles are added in day order, since the view uses the day's index to look up its
                // tile. Row 1, column 2 (both from 0) is day 1 * 5 + 2 + 1 = 8, at x = 0.
                for (int c = 0; c < kTilesPerRow && r * kTilesPerRow + c < days; ++c)
                    view.elements.push_back(&MakeTile(w, &row.transform(), r * kTilesPerRow + c + 1,
                                                      Vector2((c - 2) * kTileStep, 0), view));
            }

            // The click handlers run long after this callback has returned, so they capture a
            // pointer to the view, in whose own tree the buttons sit.
            DailyBonusView* self = &view;
            RectTransform& buttons = UIKit::MakeRect(w, panel, "Buttons", Vector2(0, -600), Vector2(900, 180));
            // DailyBonusAnimation::Animate looks this group up on the row of buttons to fade it
            // while it rises.
            buttons.gameObject().AddComponent<CanvasGroup>();
            animation.buttonGroup = &buttons;
            Transform* row = &buttons.transform();
            // The claim buttons are 400 wide and centred 215 to each side, which leaves 30 between
            // them. The next-day button lies over the same middle, as UpdateTimeState shows either
            // the pair or that one.
            Button& claim = UIKit::MakeButton(w, row, "Button Claim", Vector2(-215, 0), Vector2(400, 150),
                                              Palette::green, Texts::kClaim, 68);
            claim.onClick.Add([self] { self->ClaimCurrentBonus(1); });
            Button& claimX2 = UIKit::MakeButton(w, row, "Button Claim X2", Vector2(215, 0), Vector2(400, 150),
                                                Palette::orange, Texts::kClaimX2, 54);
            claimX2.onClick.Add([self] { self->ClaimCurrentBonus(2); });
            Button& nextDay = UIKit::MakeButton(w, row, "Button Next Day", Vector2(0, 0), Vector2(640, 150),
                                                Palette::blue, Texts::kGetItNow, 64);
            nextDay.onClick.Add([self] { self->ClaimNextDayBonus(); });
            view.claimButton = &claim.gameObject();
            view.claimX2Button = &claimX2.gameObject();
            view.nextDayButton = &nextDay.gameObject();

            // On the backdrop below the card, so in white.
            Button& noThanks = UIKit::MakeButton(w, panel, "Button No Thanks", Vector2(0, -kCardSize.y / 2 - 80),
                                                 Vector2(440, 100), Color(1, 1, 1, 0), Texts::kNoThanks, 52);
            noThanks.onClick.Add([self] { self->Close(); });
            view.nothanksButton = &noThanks.gameObject();
            // The button's own face has alpha 0, so the caption is all there is to fade in.
            animation.noThanksText = UIKit::ButtonCaption(noThanks);

            Button& close = MakePopupCloseButton(w, panel, "Button Close Daily Bonus",
                                                 Vector2(kCardSize.x / 2 - 40, kCardSize.y / 2 - 40));
            close.onClick.Add([self] { self->Close(); });
            for (Button* b : {&claim, &claimX2, &nextDay, &noThanks, &close}) UIKit::GuardAgainstDoubleTaps(*b);

            // Made after the card, because it covers only what comes before it under `top`. The
            // entrance and PayOut switch this same object.
            view.blocker = &CoinGift::MakeBlocker(w, top);
            animation.blocker = view.blocker;

            root.SetActive(false);
            return root;
        },
        parent);
    return *go.GetComponent<DailyBonusView>();
}

}  // namespace ws
