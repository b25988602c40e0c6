#pragma once
// The game's singleton templates, generic over the class T that derives from them:
//
//   SGT<T>, Singleton<T>      a plain object, made with T's default constructor on first use;
//   SGTMB<T>                  a scene component (the services: ads, analytics, remote configuration);
//   SingletonComponent<T>     a scene component (notification view, catalogue caches, localisation).
//
// A scene singleton is reached through Instance(world): the registered instance, else an active T
// already in the world, else a new object named after T ("AdsManager") carrying a new T. SGTMB warns
// when it has to make one ("Create new instance of AdsManager"): a service the scene forgot is worth a
// line in the log. With `dontDestroyOnLoad` (the default) the instance survives scene loads.
//
// When a T wakes up and another instance is already registered, the newcomer destroys its own object
// and never initialises. Only the registered instance clears the registration when it goes, so a
// duplicate that dies can never make the live service look missing.
//
// The registration (one per T) and a plain singleton's object live in the context, so a fresh
// context knows none of them. A registration is also cleared when its instance is destroyed, which
// every World does to its objects when it goes. Plain singletons live as long as the context.
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/component.h"
#include "engine/context.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/world.h"

namespace ws {

namespace singleton_detail {

// T's name without namespaces: "AdsManager" for ws::AdsManager.
std::string TypeName(const std::type_info& type);

template <class T>
class Plain {
public:
    Plain(const Plain&) = delete;
    Plain& operator=(const Plain&) = delete;

    static T& Instance() {
        std::unique_ptr<T>& made = Made();
        if (!made) made.reset(new T());
        return *made;
    }
    // The instance if one was made, else null (never makes one).
    static T* instance() { return Made().get(); }

protected:
    Plain() = default;
    ~Plain() = default;

private:
    struct Slot {
        std::unique_ptr<T> made;
    };
    static std::unique_ptr<T>& Made() { return Context::Current().Get<Slot>().made; }
};

// kWarnOnCreate: SGTMB's warning when Instance has to make the object.
template <class T, bool kWarnOnCreate>
class Scene : public Component {
public:
    // Mark the instance's object to survive scene loads.
    bool dontDestroyOnLoad = true;

    static T& Instance(World& world) {
        Registration& r = Registered();
        if (!r.instance) {
            if (T* found = world.FindObjectOfType<T>()) {
                Register(found);
            } else {
                std::string name = TypeName(typeid(T));
                if constexpr (kWarnOnCreate) Log::Warning("Create new instance of " + name);
                GameObject& go = world.CreateGameObject(name);
                T& made = go.template AddComponent<T>();
                Register(&made);  // already so if it woke at once; not yet inside a template build
            }
        }
        if (r.instance->dontDestroyOnLoad) world.DontDestroyOnLoad(r.instance->gameObject());
        return static_cast<T&>(*r.instance);
    }
    // The registered instance, or null (never makes one).
    static T* instance() { return static_cast<T*>(Registered().instance); }
    static bool IsInstanceExisting() { return Registered().existing; }

    ~Scene() override {
        if (Registered().instance == this) Unregister();  // went without waking (never activated)
    }

protected:
    // Run by the instance alone, once, when it wakes as the registered one.
    virtual void OnInstanceAwake() {}
    // Run by the instance alone when it is destroyed.
    virtual void OnInstanceDestroy() {}

private:
    void Awake() final {
        Scene* registered = Registered().instance;
        if (registered && registered != this) {
            world().Destroy(gameObject());
            return;
        }
        Register(this);
        if (dontDestroyOnLoad) world().DontDestroyOnLoad(gameObject());
        OnInstanceAwake();
    }
    void OnDestroy() final {
        if (Registered().instance != this) return;
        OnInstanceDestroy();
        Unregister();
    }
    // The pointer and the flag always change together, so the flag never speaks for a duplicate.
    struct Registration {
        // Kept as the base so a comparison never touches a T that is being destroyed.
        Scene* instance = nullptr;
        bool existing = false;
    };
    static Registration& Registered() { return Context::Current().Get<Registration>(); }
    static void Register(Scene* instance) { Registered() = {instance, true}; }
    static void Unregister() { Registered() = {}; }
};

}  // namespace singleton_detail

template <class T>
class SGT : public singleton_detail::Plain<T> {};

template <class T>
class Singleton : public singleton_detail::Plain<T> {};

template <class T>
class SGTMB : public singleton_detail::Scene<T, true> {};

template <class T>
class SingletonComponent : public singleton_detail::Scene<T, false> {};

}  // namespace ws
