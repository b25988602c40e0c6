#pragma once
// A behaviour attached to a GameObject. The world calls the hooks in this order over a component's
// life: Awake (once, when its object is first active), OnEnable, Start (before its first Update),
// then FixedUpdate / Update / LateUpdate every step and frame, OnDisable when it or its object is
// switched off, and OnDestroy once when it goes.
#include "engine/object.h"

namespace ws {

class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The app went to the background (true) or came back (false); save here.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // between OnEnable and OnDisable
    bool destroyed_ = false;
};

}  // namespace ws
