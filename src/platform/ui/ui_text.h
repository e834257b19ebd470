#pragma once
// Texts of the widgets: the current language's table, looked up by key, and labels that shrink
// their text until it fits their box.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/text_metrics.h"
#include "platform/ui/ui_layout.h"

namespace tarvenia {

class Game;

// The current language's entries, key to text. One per running game, in its process state;
// the game's localisation fills it, the widgets read it.
struct TextTable {
    std::unordered_map<std::string, std::string> entries;
};

// The text of `key`; a key that is not in the table logs an error and gives an empty text.
std::string lookUpText(Game& game, const std::string& key);
// `text` with its first `placeholder` (such as "{name}") replaced by `value`.
std::string filledIn(std::string text, const std::string& placeholder, const std::string& value);

// What a widget shows: a key of the language table, or a text that is data (a team's name).
struct UiCaption {
    std::string key{};
    std::string literal{};
    static UiCaption ofKey(std::string key) { return {std::move(key), {}}; }
    static UiCaption ofText(std::string text) { return {{}, std::move(text)}; }
    bool empty() const { return key.empty() && literal.empty(); }
};
std::string resolveCaption(Game& game, const UiCaption& caption);

// The line height at which `text`, as `metrics` measures it, fits `box` (less a padding at
// each side of its width), never above `lineHeight`.
float fittedLineHeight(TextMetrics& metrics, std::string_view text, float lineHeight, Vec2 box, bool bold);

// What a label shows of a text in its box: the whole text, shrunk to fit but to no less than
// a third of its line height; at that height, the lines that fit the box's height, each cut to the
// box's width, and "…" where the text was cut.
struct FittedLabel {
    std::string text;
    float lineHeight;
};
FittedLabel fitLabel(TextMetrics& metrics, const std::string& text, float lineHeight, Vec2 box, bool bold);

struct UiTextStyle {
    float pixelHeight = 28;  // line height before any shrinking
    Color color = Color::rgb(255, 255, 255);
    Text::Align align = Text::Align::Center;
    bool bold = false;
};

// A label that fits its text into its box. With a key, it takes its text from the language
// table when it loads: with its scene, in creation order after the scene's language holder, or
// when it is first shown, so a label that starts hidden has its text the moment it shows.
class TextTranslator : public Behaviour {
public:
    // `box` and `lineHeight` in one unit: screen pixels on a canvas (with its world size of a
    // pixel), or world units on a scene's own objects (with 1).
    TextTranslator(std::string key, Vec2 box, float lineHeight, bool bold, float worldPerUnit);
    void onLoad() override;
    // Shows `text`, fitted to the box (see fitLabel). Measured only when the text changes, so
    // a step may show the same text every frame.
    void setText(const std::string& text);
    const std::string& key() const { return key_; }
    // What the label was last given before fitting, and the box and line height it fits into.
    const std::optional<std::string>& source() const { return source_; }
    Vec2 box() const { return box_; }
    float lineHeight() const { return lineHeight_; }
    bool bold() const { return bold_; }

private:
    std::string key_;
    std::optional<std::string> source_;  // the text last given, before fitting
    Vec2 box_;
    float lineHeight_;
    bool bold_;
    float worldPerUnit_;
};

// Every label is drawn by the same rich-text renderer (<b>, <i>, <color>, <size>), so the rich
// labels are the plain one under the names the screens' data uses.
using TextTranslatorRich = TextTranslator;
using RichTextTranslator = TextTranslator;

// Shows `text` on a label, fitted when the label fits its text; a missing label shows nothing.
void showLabelText(GameObject* label, const std::string& text);

// Gives a scene object's text a key of the language table, fitted into `box` world units.
void translateText(GameObject& label, const std::string& key, Vec2 box, bool bold = false);

// A text part filling `rect`; `parent` may be the canvas root, a group or a quad (its caption).
GameObject& addTextPart(const UiCanvas& canvas, const std::string& name, const UiRect& rect, float layer,
                        const UiCaption& caption, const UiTextStyle& style, GameObject* parent = nullptr);

}  // namespace tarvenia
