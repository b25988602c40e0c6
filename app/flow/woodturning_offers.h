#pragma once
// The four lathe jobs the player chooses from: three common targets drawn from a queue of pattern
// indices kept in the profile, and one special target behind a rewarded ad. The queue is topped up
// with the whole common cycle whenever it runs low, and after a cleared job the played card and one
// of the first two are taken out, so the same shapes don't come back at once.
#include <array>
#include <vector>

#include "core/level/offer_data.h"
#include "core/level/pattern_collection.h"

namespace ws {

class Random;

struct WoodturningOffers {
    static constexpr int kCount = 4;
    static constexpr int kSpecialIndex = 3;
    static constexpr int kSpecialReward = 500;
    static constexpr int kMinCommonReward = 150;
    static constexpr int kMaxCommonReward = 199;

    // Tops up `commonIndices` when it holds 2 entries or fewer, then builds the four offers. A card
    // whose collection is empty gets no pattern (logged by the collection).
    static std::array<OfferData, kCount> Load(std::vector<int>& commonIndices, int specialIndex,
                                              const PatternCollection& common,
                                              const PatternCollection& special, Random& random);

    // After a cleared job: a common card takes its entry and one of the first two out of the queue;
    // the special card moves the special index on.
    static void Update(std::vector<int>& commonIndices, int& specialIndex, int selectedOfferIndex,
                       Random& random);
};

}  // namespace ws
