#pragma once
// A modal dialog: a panel with a title, a message and buttons over a shade that covers the
// whole screen. While it shows, every tap lands on the dialog or its shade, never on what
// lies under it.
#include <functional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_text.h"

namespace tarvenia {

struct UiModalButton {
    std::string name{};
    std::string picture{};
    UiCaption caption{};
    bool closes = true;             // the dialog closes when it is tapped
    std::function<void()> onTap{};  // runs on a tap, after closing
};

// Part names: the dialog is `name`, its shade name + "Shield", its panel name + "Panel", the
// texts name + "Title" and name + "Message", and each button its own name.
struct UiModalDef {
    std::string name{};
    Vec2 size{560, 320};  // the panel, centred on the screen
    float layer = 300;
    std::string panelPicture{};
    Color shade = Color::rgb(0, 0, 0, 0.55f);
    UiCaption title{};
    UiCaption message{};
    std::vector<UiModalButton> buttons{};
    Vec2 buttonSize{220, 64};
};

class UiModal : public Behaviour {
public:
    bool isOpen() const { return object().activeSelf(); }
    void open() { object().setActive(true); }
    void close() { object().setActive(false); }
};

// Built closed; `open` shows it.
GameObject& addModal(const UiCanvas& canvas, const UiModalDef& def);

}  // namespace tarvenia
