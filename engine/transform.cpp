/*
 * Keeps local position, rotation and scale as the real state and derives world values from them
 * through the parent chain. World setters convert their argument into the parent's space and go
 * through the local setters, which mark the whole subtree dirty; the matrix is rebuilt on the next
 * read. Parent and child links are raw pointers held on both sides, so the two must change
 * together.
 */
#include "engine/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/game_object.h"

namespace ws {

// Recurses even into children that are already dirty, because each move must still raise their
// version. It also keeps the rule the cache depends on: a clean transform has no dirty ancestor.
void Transform::MarkDirty() {
    dirty_ = true;
    ++version_;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        // Scale applies first, then rotation, then translation. With scale 2, 90 degrees about Z
        // and position (5,0,0), the local point (1,0,0) becomes (2,0,0), (0,2,0) and finally
        // (5,2,0).
        Matrix4x4 local = glm::translate(Matrix4x4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(Matrix4x4(1), localScale_);
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

// Inverted anew on each call, not cached. The inverse exists only while no scale up the chain is
// zero on an axis.
Matrix4x4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::position() const {
    return Vector3(localToWorldMatrix()[3]);
}

// Multiplied from the quaternions up the chain rather than read from the matrix, whose axes also
// carry scale.
Quaternion Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? Vector3(parent_->worldToLocalMatrix() * Vector4(p, 1)) : p);
}

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

// Each half only reads the parent, so their order doesn't matter; the version rises by two.
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1));
}
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1));
}
// A w of 0 leaves translation out but keeps scale, whereas TransformDirection only rotates.
Vector3 Transform::TransformVector(Vector3 v) const {
    return Vector3(localToWorldMatrix() * Vector4(v, 0));
}
Vector3 Transform::InverseTransformVector(Vector3 v) const {
    return Vector3(worldToLocalMatrix() * Vector4(v, 0));
}

// Self turns the delta by the rotation but doesn't scale it: (0,0,1) moves one world unit even at
// scale 2.
void Transform::Translate(Vector3 delta, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion q = Quat::Euler(eulerDegrees);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quat::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    SetRotation(Quat::LookRotation(worldPoint - position(), worldUp));
}

// Only unlinks; marking the subtree dirty is left to the caller.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Refuse cycles: an object cannot become a child of its own descendant.
    for (Transform* t = newParent; t; t = t->parent_)
        if (t == this) return;
    // World values depend on the current parent, so they are read before the link changes.
    Vector3 p = position();
    Quaternion r = rotation();
    Vector3 s = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
        // A world scale of 2 under a parent scale of 4 gives 0.5. On an axis where the parent's
        // scale is 0, the world value is kept to avoid dividing by zero.
        for (int i = 0; i < 3; ++i) localScale_[i] = ps[i] != 0 ? s[i] / ps[i] : s[i];
        MarkDirty();
        SetRotation(r);
        SetPosition(p);
    } else {
        MarkDirty();
    }
    owner_.OnHierarchyChanged();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Follows one name per level and takes the first child that matches, without backtracking: for
// "A/B" with two children named A, only the first is searched for B. An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->gameObject().name() == name) {
                next = c;
                break;
            }
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t == this ? nullptr : t);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The index refers to the list after this transform is removed: moving A to 1 in A, B, C gives B,
// A, C. Clamping lets SetAsLastSibling pass the full child count.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

}  // namespace ws
