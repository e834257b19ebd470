#pragma once
// Push notifications on the desktop. There is no notification service to register with and
// no permission to ask the player for, so the log-only layer serves as it is: it checks the
// identifier's 8-4-4-4-12 form (a warning and false otherwise), logs every call and holds the
// permission as granted once it has been requested.
#include "platform/headless/logging_services.h"

namespace tarvenia {

using DesktopPush = LoggingPush;

}  // namespace tarvenia
