/*
 * Turns marked-up label text into lines of styled runs in one pass. parseRichText cuts the text at
 * line breaks and at '<', StyleStack takes the tags and knows which styles are open, and
 * appendText adds each piece in the current style. One StyleStack serves the whole text, so a
 * style left open carries on over line breaks. When a tag is refused only its '<' is taken as
 * text, and reading goes on right behind it.
 */
#include "platform/sdl/sdl_rich_text.h"

#include <algorithm>
#include <charconv>

namespace tarvenia {

namespace {
constexpr float kMinScale = 0.1f;
constexpr float kMaxScale = 10.0f;
constexpr std::size_t kHexColourDigits = 6;

std::optional<std::uint32_t> parseHexColour(std::string_view value) {
    if (value.size() != kHexColourDigits + 1 || value[0] != '#') return std::nullopt;
    std::uint32_t rgb = 0;
    auto digits = value.substr(1);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), rgb, 16);
    // from_chars stops at the first character that is no hex digit, so "#12345g" parses in part
    // and is caught by the end check.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return rgb;
}

std::optional<float> parsePercent(std::string_view value) {
    if (!value.empty() && value.back() == '%') value.remove_suffix(1);
    float percent = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), percent);
    // Written as !(percent > 0) so that a NaN, which from_chars can read, is refused along with
    // zero and negative numbers.
    if (error != std::errc() || end != value.data() + value.size() || !(percent > 0)) return std::nullopt;
    // 150 gives 1.5, while 5 is raised to 0.1 and 5000 is lowered to 10.
    return std::clamp(percent / 100.0f, kMinScale, kMaxScale);
}

// Open tags are counted or stacked so that closing tags undo exactly what they close.
class StyleStack {
public:
    TextStyle current() const {
        TextStyle s;
        s.bold = bold_ > 0;
        s.italic = italic_ > 0;
        if (!colours_.empty()) s.rgb = colours_.back();
        if (!scales_.empty()) s.scale = scales_.back();
        return s;
    }

    // Applies the tag between '<' and '>'; false when it is not one of ours.
    bool apply(std::string_view tag) {
        if (tag == "b") return open(bold_);
        if (tag == "i") return open(italic_);
        if (tag == "/b") return close(bold_);
        if (tag == "/i") return close(italic_);
        if (tag == "/color") return pop(colours_);
        if (tag == "/size") return pop(scales_);
        if (tag.starts_with("color=")) return push(colours_, parseHexColour(tag.substr(6)));
        if (tag.starts_with("size=")) return push(scales_, parsePercent(tag.substr(5)));
        return false;
    }

private:
    static bool open(int& depth) {
        ++depth;
        return true;
    }
    // The depth never drops below zero, so a stray closing tag cannot cancel an opening tag that
    // comes later.
    static bool close(int& depth) { return depth > 0 ? (--depth, true) : false; }
    template <class T>
    static bool pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }
    template <class T>
    static bool push(std::vector<T>& stack, std::optional<T> value) {
        if (!value) return false;
        stack.push_back(*value);
        return true;
    }

    int bold_ = 0;
    int italic_ = 0;
    std::vector<std::uint32_t> colours_;
    std::vector<float> scales_;
};

void appendText(std::vector<TextLine>& lines, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    TextLine& line = lines.back();
    // Equal neighbours are merged, so "a < b", which arrives in three pieces, still becomes a
    // single run.
    if (!line.empty() && line.back().style == style)
        line.back().text += text;
    else
        line.push_back({std::string(text), style});
}
}  // namespace

std::vector<TextLine> parseRichText(std::string_view text) {
    // Starting with one line keeps lines.back() valid in appendText, and makes an empty text one
    // empty line.
    std::vector<TextLine> lines(1);
    StyleStack styles;
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n') {
            lines.emplace_back();
            ++i;
        } else if (c == '\r') {
            ++i;
        } else if (c == '<') {
            auto close = text.find('>', i);
            bool applied = close != std::string_view::npos && styles.apply(text.substr(i + 1, close - i - 1));
            if (applied) {
                i = close + 1;
            } else {
                // In "1 < 2 <b>x</b>" the first '<' pairs with the '>' of <b> and is refused;
                // stepping on by one character lets the real <b> be found afterwards.
                appendText(lines, "<", styles.current());
                ++i;
            }
        } else {
            // The character at i is none of these three, so end lies beyond i and the loop moves
            // on.
            auto end = text.find_first_of("\n\r<", i);
            if (end == std::string_view::npos) end = text.size();
            appendText(lines, text.substr(i, end - i), styles.current());
            i = end;
        }
    }
    return lines;
}

}  // namespace tarvenia
