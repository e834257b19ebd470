#pragma once
// Registers the game with the push-notification layer when its scene starts: asks for the
// notification permission first if it is not granted (without waiting for the answer), then
// initialises the layer with the application's push identifier (a setting).
#include "platform/behaviour.h"

namespace tarvenia {

class PushServiceScript : public Behaviour {
public:
    static constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";

    void onStart() override;
};

}  // namespace tarvenia
