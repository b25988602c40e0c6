#pragma once
// What a mode's evaluation hands the shared level-completion screen when a level is done: the
// result, how it pays and where the stars show. Every mode fills one and calls
// LevelCompletedUIView::Show with it.
#include <functional>
#include <string>

#include "core/locale/text_key.h"
#include "engine/math/math.h"

namespace ws {

struct CompletionRequest {
    std::string mode;                // "woodturning", "woodlaser", ...: the interstitial's prefix
    float accuracy = 0;              // 0 to 100
    float rewardMultiplier = 3;      // coins per accuracy point
    float accuracyThresholds_1 = 0;  // accuracy for one, two and three stars
    float accuracyThresholds_2 = 0;
    float accuracyThresholds_3 = 0;
    Vector3 glowStarWorldPosition{0};   // the world point the stars are shown over
    std::function<void()> KeepProduct;  // optional: stores the finished piece
    bool productKept = true;            // Open's two flags
    bool claimX3 = false;
    LocalText note;                     // one line under the buttons (where a drawing went); may be empty
};

}  // namespace ws
