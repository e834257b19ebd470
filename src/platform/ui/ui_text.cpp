/*
 * Turns captions into label text that fits a box. A keyed caption is looked up in the game's
 * TextTable, a literal is used as it stands, and TextTranslator::setText takes either. It shrinks
 * the text through fitLabel, which at the smallest size drops lines and cuts wide ones with an
 * ellipsis. Measuring works on untagged text in the box's units; bold tags and the scale to world
 * units are applied only when the result goes into the object's Text.
 */
#include "platform/ui/ui_text.h"

#include <algorithm>
#include <vector>

#include "platform/game.h"

namespace tarvenia {

namespace {
// A caption keeps this much of its box free at each side.
constexpr float kTextPadding = 0.08f;
// A label shrinks to no less than this share of its line height; past that it is cut.
constexpr float kSmallestShrink = 1.0f / 3;
constexpr std::string_view kEllipsis = "\u2026";

// In UTF-8 a byte of the form 10xxxxxx continues a character: of é, stored as C3 A9, only C3
// starts one.
bool startsCodePoint(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The longest start of `line`, cut between code points, that fits `room` with "…" after it.
std::string cutToWidth(TextMetrics& metrics, std::string_view line, float room, float lineHeight, bool bold) {
    std::vector<std::size_t> cuts;  // every place a cut may fall, the whole line last
    for (std::size_t i = 0; i < line.size(); ++i)
        if (startsCodePoint(line[i])) cuts.push_back(i);
    cuts.push_back(line.size());
    auto shownUpTo = [&](std::size_t cut) { return std::string(line.substr(0, cuts[cut])) + std::string(kEllipsis); };
    std::size_t low = 0, high = cuts.size();  // "…" alone at low is taken as fitting
    // Binary search: low fits, high is too wide or past the end, which relies on width growing
    // with length. For "Hello" with room for "Hel…", the range 0 to 6 tries 3, which fits, then 4,
    // which does not, and ends at 3.
    while (low + 1 < high) {
        const std::size_t middle = (low + high) / 2;
        (metrics.measure(shownUpTo(middle), lineHeight, bold).x <= room ? low : high) = middle;
    }
    return shownUpTo(low);
}

// The lines are views into the text, which must outlive them. Empty text gives one empty line, and
// a final newline adds an empty last one.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

std::string styled(const std::string& text, bool bold) { return bold && !text.empty() ? "<b>" + text + "</b>" : text; }
}  // namespace

std::string lookUpText(Game& game, const std::string& key) {
    const auto& entries = game.state<TextTable>().entries;
    auto it = entries.find(key);
    if (it != entries.end()) return it->second;
    game.log().error("There is no key with name: [" + key + "] in your text files");
    return {};
}

std::string filledIn(std::string text, const std::string& placeholder, const std::string& value) {
    // Only the first occurrence is replaced; without one the text comes back unchanged.
    if (auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), value);
    return text;
}

std::string resolveCaption(Game& game, const UiCaption& caption) {
    return caption.key.empty() ? caption.literal : lookUpText(game, caption.key);
}

float fittedLineHeight(TextMetrics& metrics, std::string_view text, float lineHeight, Vec2 box, bool bold) {
    Vec2 needed = metrics.measure(text, lineHeight, bold);
    float room = box.x * (1 - 2 * kTextPadding);
    float factor = 1;
    // Width is taken to scale with line height: a 300-pixel box has 252 free, so text 336 wide at
    // height 40 gets 0.75 and becomes 30. The tighter of width and height wins.
    if (needed.x > room && needed.x > 0) factor = room / needed.x;
    if (needed.y > box.y && needed.y > 0) factor = std::min(factor, box.y / needed.y);
    return lineHeight * factor;
}

FittedLabel fitLabel(TextMetrics& metrics, const std::string& text, float lineHeight, Vec2 box, bool bold) {
    const float fitted = fittedLineHeight(metrics, text, lineHeight, box, bold);
    const float smallest = lineHeight * kSmallestShrink;
    if (fitted >= smallest) return {text, fitted};
    const float room = box.x * (1 - 2 * kTextPadding);
    const float oneLine = metrics.measure("Ag", smallest, bold).y;
    const std::vector<std::string_view> lines = linesOf(text);
    const std::size_t roomForLines = oneLine > 0 ? std::max<std::size_t>(1, std::size_t(box.y / oneLine)) : 1;
    const std::size_t kept = std::min(lines.size(), roomForLines);
    std::string shown;
    for (std::size_t i = 0; i < kept; ++i) {
        // The last kept line gets an ellipsis even when it fits, to show that lines below it were
        // dropped.
        const bool lastOfACutText = i + 1 == kept && kept < lines.size();
        const bool fitsWhole = metrics.measure(lines[i], smallest, bold).x <= room;
        if (i > 0) shown += '\n';
        shown += fitsWhole && !lastOfACutText ? std::string(lines[i]) : cutToWidth(metrics, lines[i], room, smallest, bold);
    }
    return {shown, smallest};
}

TextTranslator::TextTranslator(std::string key, Vec2 box, float lineHeight, bool bold, float worldPerUnit)
    : key_(std::move(key)), box_(box), lineHeight_(lineHeight), bold_(bold), worldPerUnit_(worldPerUnit) {}

void TextTranslator::onLoad() {
    if (!key_.empty()) setText(lookUpText(game(), key_));
}

void TextTranslator::setText(const std::string& text) {
    // Compared with the text as given, since the shown one may be cut or tagged.
    if (source_ && *source_ == text) return;
    source_ = text;
    const FittedLabel fitted = fitLabel(game().textMetrics(), text, lineHeight_, box_, bold_);
    Text& shown = *object().text();
    shown.text = styled(fitted.text, bold_);
    shown.size = fitted.lineHeight * worldPerUnit_;
}

void showLabelText(GameObject* label, const std::string& text) {
    if (!label) return;
    if (auto* translator = label->getBehaviour<TextTranslator>())
        translator->setText(text);
    else if (label->text())
        label->text()->text = text;
}

void translateText(GameObject& label, const std::string& key, Vec2 box, bool bold) {
    // The factor 1 means the box is in the same units as the label's own size, which is the
    // largest the text will be shown. The label must already have a Text.
    label.addBehaviour<TextTranslator>(key, box, label.text()->size, bold, 1.0f);
}

GameObject& addTextPart(const UiCanvas& canvas, const std::string& name, const UiRect& rect, float layer,
                        const UiCaption& caption, const UiTextStyle& style, GameObject* parent) {
    GameObject& part = canvas.scene().create(name, parent ? parent : &canvas.root());
    bool onQuad = parent && parent->renderer();
    // A caption sits on its quad's centre, just in front; the quad's scale leaves it unmoved.
    part.setLocalPosition(onQuad ? Vec3{0, 0, -0.5f} : UiCanvas::localPoint(rect.centre, layer));
    float alignShift = style.align == Text::Align::Left ? -0.5f : style.align == Text::Align::Right ? 0.5f : 0;
    if (!onQuad) part.setLocalPosition(part.localPosition() + Vec3{alignShift * rect.size.x, 0, 0});
    // Has to precede the translator, whose setText writes into this Text.
    part.addText({style.align, "", style.pixelHeight * canvas.worldPerPixel(), style.color});
    auto& label = part.addBehaviour<TextTranslator>(caption.key, rect.size, style.pixelHeight, style.bold,
                                                    canvas.worldPerPixel());
    // A keyed caption is left to onLoad.
    if (caption.key.empty()) label.setText(caption.literal);
    return part;
}

}  // namespace tarvenia
