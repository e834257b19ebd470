#pragma once
// The language chooser: a drop-down list of the shipped languages. It opens on the stored
// choice; picking another stores its position and code and restarts the game at its first
// scene, where the table is read again and every label is filled in the new language.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/ui/ui_dropdown.h"

namespace tarvenia {

class LangDropDown : public Behaviour {
public:
    std::vector<std::string> myLangs;  // language codes, in the order of the list's options
    UiDropDown* drp = nullptr;
    int index = 0;  // the last chosen position

    void onLoad() override;

private:
    void languageChosen(int chosen);
};

// Every drop-down list is drawn by the rich-text labels, so the rich chooser is the same one.
using RichLangDropDown = LangDropDown;

}  // namespace tarvenia
