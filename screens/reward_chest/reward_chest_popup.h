#pragma once
// Nine closed chests and three keys: each key opens a chest of the player's choice and its coins
// fly to the counter. The first three chests opened pay from the lowest pool, the next three from
// the middle one, the last three from the pool with the best prize. With the keys used up a rewarded
// ad gives three more; the ninth chest closes the popup once its coins have landed.
//
// A chest opens once: tapping an open chest again pays nothing and costs no key. Coins of chests
// opened quickly one after another count in side by side; closing waits until they have landed.
#include <array>
#include <functional>

#include "engine/math/math.h"
#include "engine/sequence/sequence.h"
#include "screens/popup_ui.h"
#include "screens/reward_chest/chest_rewards.h"

namespace ws {

class CanvasGroup;
class ChestItem;
class CollectParticles;
class OpenChestPopupAnimation;
class Random;
class RectTransform;
class Text;
class Transform;
class UIImage;
class World;

class RewardChestPopup : public PopupUI {
public:
    static constexpr int kChestCount = 9;
    static constexpr int kKeys = 3;
    static constexpr float kBackgroundOpacity = 0.8f;
    static constexpr float kPopupSoundDelay = 0.4f;
    static constexpr float kOpenDelay = 0.6f;
    static constexpr float kCloseButtonDelay = 1.75f;
    static constexpr float kCloseButtonFade = 0.4f;

    OpenChestPopupAnimation* animation = nullptr;
    Text* bestPrizeText = nullptr;
    Transform* targetCoinTransform = nullptr;  // the counter's coin when null
    std::array<CollectParticles*, 3> collectParticlesPool{};  // made at the first Show when null
    std::array<ChestItem*, kChestCount> chests{};
    RectTransform* rewardButtonRectTransform = nullptr;
    CanvasGroup* closeButtonCanvasGroup = nullptr;
    GameObject* blocker = nullptr;
    UIImage* backgroundImage = nullptr;
    std::array<UIImage*, kKeys> keyImages{};  // lit while the key is left
    Random* random = nullptr;                 // the engine's when null
    int bestPrize = 0;
    int chestIndex = 0;     // chests opened so far
    int remainingTime = 0;  // keys left
    ChestRewards rewards;
    std::function<void()> OnClose;

    void Show() override;
    void OnChestClick(int index);
    void ButtonOpen3More_Clicked();
    void Close();
    void PopulateRewards();

    // Coins of opened chests are still on their way.
    bool isPaying() const { return payouts_ > 0; }

private:
    Sequence ProcessOpenChest(ChestItem& chest, int opened);
    void ShowKeys();
    void SetRewardButton(bool shown);
    void SetCloseButton(bool shown);
    int payouts_ = 0;
    bool closeWhenPaid_ = false;
};

// The popup on its own canvas, hidden. Buttons "Chest 1" .. "Chest 9", "Button Open 3 More",
// "Button Close Chests".
RewardChestPopup& MakeRewardChestPopup(World& world, Transform* parent, int sortingOrder = 56);

}  // namespace ws
