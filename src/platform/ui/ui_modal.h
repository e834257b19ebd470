#pragma once
// A modal dialog: a panel with a title, a message and buttons over a shade that covers the
// whole screen. While it shows, every tap lands on the dialog or its shade, never on what
// lies under it, and the back key is the dialog's before the screen's.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/ui/screen_controller.h"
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

// What the back key does while a dialog is up.
enum class UiBackKey {
    Closes,    // runs the dialog's way back: `onBack`, or closing it
    Stays,     // nothing: the dialog asks a question that must be answered
    PassesOn,  // the screen's own back key acts, as if the dialog were not there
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
    // A solid fill under the panel picture, clear of its rounded corners, so that nothing under
    // the dialog shows through it.
    std::optional<Color> backing{};
    UiBackKey backKey = UiBackKey::Closes;
    std::function<void()> onBack{};  // empty: the back key closes the dialog
};

class UiModal : public Behaviour, public BackKeyLayer {
public:
    bool isOpen() const { return object().activeSelf(); }
    void open() { object().setActive(true); }
    void close() { object().setActive(false); }

    bool takesBackKey() const override { return isOpen(); }
    float backKeyLayer() const override { return layer_; }
    bool onBackKey() override;

private:
    friend GameObject& addModal(const UiCanvas& canvas, const UiModalDef& def);
    float layer_ = 0;
    UiBackKey backKey_ = UiBackKey::Closes;
    std::function<void()> onBack_;
};

// Built closed; `open` shows it.
GameObject& addModal(const UiCanvas& canvas, const UiModalDef& def);

// A yes-or-no question asked once before something that cannot be undone. "Yes" closes it and
// runs `onYes`; "No" and the back key close it and change nothing.
struct UiConfirmDef {
    std::string name{};  // the dialog; its buttons are name + "Yes" and name + "No"
    UiCaption title{};
    UiCaption message{};
    std::string panelPicture{};
    std::string yesPicture{};
    std::string noPicture{};
    Color backing = Color::rgb(14, 19, 26);
    float layer = 600;
    std::function<void()> onYes{};
};

std::string confirmYesButton(const std::string& confirm);
std::string confirmNoButton(const std::string& confirm);

// Built closed, like any dialog.
GameObject& addConfirm(const UiCanvas& canvas, const UiConfirmDef& def);

}  // namespace tarvenia
