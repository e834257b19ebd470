#pragma once
// What the shop's screens share: the screen with its title bar and back button, and cards whose
// pieces (pictures, texts) stand on the card, so that they pulse and show with it.
#include <string>
#include <vector>

#include "platform/ui/tap_screen.h"
#include "platform/ui/ui_text.h"
#include "scenes/screen_prefabs.h"
#include "shop/shop_buttons.h"
#include "shop/wallet.h"

namespace tarvenia::shop_parts {

inline const Color kInk = Color::rgb(22, 32, 44);
inline const Color kMutedInk = Color::rgb(84, 98, 114);

// The menu screen, the title bar with the stored counts, and the back button; returns the bar.
TitleBar setUpShopScreen(const UiCanvas& canvas, const std::string& titleKey);

// The controller `Controller` on a new object `name`, beside its tap screen, showing the balance
// in the title bar's coin counter.
template <class Controller>
Controller& addWalletScreen(Scene& scene, const std::string& name, std::vector<ButtonRow> rows, const TitleBar& bar) {
    GameObject& holder = scene.create(name);
    addTapScreen(holder, tap_family::shop, std::move(rows));
    Controller& controller = holder.addBehaviour<Controller>();
    controller.playerMoney = bar.coins->getBehaviour<UiCounter>()->valueLabel;
    return controller;
}

// A rect of `size` whose centre is `offset` screen pixels from the card's centre.
UiRect onCardAt(const UiRect& card, Vec2 offset, Vec2 size);
// A tappable card of `picture` filling `rect`.
GameObject& addCard(const UiCanvas& canvas, const std::string& name, const UiRect& rect, const std::string& picture);
// A picture on the card, at `rect` in screen pixels (the card's own rect given as `card`).
GameObject& addCardPicture(const UiCanvas& canvas, GameObject& card, const UiRect& cardRect, const std::string& name,
                           const UiRect& rect, const std::string& picture);
GameObject& addCardText(const UiCanvas& canvas, GameObject& card, const UiRect& cardRect, const std::string& name,
                        const UiRect& rect, const UiCaption& caption, const UiTextStyle& style);

}  // namespace tarvenia::shop_parts
