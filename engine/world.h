#pragma once
// The world: every live GameObject, the frame clock, input, the subsystems (physics, tweens,
// sequences, UI, ...) and the scenes that can be loaded by name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/time.h"

namespace ws {

class World;

// A template builds an object (and its children) into the world, as a prefab would.
using Template = std::function<GameObject&(World&, Transform* parent)>;

// Engine services that tick with the frame. Each is made on first use by World::Get<T>() and
// ticks in ascending `order` within each phase.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual int order() const { return 0; }
    // After the components' FixedUpdate, once per fixed step (physics steps here).
    virtual void FixedStep(float /*dt*/) {}
    // After the components' Update (sequences, then tweens).
    virtual void AfterUpdate() {}
    // After the components' LateUpdate (layout, transform sync).
    virtual void AfterLateUpdate() {}
};

class World {
public:
    // `clock` must outlive the world; null uses a wall clock of its own.
    explicit World(const Clock* clock = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- objects
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    // Components added while a template builds wake up together once it returns, so their
    // fields are set before Awake, as an authored object's would be.
    GameObject& Instantiate(const Template& t, Transform* parent = nullptr);
    // Deferred to the end of the frame; the object stays readable until then.
    void Destroy(GameObject& go);
    void Destroy(Component& c);
    void DontDestroyOnLoad(GameObject& go);
    GameObject* Find(const std::string& name) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& go : objects_) {
            if (go->destroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
            if (T* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& go : objects_) {
            if (go->destroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
            for (T* t : go->GetComponents<T>()) out.push_back(t);
        }
        return out;
    }
    size_t objectCount() const { return objects_.size(); }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // --- scenes
    void RegisterScene(const std::string& name, std::function<void(World&)> build);
    // Happens at the end of the frame: every object not kept by DontDestroyOnLoad goes, then the
    // scene builds. Returns false (and logs) for an unknown name.
    bool LoadScene(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }

    // --- frame
    // One frame of simulation (everything but drawing); the loop order is written in world.cpp.
    void Tick();
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }

    // Raised by the app on SDL's background/foreground and quit events; components also get
    // OnApplicationPause / OnApplicationQuit through these.
    Event<bool> onApplicationPause;
    Event<> onApplicationQuit;
    void NotifyPause(bool paused);
    void NotifyQuit();

    // Raised at the end of every frame after destruction, and before the frame is drawn.
    Event<> onEndOfFrame;

    template <class T>
    T& Get() {
        auto it = subsystems_.find(typeid(T));
        if (it != subsystems_.end()) return static_cast<T&>(*it->second);
        auto s = std::make_unique<T>(*this);
        T& ref = *s;
        AddSubsystem(typeid(T), std::move(s));
        return ref;
    }
    template <class T>
    T* TryGet() const {
        auto it = subsystems_.find(typeid(T));
        return it == subsystems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Destroys the object and its children now, with their OnDisable and OnDestroy.
    void DestroyImmediate(GameObject& go);

private:
    friend class GameObject;

    void AddSubsystem(std::type_index type, std::unique_ptr<Subsystem> s);
    void StartPending();
    void FlushDestroyed();
    void ForEachLive(const std::function<void(Component&)>& f);
    void TearDown(GameObject& go);
    void FreeTornDown();
    bool awakeDeferred() const { return buildDepth_ > 0; }
    void ForEachSubsystem(const std::function<void(Subsystem&)>& f);
    // Wakes the objects built since pendingAwake_ held `first` entries.
    void WakeBuilt(size_t first);

    std::unique_ptr<Clock> ownClock_;
    const Clock* clock_;
    Time time_;
    double lastNow_ = 0;
    double fixedAccumulator_ = 0;
    Input input_;

    std::map<std::type_index, std::unique_ptr<Subsystem>> subsystems_;
    std::vector<Subsystem*> ordered_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> scratch_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<GameObject*> pendingAwake_;
    int buildDepth_ = 0;

    std::map<std::string, std::function<void(World&)>> scenes_;
    std::string activeScene_;
    std::string sceneToLoad_;
};

}  // namespace ws
