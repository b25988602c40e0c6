#pragma once
// Edge colliders for the board's blocks, made once and switched on and off as cuts change the
// walls: a cut costs enabling a collider, not creating one.
#include <memory>
#include <vector>

namespace ws {

class EdgeCollider2D;
class GameObject;

struct BlockColliderProxy {
    bool enabled = false;
    EdgeCollider2D* collider = nullptr;
};

class BlockColliderProxyPool {
public:
    explicit BlockColliderProxyPool(GameObject& gameObject) : gameObject_(&gameObject) {}

    // `count` disabled colliders on the pool's object.
    void PreAllocate(int count);
    // A free proxy, its collider enabled; a new one when none is free. Never null.
    BlockColliderProxy* Allocate();
    void Retrieve(BlockColliderProxy& proxy);

    int availableCount() const { return availableCount_; }
    int size() const { return static_cast<int>(pool_.size()); }
    GameObject& gameObject() const { return *gameObject_; }

private:
    BlockColliderProxy* Create(bool enabled);

    GameObject* gameObject_;
    // Stable addresses: blocks hold pointers to their proxies.
    std::vector<std::unique_ptr<BlockColliderProxy>> pool_;
    int availableCount_ = 0;
};

}  // namespace ws
