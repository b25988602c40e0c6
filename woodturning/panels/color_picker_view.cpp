/*
 * Builds the colour popup and carries out its purchase. The field and the ring share one
 * ColorPicker, whose finalColor is what gets bought; the coin and advertisement paths both end in
 * UnlockColor, which writes the profile first and the colour rows after it. The click handlers go
 * through the view, so its fields can still be set once the popup is built. onMorePalettes has to
 * be set before Open, because Open decides whether its button shows.
 */
#include "woodturning/panels/color_picker_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/audio/audio_utils.h"
#include "core/game_hooks.h"
#include "core/locale/localize_manager.h"
#include "core/locale/texts.h"
#include "core/notifications.h"
#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/math/color_hsv.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "screens/steps/bought_colors.h"
#include "screens/ui_kit.h"
#include "services/ad_placements.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "woodturning/panels/color_picker.h"
#include "woodturning/panels/gradient_picker.h"
#include "woodturning/pattern/pattern_panel.h"
#include "woodturning/spray/woodturning_spray_ui_view.h"

namespace ws {

// The price and the button states are taken afresh on each opening, so a change to unlockCost
// shows up only at the next Open.
void ColorPickerView::Open() {
    Show();
    PlayShowAnimation(mainRectTransform, canvasGroup, backgroundImage, 0.75f);
    if (textCashPrice) textCashPrice->text = std::to_string(unlockCost);
    // The coin and advertisement buttons are built on the same spot, so one has to be inactive
    // whenever the other is shown.
    if (buttonUnlockWithCash) buttonUnlockWithCash->gameObject().SetActive(true);
    if (buttonUnlockWithAds) buttonUnlockWithAds->gameObject().SetActive(false);
    if (buttonMorePalettes) buttonMorePalettes->gameObject().SetActive(static_cast<bool>(onMorePalettes));
}

void ColorPickerView::Close() {
    // UnlockColor also closes the popup, possibly from an advertisement callback after the player
    // has already closed it, so a second call has to do nothing.
    if (!IsShowing()) return;
    Hide();
}

void ColorPickerView::UnlockWithCash() {
    UserData* profile = UserData::current.get();
    if (!profile) return;
    // Spend both checks and takes the coins, so the colour is handed over only after it succeeds.
    // On failure the popup stays open with the pick intact.
    if (!profile->Spend(unlockCost, "a colour of the picker")) {
        Notifications::ShowNoti(Localized(Texts::kNotEnoughCoins));
        return;
    }
    // Called after Spend so that whatever it refreshes reads the reduced balance; the hook may be
    // unset.
    if (GameUtils::cashInfoUpdater) GameUtils::cashInfoUpdater();
    UnlockColor();
}

void ColorPickerView::UnlockWithAds() {
    // The reward can arrive after this view is gone, so the token is taken now and tested before
    // `this` is used.
    LifeToken life = lifeToken();
    AdsManager::Instance(world()).ShowRewardAds(AdPlacements::Placement_UnlockColorPicker, [this, life] {
        if (IsAlive(life)) UnlockColor();
    });
}

void ColorPickerView::UnlockColor() {
    Close();
    UserData* profile = UserData::current.get();
    if (!colorPicker || !profile) return;
    // The colour is read once, so the profile, the pattern row and the spray row all receive the
    // same value and id.
    const Color color = colorPicker->finalColor;
    const std::string id = BoughtColors::Hex(color);
    auto& ids = profile->unlockedColorIds;
    // The id has only two hex digits per channel, so shades too close to tell apart at that
    // precision count as one colour and keep a single entry.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    UserData::Save();

    if (patternColorPaintButtonGroup) patternColorPaintButtonGroup->AddColor(id, color);
    if (WoodturningSprayUIView* spray = colorPaintButtonGroup) {
        // A colour bought twice is already in the row somewhere: choose that one, not the last.
        ButtonSelectColor* there = spray->FindButton("Color " + id);
        // The lookup above has to come before this call: afterwards the row holds the colour
        // either way, and a new button could not be told from an old one.
        ButtonSelectColor* button = spray->AddBoughtColor(id, color);
        if (there)
            spray->SelectButtonColor(button);
        else
            spray->OnColorPickerUnlock();
    }
    AudioUtils::PlayUnlockCoin();
    AnalyticsManager::Instance(world()).LogEvent(kUnlockEvent);
}

namespace {

// The hue circle as a ring, hue by angle counter-clockwise from the right, as the ring picks it.
std::shared_ptr<Sprite> MakeHueRingSprite(float innerFraction) {
    const int n = 256;
    Image img(n, n);
    // The ring stops one pixel short of the image edge so its soft rim is not cut off: the outer
    // radius is 127, and an inner fraction of 0.78 gives an inner radius of about 99.
    const float outer = n / 2.0f - 1, inner = outer * innerFraction;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Distances are taken from pixel centres, running from -127.5 to 127.5, so the ring is
            // symmetrical and no pixel falls on the centre, where there is no angle.
            float dx = x + 0.5f - n / 2.0f, dy = y + 0.5f - n / 2.0f;
            float d = std::hypot(dx, dy);
            // Each rim fades over one pixel. At the outer one, a distance of 126.5 gives 1, 127
            // gives 0.5 and 127.5 gives 0; the inner rim mirrors this.
            float alpha = Clamp01(0.5f - (d - outer)) * Clamp01(0.5f + (d - inner));
            if (alpha <= 0) continue;
            float degrees = glm::degrees(std::atan2(dy, dx));
            // atan2 gives -180 to 180 degrees, while the hue needs 0 to 1: -90 becomes 270, which
            // is hue 0.75.
            if (degrees < 0) degrees += 360;
            img.SetPixel(x, y, HsvToRgb(degrees / 360, 1, 1, alpha));
        }
    return Sprite::FromTexture(Texture2D::FromImage(std::move(img)), 100);
}

// Takes no raycasts, so a finger landing on the marker still reaches the field or ring beneath it.
UIImage& MakeMarker(World& world, Transform* parent, const char* name, Vector2 at, Vector2 size,
                    std::shared_ptr<Sprite> sprite) {
    RectTransform& rt = UIKit::MakeRect(world, parent, name, at, size);
    auto& image = rt.gameObject().AddComponent<UIImage>();
    image.sprite = std::move(sprite);
    image.raycastTarget = false;
    return image;
}

}  // namespace

// The factory builds the whole tree and leaves it inactive; the rows are attached afterwards. They
// are held as plain pointers, so each must outlive the view or be reset to null.
ColorPickerView& MakeColorPickerView(World& world, Transform* parent, WoodturningSprayUIView* spray,
                                     WoodturningPatternUIView* pattern, int sortingOrder) {
    GameObject& go = world.Instantiate(
        [sortingOrder](World& w, Transform* p) -> GameObject& {
            PopupFrame frame =
                MakePopupFrame(w, p, "Color Picker View", sortingOrder, Vector2(900, 1300), Texts::kPickAColor);
            GameObject& root = frame.canvas->gameObject();
            auto& view = root.AddComponent<ColorPickerView>();
            view.canvasGroup = frame.canvasGroup;
            view.backgroundImage = frame.backgroundImage;
            view.mainRectTransform = frame.main;
            Transform* panel = &frame.main->transform();
            auto& sprites = w.Get<UIKitSprites>();

            const Vector2 wheelCenter(0, 110);
            // The square field has to fit in the ring's hole. Its half diagonal is about 254.6,
            // and the hole's radius is about 255.4 (330 * 0.78, less the sprite's margin), so a
            // larger field or a smaller ringInner makes the corners overlap the ring.
            const float ringSize = 660, ringInner = 0.78f, fieldSize = 360;
            RectTransform& ring = UIKit::MakeRect(w, panel, "Hue Ring", wheelCenter, Vector2(ringSize));
            ring.gameObject().AddComponent<UIImage>().sprite = MakeHueRingSprite(ringInner);

            RectTransform& fieldRect =
                UIKit::MakeRect(w, &ring.transform(), "Color Field", Vector2(0), Vector2(fieldSize));
            auto& field = fieldRect.gameObject().AddComponent<ColorPicker>();
            // Black along the bottom, white to the hue across the top: value up, saturation right.
            field.m_topRightColor = Colors::Black;
            field.m_topLeftColor = Colors::Black;
            field.m_bottomRightColor = Colors::White;
            // Red is hue zero, the colour at the ring's right where the hue marker starts, so
            // field and ring agree before the first touch.
            field.m_bottomLeftColor = Colors::Red;
            // Half the field's size from its centre is the upper-right corner, matching the
            // picker's initial normalized position of (1, 1).
            field.pointerRectTransform = &MakeMarker(w, &fieldRect.transform(), "Pointer",
                                                     Vector2(fieldSize / 2), Vector2(56), sprites.circle())
                                              .rectTransform();
            view.colorPicker = &field;

            auto& hue = ring.gameObject().AddComponent<GradientPicker>();
            hue.colorPicker = &field;
            // The middle of the coloured band: 330 * 1.78 / 2 = 293.7. The ring picker takes its
            // radius from the marker's distance, so this offset also sets the circle the marker
            // travels on.
            const float ringRadius = ringSize / 2 * (1 + ringInner) / 2;
            UIImage& hueMarker =
                MakeMarker(w, &ring.transform(), "Pointer", Vector2(ringRadius, 0),
                           Vector2(30, ringSize / 2 * (1 - ringInner) + 24), sprites.panel());
            hueMarker.type = ImageType::Sliced;
            hueMarker.sliceBorder = Vector4(12);
            hue.pointerRectTransform = &hueMarker.rectTransform();
            view.gradientPicker = &hue;

            UIImage& swatch = UIKit::MakePanel(w, panel, "Picked Color", Vector2(-190, -330),
                                               Vector2(320, 110), field.finalColor);
            field.displayImage = &swatch;

            ColorPickerView* self = &view;
            Button& palettes = UIKit::MakeButton(w, panel, "Button More Palettes", Vector2(190, -330),
                                                 Vector2(320, 110), Palette::blue, Texts::kPalettes, 52);
            // The callback is looked up at the click, not copied here, so it can be set or
            // replaced after the popup is built.
            palettes.onClick.Add([self] {
                if (self->onMorePalettes) self->onMorePalettes();
            });
            view.buttonMorePalettes = &palettes;
            Button& cash = UIKit::MakeButton(w, panel, "Button Unlock Cash", Vector2(0, -480),
                                             Vector2(460, 140), Palette::green, "", 72);
            cash.onClick.Add([self] { self->UnlockWithCash(); });
            view.buttonUnlockWithCash = &cash;
            view.textCashPrice = UIKit::ButtonCaption(cash);
            Button& ads = UIKit::MakeButton(w, panel, "Button Unlock Ads", Vector2(0, -480),
                                            Vector2(460, 140), Palette::orange, Texts::kFree, 72);
            ads.onClick.Add([self] { self->UnlockWithAds(); });
            view.buttonUnlockWithAds = &ads;

            Button& close = MakePopupCloseButton(w, panel, "Button Close Color Picker", Vector2(390, 590));
            close.onClick.Add([self] { self->Close(); });

            root.SetActive(false);
            return root;
        },
        parent);
    auto& view = *go.GetComponent<ColorPickerView>();
    view.colorPaintButtonGroup = spray;
    view.patternColorPaintButtonGroup = pattern;
    return view;
}

}  // namespace ws
