#pragma once
// A Box2D body that drives its object's transform. Its colliders are the Collider2Ds on its object
// and on children that have no nearer rigidbody.
//
// Transform sync: a body whose transform was moved by the game (a tween, a drag, a reset) is
// teleported there before the next step with SetTransform, whatever its type, keeping its
// velocity. MovePosition / MoveRotation instead sweep a kinematic body there over one step by
// velocity, so it pushes what it meets. After each step, dynamic and moving kinematic bodies write
// their x-y position and z rotation back to the transform (its z position and x-y rotation stay).
#include <optional>

#include "engine/component.h"
#include "engine/math/math.h"

class b2Body;

namespace ws {

class Physics2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return state_.type; }
    void SetBodyType(RigidbodyType2D type);

    // World position on x-y and rotation in degrees about z; setting them teleports the body and
    // its transform at once.
    Vector2 position() const;
    void SetPosition(Vector2 p);
    float rotation() const;
    void SetRotation(float degrees);

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    float gravityScale() const { return state_.gravityScale; }
    void SetGravityScale(float scale);
    float linearDrag() const { return state_.linearDrag; }
    void SetLinearDrag(float drag);
    float angularDrag() const { return state_.angularDrag; }
    void SetAngularDrag(float drag);

    // Total mass: the colliders' density times area, unless set here; 0 goes back to densities.
    float mass() const;
    void SetMass(float mass);
    bool useAutoMass() const { return !(state_.mass > 0); }

    // Off: the body leaves the simulation and queries (its colliders stay built).
    bool simulated() const { return state_.simulated; }
    void SetSimulated(bool on);
    bool freezeRotation() const { return state_.freezeRotation; }
    void SetFreezeRotation(bool on);
    RigidbodySleepMode2D sleepMode() const { return state_.sleepMode; }
    void SetSleepMode(RigidbodySleepMode2D mode);

    // Where the body should be after the next step (see the header comment).
    void MovePosition(Vector2 p);
    void MoveRotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();

    b2Body* body() const { return body_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    friend class Collider2D;

    struct State {
        RigidbodyType2D type = RigidbodyType2D::Dynamic;
        Vector2 velocity{0};
        float angularVelocity = 0;  // radians per second
        float gravityScale = 1;
        float linearDrag = 0;
        float angularDrag = 0.05f;
        float mass = 0;
        bool simulated = true;
        bool freezeRotation = false;
        RigidbodySleepMode2D sleepMode = RigidbodySleepMode2D::StartAwake;
    };

    void CreateBody();
    void RefreshMass();
    // Before a step: follow a moved transform and, given a step length, start a MovePosition.
    void SyncToBody(float dt);
    // After a step: write the body back, end a sweep.
    void SyncFromBody();

    Physics2D* physics_ = nullptr;
    b2Body* body_ = nullptr;
    State state_;
    std::optional<Vector2> movePosition_;
    std::optional<float> moveRotation_;  // radians
    bool sweeping_ = false;              // a kinematic MovePosition under way in this step
    Vector2 sweepTarget_{0};
    float sweepTargetAngle_ = 0;
    Vector2 sweepSavedVelocity_{0};
    float sweepSavedAngular_ = 0;
    unsigned seenVersion_ = ~0u;
};

}  // namespace ws
