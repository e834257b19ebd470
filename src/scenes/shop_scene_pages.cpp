// The shop's item pages: three cards, each the item's picture, its name and its price, with a
// tick in the corner once it is bought.
#include <cstddef>
#include <string>
#include <vector>

#include "art/art_names.h"
#include "platform/game.h"
#include "scenes/shop_scene.h"
#include "scenes/shop_scene_parts.h"
#include "shop/shop_controller.h"
#include "teams/formation_manager.h"

namespace tarvenia {

namespace {
using namespace shop_parts;

constexpr float kCentreX = Camera::kLogicalWidth / 2;
constexpr Vec2 kItemSize{320, 400};
// The cards cover y 196 to 596, which leaves 34 pixels down to the hint's box at 630.
constexpr float kItemY = 396;
constexpr float kItemGap = 40;
// Offsets from the card's centre, +y down.
constexpr float kPictureY = -62;
constexpr float kNameY = 84;
constexpr float kPriceY = 142;
constexpr float kCoinX = -52;
constexpr float kPriceX = 26;
const Vec2 kCoinSize{44, 44};
const Vec2 kTickSize{72, 72};
// Puts the 72-pixel tick in the top-right corner: its right side meets the card's at 124 + 36 =
// 160, and its top rises 4 pixels over the card's edge, 168 + 36 against 200.
const Vec2 kTickAt{124, -168};
constexpr float kNamePixels = 32;
constexpr float kPricePixels = 34;
const UiRect kHint{{kCentreX, 648}, {900, 36}};
constexpr float kHintPixels = 24;
const Color kHintColour = Color::rgb(200, 214, 228);
constexpr Vec2 kNameSize{290, 46};
constexpr Vec2 kPriceSize{120, 46};

// One form for formations and teams, so that addItem need not know which it builds. The index and
// price go on to ShopItemProperties; the rest is for display.
struct ItemData {
    int itemIndex;
    int itemPrice;
    std::string picture;
    std::string name;
    Vec2 pictureSize;
};

// The formations on sale, by formation index, and the teams, by name; the records of the two
// pages have numbers of their own.
struct FormationOnSale {
    // Picks both the card picture and the formation's name, and differs from the item number: {2,
    // 1, 300} is formation 2 sold as item 1 for 300 coins.
    int formation;
    int itemIndex;
    int itemPrice;
};
struct TeamOnSale {
    const char* team;
    int itemIndex;
    int itemPrice;
};
constexpr FormationOnSale kFormationsOnSale[] = {{2, 1, 300}, {3, 2, 600}, {4, 3, 1000}};
// Item numbers go on after the formations' 1 to 3, so a number names one item across both pages.
constexpr TeamOnSale kTeamsOnSale[] = {{"Brazil", 4, 1500}, {"France", 5, 2000}, {"Italy", 6, 3000}};
const Vec2 kFormationPictureSize{256, 224};
const Vec2 kKitPictureSize{200, 200};

std::vector<ItemData> formationItems() {
    std::vector<ItemData> items;
    for (const FormationOnSale& sale : kFormationsOnSale)
        items.push_back({sale.itemIndex, sale.itemPrice, art::kFormationCards[std::size_t(sale.formation)],
                         FormationManager::getFormationString(sale.formation), kFormationPictureSize});
    return items;
}

// The team's name both selects the kit picture and serves as the caption, shown as it is and not
// through a language key.
std::vector<ItemData> teamItems() {
    std::vector<ItemData> items;
    for (const TeamOnSale& sale : kTeamsOnSale)
        items.push_back({sale.itemIndex, sale.itemPrice, art::kitOf(sale.team), sale.team, kKitPictureSize});
    return items;
}

GameObject& addItem(const UiCanvas& canvas, const std::string& button, const ItemData& data, const UiRect& rect) {
    GameObject& card = addCard(canvas, button, rect, art::kShopCard);
    addCardPicture(canvas, card, rect, button + "Picture", onCardAt(rect, {0, kPictureY}, data.pictureSize), data.picture);
    addCardText(canvas, card, rect, button + "Name", onCardAt(rect, {0, kNameY}, kNameSize),
                UiCaption::ofText(data.name), {kNamePixels, kInk, Text::Align::Center, true});
    addCardPicture(canvas, card, rect, button + "Coin", onCardAt(rect, {kCoinX, kPriceY}, kCoinSize), art::kCoinIcon);
    addCardText(canvas, card, rect, button + "Price", onCardAt(rect, {kPriceX, kPriceY}, kPriceSize),
                UiCaption::ofText(std::to_string(data.itemPrice)), {kPricePixels, kInk, Text::Align::Center, true});
    GameObject& tick = addCardPicture(canvas, card, rect, button + "Bought", onCardAt(rect, kTickAt, kTickSize), art::kTickBadge);
    // addCardPicture sets a piece one order above its card; one more lifts the tick over the
    // item's picture where the two overlap.
    tick.renderer()->order += 1;
    // Starts hidden; boughtMark below keeps the pointer through which it can be shown.
    tick.setActive(false);
    auto& properties = card.addBehaviour<ShopItemProperties>();
    properties.itemIndex = data.itemIndex;
    properties.itemPrice = data.itemPrice;
    properties.boughtMark = &tick;
    return card;
}

// Both pages run through here and differ only in title and items. The controller comes before the
// cards because each card is added to its totalItemsForSale, in display order.
void buildPage(Scene& scene, const char* titleKey, const std::vector<ItemData>& items) {
    UiCanvas canvas = setUpMenuScreen(scene);
    TitleBar bar = setUpShopScreen(canvas, titleKey);
    auto& page = addWalletScreen<ShopController>(scene, "ShopController", shopPageRows(), bar);
    page.coinsCheckout = scene.game().sounds().find(art::kCoins);
    // Starts a row of three, with the first centre 320 + 40 = 360 left of the middle. Each card's
    // name comes from shop_button::kItems, so a page can hold no more items than that list.
    UiRect first{{kCentreX - kItemSize.x - kItemGap, kItemY}, kItemSize};
    for (std::size_t i = 0; i < items.size(); ++i)
        page.totalItemsForSale.push_back(&addItem(canvas, shop_button::kItems[i], items[i], inRow(first, int(i), kItemGap)));
    addLabel(canvas, "Hint", kHint, screen_layers::kWidget, UiCaption::ofKey("shop_tap_to_buy"),
             {kHintPixels, kHintColour, Text::Align::Center, false});
}
}  // namespace

void buildShopFormationScene(Scene& scene) { buildPage(scene, "shop_formation_title", formationItems()); }

void buildShopTeamScene(Scene& scene) { buildPage(scene, "shop_team_title", teamItems()); }

}  // namespace tarvenia
