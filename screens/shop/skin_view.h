#pragma once
// The small looks of a shop button. SkinView: a selection highlight and the "watch an ad" badge
// shown only while the skin is locked. TableView: a lock veil shown while locked, and on selection
// the frame moves onto the button, which pops to 1.05 along its curve.
#include <string>

#include "engine/component.h"
#include "engine/math/curve.h"

namespace ws {

class GameObject;
class RectTransform;
class UIImage;

class SkinView : public Component {
public:
    UIImage* buttonImageSelect = nullptr;
    GameObject* buttonUnlockAds = nullptr;
    bool unlockSFX = true;  // play the unlock chime when unlocked with sound
    std::string id;
    bool unlocked = false;

    void SetUnlocked(bool flag, bool sfx);
    void SetSelected(bool flag);
};

class TableView : public Component {
public:
    static constexpr float kSelectScale = 1.05f;
    static constexpr float kSelectSeconds = 0.35f;

    GameObject* lockObject = nullptr;
    RectTransform* rectTransform = nullptr;
    RectTransform* selectRectTransform = nullptr;
    bool unlockSFXClip = true;
    std::string id;
    // Out to 1.05 and back: a pop that leaves the button at its size.
    AnimationCurve selectScaleCurve{{{0, 0}, {0.4f, 1}, {1, 0}}};
    bool unlocked = false;
    bool isSelected = false;

    void SetUnlocked(bool flag, bool playsfx);
    // Nothing when unchanged; selecting moves the frame here and, with `playAnim`, pops the button.
    void SetSelected(bool flag, bool playAnim);
};

}  // namespace ws
