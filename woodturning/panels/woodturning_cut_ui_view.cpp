/*
 * Lays out the chisel rack and carries each choice from the tap to the lathe. MakeCutPanel creates
 * the buttons, the sponsored cards and the hint; Start reads those lists, so they must be filled
 * before it runs. A tap enters at OnChiselButton, which may put an interstitial first, goes on to
 * SelectChiselButton, which may put an unlock first, and ends in Select, the one place that moves
 * the highlight and tells the customization. A chisel is known by its index in chiselButtons, and
 * its button's object name is its id in catalogue and profile.
 */
#include "woodturning/panels/woodturning_cut_ui_view.h"

#include <algorithm>

#include "core/catalogue/button_unlock_base.h"
#include "core/catalogue/item_data_collection.h"
#include "core/catalogue/unlock_rules.h"
#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_image.h"
#include "screens/steps/panel_buttons.h"
#include "screens/tutorial_swipe.h"
#include "screens/ui_kit.h"
#include "services/ad_placements.h"
#include "services/native_ad_view.h"
#include "woodturning/chisel/chisel.h"
#include "woodturning/level/panel_rules.h"
#include "woodturning/level/woodturning_cut_step.h"
#include "woodturning/level/woodturning_skin_customization.h"

namespace ws {

namespace {

constexpr float kRackWidth = 1040;
// The chisel hint: its middle above the screen's bottom edge (over the parked chisel, clear of the
// rack), how wide and tall its figure of eight runs, and how long one loop takes.
constexpr float kHintFromBottom = 600;
constexpr Vector2 kHintReach{260, 300};
constexpr float kHintLoopSeconds = 2.6f;
// The chisel slides in first; the hint follows once it has settled.
constexpr float kHintDelay = 1;

// The hint shows after a moment unless the player is already steering, and goes at the first drag.
Sequence ChiselHint(WoodturningCutUIView& view, TutorialSwipe& hint) {
    // Hidden first, so that each early return below leaves no hint on the screen.
    hint.Hide(false);
    // Looks the chisel up on every call, so a swap during the wait is followed; no chisel counts
    // as not steering.
    auto steering = [&view] {
        Chisel* chisel = view.CurrentChisel();
        return chisel && chisel->touched();
    };
    for (float waited = 0; waited < kHintDelay; waited += view.world().time().deltaTime) {
        if (steering()) co_return;
        co_await NextFrame();
    }
    // The loop can run out right after a frame's wait, before the chisel was looked at in that
    // frame; this catches a first drag made then.
    if (steering()) co_return;
    hint.Show(true);
    co_await WaitUntil(steering);
    hint.Hide(true);
}

// A sponsored card in a rack cell: the ad's icon over its headline, hidden until it has an ad.
NativeAdView& MakeNativeCard(World& world, ItemButtonRow& row, const char* key, int column) {
    RectTransform& cell = UIKit::MakeRect(world, &row.content->transform(), std::string("Native ") + key,
                                          Vector2(0), Vector2(row.cellSize));
    cell.anchorMin = cell.anchorMax = Vector2(0, 0.5f);
    cell.anchoredPosition = row.CellPosition(column, 0);
    row.FitColumn(column);
    auto& view = cell.gameObject().AddComponent<NativeAdView>();
    view.key = key;
    view.placement = key;
    view.usePreloadedAd = true;
    UIImage& card =
        UIKit::MakePanel(world, &cell.transform(), "Card", Vector2(0), Vector2(row.cellSize), Palette::paper);
    view.container = &card.gameObject();
    RectTransform& icon = UIKit::MakeRect(world, &card.transform(), "Icon", Vector2(0, 18), Vector2(76));
    view.iconImage = &icon.gameObject().AddComponent<UIImage>();
    view.iconImage->color = Palette::wood;
    RectTransform& headline = UIKit::MakeRect(world, &card.transform(), "Headline", Vector2(0, -46),
                                              Vector2(row.cellSize - 12, 36));
    view.headlineText = &UIKit::MakeLabel(world, &headline.transform(), "", 22, Palette::ink);
    RectTransform& badge =
        UIKit::MakeRect(world, &card.transform(), "Ad Badge", Vector2(-44, 50), Vector2(44, 28));
    badge.gameObject().AddComponent<UIImage>().color = Palette::gold;
    UIKit::MakeLabel(world, &badge.transform(), Texts::kAd, 20, Palette::ink);
    view.adAttribution = &badge.gameObject();
    return view;
}

}  // namespace

WoodturningCutUIView& MakeCutPanel(World& world, RectTransform& toolRow,
                                   WoodturningSkinCustomization* customization) {
    ItemButtonRow row = MakeItemButtonRow(world, &toolRow.transform(), "Chisel Row", Vector2(0), kRackWidth);
    auto& view = row.scroll->gameObject().AddComponent<WoodturningCutUIView>();
    view.customization = customization;
    // Counts the buttons made, not the catalogue entries, so an empty entry leaves no gap and a
    // button's column equals its index in chiselButtons. The cards go on from the same count:
    // after 8 chisels they take columns 8, 9 and 10.
    int column = 0;
    for (const auto& item : ItemDataCollection::Instance(world).itemDataChisels) {
        if (!item) continue;
        ButtonSelectChisel& button = PanelButtons::AddChisel(world, row, *item, column++);
        view.chiselButtons.push_back(&button);
    }
    for (const char* key :
         {AdPlacements::NativeKey_Chisel1, AdPlacements::NativeKey_Chisel2, AdPlacements::NativeKey_Chisel3})
        view.nativeAdViews.push_back(&MakeNativeCard(world, row, key, column++));
    // The view holds its own copy, so the row is handed over only after the last cell is in.
    view.row = row;

    Transform* canvas = toolRow.transform().parent();
    Transform* hintRow = &UIKit::MakeBottomRow(world, canvas, "Hint Row", kHintFromBottom).transform();
    TutorialSwipe& hint = MakeTutorialSwipe(world, hintRow, Vector2(0), Texts::kDragToCut);
    hint.path = SwipePath::FigureEight;
    hint.scaleX = kHintReach.x;
    hint.scaleY = kHintReach.y;
    // The path's angle in radians per second: 2 pi / 2.6 is about 2.42, which makes one whole loop
    // in 2.6 seconds.
    hint.speedScale = 2 * kPi / kHintLoopSeconds;
    view.tutorialSwipe = &hint;
    return view;
}

void WoodturningCutUIView::Start() {
    UserData& user = PanelRules::Profile();
    const ItemDataCollection& catalogue = ItemDataCollection::Instance(world());
    const int level = PanelRules::WoodturningLevel();
    for (size_t i = 0; i < chiselButtons.size(); ++i) {
        ButtonSelectChisel* button = chiselButtons[i];
        if (!button) continue;
        const int idx = static_cast<int>(i);
        button->button->onClick.Add([this, idx] { OnChiselButton(idx); });
        const std::string id = GetId(idx);
        // The first chisel is everyone's, whatever its item says.
        if (idx == 0) {
            // The profile is not asked here, so the first id need not be in unlockedChiselIds;
            // SelectChiselButton makes the same exception by index.
            button->SetUnlocked(true);
            continue;
        }
        SetUnlockStateAtStart(*button, id, catalogue.GetChisel(id), user.unlockedChiselIds, level,
                              PanelRules::TagsOr(tagUnlockPack));
    }
    for (NativeAdView* card : nativeAdViews) card->LoadAd();
    // Called directly and not through OnChiselButton, so the opening choice brings no
    // interstitial.
    SelectChiselButton(0, true);
    if (tutorialSwipe && ShowsChiselHint(level)) StartSequence(*this, ChiselHint(*this, *tutorialSwipe));
}

Chisel* WoodturningCutUIView::CurrentChisel() const {
    return customization && customization->cutStep ? customization->cutStep->currentChisel() : nullptr;
}

std::string WoodturningCutUIView::GetId(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(chiselButtons.size()) || !chiselButtons[idx]) return {};
    return chiselButtons[idx]->gameObject().name();
}

// Asks the profile, not the button. Without a profile every id counts as locked, and the first
// chisel's id may read as locked too, which is why SelectChiselButton tests the index as well.
bool WoodturningCutUIView::IsUnlocked(const std::string& id) const {
    if (!UserData::current) return false;
    const auto& ids = UserData::current->unlockedChiselIds;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void WoodturningCutUIView::OnChiselButton(int idx) {
    if (idx < 0 || idx >= static_cast<int>(chiselButtons.size())) return;
    ButtonSelectChisel* button = chiselButtons[idx];
    if (!PanelRules::WantsInterstitial(button == selectedButton, button->IsUnlocked())) {
        SelectChiselButton(idx, false);
        return;
    }
    // The callback may come after the panel is gone, so the token is checked before `this` is
    // touched.
    LifeToken life = gameObject().lifeToken();
    PanelRules::ShowInterstitialThen(world(), AdPlacements::Placement_SelectChisel, [this, life, idx] {
        if (!life.expired()) SelectChiselButton(idx, false);
    });
}

void WoodturningCutUIView::SelectChiselButton(int idx, bool forceUnlocked) {
    if (idx < 0 || idx >= static_cast<int>(chiselButtons.size()) || !chiselButtons[idx]) return;
    const std::string id = GetId(idx);
    // forceUnlocked only skips the unlock for this call: it neither records the id nor changes the
    // button's lock.
    if (idx != 0 && !IsUnlocked(id) && !forceUnlocked) {
        const ItemDataChisel* item = ItemDataCollection::Instance(world()).GetChisel(id);
        if (!item) return;
        LifeToken life = gameObject().lifeToken();
        UnlockRules::CommonCheckUnlock(
            world(), item, AdPlacements::Placement_UnlockChisel,
            [this, life, idx, id] {
                if (life.expired()) return;
                // The id goes into the profile as well as the button being opened, because a later
                // tap is judged by the IsUnlocked test above, which reads the profile.
                if (UserData::current) AddUnlockedId(UserData::current->unlockedChiselIds, id);
                chiselButtons[idx]->SetUnlocked(true);
                Select(idx);
            },
            PanelRules::WoodturningLevel());
        return;
    }
    Select(idx);
}

// Expects a valid index with a button behind it; SelectChiselButton has checked both. Choosing the
// chisel already in hand returns early, so the customization is not told again.
void WoodturningCutUIView::Select(int idx) {
    ButtonSelectChisel* button = chiselButtons[idx];
    if (button == selectedButton) return;
    if (selectedButton) selectedButton->SetSelected(false);
    selectedButton = button;
    button->SetSelected(true);
    if (customization) customization->UpdateChisel(GetId(idx));
}

}  // namespace ws
