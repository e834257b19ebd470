// The shop's hub: two cards that open the item pages and, below them, the coin packs.
#include "scenes/shop_scene.h"

#include <cstddef>
#include <string>

#include "art/art_names.h"
#include "platform/game.h"
#include "scenes/shop_scene_parts.h"
#include "shop/money_controller.h"
#include "shop/shop_manager.h"

namespace tarvenia {

namespace {
using namespace shop_parts;

constexpr float kCentreX = Camera::kLogicalWidth / 2;

constexpr Vec2 kPageCardSize{380, 290};
constexpr float kPageCardY = 270;
constexpr float kPageCardGap = 40;
constexpr float kPageIconY = -30;  // from the card's centre, +y down
constexpr float kPageCaptionY = 88;
constexpr float kPageNoteY = 122;
constexpr float kPageCaptionPixels = 34;
constexpr float kPageNotePixels = 20;
constexpr float kPageTextInset = 30;  // the texts keep clear of the card's rounded sides
constexpr float kPageCaptionHeight = 44;
constexpr float kPageNoteHeight = 28;
const Vec2 kFormationIconSize{230, 201};
const Vec2 kKitIconSize{180, 180};
constexpr const char* kKitOnCard = "Brazil";  // the team card shows the first team's kit

// The panel covers y 454 to 690. Its title ends at 512, and the packs, centred at 598 and 136
// high, begin at 530, 18 pixels below it.
const UiRect kPackPanel{{kCentreX, 572}, {1060, 236}};
constexpr Vec2 kPackSize{310, 136};
constexpr float kPackY = 598;
constexpr float kPackGap = 24;
constexpr Vec2 kPileSize{116, 116};
// The pile covers x -150 to -34 from the pack's centre and the texts -27 to 143, so they stay
// apart inside the half width of 155.
constexpr float kPileX = -92;  // from the pack's centre
constexpr float kPackTextX = 58;
constexpr float kPackCoinsY = -16;
constexpr float kPackNameY = 30;
constexpr float kPackCoinsPixels = 38;
constexpr float kPackNamePixels = 22;
constexpr Vec2 kPackCoinsSize{170, 46};
constexpr Vec2 kPackNameSize{170, 30};
const Color kGoldText = Color::rgb(255, 214, 90);
const Color kSoftWhite = Color::rgb(236, 241, 247);

struct PageCard {
    const char* button;
    const char* picture;
    Vec2 iconSize;
    const char* captionKey;
    const char* noteKey;
};

// Lays icon, caption and note out from the card's centre. `button` names the card and prefixes the
// names of its pieces, so each card needs a name of its own for its pieces to be told apart.
void addPageCard(const UiCanvas& canvas, const PageCard& page, const UiRect& rect) {
    GameObject& card = addCard(canvas, page.button, rect, art::kShopCard);
    const std::string name = page.button;
    addCardPicture(canvas, card, rect, name + "Icon", onCardAt(rect, {0, kPageIconY}, page.iconSize), page.picture);
    addCardText(canvas, card, rect, name + "Caption", onCardAt(rect, {0, kPageCaptionY}, {rect.size.x - kPageTextInset, kPageCaptionHeight}),
                UiCaption::ofKey(page.captionKey), {kPageCaptionPixels, kInk, Text::Align::Center, true});
    addCardText(canvas, card, rect, name + "Note", onCardAt(rect, {0, kPageNoteY}, {rect.size.x - kPageTextInset, kPageNoteHeight}),
                UiCaption::ofKey(page.noteKey), {kPageNotePixels, kMutedInk, Text::Align::Center, false});
}

void addPageCards(const UiCanvas& canvas) {
    // Kept in a local because the table below holds only kit.c_str(); a temporary string would be
    // gone before the cards are built.
    const std::string kit = art::kitOf(kKitOnCard);
    const PageCard pages[] = {
        {shop_button::kFormations, art::kFormationCards[4], kFormationIconSize, "shop_formations", "shop_formations_note"},
        {shop_button::kTeams, kit.c_str(), kKitIconSize, "shop_teams", "shop_teams_note"},
    };
    // Half a card and half a gap left of the middle is 210 pixels, so the second card, 420 further
    // on, lies 210 to the right.
    UiRect first{{kCentreX - (kPageCardSize.x + kPageCardGap) / 2, kPageCardY}, kPageCardSize};
    for (int i = 0; i < 2; ++i) addPageCard(canvas, pages[i], inRow(first, i, kPageCardGap));
}

void addCoinPacks(const UiCanvas& canvas) {
    addSectionPanel(canvas, "CoinPacks", kPackPanel, "shop_coin_packs");
    // Centres a row of three: the first pack lies 334 left of the middle, and the row takes 3 *
    // 310 + 2 * 24 = 978 of the panel's 1060 pixels. Another number of packs would need another
    // start.
    UiRect first{{kCentreX - kPackSize.x - kPackGap, kPackY}, kPackSize};
    // One index picks the button name, the pile picture and the coin amount, so the three lists
    // must keep the same order, with a picture and an amount for every button.
    for (std::size_t i = 0; i < shop_button::kCoinPacks.size(); ++i) {
        const UiRect rect = inRow(first, int(i), kPackGap);
        const std::string name = shop_button::kCoinPacks[i];
        GameObject& pack = addCard(canvas, name, rect, art::kButtonSecondary);
        addCardPicture(canvas, pack, rect, name + "Pile", onCardAt(rect, {kPileX, 0}, kPileSize), art::kCoinPiles[i]);
        addCardText(canvas, pack, rect, name + "Coins", onCardAt(rect, {kPackTextX, kPackCoinsY}, kPackCoinsSize),
                    UiCaption::ofText("+" + std::to_string(kPackCoins[i])),
                    {kPackCoinsPixels, kGoldText, Text::Align::Center, true});
        // The language keys count from 1 while the loop counts from 0: the first pack's name is
        // shop_pack_1.
        addCardText(canvas, pack, rect, name + "Name", onCardAt(rect, {kPackTextX, kPackNameY}, kPackNameSize),
                    UiCaption::ofKey("shop_pack_" + std::to_string(i + 1)),
                    {kPackNamePixels, kSoftWhite, Text::Align::Center, false});
    }
}
}  // namespace

// The hub's controller and the packs' each route their own buttons on their own gate.
void buildShopScene(Scene& scene) {
    UiCanvas canvas = setUpMenuScreen(scene);
    TitleBar bar = setUpShopScreen(canvas, "shop_title");
    // Both controllers need the finished title bar, because addWalletScreen takes the coin
    // counter's label from it.
    addWalletScreen<ShopManager>(scene, "ShopManager", shopManagerRows(), bar);
    auto& packs = addWalletScreen<MoneyController>(scene, "MoneyController", coinPackRows(), bar);
    packs.coinsCheckout = scene.game().sounds().find(art::kCoins);
    addPageCards(canvas);
    addCoinPacks(canvas);
}

}  // namespace tarvenia
