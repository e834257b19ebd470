#pragma once
// A toast: a short note on a dark pill that shows for a few seconds and goes by itself. It
// takes no taps, so whatever lies under it stays usable.
#include <string>

#include "platform/behaviour.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_text.h"

namespace tarvenia {

class UiToast : public Behaviour {
public:
    static constexpr double kDefaultSeconds = 2.5;

    GameObject* pill = nullptr;   // shown while a note is up
    GameObject* label = nullptr;  // the note's text, on the pill

    // Shows the note for `seconds` of real time (a paused game does not hold it up); a new note
    // replaces the one on show.
    void show(const UiCaption& note, double seconds = kDefaultSeconds);
    bool isShowing() const;
    void update() override;

private:
    double remaining_ = 0;
};

// Part names: the toast is `name`, its pill name + "Pill" and its text name + "Text".
UiToast& addToast(const UiCanvas& canvas, const std::string& name, const UiRect& rect, float layer,
                  const std::string& picture, const UiTextStyle& style = {});

}  // namespace tarvenia
