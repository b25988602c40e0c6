#pragma once
// What the nine chests hold: a best prize of 500 to 999 and three pools of three amounts, paid in
// the order the chests are opened (the first three from pool 1, the next three from pool 2, the last
// three from pool 3, which holds the best prize unless a swap moved it into pool 2).
#include <array>

namespace ws {

class Random;

struct ChestRewards {
    int bestPrize = 0;
    std::array<std::array<int, 3>, 3> pools{};

    // The coins of the `opened`-th chest opened (1 to 9); 0 past the ninth.
    int RewardOf(int opened) const;

    static ChestRewards Populate(Random& random);
    // A whole number in 0 .. 99.
    static int GetProb(Random& random);
};

}  // namespace ws
