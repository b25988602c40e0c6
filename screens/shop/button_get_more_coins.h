#pragma once
// Coins for a rewarded ad ("get_more_coins"): once the ad has paid, the coins fly from the button
// to the counter, chime five or six times and count up on it. Taps are ignored until the whole
// sequence is over; a failed or skipped ad pays nothing and leaves the button as it was.
//
// The coins are paid into the profile (through its one coin path) the moment the reward arrives,
// and saved; the flight and the count-up only show them arriving, so a payout cut short by a
// closed shop or a quit is never lost, and one that overlaps another coin payout adds to it.
#include <string>

#include "engine/component.h"
#include "engine/world.h"

namespace ws {

class Button;
class CashInfoView;
class CollectParticles;
class Transform;

class ButtonGetMoreCoins : public Component {
public:
    static constexpr float kLifeTime = 1.5f;
    static constexpr float kSpawnRate = 30;
    static constexpr float kDuration = 0.5f;
    static constexpr float kDisappearThreshold = 0.05f;
    static constexpr float kChimeInterval = 0.12f;

    int amount = 300;
    CollectParticles* collectParticleCoin = nullptr;
    // Null: the counter on screen (CashInfoView::Current) when the coins fly.
    CashInfoView* cashInfoView = nullptr;
    Transform* sourceCoinTransform = nullptr;
    Transform* targetCoinTransform = nullptr;  // null: the counter's coin icon
    bool canClick = true;

    void OnClicked();

protected:
    void OnDisable() override;

private:
    void PlayReward(int before);
    CashInfoView* Counter();
};

// A green "+amount" button with the coin and the ad badge, centred `center` units from the parent's
// centre, with its coin flight.
ButtonGetMoreCoins& MakeButtonGetMoreCoins(World& world, Transform* parent, const std::string& name,
                                           Vector2 center, Vector2 size, int amount);

}  // namespace ws
