// The completion screen's layout, in reference units of the 1080 x 1920 canvas from its centre:
// the result (accuracy and its bar) near the top, the stars over the piece, and the reward, the
// multiplier bar, the claim button and the way on down under the player's thumb. Everything sits
// inside the reference column, so the Expand canvas keeps it on screen on any shape, and below
// a top banner.
#include <memory>
#include <vector>

#include "engine/game_object.h"
#include "core/locale/text_localize.h"
#include "engine/render/image.h"
#include "engine/render/image_painter.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/world.h"
#include "screens/level_completed/collect_particles.h"
#include "screens/level_completed/glow_star.h"
#include "screens/level_completed/level_completed_ui_view.h"
#include "screens/level_completed/reward_mul_bar.h"
#include "screens/screen_icons.h"
#include "screens/ui_kit.h"

namespace ws {

namespace {

// The multiplier bar's offer: x5 is a narrow target in the middle, x2 waits at both ends.
const std::vector<int> kMuls = {2, 3, 4, 5, 4, 3, 2};
// Runs parallel to kMuls and kCellColors, entry by entry, so a cell added to one list has to be
// added to all three. The weights sum to 7.6: x5 holds 0.8 of that, about a tenth, and the two x2
// ends together 2.6, about a third.
const std::vector<float> kWeights = {1.3f, 1.1f, 1.0f, 0.8f, 1.0f, 1.1f, 1.3f};
// One colour per multiplier, mirrored around the middle like kMuls: x2 blue, x3 green, x4 orange,
// x5 red.
const std::vector<Color> kCellColors = {
    {0.36f, 0.62f, 0.86f, 1}, {0.30f, 0.66f, 0.46f, 1}, {0.86f, 0.56f, 0.20f, 1}, {0.84f, 0.28f, 0.30f, 1},
    {0.86f, 0.56f, 0.20f, 1}, {0.30f, 0.66f, 0.46f, 1}, {0.36f, 0.62f, 0.86f, 1},
};

// Narrower than the 900 unit frame, which leaves 20 units of wood at each end. The anchors sit at
// plus and minus half of it, 430.
constexpr float kBarWidth = 860;

// A pointer that hangs over the bar, tip down.
std::shared_ptr<Sprite> ArrowSprite() {
    // The triangle keeps 4 pixels clear of the image's border, with its tip at (48, 4). It is
    // painted white so that the image's colour alone decides the tint.
    const int w = 96, h = 80;
    Image img(w, h);
    ImagePainter(img).Fill(Path2D{{4, h - 4.0f}, {w / 2.0f, 4}, {w - 4.0f, h - 4.0f}}, Colors::White);
    return Sprite::FromTexture(Texture2D::FromImage(std::move(img)), 100);
}

using UIKit::AddImage;

// Makes a caption that shrinks to fit its box, from the given size down to a third of it (84 goes
// down to 28), so a longer translation still fits. It takes no taps, which leaves them to the
// button it lies on.
Text& AddText(World& world, Transform* parent, const std::string& name, Vector2 center, Vector2 size,
              int fontSize, Color color, TextAnchor alignment = TextAnchor::MiddleCenter) {
    RectTransform& rt = UIKit::MakeRect(world, parent, name, center, size);
    Text& text = rt.gameObject().AddComponent<Text>();
    text.font = "DejaVuSans-Bold";
    text.fontSize = fontSize;
    text.color = color;
    text.alignment = alignment;
    text.raycastTarget = false;
    text.resizeTextForBestFit = true;
    text.resizeTextMaxSize = fontSize;
    text.resizeTextMinSize = fontSize / 3;
    return text;
}

// Puts two pictures at each of the three places: a dim slot that stays visible and the lit star
// over it, which starts dark. The middle star is larger and sits 50 units higher. The view gets
// the lit stars from left to right, so their index is the order of the places.
void BuildStars(World& world, Transform* root, LevelCompletedUIView& view) {
    RectTransform& row = UIKit::MakeRect(world, root, "Stars", Vector2(0, 280), Vector2(520, 280));
    struct Place {
        Vector2 at;
        float size;
    };
    const Place places[3] = {{{-180, -30}, 170}, {{0, 20}, 230}, {{180, -30}, 170}};
    for (int i = 0; i < 3; ++i) {
        RectTransform& slot = UIKit::MakeRect(world, &row.transform(), "Star Slot " + std::to_string(i + 1),
                                              places[i].at, Vector2(places[i].size));
        AddImage(slot, world.Get<ScreenIcons>().goldStar(), Color(0.30f, 0.22f, 0.16f, 0.40f));
        // The lit stars share one parent, the row, which carries them over the piece.
        RectTransform& lit = UIKit::MakeRect(world, &row.transform(), "Glow Star " + std::to_string(i + 1),
                                             places[i].at, Vector2(places[i].size));
        UIImage& image = AddImage(lit, world.Get<ScreenIcons>().goldStar(), Colors::White);
        auto& star = lit.gameObject().AddComponent<GlowStar>();
        star.image = &image;
        star.LightOff();
        view.glowStars.push_back(&star);
    }
}

void BuildAccuracy(World& world, Transform* root, LevelCompletedUIView& view) {
    UIImage& card =
        UIKit::MakePanel(world, root, "Accuracy", Vector2(0, 685), Vector2(720, 210), Palette::paper);
    card.raycastTarget = false;
    // Caption, number and bar hang on the panel's holder, not on the image MakePanel returns. The
    // view keeps the holder too, so moving or scaling it carries the whole card along.
    Transform* holder = card.transform().parent();
    view.accuracyCard = &RectTransform::Of(holder->gameObject());
    Localize(AddText(world, holder, "Accuracy Caption", Vector2(0, 66), Vector2(600, 50), 40, Palette::woodDark),
             Texts::kAccuracy);
    view.textAccuracy =
        &AddText(world, holder, "Text Accuracy", Vector2(0, 4), Vector2(600, 84), 84, Palette::ink);
    view.textAccuracy->text = "0%";

    RectTransform& track = UIKit::MakeRect(world, holder, "Progress", Vector2(0, -70), Vector2(600, 36));
    AddImage(track, nullptr, Color(0.45f, 0.28f, 0.15f, 0.30f));
    RectTransform& fillRect = UIKit::MakeStretched(world, &track.transform(), "Fill");
    fillRect.Stretch(Vector2(6), Vector2(6));
    UIImage& fill = AddImage(fillRect, nullptr, Palette::green);
    // The bar grows by fillAmount, a fraction from 0 to 1, and not by resizing the rect. A
    // percentage therefore has to be divided by 100 first.
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = FillOrigin::Left;
    fill.fillAmount = 0;
    view.imageProgress = &fill;
}

void BuildReward(World& world, Transform* root, LevelCompletedUIView& view) {
    RectTransform& row = UIKit::MakeRect(world, root, "Reward", Vector2(0, -250), Vector2(440, 130));
    UIImage& pill =
        UIKit::MakePanel(world, &row.transform(), "Pill", Vector2(0), Vector2(440, 130), Palette::woodDark);
    // Set after the panel is made, so the shared palette colour itself stays as it is.
    pill.color.a = 0.85f;
    pill.raycastTarget = false;
    RectTransform& coin = UIKit::MakeRect(world, &row.transform(), "Coin", Vector2(-140, 0), Vector2(96));
    AddImage(coin, world.Get<UIKitSprites>().coin(), Colors::White);
    view.sourceCoinTransform = &coin.transform();
    // The box runs from -80 to 180 and the coin ends at -92, so even a number that fills the box
    // stays clear of the coin and inside the pill.
    view.textReward = &AddText(world, &row.transform(), "Text Reward", Vector2(50, 0), Vector2(260, 110), 88,
                               Colors::White);
    view.textReward->text = "0";
}

// Builds the frame, the two anchors, one cell and the arrow, then hands the bar its settings. The
// anchors have no size: they only mark the ends of the cells' span.
void BuildBar(World& world, Transform* root, LevelCompletedUIView& view) {
    auto& sprites = world.Get<UIKitSprites>();
    RectTransform& barRect =
        UIKit::MakeRect(world, root, "Reward Mul Bar", Vector2(0, -425), Vector2(900, 120));
    UIImage& frame = AddImage(barRect, sprites.panel(), Palette::woodDark, true);
    frame.color.a = 0.9f;
    auto& bar = barRect.gameObject().AddComponent<RewardMulBar>();
    bar.rectTransform = &barRect;
    bar.anchorLeft =
        &UIKit::MakeRect(world, &barRect.transform(), "Anchor Left", Vector2(-kBarWidth / 2, 0), Vector2(0));
    bar.anchorRight =
        &UIKit::MakeRect(world, &barRect.transform(), "Anchor Right", Vector2(kBarWidth / 2, 0), Vector2(0));

    RectTransform& cellRect =
        UIKit::MakeRect(world, &barRect.transform(), "Cell", Vector2(0), Vector2(120, 88));
    auto& cell = cellRect.gameObject().AddComponent<RewardCell>();
    cell.rectTransform = &cellRect;
    cell.image = &AddImage(cellRect, sprites.panel(), Colors::White, true);
    cell.image->sliceBorder = Vector4(16);
    cell.text = &UIKit::MakeLabel(world, &cellRect.transform(), "x2", 54, Colors::White);
    // The only cell made here, although the settings below describe seven. It has to be in the
    // list before Initialize runs.
    bar.cellList.push_back(&cell);

    // The arrow's box reaches down to 50, which is 10 units inside the frame's top edge at 60 and
    // 6 above the cell's at 44, so it points at a cell without covering it.
    RectTransform& arrow =
        UIKit::MakeRect(world, &barRect.transform(), "Arrow", Vector2(0, 82), Vector2(76, 64));
    AddImage(arrow, ArrowSprite(), Colors::White);
    bar.rectTransformArrow = &arrow;
    // Eases off at the ends and crosses the middle fastest: the x5 is there to be earned.
    bar.arrowCurve = AnimationCurve({{0, -1, 1.5f, 1.5f}, {0.5f, 0, 2.6f, 2.6f}, {1, 1, 1.5f, 1.5f}});
    bar.arrowDuration = 1.6f;
    bar.colors = kCellColors;
    bar.sizeWeights = kWeights;
    bar.muls = kMuls;
    // Comes last because it takes no arguments: the anchors, cell, arrow, curve and lists must
    // already be in the bar's fields.
    bar.Initialize();
    view.rewardMulBar = &bar;
}

// Makes a button guarded against double taps and returns its rect, the form in which the view
// keeps its buttons. The CanvasGroup gives the button one alpha for itself and everything on it.
RectTransform& BuildButton(World& world, Transform* root, const std::string& name, Vector2 at, Vector2 size,
                           Color color, TextKey caption, std::function<void()> onClick) {
    Button& button =
        UIKit::GuardAgainstDoubleTaps(UIKit::MakeButton(world, root, name, at, size, color, caption, 64));
    button.gameObject().AddComponent<CanvasGroup>();
    button.onClick.Add(std::move(onClick));
    return RectTransform::Of(button.gameObject());
}

void BuildButtons(World& world, Transform* root, LevelCompletedUIView& view) {
    LevelCompletedUIView* self = &view;  // the buttons live in the view's tree
    // Gets an empty caption because it carries two rows of its own: the word above, the coin and
    // the amount below.
    RectTransform& claim = BuildButton(world, root, "Button Claim", Vector2(-200, -590), Vector2(560, 200),
                                       Palette::green, TextKey{}, [self] { self->ClaimX3(); });
    Transform* c = &claim.transform();
    Localize(AddText(world, c, "Claim Caption", Vector2(0, 52), Vector2(420, 60), 44, Colors::White), Texts::kClaim);
    RectTransform& coin = UIKit::MakeRect(world, c, "Coin", Vector2(-120, -26), Vector2(80));
    AddImage(coin, world.Get<UIKitSprites>().coin(), Colors::White);
    // Left-aligned from -80, exactly where the coin's box ends, so the amount stays beside the
    // coin however many digits it has.
    view.textRewardClaimed = &AddText(world, c, "Text Reward Claimed", Vector2(40, -26), Vector2(240, 96), 84,
                                      Colors::White, TextAnchor::MiddleLeft);
    // Sticks out 12 units past the button's top and right edges. On the canvas it ends at x = 92,
    // just short of the keep button, which starts at 100; widening either one makes them overlap.
    UIImage& badge =
        UIKit::MakePanel(world, c, "Ad Badge", Vector2(232, 80), Vector2(120, 64), Palette::gold);
    badge.raycastTarget = false;
    Localize(AddText(world, badge.transform().parent(), "Ad Text", Vector2(0), Vector2(110, 56), 38, Palette::ink),
             Texts::kWatchAd);
    view.buttonClaimX3 = &claim;

    view.buttonKeep = &BuildButton(world, root, "Button Keep", Vector2(270, -590), Vector2(340, 180),
                                   Palette::orange, Texts::kKeep, [self] { self->KeepIt(); });
    // Stands in the same row as the other two and overlaps both: it spans -210 to 210, claim ends
    // at 80 and keep starts at 100. Retry can therefore only be shown while they are hidden.
    view.buttonRetry = &BuildButton(world, root, "Button Retry", Vector2(0, -590), Vector2(420, 180),
                                    Palette::blue, Texts::kRetry, [self] { self->Retry(); });

    // A roomy target around the words: the whole pill takes the tap.
    Button& goNext = UIKit::MakeButton(world, root, "Go Next", Vector2(0, -750), Vector2(600, 110),
                                       Color(0.24f, 0.14f, 0.07f, 0.8f), "", 56);
    goNext.gameObject().AddComponent<CanvasGroup>();
    goNext.onClick.Add([self] { self->GoNext(); });
    // The pill was made without a caption, and its words are a separate text so that the view can
    // reach them.
    view.textGoNext =
        &AddText(world, &goNext.transform(), "Text Go Next", Vector2(0), Vector2(560, 90), 52, Colors::White);
    Localize(*view.textGoNext, Texts::kTapToContinue);
    view.textNote = &AddText(world, root, "Text Note", Vector2(0, -850), Vector2(980, 56), 34, Colors::White);
    // Hidden from the start, as a completion may come without a note.
    view.textNote->gameObject().SetActive(false);
}

// Adds the coins after the buttons, so they fly over them. No target is set here: until the view
// gives one, the coins are drawn to targetPosition, which starts at the emitter's own origin.
void BuildCoinFlight(World& world, Transform* root, LevelCompletedUIView& view) {
    RectTransform& layer = UIKit::MakeStretched(world, root, "Coin Flight");
    // The flight made on this emitter throws 6 coins at once and, with the default rate and
    // duration, about 15 more over half a second. That stays well under its maximum of 48.
    RectTransform& emitter = UIKit::MakeRect(world, &layer.transform(), "Coins", Vector2(0), Vector2(100));
    // A handful at once, so the flight starts on the tap.
    CollectParticles& coins = AddCoinFlight(world, emitter.gameObject(), {48, {260, 620}, {64, 88}, 40, 6});
    view.collectParticleCoin = &coins;
}

}  // namespace

// Builds the whole screen and returns it hidden. The order of the calls is the drawing order, as
// later siblings lie over earlier ones: the backdrop has to come first and the blocker last. The
// view belongs to the canvas object, so the reference is good only as long as that lives.
LevelCompletedUIView& MakeLevelCompletedUIView(World& world, Transform* parent, int sortingOrder) {
    Canvas& canvas = UIKit::MakeCanvas(world, parent, "Level Completed UI", sortingOrder);
    Transform* root = &canvas.transform();
    auto& view = canvas.gameObject().AddComponent<LevelCompletedUIView>();
    view.canvasRectTransform = &RectTransform::Of(canvas.gameObject());

    // The screen is modal: taps on its empty parts don't reach the level underneath.
    UIImage& backdrop = AddImage(UIKit::MakeStretched(world, root, "Backdrop"), nullptr, Colors::Clear);
    backdrop.raycastTarget = true;
    BuildStars(world, root, view);
    BuildAccuracy(world, root, view);
    BuildReward(world, root, view);
    BuildBar(world, root, view);
    BuildButtons(world, root, view);
    BuildCoinFlight(world, root, view);
    UIImage& blocker = UIKit::MakeDimmer(world, root, Colors::Clear);
    blocker.gameObject().SetName("Blocker");
    // Off until needed: it covers the whole screen, so while active it keeps taps from every
    // button below.
    blocker.gameObject().SetActive(false);
    view.blocker = &blocker.gameObject();

    // Runs once every field of the view is filled and while the screen's objects are still active.
    // Only then are the multiplier bar and the canvas switched off; a part added to the screen has
    // to be built before this call.
    view.Initialize();
    view.rewardMulBar->gameObject().SetActive(false);
    canvas.gameObject().SetActive(false);
    return view;
}

}  // namespace ws
