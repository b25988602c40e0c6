#pragma once
// Shared pieces of the 2D physics tests: a world on a manual clock and a listener that writes down
// every callback it hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/path_colliders2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/world.h"

namespace ws::testing_physics {

struct Journal : Component, TriggerListener2D, CollisionListener2D {
    std::vector<std::string> lines;
    std::vector<Collision2D> collisions;
    // Also written here, for a test that outlives the object.
    std::vector<std::string>* copy = nullptr;
    void Note(std::string line) {
        if (copy) copy->push_back(line);
        lines.push_back(std::move(line));
    }
    void OnTriggerEnter2D(Collider2D& o) override { Note("enter " + o.gameObject().name()); }
    void OnTriggerStay2D(Collider2D& o) override { Note("stay " + o.gameObject().name()); }
    void OnTriggerExit2D(Collider2D& o) override { Note("exit " + o.gameObject().name()); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        Note("hit " + c.collider->gameObject().name());
        collisions.push_back(c);
    }
    void OnCollisionExit2D(const Collision2D& c) override { Note("left " + c.collider->gameObject().name()); }
    // Everything heard since the last call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

struct PhysicsFixture : ::testing::Test {
    ManualClock clock;
    World world{&clock};
    Physics2D& physics = world.Get<Physics2D>();

    // One fixed step per frame.
    void Steps(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(0.02);
            world.Tick();
        }
    }

    GameObject& Object(const std::string& name, Vector2 at, int layer = 0) {
        GameObject& go = world.CreateGameObject(name);
        go.transform().SetPosition({at.x, at.y, 0});
        go.layer = layer;
        return go;
    }

    BoxCollider2D& Box(GameObject& go, Vector2 size, bool trigger = false) {
        auto& box = go.AddComponent<BoxCollider2D>();
        box.size = size;
        box.isTrigger = trigger;
        return box;
    }

    Rigidbody2D& Body(GameObject& go, RigidbodyType2D type) {
        auto& rb = go.AddComponent<Rigidbody2D>();
        rb.SetBodyType(type);
        return rb;
    }
};

inline int FixturesOn(const b2Body* body) {
    int n = 0;
    for (const b2Fixture* f = body ? body->GetFixtureList() : nullptr; f; f = f->GetNext()) ++n;
    return n;
}

}  // namespace ws::testing_physics
