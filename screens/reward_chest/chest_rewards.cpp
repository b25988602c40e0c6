/*
 * Draws the coin amounts for nine chests and looks them up by opening order.
 */
#include "screens/reward_chest/chest_rewards.h"

#include <utility>

#include "engine/math/random.h"

namespace ws {

namespace {

void Shuffle(std::array<int, 3>& pool, Random& random) {
    // The upper bound is exclusive, so i + 1 lets an entry stay in place.
    for (int i = 2; i > 0; --i) std::swap(pool[i], pool[random.Range(0, i + 1)]);
}

}  // namespace

int ChestRewards::RewardOf(int opened) const {
    if (opened < 1 || opened > 9) return 0;
    // The fifth chest opened gives 4 / 3 = 1 and 4 % 3 = 1, the middle of pool 2.
    return pools[(opened - 1) / 3][(opened - 1) % 3];
}

int ChestRewards::GetProb(Random& random) {
    return random.Range(0, 100);
}

ChestRewards ChestRewards::Populate(Random& random) {
    ChestRewards r;
    r.bestPrize = random.Range(500, 1000);
    for (int& coins : r.pools[0]) coins = random.Range(50, 150);
    for (int& coins : r.pools[1]) coins = random.Range(150, 300);
    r.pools[2] = {random.Range(300, 500), random.Range(300, 500), r.bestPrize};
    if (GetProb(random) < 30) {
        std::swap(r.pools[0][0], r.pools[1][0]);
        Shuffle(r.pools[0], random);
    }
    if (GetProb(random) < 20) std::swap(r.pools[1][2], r.pools[2][2]);
    // Shuffled after the swaps, so a swapped amount has no fixed place.
    Shuffle(r.pools[1], random);
    Shuffle(r.pools[2], random);
    return r;
}

}  // namespace ws
