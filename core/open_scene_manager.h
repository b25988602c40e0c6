#pragma once
#include <string>

namespace ws {

class World;

struct OpenSceneManager {
    // Loads the scene of that name in place of the current one (at the end of this frame).
    static bool OpenScene(World& world, const std::string& name);
};

}  // namespace ws
