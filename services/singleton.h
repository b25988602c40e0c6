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
// The registration is static (one per T), as the game has one world. It is cleared when the
// instance is destroyed, which every World does to its objects when it goes, so each test's world
// starts without one. Plain singletons live until ResetForTests() or the end of the process.
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/component.h"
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
        if (!instance_) instance_.reset(new T());
        return *instance_;
    }
    // The instance if one was made, else null (never makes one).
    static T* instance() { return instance_.get(); }
    static void ResetForTests() { instance_.reset(); }

protected:
    Plain() = default;
    ~Plain() = default;

private:
    static inline std::unique_ptr<T> instance_;
};

// kWarnOnCreate: SGTMB's warning when Instance has to make the object.
template <class T, bool kWarnOnCreate>
class Scene : public Component {
public:
    // Mark the instance's object to survive scene loads.
    bool dontDestroyOnLoad = true;

    static T& Instance(World& world) {
        if (!instance_) {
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
        if (instance_->dontDestroyOnLoad) world.DontDestroyOnLoad(instance_->gameObject());
        return static_cast<T&>(*instance_);
    }
    // The registered instance, or null (never makes one).
    static T* instance() { return static_cast<T*>(instance_); }
    static bool IsInstanceExisting() { return instanceExisting_; }

    ~Scene() override {
        if (instance_ == this) Unregister();  // went without waking (an object never activated)
    }

protected:
    // Run by the instance alone, once, when it wakes as the registered one.
    virtual void OnInstanceAwake() {}
    // Run by the instance alone when it is destroyed.
    virtual void OnInstanceDestroy() {}

private:
    void Awake() final {
        if (instance_ && instance_ != this) {
            world().Destroy(gameObject());
            return;
        }
        Register(this);
        if (dontDestroyOnLoad) world().DontDestroyOnLoad(gameObject());
        OnInstanceAwake();
    }
    void OnDestroy() final {
        if (instance_ != this) return;
        OnInstanceDestroy();
        Unregister();
    }
    // The pointer and the flag always change together, so the flag never speaks for a duplicate.
    static void Register(Scene* instance) {
        instance_ = instance;
        instanceExisting_ = true;
    }
    static void Unregister() {
        instance_ = nullptr;
        instanceExisting_ = false;
    }

    // Kept as the base so a comparison never touches a T that is being destroyed.
    static inline Scene* instance_ = nullptr;
    static inline bool instanceExisting_ = false;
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
