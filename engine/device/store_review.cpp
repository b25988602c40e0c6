#include "engine/device/store_review.h"

#include <algorithm>
#include <string>

#include "engine/log.h"

namespace ws {

void StoreReview::RequestReview(Callback onDone) {
    Queue(false, {}, std::move(onDone));
}

void StoreReview::RequestReview(const Object& owner, Callback onDone) {
    Queue(true, owner.lifeToken(), std::move(onDone));
}

void StoreReview::Queue(bool hasOwner, LifeToken owner, Callback onDone) {
    Log::Info(std::string("Store review requested (desktop: answering ") +
              (simulatedResult == ReviewResult::Completed ? "completed" : "not available") + " in " +
              std::to_string(simulatedDelay) + " s)");
    double due = world_.time().realtimeSinceStartup() + std::max(0.0f, simulatedDelay);
    pending_.push_back({due, hasOwner, std::move(owner), std::move(onDone)});
}

void StoreReview::AfterUpdate() {
    if (pending_.empty()) return;
    // A hair of slack: a delay given in float seconds must not miss the frame it lands on.
    const double now = world_.time().realtimeSinceStartup() + 1e-4;
    // Taken out first: a callback may ask for another review.
    std::vector<Pending> due;
    std::erase_if(pending_, [&](Pending& p) {
        if (p.dueAt > now) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (Pending& p : due) {
        if (p.hasOwner && p.owner.expired()) continue;
        if (p.onDone) p.onDone(simulatedResult);
    }
}

}  // namespace ws
