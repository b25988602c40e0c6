/*
 * Deals four offer cards from the front of a caller-held queue, and shortens that queue once a job
 * is cleared. Neither function keeps state: both edit the caller's queue in place. A common card's
 * position doubles as its queue position, so Update relies on the queue being as Load left it.
 */
#include "app/flow/woodturning_offers.h"

#include "core/profile/user_data.h"
#include "engine/math/random.h"

namespace ws {

std::array<OfferData, WoodturningOffers::kCount> WoodturningOffers::Load(std::vector<int>& commonIndices,
                                                                         int specialIndex,
                                                                         const PatternCollection& common,
                                                                         const PatternCollection& special,
                                                                         Random& random) {
    // New entries go behind the leftovers, which are therefore dealt first: {4, 1} with five
    // patterns becomes {4, 1, 0, 1, 2, 3, 4}.
    if (commonIndices.size() <= 2)
        for (int i = 0; i < common.count(); ++i) commonIndices.push_back(i);

    std::array<OfferData, kCount> offers;
    for (int i = 0; i < kSpecialIndex; ++i) {
        OfferData& offer = offers[i];
        offer.reward = random.Range(kMinCommonReward, kMaxCommonReward + 1);
        offer.index = i;
        // With fewer than three common patterns the queue is short: the card repeats the first
        // entries instead of reading past the end.
        if (!commonIndices.empty())
            offer.pattern = common.GetPatternPrefabAtIndex(commonIndices[i % commonIndices.size()]);
    }
    OfferData& offer = offers[kSpecialIndex];
    offer.reward = kSpecialReward;
    offer.index = specialIndex;
    offer.pattern = special.GetPatternPrefabAtIndex(specialIndex);
    return offers;
}

void WoodturningOffers::Update(std::vector<int>& commonIndices, int& specialIndex, int selectedOfferIndex,
                               Random& random) {
    if (selectedOfferIndex >= kSpecialIndex) {
        UserData::CountUp(specialIndex);
        return;
    }
    auto removeAt = [&](int i) {
        if (i >= 0 && i < static_cast<int>(commonIndices.size()))
            commonIndices.erase(commonIndices.begin() + i);
    };
    removeAt(selectedOfferIndex);
    // Draws from the already shortened queue: with {7, 3, 5, 2} and card 1 played, {7, 5, 2}
    // remains and 7 or 5 goes too.
    removeAt(random.Range(0, 2));
}

}  // namespace ws
