#pragma once
// The settings popup: switches for sound, music and vibration, the language the texts show in,
// the version line, rating and privacy links, and a close button that may bring an interstitial first.
#include <functional>

#include "core/locale/language_type.h"
#include "screens/popup_ui.h"

namespace ws {

class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
class Transform;
class UIImage;
class World;

class SettingView : public PopupUI {
public:
    static constexpr float kBackgroundOpacity = 0.75f;
    static constexpr float kBannerDelay = 0.25f;
    static constexpr const char* kGraphicsInterface = "OpenGLES3";
    static constexpr const char* kAppIdentifier = "com.woodshop.game";
    static constexpr const char* kStorePagePrefix = "https://woodshop.game/app?id=";
    static constexpr const char* kPrivacyPolicyPage = "https://woodshop.game/privacy-policy";
    // A second tap this soon (real seconds) after a change of language is the rest of a double tap.
    static constexpr float kLanguageTapGuard = 0.35f;

    GameObject* objectSoundEnabled = nullptr;
    GameObject* objectSoundDisabled = nullptr;
    GameObject* objectMusicEnabled = nullptr;
    GameObject* objectMusicDisabled = nullptr;
    GameObject* objectVibrateEnabled = nullptr;
    GameObject* objectVibrateDisabled = nullptr;
    Text* textVersion = nullptr;
    std::function<void(bool)> OnSoundChanged;
    std::function<void(bool)> OnMusicChanged;
    std::function<void(bool)> OnVibrateChanged;
    Text* textLanguage = nullptr;  // the language in use, named in itself
    std::function<void(LanguageType)> OnLanguageChanged;
    RectTransform* mainRectTransform = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    UIImage* backgroundImage = nullptr;

    void Show() override;
    // Early players just see it close (and a banner); later ones may get an interstitial first.
    void Hide() override;
    void ToggleSound();
    void ToggleMusic();
    void ToggleVibrate();
    // The next language the table has (after the last, English again); every text follows at once.
    void ChangeLanguage();
    void ButtonClicked_RateUs();
    void ShowPrivacyPolicy();
    void ManageExistingPrivacySettings();

protected:
    void Awake() override;

private:
    void ShowSwitches();
    void HideNow();
    bool closing_ = false;  // an interstitial runs before the popup goes
    double languageChangedAt_ = -1e9;
};

// The popup on its own canvas, hidden. Buttons: "Button Sound", "Button Music", "Button Vibrate",
// "Button Language", "Button Rate Us", "Button Privacy", "Button Close Settings".
SettingView& MakeSettingView(World& world, Transform* parent, int sortingOrder = 50);

}  // namespace ws
