/*
 * Picks a colour pair by the next start count, wrapped to the cache's size, and sets both colours
 * on the material.
 */
#include "screens/background_color.h"

#include "core/level/wrap_index.h"
#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace ws {

void BackgroundColor::ChangeColor() {
    if (colorCache.empty()) return;
    std::shared_ptr<Material> target = material;
    if (!target)
        if (auto* renderer = gameObject().GetComponent<MeshRenderer>()) target = renderer->material();
    if (!target) return;
    // The colour of the start about to be counted.
    int nextStart = UserData::current ? UserData::current->startCount : 0;
    // Counts up a local copy, so the profile keeps its own count and showing the menu again before
    // a start gives the same pair.
    UserData::CountUp(nextStart);
    std::optional<size_t> index = WrapIndex(nextStart, colorCache.size(), "background colours");
    if (!index) return;
    const ColorPair& pair = colorCache[*index];
    target->SetColor("_LightColor", pair.lightColor);
    target->SetColor("_DarkColor", pair.darkColor);
}

}  // namespace ws
