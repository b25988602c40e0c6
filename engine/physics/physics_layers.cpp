/*
 * Keeps a table of 32 named layers and a bit matrix of which pairs collide. A layer's index is its
 * place in the name table, its row in the matrix and its bit in every mask, so all lookups lead
 * back to that one number. An empty name marks a free index.
 */
#include "engine/physics/physics_layers.h"

#include "engine/log.h"

namespace ws {

PhysicsLayers::PhysicsLayers() {
    matrix_.fill(kAllLayers);
    names_[0] = "Default";
    names_[1] = "UI";
    names_[2] = "Wood";
    names_[3] = "WoodTrigger";
}

int PhysicsLayers::LayerToIndex(std::string_view name) const {
    for (int i = 0; i < kCount; ++i)
        if (!names_[i].empty() && names_[i] == name) return i;
    // The insert succeeds only the first time a name is missed, which keeps a lookup made every
    // frame from flooding the log.
    if (warned_.insert(std::string(name)).second)
        Log::Warning("Physics layer '" + std::string(name) + "' doesn't exist");
    return -1;
}

const std::string& PhysicsLayers::IndexToName(int index) const {
    static const std::string kNone;
    return Valid(index) ? names_[index] : kNone;
}

int PhysicsLayers::AddLayer(std::string_view name) {
    int free = -1;
    // Goes on past the first free index, because the name may already be held by a later one.
    for (int i = 0; i < kCount; ++i) {
        if (names_[i] == name) return i;
        if (free < 0 && names_[i].empty()) free = i;
    }
    if (name.empty() || free < 0) {
        Log::Error("Physics layer '" + std::string(name) + "' couldn't be added: " +
                   (name.empty() ? "the name is empty" : "all 32 layers are taken"));
        return -1;
    }
    names_[free] = name;
    warned_.erase(std::string(name));
    return free;
}

void PhysicsLayers::SetLayerCollision(int a, int b, bool collide) {
    if (!Valid(a) || !Valid(b)) {
        Log::Warning("SetLayerCollision: layer index out of range (" + std::to_string(a) + ", " +
                     std::to_string(b) + ")");
        return;
    }
    // Both rows are written to keep the matrix symmetric: for layers 2 and 3, row 2 changes bit 3
    // and row 3 changes bit 2. Reading one row is then enough.
    if (collide) {
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    } else {
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    }
}

bool PhysicsLayers::GetLayerCollision(int a, int b) const {
    return Valid(a) && Valid(b) && (matrix_[a] >> b & 1u);
}

LayerMask PhysicsLayers::GetLayerCollisionMask(int layer) const {
    return Valid(layer) ? matrix_[layer] : 0;
}

LayerMask PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
    LayerMask mask = 0;
    for (std::string_view n : names)
        if (int i = LayerToIndex(n); i >= 0) mask |= 1u << i;
    return mask;
}

}  // namespace ws
