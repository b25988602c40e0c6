/*
 * Passes each message to GameUtils::notificationSink; one sent before that is set is dropped, not
 * queued.
 */
#include "core/notifications.h"

#include "core/game_hooks.h"

namespace ws {

void Notifications::ShowNoti(const std::string& message) {
    if (GameUtils::notificationSink) GameUtils::notificationSink(message);
}

}  // namespace ws
