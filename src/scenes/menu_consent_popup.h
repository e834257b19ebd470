#pragma once
// The main menu's consent pop-up (gdprshowing) and its push-notification start-up.
#include <string>

#include "platform/ui/ui_layout.h"

namespace tarvenia {

class UiToast;

// The pop-up, built hidden, with its keys ending in `europ`; the privacy link's note on `toast`.
void addConsentPopUp(const UiCanvas& canvas, const std::string& europ, UiToast* toast);
// The pop-up as the menu carries it (no key suffix) and the push start-up beside it.
void addMenuConsentAndPush(const UiCanvas& canvas, UiToast* toast);

}  // namespace tarvenia
