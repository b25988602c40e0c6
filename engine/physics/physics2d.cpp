/*
 * Owns the Box2D world and drives one fixed step: transforms go into bodies and colliders, Box2D
 * steps, results come back, and then trigger and collision calls are collected and delivered.
 * Colliders and rigidbodies enter and leave through Register and Unregister, which keep bare
 * pointers in colliders_ and bodies_. During a step ContactGlue only updates the counts in
 * touches_, which are turned into calls after Box2D has finished.
 */
#include "engine/physics/physics2d.h"

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace ws {

// Box2D's callbacks only count contacts and filter pairs; nothing of the game runs inside them.
class Physics2D::ContactGlue : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactGlue(Physics2D& physics) : physics_(physics) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Trigger overlaps are worked out by Physics2D for every body type; Box2D never pairs them.
        if (a->IsSensor() || b->IsSensor()) return false;
        Collider2D* ca = Collider2D::FromFixture(a);
        Collider2D* cb = Collider2D::FromFixture(b);
        return ca && cb && physics_.layers_.GetLayerCollision(ca->layer(), cb->layer());
    }
    void BeginContact(b2Contact* contact) override { Count(contact, +1); }
    void EndContact(b2Contact* contact) override { Count(contact, -1); }

private:
    // Counts fixture contacts per pair of colliders, since one collider may own several fixtures.
    // Two pieces of a polygon resting on one box count 2, and the pair has parted only when both
    // have ended.
    void Count(b2Contact* contact, int delta) {
        Collider2D* a = Collider2D::FromFixture(contact->GetFixtureA());
        Collider2D* b = Collider2D::FromFixture(contact->GetFixtureB());
        if (!a || !b || a == b) return;
        Pair key = MakePair(a, b);
        if (delta > 0) {
            // Begin comes before the solver, so the bodies still carry their closing speed.
            Touch& t = physics_.touches_[key];
            // Only the first contact of a pair not yet reported records the speed; further pieces
            // landing, or a rebuild while touching, leave it as it was.
            if (t.fixtureContacts++ == 0 && !t.reported) {
                b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
                b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
                t.impactVelocity = FromB2(key.first == a ? vb - va : va - vb);
            }
        } else if (auto it = physics_.touches_.find(key); it != physics_.touches_.end()) {
            // The entry stays at zero so that CollectCollisionCalls can still send the exit. A
            // pair without an entry is not created here.
            it->second.fixtureContacts = std::max(0, it->second.fixtureContacts - 1);
        }
    }

    Physics2D& physics_;
};

// Box2D holds bare pointers to the glue. glue_ is declared before world_, so it is built first and
// destroyed after it.
Physics2D::Physics2D(World& world)
    : owner_(world),
      glue_(std::make_unique<ContactGlue>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    world_->SetContactListener(glue_.get());
    world_->SetContactFilter(glue_.get());
}

Physics2D::~Physics2D() {
    // Normally every collider and body left with its object; cut any that did not loose from the
    // Box2D world, which frees their fixtures with it.
    for (Collider2D* c : colliders_) {
        c->physics_ = nullptr;
        c->attached_ = nullptr;
        c->body_ = c->ownBody_ = nullptr;
        c->fixtures_.clear();
    }
    for (Rigidbody2D* rb : bodies_) {
        rb->physics_ = nullptr;
        rb->body_ = nullptr;
    }
    world_->SetContactListener(nullptr);
    world_.reset();
}

Vector2 Physics2D::gravity() const {
    return FromB2(world_->GetGravity());
}

void Physics2D::SetGravity(Vector2 g) {
    // A gravity that is not finite is ignored and the old one stays.
    if (std::isfinite(g.x) && std::isfinite(g.y)) world_->SetGravity(ToB2(g));
}

int Physics2D::AddLayer(std::string_view name) {
    return layers_.AddLayer(name);
}

void Physics2D::SetLayerCollision(int a, int b, bool collide) {
    layers_.SetLayerCollision(a, b, collide);
    // Box2D asks ShouldCollide again about existing contacts only when their fixtures are
    // refiltered; without this, pairs already in contact would keep the old rule.
    Refilter();
}

void Physics2D::Refilter() {
    for (Collider2D* c : colliders_)
        for (b2Fixture* f : c->fixtures_) f->Refilter();
}

// Builds nothing yet: the next SyncBeforeStep calls the collider's Sync.
void Physics2D::Register(Collider2D& c) {
    c.physics_ = this;
    c.dirty_ = true;
    colliders_.push_back(&c);
}

void Physics2D::Register(Rigidbody2D& rb) {
    bodies_.push_back(&rb);
    // Colliders below it now belong to it.
    for (Collider2D* c : colliders_)
        if (c->transform().IsChildOf(rb.transform())) c->dirty_ = true;
}

void Physics2D::DetachColliders(Rigidbody2D& rb) {
    for (Collider2D* c : colliders_) {
        if (c->attached_ != &rb) continue;
        c->DestroyFixtures();
        c->body_ = nullptr;
        c->attached_ = nullptr;
        c->dirty_ = true;
    }
}

void Physics2D::Unregister(Rigidbody2D& rb) {
    // Must come before DestroyBody, which frees every fixture on the body and would leave the
    // colliders holding dead pointers.
    DetachColliders(rb);
    if (rb.body_) world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    std::erase(bodies_, &rb);
}

void Physics2D::Unregister(Collider2D& c) {
    c.DestroyFixtures();
    c.DestroyOwnBody();
    c.body_ = nullptr;
    c.physics_ = nullptr;
    c.dirty_ = true;
    c.seenVersion_ = ~0u;
    std::erase(colliders_, &c);

    // Whatever it was touching hears it leave, now, while both are still whole.
    std::vector<Call> exits;
    for (const Pair& p : triggerPairs_)
        if (p.first == &c || p.second == &c)
            exits.push_back(
                {Kind::TriggerExit, p.first, p.second, p.first->lifeToken(), p.second->lifeToken()});
    std::erase_if(triggerPairs_, [&](const Pair& p) { return p.first == &c || p.second == &c; });
    for (auto it = touches_.begin(); it != touches_.end();) {
        const Pair& p = it->first;
        if (p.first != &c && p.second != &c) {
            ++it;
            continue;
        }
        // A pair whose enter was never sent goes without an exit.
        if (it->second.reported)
            exits.push_back(
                {Kind::CollisionExit, p.first, p.second, p.first->lifeToken(), p.second->lifeToken()});
        it = touches_.erase(it);
    }
    // Runs after the pair lists are cleaned, so a callback that switches off another collider
    // finds them consistent. physics_ is already null, so `c` is passed as the leaving one to get
    // past the check in Deliver.
    Deliver(exits, &c);
    // Cleared only now because Notify uses it to reach the rigidbody's object.
    c.attached_ = nullptr;
}

void Physics2D::SyncTransforms() {
    SyncBeforeStep(0);
}

void Physics2D::SyncBeforeStep(float dt) {
    // Box2D does not allow bodies or fixtures to be changed while it is stepping.
    if (world_->IsLocked()) return;
    for (Rigidbody2D* rb : bodies_) rb->SyncToBody(dt);
    for (Collider2D* c : colliders_) c->Sync();
}

void Physics2D::SyncAfterStep() {
    for (Rigidbody2D* rb : bodies_) rb->SyncFromBody();
}

void Physics2D::FixedStep(float dt) {
    SyncBeforeStep(dt);
    world_->Step(dt, velocityIterations, positionIterations);
    SyncAfterStep();
    scratchCalls_.clear();
    CollectTriggerCalls(scratchCalls_);
    CollectCollisionCalls(scratchCalls_);
    // Callbacks may start another query or switch colliders off: deliver from a copy.
    std::vector<Call> calls;
    // The swap leaves scratchCalls_ empty during the callbacks; swapping back afterwards keeps the
    // storage for the next step.
    calls.swap(scratchCalls_);
    Deliver(calls, nullptr);
    calls.clear();
    scratchCalls_.swap(calls);
}

}  // namespace ws
