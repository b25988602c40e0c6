/*
 * Forwards the scene name to World::LoadScene and returns its result unchanged.
 */
#include "core/open_scene_manager.h"

#include "engine/world.h"

namespace ws {

bool OpenSceneManager::OpenScene(World& world, const std::string& name) {
    return world.LoadScene(name);
}

}  // namespace ws
