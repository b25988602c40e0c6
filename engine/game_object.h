/*
 * Owns an object's components and offers typed lookups on it, down its subtree and up its parents.
 * Components enter through AddComponent and Attach, and lookups go through them in the order they
 * were added, skipping destroyed ones. The active state is cached per object and has to be
 * refreshed when the object's own flag or its parent's state changes, which is why World,
 * Transform and Component are friends with access to the private methods.
 */
#pragma once
// A named thing in the world: a transform, an active flag and a list of components.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/transform.h"

namespace ws {

class World;

class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // What SetActive last asked for; activeInHierarchy also needs the parents to be active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    // Physics layer index (see Physics2D's layer names) and a free tag.
    int layer = 0;
    std::string tag;

    // Destroy has been asked for; the object goes at the end of the frame.
    bool destroyed() const { return destroyed_; }

    // On an active object, unless the world defers awakening, Awake and OnEnable have already run
    // when this returns. What Awake needs must therefore come through the constructor arguments,
    // not be set on the result.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move; the component stays at its place on the heap even when the list
        // grows.
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }

    // The match is by dynamic_cast, so T may be a base class of the component. Null if nothing
    // matches.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }

    // Depth first, this object included.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        // An inactive object ends the search for its whole branch, as nothing below it can be
        // active in the hierarchy.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }

    // Starts at this object, then climbs to the root. Active flags are not looked at.
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    friend class Component;

    // One list is passed down the recursion, so an object's own components come before those of
    // its children.
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject().CollectInChildren(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> c);
    void OnHierarchyChanged();
    void RefreshActive();
    void Activate(Component& c);
    void Deactivate(Component& c);

    World& world_;
    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool tornDown_ = false;    // hooks called, waiting to be freed
    bool persistent_ = false;  // survives scene loads
};

// Defined here because the body needs the complete GameObject; code that calls it has to include
// this header.
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace ws
