#pragma once
// Conversions between our vectors and Box2D's, the 2D pose of a transform (its position projected
// on x-y and its rotation about z), and a broad-phase walk.
#include <cmath>

#include <box2d/box2d.h>

#include "engine/math/math.h"
#include "engine/transform.h"

namespace ws {

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

struct Pose2D {
    Vector2 position{0};
    float angle = 0;  // radians, counter-clockwise as the camera sees it

    static Pose2D Of(const Transform& t) {
        Vector3 p = t.position();
        return {{p.x, p.y}, Quat::ToEuler(t.rotation()).z * kDeg2Rad};
    }
    Vector2 Apply(Vector2 local) const {
        float c = std::cos(angle), s = std::sin(angle);
        return position + Vector2(c * local.x - s * local.y, s * local.x + c * local.y);
    }
    // `other` seen from this pose.
    Pose2D Relative(const Pose2D& other) const {
        float c = std::cos(-angle), s = std::sin(-angle);
        Vector2 d = other.position - position;
        return {{c * d.x - s * d.y, s * d.x + c * d.y}, other.angle - angle};
    }
    bool Near(const Pose2D& o, float eps = 1e-5f) const {
        return glm::all(glm::lessThanEqual(glm::abs(position - o.position), Vector2(eps))) &&
               std::abs(std::remainder(angle - o.angle, 2 * kPi)) <= eps;
    }
};

// Calls onProxy(fixture, childIndex) for every fixture child whose box meets `box`, which
// b2World::QueryAABB cannot do (it leaves out the child). onProxy returns false to stop.
template <class F>
void QueryProxies(const b2World& world, const b2AABB& box, F onProxy) {
    struct Walk {
        const b2BroadPhase& broadPhase;
        F& onProxy;
        bool QueryCallback(int32 proxyId) {
            auto* proxy = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
            return onProxy(*proxy->fixture, proxy->childIndex);
        }
    };
    const b2BroadPhase& bp = world.GetContactManager().m_broadPhase;
    Walk walk{bp, onProxy};
    bp.Query(&walk, box);
}

}  // namespace ws
