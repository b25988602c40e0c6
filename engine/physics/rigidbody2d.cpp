/*
 * Keeps a Box2D body and its object's transform in step, in both directions. Settings are held in
 * state_, so they can be given before there is a body, and CreateBody builds from them. Around
 * each step SyncToBody must run first, to take in moved transforms and pending moves, and
 * SyncFromBody after, to write the result back. seenVersion_ is the transform version the body
 * last agreed with; a different one means that something else moved the transform.
 */
#include "engine/physics/rigidbody2d.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/physics2d.h"
#include "engine/world.h"

namespace ws {
namespace {

b2BodyType ToBodyType(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Something resting on a body that jumps must not stay asleep in mid-air.
void WakeTouching(b2Body& body) {
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

// Writes a 2D pose into the transform, keeping its z position and its tilt about x and y.
unsigned WriteTransform(Transform& t, Vector2 p, float angle) {
    Vector3 pos = t.position();
    if (pos.x != p.x || pos.y != p.y) t.SetPosition({p.x, p.y, pos.z});
    Quaternion q = t.rotation();
    // Rotation is Ry * Rx * Rz, so a new z angle is a turn about local z on the right.
    float dz = std::remainder(angle * kRad2Deg - Quat::ToEuler(q).z, 360.0f);
    // Tiny differences are left alone, so that rounding in the Euler conversion doesn't turn the
    // transform a little on each call.
    if (std::abs(dz) > 1e-4f) t.SetRotation(q * Quat::AngleAxis(dz, {0, 0, 1}));
    return t.version();
}

}  // namespace

// CreateBody reaches the Box2D world through physics_, so that has to be set first.
void Rigidbody2D::OnEnable() {
    physics_ = &world().Get<Physics2D>();
    CreateBody();
    physics_->Register(*this);
}

void Rigidbody2D::OnDisable() {
    if (!physics_) return;
    // Saves the motion for CreateBody, so that a body disabled and enabled again carries on at the
    // same speed.
    if (body_) {
        state_.velocity = FromB2(body_->GetLinearVelocity());
        state_.angularVelocity = body_->GetAngularVelocity();
    }
    physics_->Unregister(*this);
    physics_ = nullptr;
}

void Rigidbody2D::CreateBody() {
    Pose2D pose = Pose2D::Of(transform());
    b2BodyDef def;
    def.type = ToBodyType(state_.type);
    def.position = ws::ToB2(pose.position);
    def.angle = pose.angle;
    def.linearVelocity = ws::ToB2(state_.velocity);
    def.angularVelocity = state_.angularVelocity;
    def.linearDamping = state_.linearDrag;
    def.angularDamping = state_.angularDrag;
    def.gravityScale = state_.gravityScale;
    def.fixedRotation = state_.freezeRotation;
    def.allowSleep = state_.sleepMode != RigidbodySleepMode2D::NeverSleep;
    def.awake = state_.sleepMode != RigidbodySleepMode2D::StartAsleep;
    def.enabled = state_.simulated;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = physics_->box2d().CreateBody(&def);
    // The body was just placed from this transform, so the next SyncToBody has nothing to follow.
    seenVersion_ = transform().version();
}

void Rigidbody2D::RefreshMass() {
    if (!body_ || state_.type != RigidbodyType2D::Dynamic) return;
    // Starts again from the densities, so that repeated calls don't scale an already scaled
    // inertia. With no mass set, this result stands.
    body_->ResetMassData();
    if (!(state_.mass > 0)) return;
    b2MassData md;
    body_->GetMassData(&md);
    // Keep the shape of the inertia the densities give, scaled to the mass asked for.
    float ratio = md.mass > 0 ? state_.mass / md.mass : 0.0f;
    // If the densities give mass 2 and inertia 3 and the mass asked for is 4, the ratio is 2 and
    // the inertia becomes 6.
    md.I *= ratio;
    md.mass = state_.mass;
    body_->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    state_.type = type;
    if (!body_) return;
    body_->SetType(ToBodyType(type));
    // Box2D works the mass out from densities again when the type changes, so a mass set by hand
    // has to be put back.
    RefreshMass();
}

Vector2 Rigidbody2D::position() const {
    return body_ ? FromB2(body_->GetPosition()) : Pose2D::Of(transform()).position;
}

void Rigidbody2D::SetPosition(Vector2 p) {
    if (!Finite(p)) return;
    float angle = body_ ? body_->GetAngle() : Pose2D::Of(transform()).angle;
    unsigned v = WriteTransform(transform(), p, angle);
    if (!body_) return;
    body_->SetTransform(ws::ToB2(p), angle);
    WakeTouching(*body_);
    // Marks the write above as our own. Otherwise SyncToBody would take it for a move by the game
    // and teleport the body again.
    seenVersion_ = v;
}

float Rigidbody2D::rotation() const {
    return (body_ ? body_->GetAngle() : Pose2D::Of(transform()).angle) * kRad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    Vector2 p = position();
    unsigned v = WriteTransform(transform(), p, degrees * kDeg2Rad);
    if (!body_) return;
    body_->SetTransform(ws::ToB2(p), degrees * kDeg2Rad);
    WakeTouching(*body_);
    seenVersion_ = v;
}

Vector2 Rigidbody2D::velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : state_.velocity;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (!Finite(v)) return;
    state_.velocity = v;
    if (body_) body_->SetLinearVelocity(ws::ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return (body_ ? body_->GetAngularVelocity() : state_.angularVelocity) * kRad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    // Degrees in the interface, radians in state_ and in Box2D: 180 is stored as about 3.14.
    state_.angularVelocity = degreesPerSecond * kDeg2Rad;
    if (body_) body_->SetAngularVelocity(state_.angularVelocity);
}

void Rigidbody2D::SetGravityScale(float scale) {
    state_.gravityScale = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetLinearDrag(float drag) {
    state_.linearDrag = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    state_.angularDrag = drag;
    if (body_) body_->SetAngularDamping(drag);
}

float Rigidbody2D::mass() const {
    return body_ ? body_->GetMass() : state_.mass;
}

void Rigidbody2D::SetMass(float mass) {
    // Zero, negative, NaN and infinite values all become 0, which means mass by density.
    state_.mass = std::isfinite(mass) && mass > 0 ? mass : 0.0f;
    RefreshMass();
}

void Rigidbody2D::SetSimulated(bool on) {
    state_.simulated = on;
    if (body_) body_->SetEnabled(on);
}

void Rigidbody2D::SetFreezeRotation(bool on) {
    state_.freezeRotation = on;
    if (body_) body_->SetFixedRotation(on);
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
    state_.sleepMode = mode;
    // StartAwake and StartAsleep differ only when the body is created; on a live body both just
    // allow sleep.
    if (body_) body_->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

void Rigidbody2D::MovePosition(Vector2 p) {
    // Only noted here; SyncToBody carries it out before the next step. A second call before then
    // replaces the first.
    if (Finite(p)) movePosition_ = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (std::isfinite(degrees)) moveRotation_ = degrees * kDeg2Rad;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!body_ || !Finite(force)) return;
    // A force acts over the step, an impulse at once. On mass 2, a force of 10 over a 0.02 step
    // adds 0.1 to the speed, an impulse of 10 adds 5.
    if (mode == ForceMode2D::Force)
        body_->ApplyForceToCenter(ws::ToB2(force), true);
    else
        body_->ApplyLinearImpulseToCenter(ws::ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    if (!body_ || !Finite(force) || !Finite(worldPoint)) return;
    if (mode == ForceMode2D::Force)
        body_->ApplyForce(ws::ToB2(force), ws::ToB2(worldPoint), true);
    else
        body_->ApplyLinearImpulse(ws::ToB2(force), ws::ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_ || !std::isfinite(torque)) return;
    if (mode == ForceMode2D::Force)
        body_->ApplyTorque(torque, true);
    else
        body_->ApplyAngularImpulse(torque, true);
}

bool Rigidbody2D::IsAwake() const {
    // False without a body, so IsSleeping is then true.
    return body_ && body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::SyncToBody(float dt) {
    if (!body_) return;
    Transform& t = transform();
    if (t.version() != seenVersion_) {
        Pose2D pose = Pose2D::Of(t);
        body_->SetTransform(ws::ToB2(pose.position), pose.angle);
        if (state_.type != RigidbodyType2D::Static) body_->SetAwake(true);
        WakeTouching(*body_);
        seenVersion_ = t.version();
    }
    // With no step length only the moved transform is followed, and a pending move waits for a
    // real step.
    if (dt <= 0 || (!movePosition_ && !moveRotation_)) return;
    // Read after the teleport above, so a move starts from where the game has just put the object.
    Vector2 from = FromB2(body_->GetPosition());
    float fromAngle = body_->GetAngle();
    sweepTarget_ = movePosition_.value_or(from);
    // Takes the shorter way round: from 350 degrees to 10 the difference of -340 becomes 20, so
    // the target is 370 and not a turn backwards.
    sweepTargetAngle_ = fromAngle + std::remainder(moveRotation_.value_or(fromAngle) - fromAngle, 2 * kPi);
    movePosition_.reset();
    moveRotation_.reset();
    if (state_.type == RigidbodyType2D::Kinematic) {
        sweeping_ = true;
        // The sweep borrows the body's velocity; SyncFromBody puts these back after the step.
        sweepSavedVelocity_ = FromB2(body_->GetLinearVelocity());
        sweepSavedAngular_ = body_->GetAngularVelocity();
        // The speed that covers the gap in one step: from x = 1 to x = 3 with dt 0.02 is 100.
        body_->SetLinearVelocity(ws::ToB2((sweepTarget_ - from) / dt));
        body_->SetAngularVelocity((sweepTargetAngle_ - fromAngle) / dt);
        body_->SetAwake(true);
    } else {
        // Types other than kinematic are placed at the target directly and keep their velocity.
        body_->SetTransform(ws::ToB2(sweepTarget_), sweepTargetAngle_);
        if (state_.type != RigidbodyType2D::Static) body_->SetAwake(true);
        WakeTouching(*body_);
    }
}

void Rigidbody2D::SyncFromBody() {
    if (!body_) return;
    if (sweeping_) {
        // Land exactly where asked, not where the rounding of velocity * dt put us.
        sweeping_ = false;
        // Without this the body would drift on at sweep speed in the next step.
        body_->SetLinearVelocity(ws::ToB2(sweepSavedVelocity_));
        body_->SetAngularVelocity(sweepSavedAngular_);
        body_->SetTransform(ws::ToB2(sweepTarget_), sweepTargetAngle_);
        seenVersion_ = WriteTransform(transform(), sweepTarget_, sweepTargetAngle_);
        return;
    }
    if (state_.type == RigidbodyType2D::Static || !body_->IsAwake() || !body_->IsEnabled()) return;
    // A kinematic body moves only by its velocity, so with none there is nothing to write back.
    if (state_.type == RigidbodyType2D::Kinematic && body_->GetLinearVelocity().LengthSquared() == 0 &&
        body_->GetAngularVelocity() == 0)
        return;
    // Storing the version keeps this write from looking like a move by the game before the next
    // step.
    seenVersion_ = WriteTransform(transform(), FromB2(body_->GetPosition()), body_->GetAngle());
}

}  // namespace ws
