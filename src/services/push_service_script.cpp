/*
 * A single start-up step: the push layer is initialised whether or not the notification permission
 * has been granted.
 */
#include "services/push_service_script.h"

#include "platform/game.h"
#include "platform/settings.h"

namespace tarvenia {

void PushServiceScript::onStart() {
    Push& push = game().push();
    if (!push.hasPermission(kNotificationPermission)) push.requestPermission(kNotificationPermission);
    push.initialize(game().settings().get(setting::kPushId));
}

}  // namespace tarvenia
