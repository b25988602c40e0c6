/*
 * Switches an object to the opposite state at once and to the wanted one after a delay, through a
 * sequence tied to the owner.
 */
#include "core/delayed_activation.h"

#include "engine/game_object.h"
#include "engine/sequence/sequence.h"

namespace ws {

namespace {

Sequence SetActiveAfter(LifeToken targetLife, GameObject* target, float delay, bool active) {
    co_await WaitSeconds(delay);
    // The target may be destroyed during the wait, so its life token is tested before the pointer
    // is used.
    if (!targetLife.expired()) target->SetActive(active);
}

}  // namespace

SequenceHandle GameUtility::SetActiveDelay(Component& owner, GameObject& target, float delay, bool active) {
    target.SetActive(!active);
    return StartSequence(owner, SetActiveAfter(target.lifeToken(), &target, delay, active));
}

}  // namespace ws
