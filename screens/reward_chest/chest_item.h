#pragma once
// One of the nine reward chests: closed and idle until opened, then its coins show over it.
#include <string>

#include "engine/component.h"

namespace ws {

class CanvasGroup;
class GameObject;
class Text;
class Transform;

class ChestItem : public Component {
public:
    static constexpr float kRewardFadeSeconds = 0.25f;
    static constexpr const char* kIdleClip = "ChestIdle";
    static constexpr const char* kOpenClip = "ChestOpen";

    CanvasGroup* rewardCanvasGroup = nullptr;
    GameObject* coinBigIcon = nullptr;
    GameObject* coinNormalIcon = nullptr;
    Text* textCoin = nullptr;
    GameObject* lid = nullptr;  // lifted off as the chest opens
    Transform* body = nullptr;  // bobs while idle

    void ResetState();
    void PlayAnimation();
    void ShowCoinReward(int amount, bool isBigCoin);

    bool isOpen() const { return open_; }
    const std::string& clip() const { return clip_; }

private:
    void Play(const std::string& clip);
    bool open_ = false;
    std::string clip_;
};

}  // namespace ws
