#pragma once
// The 2D physics of the game: a Box2D world stepped on the fixed clock, named layers, trigger and
// collision callbacks, and queries. Units are world units; a body's position is its object's
// transform projected on x-y.
//
// Callbacks (TriggerListener2D, CollisionListener2D) are delivered after each step, never from
// inside Box2D. Trigger overlaps are worked out here, not by Box2D, so a trigger on any kind of
// body sees colliders on any kind of body (Box2D itself skips pairs of non-dynamic bodies). A
// collider switched off or destroyed while overlapping sends its exits at once, to both sides
// except a side whose object is being destroyed.
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "engine/object.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_types2d.h"
#include "engine/world.h"

namespace ws {

class Collider2D;
class Rigidbody2D;

class Physics2D : public Subsystem {
public:
    explicit Physics2D(World& world);
    ~Physics2D() override;

    void FixedStep(float dt) override;

    Vector2 gravity() const;
    void SetGravity(Vector2 g);
    int velocityIterations = 8;
    int positionIterations = 3;
    // Queries hit trigger colliders too unless this is cleared.
    bool queriesHitTriggers = true;
    // Queries first bring bodies and shapes up to date with transforms moved since the last step.
    bool autoSyncTransforms = true;

    // --- layers
    const PhysicsLayers& layers() const { return layers_; }
    int AddLayer(std::string_view name);
    int LayerToIndex(std::string_view name) const { return layers_.LayerToIndex(name); }
    const std::string& IndexToName(int index) const { return layers_.IndexToName(index); }
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const { return layers_.GetLayerCollision(a, b); }
    LayerMask GetLayerCollisionMask(int layer) const { return layers_.GetLayerCollisionMask(layer); }
    LayerMask GetMask(std::initializer_list<std::string_view> names) const { return layers_.GetMask(names); }

    // --- queries. A zero-length or non-finite ray, or a bad radius or size, finds nothing. A ray
    // that starts inside a solid shape does not hit that shape.
    std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance = kMaxRayDistance,
                                        LayerMask mask = kAllLayers);
    // One hit per collider (its nearest), nearest first.
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kMaxRayDistance,
                                         LayerMask mask = kAllLayers);
    // Solid shapes only: an edge or chain contains no point.
    Collider2D* OverlapPoint(Vector2 point, LayerMask mask = kAllLayers);
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask mask = kAllLayers);
    Collider2D* OverlapCircle(Vector2 center, float radius, LayerMask mask = kAllLayers);
    std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, LayerMask mask = kAllLayers);
    Collider2D* OverlapBox(Vector2 center, Vector2 size, float angleDegrees, LayerMask mask = kAllLayers);
    std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                           LayerMask mask = kAllLayers);

    // What autoSyncTransforms does before each query; steps always do it.
    void SyncTransforms();

    b2World& box2d() { return *world_; }
    World& world() const { return owner_; }

    // Longer rays are cut to this, so that an "endless" ray stays finite inside Box2D.
    static constexpr float kMaxRayDistance = 1e5f;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    class ContactGlue;

    using Pair = std::pair<Collider2D*, Collider2D*>;  // lower address first
    struct Touch {
        int fixtureContacts = 0;
        bool reported = false;
        Vector2 impactVelocity{0};  // second's minus first's, as the first contact began
    };
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
    struct Call {
        Kind kind;
        Collider2D* a;
        Collider2D* b;
        LifeToken aLife, bLife;
    };

    static Pair MakePair(Collider2D* a, Collider2D* b) { return a < b ? Pair{a, b} : Pair{b, a}; }

    void Register(Collider2D& c);
    void Unregister(Collider2D& c);
    void Register(Rigidbody2D& rb);
    void Unregister(Rigidbody2D& rb);
    // The rigidbody's body is about to go: its colliders drop their fixtures and rebuild later.
    void DetachColliders(Rigidbody2D& rb);
    void Refilter();

    void SyncBeforeStep(float dt);
    void SyncAfterStep();
    void FindTriggerOverlaps(std::vector<Pair>& out);
    void CollectTriggerCalls(std::vector<Call>& calls);
    void CollectCollisionCalls(std::vector<Call>& calls);
    // `leaving` is a collider being switched off, which may still hear its own exits.
    void Deliver(const std::vector<Call>& calls, Collider2D* leaving);
    void Notify(Kind kind, Collider2D& self, Collider2D& other);
    Collision2D MakeCollision(Collider2D& self, Collider2D& other, bool withContacts, bool enter) const;
    bool QueryAccepts(const Collider2D* c, LayerMask mask) const;
    std::vector<Collider2D*> OverlapShape(const b2Shape& shape, const b2Transform& xf, LayerMask mask,
                                          bool firstOnly);

    World& owner_;
    std::unique_ptr<ContactGlue> glue_;
    std::unique_ptr<b2World> world_;
    PhysicsLayers layers_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Pair> triggerPairs_;  // sorted
    std::map<Pair, Touch> touches_;
    std::vector<Pair> scratchPairs_;
    std::vector<Call> scratchCalls_;
};

}  // namespace ws
