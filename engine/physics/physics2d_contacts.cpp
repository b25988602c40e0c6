// Trigger overlaps and the delivery of trigger and collision callbacks after each step.
#include <algorithm>

#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace ws {

// Fills `out` with each overlapping pair once, in sorted order. The bounding box of each trigger
// shape finds the candidates, and b2TestOverlap on the real shapes decides.
void Physics2D::FindTriggerOverlaps(std::vector<Pair>& out) {
    out.clear();
    for (Collider2D* t : colliders_) {
        // The test for fixtures has to come before body_ is used, since a collider that is not
        // built may have no body.
        if (!t->built_.isTrigger || t->fixtures_.empty() || !t->body_->IsEnabled()) continue;
        for (b2Fixture* f : t->fixtures_) {
            const b2Body* body = f->GetBody();
            // A chain has one child per segment, each with its own box; the other shapes have one.
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                QueryProxies(*world_, f->GetAABB(i), [&](b2Fixture& g, int j) {
                    Collider2D* o = Collider2D::FromFixture(&g);
                    // Colliders on the same body do not trigger each other.
                    if (!o || o == t || g.GetBody() == body) return true;
                    // The layer table is checked here because ShouldCollide turns sensors away
                    // before it looks at layers.
                    if (!layers_.GetLayerCollision(t->layer(), o->layer())) return true;
                    Pair key = MakePair(t, o);
                    // A cheap shortcut for hits in a row on the same pair; repeats further apart
                    // are removed after the sort.
                    if (!out.empty() && out.back() == key) return true;
                    if (b2TestOverlap(f->GetShape(), i, g.GetShape(), j, body->GetTransform(),
                                      g.GetBody()->GetTransform()))
                        out.push_back(key);
                    return true;
                });
            }
        }
    }
    // Two triggers that overlap find each other from both sides, and a collider with several
    // fixtures can be found more than once. The order is also what the merge in
    // CollectTriggerCalls depends on.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

void Physics2D::CollectTriggerCalls(std::vector<Call>& calls) {
    FindTriggerOverlaps(scratchPairs_);
    // The life tokens are taken while both colliders are known to exist, so Deliver can tell later
    // whether a callback has destroyed one.
    auto call = [&](Kind k, const Pair& p) {
        calls.push_back({k, p.first, p.second, p.first->lifeToken(), p.second->lifeToken()});
    };
    // Both lists are sorted: one merge walk gives enter, stay and exit.
    size_t i = 0, j = 0;
    const std::vector<Pair>& was = triggerPairs_;
    const std::vector<Pair>& now = scratchPairs_;
    // With old pairs {P, Q} and new pairs {Q, R} in that order, P exits, Q stays and R enters.
    while (i < was.size() || j < now.size()) {
        if (j == now.size() || (i < was.size() && was[i] < now[j])) {
            call(Kind::TriggerExit, was[i++]);
        } else if (i == was.size() || now[j] < was[i]) {
            call(Kind::TriggerEnter, now[j++]);
        } else {
            call(Kind::TriggerStay, now[j]);
            ++i;
            ++j;
        }
    }
    // Done before any callback runs, so a collider switched off in one is removed from the current
    // list. `was` and `now` refer to the members and change meaning here.
    triggerPairs_.swap(scratchPairs_);
}

void Physics2D::CollectCollisionCalls(std::vector<Call>& calls) {
    // Counts were kept by Box2D's begin/end callbacks; a collider rebuilt in place ends and begins
    // its contacts within one step, which nets out here without an exit and a new enter.
    for (auto it = touches_.begin(); it != touches_.end();) {
        auto [a, b] = it->first;
        Touch& t = it->second;
        if (t.fixtureContacts > 0) {
            calls.push_back({t.reported ? Kind::CollisionStay : Kind::CollisionEnter, a, b, a->lifeToken(),
                             b->lifeToken()});
            // Set as the call is queued, so the next step sends a stay if the pair still touches.
            t.reported = true;
            ++it;
            continue;
        }
        // A touch that began and ended within one step was never reported and is dropped without a
        // call.
        if (t.reported) calls.push_back({Kind::CollisionExit, a, b, a->lifeToken(), b->lifeToken()});
        it = touches_.erase(it);
    }
}

void Physics2D::Deliver(const std::vector<Call>& calls, Collider2D* leaving) {
    for (const Call& call : calls) {
        // A callback earlier in the list may have switched either collider off.
        auto usable = [&]() {
            auto ok = [&](Collider2D* c) { return c->physics_ == this || c == leaving; };
            // The tokens are checked first because ok reads the collider, which must still exist.
            return IsAlive(call.aLife) && IsAlive(call.bLife) && ok(call.a) && ok(call.b);
        };
        if (!usable()) continue;
        Notify(call.kind, *call.a, *call.b);
        // The first side's callback may have destroyed or switched off either collider, so the
        // second side is told only if both still qualify.
        if (!usable()) continue;
        Notify(call.kind, *call.b, *call.a);
    }
}

// Tells the listeners on the collider's own object first, then those on its rigidbody's object
// when that is a different one, so a parent body hears about the colliders below it.
void Physics2D::Notify(Kind kind, Collider2D& self, Collider2D& other) {
    GameObject* targets[2] = {&self.gameObject(), nullptr};
    if (self.attached_ && &self.attached_->gameObject() != targets[0])
        targets[1] = &self.attached_->gameObject();
    bool trigger = kind == Kind::TriggerEnter || kind == Kind::TriggerStay || kind == Kind::TriggerExit;
    std::optional<Collision2D> collision;
    std::vector<std::pair<Component*, LifeToken>> listeners;
    for (GameObject* go : targets) {
        if (!go || go->destroyed() || !go->activeInHierarchy()) continue;
        // Snapshot: a callback may add components to its object.
        listeners.clear();
        for (auto& c : go->components()) listeners.emplace_back(c.get(), c->lifeToken());
        for (auto& [c, life] : listeners) {
            // An earlier callback may have destroyed this component, so its token is checked
            // before the pointer is used.
            if (!IsAlive(life) || !c->isActiveAndEnabled()) continue;
            if (trigger) {
                auto* l = dynamic_cast<TriggerListener2D*>(c);
                if (!l) continue;
                if (kind == Kind::TriggerEnter) l->OnTriggerEnter2D(other);
                if (kind == Kind::TriggerStay) l->OnTriggerStay2D(other);
                if (kind == Kind::TriggerExit) l->OnTriggerExit2D(other);
            } else {
                auto* l = dynamic_cast<CollisionListener2D*>(c);
                if (!l) continue;
                // Built when the first listener is found and then shared by the rest, so a pair
                // nobody listens to costs no walk over contacts.
                if (!collision)
                    collision =
                        MakeCollision(self, other, kind != Kind::CollisionExit, kind == Kind::CollisionEnter);
                if (kind == Kind::CollisionEnter) l->OnCollisionEnter2D(*collision);
                if (kind == Kind::CollisionStay) l->OnCollisionStay2D(*collision);
                if (kind == Kind::CollisionExit) l->OnCollisionExit2D(*collision);
            }
        }
    }
}

Collision2D Physics2D::MakeCollision(Collider2D& self, Collider2D& other, bool withContacts,
                                     bool enter) const {
    Collision2D c;
    c.collider = &other;
    c.otherCollider = &self;
    c.rigidbody = other.attached_;
    c.otherRigidbody = self.attached_;
    // A collider being switched off has already lost its body and counts as standing still.
    Vector2 mine = self.body_ ? FromB2(self.body_->GetLinearVelocity()) : Vector2(0);
    Vector2 theirs = other.body_ ? FromB2(other.body_->GetLinearVelocity()) : Vector2(0);
    c.relativeVelocity = theirs - mine;
    // On enter, the speed they met at rather than what the solver left.
    if (enter) {
        // The stored speed is second minus first. If first moves at (3,0) towards a resting
        // second, it is (-3,0): first is told (-3,0) and second gets (3,0), the other's speed
        // relative to its own in both cases.
        if (auto it = touches_.find(MakePair(&self, &other)); it != touches_.end())
            c.relativeVelocity = it->second.impactVelocity * (it->first.first == &self ? 1.0f : -1.0f);
    }
    if (!withContacts || !self.body_) return c;
    // The list holds the contacts of the whole body, including those with other colliders and
    // those where only the boxes overlap, so each one is filtered. Several matching fixture
    // contacts add their points to the same collision.
    for (b2ContactEdge* e = self.body_->GetContactList(); e; e = e->next) {
        b2Contact* contact = e->contact;
        if (!contact->IsTouching()) continue;
        Collider2D* a = Collider2D::FromFixture(contact->GetFixtureA());
        Collider2D* b = Collider2D::FromFixture(contact->GetFixtureB());
        bool selfIsA = a == &self && b == &other;
        if (!selfIsA && !(a == &other && b == &self)) continue;
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        // Box2D's normal runs from A to B; ours points from the other collider towards us.
        Vector2 n = FromB2(wm.normal) * (selfIsA ? -1.0f : 1.0f);
        // Only the first pointCount entries of the world manifold are filled in.
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
            c.contacts.push_back({FromB2(wm.points[i]), n, wm.separations[i]});
    }
    return c;
}

}  // namespace ws
