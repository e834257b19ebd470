#include "platform/ui/ui_text.h"

#include <algorithm>

#include "platform/game.h"

namespace tarvenia {

namespace {
// A caption keeps this much of its box free at each side.
constexpr float kTextPadding = 0.08f;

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
    if (needed.x > room && needed.x > 0) factor = room / needed.x;
    if (needed.y > box.y && needed.y > 0) factor = std::min(factor, box.y / needed.y);
    return lineHeight * factor;
}

TextTranslator::TextTranslator(std::string key, Vec2 box, float lineHeight, bool bold, float worldPerUnit)
    : key_(std::move(key)), box_(box), lineHeight_(lineHeight), bold_(bold), worldPerUnit_(worldPerUnit) {}

void TextTranslator::onLoad() {
    if (!key_.empty()) setText(lookUpText(game(), key_));
}

void TextTranslator::setText(const std::string& text) {
    Text& shown = *object().text();
    shown.text = styled(text, bold_);
    shown.size = fittedLineHeight(game().textMetrics(), text, lineHeight_, box_, bold_) * worldPerUnit_;
}

void showLabelText(GameObject* label, const std::string& text) {
    if (!label) return;
    if (auto* translator = label->getBehaviour<TextTranslator>())
        translator->setText(text);
    else if (label->text())
        label->text()->text = text;
}

void translateText(GameObject& label, const std::string& key, Vec2 box, bool bold) {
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
    part.addText({style.align, "", style.pixelHeight * canvas.worldPerPixel(), style.color});
    auto& label = part.addBehaviour<TextTranslator>(caption.key, rect.size, style.pixelHeight, style.bold,
                                                    canvas.worldPerPixel());
    if (caption.key.empty()) label.setText(caption.literal);
    return part;
}

}  // namespace tarvenia
