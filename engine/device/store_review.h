#pragma once
// The store's in-app review flow. The answer always comes later, on the game's thread during a
// frame (never inside the request), as on the phones where the store decides on its own whether to
// show the card and tells us only that the flow ended.
//
// On desktop there is no store: the request is logged and, after `simulatedDelay` seconds of real
// time, reports `simulatedResult` — Completed by default, so the game's thank-you path runs in
// autoplay; tests set NotAvailable to walk the fallback path (opening the store page).
#include <functional>
#include <vector>

#include "engine/object.h"
#include "engine/world.h"

namespace ws {

enum class ReviewResult {
    Completed,     // the flow ran (whether or not the card was shown, the store won't say)
    NotAvailable,  // no store on this device, or it refused
};

class StoreReview : public Subsystem {
public:
    using Callback = std::function<void(ReviewResult)>;

    explicit StoreReview(World& world) : world_(world) {}
    // Delivers the answers that are due.
    void AfterUpdate() override;

    void RequestReview(Callback onDone);
    // As above; the answer is dropped if `owner` is gone by then.
    void RequestReview(const Object& owner, Callback onDone);
    int pendingCount() const { return static_cast<int>(pending_.size()); }

    ReviewResult simulatedResult = ReviewResult::Completed;
    float simulatedDelay = 0.5f;

private:
    struct Pending {
        double dueAt;
        bool hasOwner;
        LifeToken owner;
        Callback onDone;
    };
    void Queue(bool hasOwner, LifeToken owner, Callback onDone);

    World& world_;
    std::vector<Pending> pending_;
};

}  // namespace ws
