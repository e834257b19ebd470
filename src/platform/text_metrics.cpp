#include "platform/text_metrics.h"

#include <algorithm>

namespace tarvenia {

namespace {
// A character of DejaVu Sans, in multiples of the line height: English text averages about 0.41
// in the regular face; these leave room for capitals and wide letters.
constexpr float kRegularCharWidth = 0.5f;
constexpr float kBoldCharWidth = 0.56f;

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Characters of one line without its rich-text tags.
int visibleCharacters(std::string_view line) {
    int count = 0;
    bool inTag = false;
    for (char c : line) {
        if (c == '<') inTag = true;
        if (!inTag && !isContinuationByte(c)) ++count;
        if (c == '>') inTag = false;
    }
    return count;
}
}  // namespace

Vec2 estimateTextSize(std::string_view text, float lineHeight, bool bold) {
    int lines = 0, widest = 0;
    for (size_t start = 0; start <= text.size(); ++lines) {
        size_t end = std::min(text.find('\n', start), text.size());
        widest = std::max(widest, visibleCharacters(text.substr(start, end - start)));
        start = end + 1;
    }
    float charWidth = bold ? kBoldCharWidth : kRegularCharWidth;
    return {float(widest) * charWidth * lineHeight, float(lines) * lineHeight};
}

Vec2 EstimatedTextMetrics::measure(std::string_view text, float lineHeight, bool bold) {
    if (!warned_) log_.warn("No font to measure text with: captions are fitted to their boxes by estimate");
    warned_ = true;
    return estimateTextSize(text, lineHeight, bold);
}

}  // namespace tarvenia
