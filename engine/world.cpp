#include "engine/world.h"

#include <algorithm>

#include "engine/log.h"

namespace ws {

World::World(const Clock* clock) {
    if (!clock) {
        ownClock_ = std::make_unique<SystemClock>();
        clock = ownClock_.get();
    }
    clock_ = clock;
    time_.clock = clock_;
    time_.startTime = clock_->Now();
    lastNow_ = time_.startTime;
}

World::~World() {
    // Objects go first: their OnDestroy may still talk to subsystems.
    // Index loop: an OnDestroy may still create objects; they go too.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject& go = *objects_[i];
        if (!go.transform().parent() && !go.tornDown_) TearDown(go);
    }
    FreeTornDown();
    objects_.clear();
    ordered_.clear();
    subsystems_.clear();
}

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& go = *objects_.back();
    if (awakeDeferred()) pendingAwake_.push_back(&go);
    if (parent) go.transform().SetParent(parent, false);
    return go;
}

GameObject& World::Instantiate(const Template& t, Transform* parent) {
    ++buildDepth_;
    size_t first = pendingAwake_.size();
    GameObject& go = t(*this, parent);
    if (parent && go.transform().parent() != parent) go.transform().SetParent(parent, false);
    if (--buildDepth_ > 0) return go;
    WakeBuilt(first);
    return go;
}

void World::WakeBuilt(size_t first) {
    // Wake everything the build made, in creation order.
    std::vector<GameObject*> made(pendingAwake_.begin() + static_cast<long>(first), pendingAwake_.end());
    pendingAwake_.resize(first);
    for (GameObject* g : made) {
        if (g->destroyed()) continue;
        // Activation was not propagated while building: recompute it top-down.
        Transform* p = g->transform().parent();
        g->activeInHierarchy_ = g->activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    }
    for (GameObject* g : made) {
        if (g->destroyed() || !g->activeInHierarchy_) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) g->Activate(*g->components_[i]);
    }
}

void World::Destroy(GameObject& go) {
    if (go.destroyed_) return;
    go.destroyed_ = true;
    pendingDestroy_.push_back(&go);
}

void World::Destroy(Component& c) {
    if (c.destroyed_) return;
    c.destroyed_ = true;
    pendingComponentDestroy_.push_back(&c);
}

void World::DontDestroyOnLoad(GameObject& go) {
    go.transform().root().gameObject().persistent_ = true;
}

GameObject* World::Find(const std::string& name) const {
    for (auto& go : objects_)
        if (!go->destroyed() && go->activeInHierarchy() && go->name() == name) return go.get();
    return nullptr;
}

void World::TearDown(GameObject& go) {
    // Children first, so a parent's OnDestroy still finds itself whole but its children gone.
    std::vector<Transform*> kids = go.transform().children();
    for (Transform* k : kids) TearDown(k->gameObject());
    go.destroyed_ = true;
    go.tornDown_ = true;
    for (auto& c : go.components_) {
        if (c->live_) {
            c->live_ = false;
            c->OnDisable();
        }
    }
    for (auto& c : go.components_) {
        c->destroyed_ = true;
        if (c->awoken_) {
            c->awoken_ = false;
            c->OnDestroy();
        }
    }
    go.transform().DetachFromParent();
}

void World::DestroyImmediate(GameObject& go) {
    if (go.tornDown_) return;
    TearDown(go);
    FreeTornDown();
}

void World::FreeTornDown() {
    std::erase_if(pendingDestroy_, [](GameObject* g) { return g->tornDown_; });
    std::erase_if(pendingComponentDestroy_, [](Component* c) { return c->owner_->tornDown_; });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& g) { return g->tornDown_; });
}

void World::FlushDestroyed() {
    while (!pendingComponentDestroy_.empty() || !pendingDestroy_.empty()) {
        auto comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (Component* c : comps) {
            GameObject& go = *c->owner_;
            if (go.destroyed_) continue;  // goes with its object below
            if (c->live_) {
                c->live_ = false;
                c->OnDisable();
            }
            if (c->awoken_) {
                c->awoken_ = false;
                c->OnDestroy();
            }
            std::erase_if(go.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        auto objs = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (GameObject* go : objs)
            if (!go->tornDown_) TearDown(*go);
        // A hook may have queued more; the loop takes those too.
        FreeTornDown();
    }
}

void World::RegisterScene(const std::string& name, std::function<void(World&)> build) {
    scenes_[name] = std::move(build);
}

bool World::LoadScene(const std::string& name) {
    if (!scenes_.count(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: no scene of that name is registered");
        return false;
    }
    sceneToLoad_ = name;
    return true;
}

void World::NotifyPause(bool paused) {
    onApplicationPause(paused);
    ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::NotifyQuit() {
    onApplicationQuit();
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

void World::AddSubsystem(std::type_index type, std::unique_ptr<Subsystem> s) {
    Subsystem* raw = s.get();
    subsystems_[type] = std::move(s);
    ordered_.push_back(raw);
    std::stable_sort(ordered_.begin(), ordered_.end(),
                     [](Subsystem* a, Subsystem* b) { return a->order() < b->order(); });
}

// A pass may bring a subsystem to life (a trigger that starts the run's first tween): it is sorted
// in by its order and joins this pass if it comes after the one running, the next pass otherwise.
void World::ForEachSubsystem(const std::function<void(Subsystem&)>& f) {
    for (size_t i = 0; i < ordered_.size(); ++i) {
        Subsystem* s = ordered_[i];
        f(*s);
        if (ordered_[i] != s)
            i = static_cast<size_t>(std::find(ordered_.begin(), ordered_.end(), s) - ordered_.begin());
    }
}

void World::ForEachLive(const std::function<void(Component&)>& f) {
    // Snapshot: hooks may add or destroy objects. Components destroyed during the pass are skipped.
    std::vector<Component*> live;
    live.swap(scratch_);
    live.clear();
    for (auto& go : objects_) {
        if (go->destroyed_ || !go->activeInHierarchy_) continue;
        for (auto& c : go->components_)
            if (c->live_) live.push_back(c.get());
    }
    std::vector<LifeToken> tokens;
    tokens.reserve(live.size());
    for (Component* c : live) tokens.push_back(c->lifeToken());
    for (size_t i = 0; i < live.size(); ++i) {
        if (tokens[i].expired()) continue;
        Component* c = live[i];
        if (c->live_ && !c->destroyed_) f(*c);
    }
    live.swap(scratch_);
}

void World::StartPending() {
    ForEachLive([](Component& c) {
        if (!c.started_) {
            c.started_ = true;
            c.Start();
        }
    });
}

// One frame, in this order:
//   1. clock: real delta, clamped to maximumDeltaTime, scaled by timeScale
//   2. input: queued pointer events become this frame's touches
//   3. Start of components that have not started yet
//   4. fixed steps (0.02 s of game time each, at most maxFixedStepsPerFrame): FixedUpdate, then
//      the subsystems' FixedStep (physics, trigger callbacks)
//   5. Update
//   6. subsystems' AfterUpdate: timed sequences, then tweens
//   7. LateUpdate, then subsystems' AfterLateUpdate (UI layout)
//   8. destruction asked for during the frame, then a pending scene load
//   9. onEndOfFrame; the app then renders and presents
void World::Tick() {
    double now = clock_->Now();
    float real = static_cast<float>(std::max(0.0, now - lastNow_));
    lastNow_ = now;
    real = std::min(real, time_.maximumDeltaTime);
    time_.unscaledDeltaTime = real;
    time_.deltaTime = real * time_.timeScale;
    time_.unscaledTime += real;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    input_.BeginFrame(time_.deltaTime);
    StartPending();

    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    float frameDelta = time_.deltaTime;
    while (fixedAccumulator_ >= time_.fixedDeltaTime && steps < time_.maxFixedStepsPerFrame) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
        time_.inFixedStep = true;
        time_.deltaTime = time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        ForEachLive([](Component& c) { c.FixedUpdate(); });
        ForEachSubsystem([this](Subsystem& s) { s.FixedStep(time_.fixedDeltaTime); });
        time_.inFixedStep = false;
    }
    // Whatever the cap left over is dropped, not carried into a spiral of catch-up frames.
    if (steps == time_.maxFixedStepsPerFrame) fixedAccumulator_ = 0;
    time_.deltaTime = frameDelta;

    StartPending();  // components added by fixed-step callbacks
    ForEachLive([](Component& c) {
        if (c.started_) c.Update();
    });
    ForEachSubsystem([](Subsystem& s) { s.AfterUpdate(); });
    ForEachLive([](Component& c) {
        if (c.started_) c.LateUpdate();
    });
    ForEachSubsystem([](Subsystem& s) { s.AfterLateUpdate(); });

    FlushDestroyed();
    if (!sceneToLoad_.empty()) {
        std::string name = std::move(sceneToLoad_);
        sceneToLoad_.clear();
        std::vector<GameObject*> doomed;
        for (auto& go : objects_)
            if (!go->transform().parent() && !go->persistent_) doomed.push_back(go.get());
        for (GameObject* go : doomed) Destroy(*go);
        FlushDestroyed();
        activeScene_ = name;
        // A scene wakes as a whole, like a template: every object is built and wired first.
        ++buildDepth_;
        size_t first = pendingAwake_.size();
        scenes_[name](*this);
        if (--buildDepth_ == 0) WakeBuilt(first);
    }
    onEndOfFrame();
}

}  // namespace ws
