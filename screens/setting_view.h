#pragma once
// The settings popup: switches for sound, music and vibration, the version line, rating and
// privacy links, and a close button that may bring an interstitial first.
#include <functional>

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
    RectTransform* mainRectTransform = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    UIImage* backgroundImage = nullptr;

    void Show() override;
    // Early players just see it close (and a banner); later ones may get an interstitial first.
    void Hide() override;
    void ToggleSound();
    void ToggleMusic();
    void ToggleVibrate();
    void ButtonClicked_RateUs();
    void ShowPrivacyPolicy();
    void ManageExistingPrivacySettings();

protected:
    void Awake() override;

private:
    void ShowSwitches();
    void HideNow();
    bool closing_ = false;  // an interstitial runs before the popup goes
};

// The popup on its own canvas, hidden. Buttons: "Button Sound", "Button Music", "Button Vibrate",
// "Button Rate Us", "Button Privacy", "Button Close Settings".
SettingView& MakeSettingView(World& world, Transform* parent, int sortingOrder = 50);

}  // namespace ws
