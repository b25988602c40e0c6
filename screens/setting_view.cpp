/*
 * Builds the settings popup and runs its buttons. The state of the switches lives in
 * OptionSetting, not in the view: a tap flips a flag there, ShowSwitches redraws the popup from
 * the flags, and then the matching callback is told. MakeSettingView creates the objects, fills
 * the view's pointers and wires the buttons, but chooses no look for the switches; that waits for
 * Show. Closing goes through Hide, which picks between closing at once and running an interstitial
 * first, and both ways end in HideNow.
 */
#include "screens/setting_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/locale/localize_manager.h"
#include "core/profile/option_setting.h"
#include "core/profile/user_data.h"
#include "engine/device/open_url.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/version.h"
#include "screens/ui_kit.h"
#include "services/ads_manager.h"
#include "services/remote_config_manager.h"

namespace ws {

namespace {

// A null object is skipped, so a view with just some of its looks wired can still be refreshed.
void SetShown(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// The line is put together once and ends in "-OpenGLES3"; ShowSwitches leaves it alone, as it
// depends on no setting.
void SettingView::Awake() {
    if (textVersion) textVersion->text = std::string("v") + kGameVersion + "-" + kGraphicsInterface;
}

// The looks are set from the flags as they are now, so a setting changed elsewhere while the popup
// was hidden shows correctly.
void SettingView::Show() {
    PopupUI::Show();
    PlayShowAnimation(mainRectTransform, canvasGroup, backgroundImage, kBackgroundOpacity);
    ShowSwitches();
}

// A switch has two looks in the same place, and the pair gets a flag and its negation, so one is
// active and the other is not. With sound on, objectSoundEnabled is shown and objectSoundDisabled
// hidden.
void SettingView::ShowSwitches() {
    SetShown(objectSoundEnabled, OptionSetting::soundEnabled);
    SetShown(objectSoundDisabled, !OptionSetting::soundEnabled);
    SetShown(objectMusicEnabled, OptionSetting::musicEnabled);
    SetShown(objectMusicDisabled, !OptionSetting::musicEnabled);
    SetShown(objectVibrateEnabled, OptionSetting::vibrateEnabled);
    SetShown(objectVibrateDisabled, !OptionSetting::vibrateEnabled);
    // Read from the stored setting, so ChangeLanguage has to store the new language before it
    // calls this.
    if (textLanguage) textLanguage->text = LocalizeManager::Current().NativeName(OptionSetting::language);
}

// The close itself, with no ad and no guard. Hide calls it directly for early levels and from the
// ad's callback for later ones.
void SettingView::HideNow() {
    PopupUI::Hide();
    PlayHideAnimation(mainRectTransform, canvasGroup, backgroundImage);
}

void SettingView::Hide() {
    // Closing what the player can't see asks for no ad; a second tap while the ad runs adds none.
    if (!IsShowing() || closing_) return;
    AdsManager& ads = AdsManager::Instance(world());
    // Without a loaded profile the player counts as level 1.
    const int level = UserData::current ? UserData::current->woodturningLevel : 1;
    // The limit itself already gets the ad: with a value of 5, level 4 closes at once and level 5
    // goes through the interstitial.
    if (level < RemoteConfigManager::Values().levelShowInterOnClosePopup.Value) {
        HideNow();
        ads.ShowCollapsibleBanner(AdPlacements::Placement_CloseSettings, kBannerDelay);
        return;
    }
    // Set before the ad is asked for: if the callback ran inside that call, setting it afterwards
    // would leave it true and Hide would refuse to close from then on.
    closing_ = true;
    // The callback may run after the view is gone. It carries its own copy of the token and has to
    // check it before it touches the view.
    LifeToken life = lifeToken();
    AdsManagerExt::ShowInterstitialAdsWithCollapsibleBanner(
        ads, AdPlacements::Placement_CloseSettings,
        [this, life] {
            if (!IsAlive(life)) return;
            // Cleared so that the popup can be closed again the next time it is shown.
            closing_ = false;
            HideNow();
        },
        true, true);
}

// The flag flips first, so the looks and the callback both get the new value. The callback is
// tested because calling an empty std::function throws.
void SettingView::ToggleSound() {
    OptionSetting::soundEnabled = !OptionSetting::soundEnabled;
    ShowSwitches();
    if (OnSoundChanged) OnSoundChanged(OptionSetting::soundEnabled);
}

// Same order as ToggleSound: a listener that reads OptionSetting for itself finds the new value
// there.
void SettingView::ToggleMusic() {
    OptionSetting::musicEnabled = !OptionSetting::musicEnabled;
    ShowSwitches();
    if (OnMusicChanged) OnMusicChanged(OptionSetting::musicEnabled);
}

void SettingView::ToggleVibrate() {
    OptionSetting::vibrateEnabled = !OptionSetting::vibrateEnabled;
    ShowSwitches();
    if (OnVibrateChanged) OnVibrateChanged(OptionSetting::vibrateEnabled);
}

void SettingView::ChangeLanguage() {
    // The field starts at -1e9, so the first tap passes the guard even right after startup.
    const double now = world().time().realtimeSinceStartup();
    if (!IsShowing() || now - languageChangedAt_ < kLanguageTapGuard) return;
    // A dropped tap doesn't come this far, so it doesn't lengthen the wait: after a change at 10.0
    // s, a tap at 10.2 is ignored and one at 10.4 counts.
    languageChangedAt_ = now;
    LocalizeManager& texts = LocalizeManager::Current();
    const std::vector<LanguageType> languages = texts.AvailableLanguages();
    // None, or a language the table no longer has, shows English: the tap moves on from there.
    auto at = std::find(languages.begin(), languages.end(), static_cast<LanguageType>(OptionSetting::language));
    // A language that isn't found takes position 0, so the tap leads to position 1 and not to the
    // one the player already sees.
    const size_t shown = at == languages.end() ? 0 : static_cast<size_t>(at - languages.begin());
    // Wraps around: with three languages, position 2 goes to (2 + 1) % 3 = 0. With a single one,
    // the tap stays on it.
    const LanguageType next = languages[(shown + 1) % languages.size()];
    // The setting and the text table both change before the redraw and the callback, so neither
    // sees one language stored and another in use.
    OptionSetting::language = next;
    texts.SetCurrentLanguage(next);
    ShowSwitches();
    if (OnLanguageChanged) OnLanguageChanged(next);
}

void SettingView::ButtonClicked_RateUs() {
    OpenURL(std::string(kStorePagePrefix) + kAppIdentifier);
}

void SettingView::ShowPrivacyPolicy() {
    OpenURL(kPrivacyPolicyPage);
}

void SettingView::ManageExistingPrivacySettings() {
    OpenURL(kPrivacyPolicyPage);
}

namespace {

// An on/off switch: a pill with its knob right and "ON" in green, or left and "OFF" in grey.
Button& MakeSwitch(World& world, Transform* parent, const std::string& name, Vector2 center,
                   GameObject*& onLook, GameObject*& offLook) {
    // The knob and word offsets below are worked out for this width and height; change them
    // together.
    const Vector2 size(220, 100);
    // The button is fully transparent and has no caption: it takes the taps, while the two looks
    // on top of it are just pictures.
    Button& button = UIKit::MakeButton(world, parent, name, center, size, Color(1, 1, 1, 0), "");
    auto& sprites = world.Get<UIKitSprites>();
    // Both looks are built the same way and stretched over the button, one above the other.
    // Neither is hidden here; ShowSwitches does that.
    auto makeLook = [&](const char* lookName, bool on) -> GameObject& {
        RectTransform& look = UIKit::MakeStretched(world, &button.transform(), lookName);
        auto& pill = look.gameObject().AddComponent<UIImage>();
        pill.sprite = sprites.panel();
        pill.type = ImageType::Sliced;
        pill.sliceBorder = Vector4(UIKitSprites::kCorner);
        pill.color = on ? Palette::green : Palette::grey;
        // The pictures let taps through, or they would cover the button under them.
        pill.raycastTarget = false;
        // The knob is 84 wide and 60 off centre, so its outer edge is at 102 of the pill's 110: 8
        // units of rim, the same as above and below it.
        RectTransform& knob =
            UIKit::MakeRect(world, &look.transform(), "Knob", Vector2(on ? 60 : -60, 0), Vector2(84));
        auto& knobImage = knob.gameObject().AddComponent<UIImage>();
        knobImage.sprite = sprites.circle();
        knobImage.raycastTarget = false;
        // The word takes the side the knob leaves free. When on, it spans -93 to 17 and the knob
        // begins at 18.
        RectTransform& word =
            UIKit::MakeRect(world, &look.transform(), "State", Vector2(on ? -38 : 38, 0), Vector2(110, 80));
        UIKit::MakeLabel(world, &word.transform(), on ? Texts::kOn : Texts::kOff, 44, Colors::White);
        return look.gameObject();
    };
    // These are references to the caller's pointers, here the view's own fields, which is how
    // ShowSwitches finds the looks.
    onLook = &makeLook("Enabled", true);
    offLook = &makeLook("Disabled", false);
    return button;
}

// The label runs from -350 to 50, clear of the switches, which begin at 120, and of the language
// key, which begins at 100. The object is named by the English text, so its name stays the same in
// other languages.
void MakeRow(World& world, Transform* parent, TextKey label, float y) {
    RectTransform& row =
        UIKit::MakeRect(world, parent, std::string(label.english), Vector2(-150, y), Vector2(400, 100));
    UIKit::MakeLabel(world, &row.transform(), label, 64, Palette::ink, true, TextAnchor::MiddleLeft);
}

// The language in use on a wooden key; a tap moves to the next one.
Button& MakeLanguageButton(World& world, Transform* parent, Vector2 center, Text*& name) {
    // The caption starts empty; ShowSwitches writes the language's name into it through `name`.
    Button& button = UIKit::MakeButton(world, parent, "Button Language", center, Vector2(290, 100), Palette::wood,
                                       "", 48);
    UIKit::GuardAgainstDoubleTaps(button);
    name = UIKit::ButtonCaption(button);
    return button;
}

}  // namespace

SettingView& MakeSettingView(World& world, Transform* parent, int sortingOrder) {
    // The builder takes the world and the parent as arguments and captures just a copy of
    // sortingOrder, so it depends on no local of this function. It hands back the root object, so
    // the view is looked up on it afterwards.
    GameObject& go = world.Instantiate(
        [sortingOrder](World& w, Transform* p) -> GameObject& {
            PopupFrame frame =
                MakePopupFrame(w, p, "Setting View", sortingOrder, Vector2(860, 1180), Texts::kSettingsTitle);
            GameObject& root = frame.canvas->gameObject();
            auto& view = root.AddComponent<SettingView>();
            view.canvasGroup = frame.canvasGroup;
            view.backgroundImage = frame.backgroundImage;
            view.mainRectTransform = frame.main;
            Transform* panel = &frame.main->transform();

            // Rows are 130 apart and 100 high, which leaves 30 between them. A label and its
            // switch share one entry, so they stay level.
            const float rows[] = {330, 200, 70, -60};
            MakeRow(w, panel, Texts::kSound, rows[0]);
            MakeRow(w, panel, Texts::kMusic, rows[1]);
            MakeRow(w, panel, Texts::kVibrate, rows[2]);
            MakeRow(w, panel, Texts::kLanguage, rows[3]);
            // The handlers copy this pointer. Capturing the local itself by reference would leave
            // them with a variable that ends with the builder.
            SettingView* self = &view;
            MakeSwitch(w, panel, "Button Sound", Vector2(230, rows[0]), view.objectSoundEnabled,
                       view.objectSoundDisabled)
                .onClick.Add([self] { self->ToggleSound(); });
            MakeSwitch(w, panel, "Button Music", Vector2(230, rows[1]), view.objectMusicEnabled,
                       view.objectMusicDisabled)
                .onClick.Add([self] { self->ToggleMusic(); });
            MakeSwitch(w, panel, "Button Vibrate", Vector2(230, rows[2]), view.objectVibrateEnabled,
                       view.objectVibrateDisabled)
                .onClick.Add([self] { self->ToggleVibrate(); });
            MakeLanguageButton(w, panel, Vector2(245, rows[3]), view.textLanguage)
                .onClick.Add([self] { self->ChangeLanguage(); });

            UIKit::MakeButton(w, panel, "Button Rate Us", Vector2(0, -215), Vector2(560, 140),
                              Palette::orange, Texts::kRateUs, 72)
                .onClick.Add([self] { self->ButtonClicked_RateUs(); });
            UIKit::MakeButton(w, panel, "Button Privacy", Vector2(0, -370), Vector2(560, 110), Palette::blue,
                              Texts::kPrivacyPolicy, 48)
                .onClick.Add([self] { self->ShowPrivacyPolicy(); });

            RectTransform& version =
                UIKit::MakeRect(w, panel, "Text Version", Vector2(0, -500), Vector2(700, 60));
            // Awake fills this in, and skips it if the pointer isn't set by then.
            view.textVersion = &UIKit::MakeLabel(w, &version.transform(), "", 36, Palette::grey, false);

            // 60 units in from the right and top edges of the 860 x 1180 panel.
            Button& close = MakePopupCloseButton(w, panel, "Button Close Settings", Vector2(370, 530));
            close.onClick.Add([self] { self->Hide(); });

            // Hidden until Show, which also picks the looks of the switches for the first time.
            root.SetActive(false);
            return root;
        },
        parent);
    return *go.GetComponent<SettingView>();
}

}  // namespace ws
