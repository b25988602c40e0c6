/*
 * Folds canvas groups into one state by collecting an object's ancestors leaf first, then applying
 * them root first.
 */
#include "engine/ui/canvas_group.h"

#include <vector>

#include "engine/game_object.h"

namespace ws {

void GroupState::Apply(const GameObject& go) {
    for (CanvasGroup* g : go.GetComponents<CanvasGroup>()) {
        if (!g->isActiveAndEnabled()) continue;
        // The reset comes before this group's own values, so those survive while everything folded
        // in earlier is dropped.
        if (g->ignoreParentGroups) *this = GroupState{};
        alpha *= g->alpha;
        interactable = interactable && g->interactable;
        blocksRaycasts = blocksRaycasts && g->blocksRaycasts;
    }
}

GroupState GroupState::At(const GameObject& go) {
    std::vector<const GameObject*> chain;
    for (const Transform* t = &go.transform(); t; t = t->parent()) chain.push_back(&t->gameObject());
    GroupState s;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) s.Apply(**it);
    return s;
}

}  // namespace ws
