#pragma once
// Named physics layers and which pairs of them meet. A collider's layer is its object's
// GameObject::layer; queries filter by a mask of layers.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

namespace ws {

// One bit per layer index.
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = ~LayerMask{0};

class PhysicsLayers {
public:
    static constexpr int kCount = 32;

    // Starts with "Default" (0), "UI" (1), "Wood" (2) and "WoodTrigger" (3), every pair colliding.
    PhysicsLayers();

    // Index of a named layer, or -1 (logged once per name) when there is none.
    int LayerToIndex(std::string_view name) const;
    // Empty for a free or out-of-range index.
    const std::string& IndexToName(int index) const;
    // Gives `name` the first free index (or returns the one it has); -1 when all are taken.
    int AddLayer(std::string_view name);

    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const;
    // The layers that `layer` collides with.
    LayerMask GetLayerCollisionMask(int layer) const;

    // Mask of the named layers; unknown names are logged once and left out.
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;

    static bool Valid(int index) { return index >= 0 && index < kCount; }
    static bool InMask(LayerMask mask, int layer) { return Valid(layer) && (mask >> layer & 1u); }

private:
    std::array<std::string, kCount> names_;
    std::array<LayerMask, kCount> matrix_;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace ws
