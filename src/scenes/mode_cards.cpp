#include "scenes/mode_cards.h"

#include "art/art_names.h"
#include "scenes/screen_prefabs.h"

namespace tarvenia {

namespace {
// Offsets from the card's centre, in pixels (+y down); the lower edge of the card art is its
// shadow, so the texts keep clear of it.
constexpr float kCardIconSize = 76;
constexpr float kCardIconY = -44;
constexpr float kCardCaptionY = 18;
constexpr float kCardNoteY = 54;
// The penalty card's goal: a net between two posts under a bar, and the ball on the spot.
constexpr Vec2 kGoalMouthSize{96, 42};
constexpr float kGoalY = -47;
constexpr float kGoalPostWidth = 6;
constexpr float kSpotBallSize = 20;
constexpr float kSpotBallY = -11;
constexpr float kCardCaptionPixels = 36;
constexpr float kCardNotePixels = 20;

const Color kSoftWhite = Color::rgb(236, 241, 247);
const Color kMutedText = Color::rgb(200, 214, 228);
const Color kPostWhite = Color::rgb(248, 250, 252);

// A piece of a card's picture, placed in pixels from the card's centre; the card's pulse
// carries it along. `rotation` turns it about the view axis, in degrees.
GameObject& addCardPiece(Scene& scene, GameObject& card, const std::string& name, Vec2 offset, Vec2 size,
                         Renderer look, int above, float rotation = 0) {
    GameObject& piece = scene.create(name, &card);
    piece.setLocalPosition({offset.x / kModeCardSize.x, -offset.y / kModeCardSize.y, -0.5f});
    // A quarter turn swaps which of the card's sides scales which of the piece's.
    const bool quarterTurn = rotation != 0;
    piece.setLocalScale({size.x / (quarterTurn ? kModeCardSize.y : kModeCardSize.x),
                         size.y / (quarterTurn ? kModeCardSize.x : kModeCardSize.y), 1});
    piece.setLocalEuler({0, 0, rotation});
    look.order = card.renderer()->order + above;
    piece.addRenderer(look);
    return piece;
}

// A goal seen from the front: the net picture turned so its mouth faces down, white posts and
// bar, and a ball waiting on the spot.
void addGoalIcon(Scene& scene, GameObject& card, const std::string& name) {
    const Vec2 mouth = kGoalMouthSize;
    addCardPiece(scene, card, name + "Net", {0, kGoalY}, {mouth.y, mouth.x}, {Renderer::Shape::Quad, art::kGoalNet}, 1,
                 90);
    const Renderer white{Renderer::Shape::Quad, "", kPostWhite};
    const float postX = (mouth.x + kGoalPostWidth) / 2;
    const float barY = kGoalY - (mouth.y + kGoalPostWidth) / 2;
    const Vec2 post{kGoalPostWidth, mouth.y + kGoalPostWidth};
    addCardPiece(scene, card, name + "PostLeft", {-postX, kGoalY - kGoalPostWidth / 2}, post, white, 2);
    addCardPiece(scene, card, name + "PostRight", {postX, kGoalY - kGoalPostWidth / 2}, post, white, 2);
    addCardPiece(scene, card, name + "Bar", {0, barY}, {mouth.x + 2 * kGoalPostWidth, kGoalPostWidth}, white, 2);
    addCardPiece(scene, card, name + "Ball", {0, kSpotBallY}, {kSpotBallSize, kSpotBallSize},
                 {Renderer::Shape::Disc, art::kBall}, 2);
}

// A text of the card, `y` pixels from its centre.
void addCardText(const UiCanvas& canvas, GameObject& card, const std::string& name, const char* key, float y,
                 float pixels, Color colour) {
    GameObject& text = addTextPart(canvas, name, {{}, {kModeCardSize.x - 24, pixels * 1.3f}}, screen_layers::kWidget,
                                   UiCaption::ofKey(key), {pixels, colour, Text::Align::Center, true}, &card);
    text.setLocalPosition({0, -y / kModeCardSize.y, -0.5f});
}

}  // namespace

GameObject& addModeCard(const UiCanvas& canvas, const ModeCard& card, Vec2 centre) {
    const std::string& name = card.name;
    const UiRect rect{centre, kModeCardSize};
    GameObject& button = addButton(canvas, {name, rect, screen_layers::kWidget, card.picture, {}, {}});
    if (card.iconKind == CardIcon::Goal)
        addGoalIcon(canvas.scene(), button, name + "Icon");
    else
        addCardPiece(canvas.scene(), button, name + "Icon", {0, kCardIconY}, {kCardIconSize, kCardIconSize},
                     {Renderer::Shape::Quad, card.icon}, 1);
    addCardText(canvas, button, name + "Caption", card.captionKey, kCardCaptionY, kCardCaptionPixels, kSoftWhite);
    addCardText(canvas, button, name + "Note", card.noteKey, kCardNoteY, kCardNotePixels, kMutedText);
    return button;
}

}  // namespace tarvenia
