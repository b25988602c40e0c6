/*
 * Drives the component hooks: Awake once, then OnEnable and OnDisable in turn as the component or
 * its object switches on and off. Attach, SetEnabled and RefreshActive go through Activate and
 * Deactivate, whose awoken_ and live_ flags keep a hook from running twice in a row. While the
 * world defers awakening, Attach and RefreshActive call no hooks.
 */
#include "engine/game_object.h"

#include "engine/world.h"

namespace ws {

Transform& Component::transform() const {
    return owner_->transform();
}
World& Component::world() const {
    return owner_->world();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before Awake only the flag is stored; Activate reads it once Awake has run.
    if (!owner_ || !owner_->activeInHierarchy_ || !awoken_) return;
    if (on)
        owner_->Activate(*this);
    else
        owner_->Deactivate(*this);
}

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    if (world_.awakeDeferred()) return;
    if (activeInHierarchy_) Activate(ref);
}

void GameObject::Activate(Component& c) {
    if (c.destroyed_) return;
    if (!c.awoken_) {
        // Set before the call: if Awake toggles the component, SetEnabled comes back into Activate
        // and must not awaken it again.
        c.awoken_ = true;
        c.Awake();
    }
    // Awake may have switched the object or the component off.
    if (c.enabled_ && !c.live_ && activeInHierarchy_ && !c.destroyed_) {
        c.live_ = true;
        c.OnEnable();
    }
}

void GameObject::Deactivate(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    c.OnDisable();
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    RefreshActive();
}

void GameObject::OnHierarchyChanged() {
    RefreshActive();
}

void GameObject::RefreshActive() {
    Transform* p = transform_.parent();
    // Reads the parent's stored flag, so a parent must be refreshed before its children; the
    // recursion below keeps that order.
    bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    if (now != activeInHierarchy_) {
        // Stored before the hooks run, because Activate checks it before calling OnEnable.
        activeInHierarchy_ = now;
        if (!world_.awakeDeferred()) {
            // Index loop: a hook may add components to this object.
            for (size_t i = 0; i < components_.size(); ++i) {
                if (now)
                    Activate(*components_[i]);
                else
                    Deactivate(*components_[i]);
            }
        }
    }
    // Copy: a hook may reparent children.
    std::vector<Transform*> kids = transform_.children();
    for (Transform* k : kids) k->gameObject().RefreshActive();
}

}  // namespace ws
