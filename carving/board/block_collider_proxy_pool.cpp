/*
 * Recycles edge colliders on one game object: Allocate switches on a disabled one or creates
 * another, and Retrieve switches it off again without removing it. availableCount_ follows the
 * free ones, so with none left the search is skipped.
 */
#include "carving/board/block_collider_proxy_pool.h"

#include "engine/game_object.h"
#include "engine/physics/path_colliders2d.h"

namespace ws {

BlockColliderProxy* BlockColliderProxyPool::Create(bool enabled) {
    auto proxy = std::make_unique<BlockColliderProxy>();
    proxy->collider = &gameObject_->AddComponent<EdgeCollider2D>();
    proxy->collider->SetEnabled(enabled);
    proxy->enabled = enabled;
    pool_.push_back(std::move(proxy));
    return pool_.back().get();
}

void BlockColliderProxyPool::PreAllocate(int count) {
    availableCount_ = count;
    // The clamp matters because a negative count cast to size_t would ask for an enormous
    // reservation.
    pool_.reserve(pool_.size() + static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) Create(false);
}

BlockColliderProxy* BlockColliderProxyPool::Allocate() {
    if (availableCount_ <= 0) return Create(true);
    // Takes the first free proxy in creation order, switching its flag and its collider together.
    for (auto& proxy : pool_) {
        if (proxy->enabled) continue;
        proxy->enabled = true;
        proxy->collider->SetEnabled(true);
        --availableCount_;
        return proxy.get();
    }
    return Create(true);
}

void BlockColliderProxyPool::Retrieve(BlockColliderProxy& proxy) {
    proxy.collider->SetEnabled(false);
    proxy.enabled = false;
    ++availableCount_;
}

}  // namespace ws
