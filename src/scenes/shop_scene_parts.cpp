/*
 * Builds the shop's tappable cards and the pieces on them, and the title bar with its back button.
 * Callers give rects in screen pixels, which onCardAt can make from an offset to the card's
 * centre. addCardPicture and addCardText then convert the position to the card's local space and
 * make the piece a child of the card, so that it follows the card.
 */
#include "scenes/shop_scene_parts.h"

#include "match/pref_keys.h"
#include "platform/game.h"

namespace tarvenia::shop_parts {

namespace {
// Where a screen rect lies on a card's quad: the quad spans -0.5..0.5 each way, +y up, and its
// pieces stand just in front of it.
Vec3 onCard(const UiRect& cardRect, Vec2 screen) {
    // On a card of 320 by 400, a piece 124 right of and 168 above the centre lands at (0.3875,
    // 0.42). The card's width and height must not be zero.
    return {(screen.x - cardRect.centre.x) / cardRect.size.x, (cardRect.centre.y - screen.y) / cardRect.size.y, -0.5f};
}
}  // namespace

TitleBar setUpShopScreen(const UiCanvas& canvas, const std::string& titleKey) {
    Prefs& prefs = canvas.scene().game().prefs();
    TitleBar bar = addTitleBar(canvas, titleKey, storedBalance(prefs), prefs.getInt(keys::nombreTotalups, 0));
    addBackButton(canvas, shop_button::kBack);
    return bar;
}

UiRect onCardAt(const UiRect& card, Vec2 offset, Vec2 size) {
    return {{card.centre.x + offset.x, card.centre.y + offset.y}, size};
}

GameObject& addCard(const UiCanvas& canvas, const std::string& name, const UiRect& rect, const std::string& picture) {
    GameObject& card = canvas.quad(name, rect, screen_layers::kWidget, picture);
    makeTappable(card);
    return card;
}

GameObject& addCardPicture(const UiCanvas& canvas, GameObject& card, const UiRect& cardRect, const std::string& name,
                           const UiRect& rect, const std::string& picture) {
    GameObject& piece = canvas.scene().create(name, &card);
    piece.setLocalPosition(onCard(cardRect, rect.centre));
    piece.setLocalScale({rect.size.x / cardRect.size.x, rect.size.y / cardRect.size.y, 1});
    Renderer look{Renderer::Shape::Quad, picture};
    // The card must already have a renderer, as the quads from addCard do.
    look.order = card.renderer()->order + 1;
    piece.addRenderer(look);
    return piece;
}

GameObject& addCardText(const UiCanvas& canvas, GameObject& card, const UiRect& cardRect, const std::string& name,
                        const UiRect& rect, const UiCaption& caption, const UiTextStyle& style) {
    GameObject& text = addTextPart(canvas, name, rect, screen_layers::kWidget, caption, style, &card);
    text.setLocalPosition(onCard(cardRect, rect.centre));
    return text;
}

}  // namespace tarvenia::shop_parts
