#pragma once
// The rich-text subset of labels: <b>…</b>, <i>…</i>, <color=#rrggbb>…</color> and
// <size=N>…</size>, where N is a percentage of the label's line height ("<size=150>" or
// "<size=150%>"; nested sizes are each relative to the label, not to each other), and
// line breaks ("\n"). A tag that is malformed, unknown or closes nothing is shown as written.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvenia {

struct TextStyle {
    bool bold = false;
    bool italic = false;
    std::optional<std::uint32_t> rgb;  // 0xRRGGBB; empty: the label's own colour
    float scale = 1;                   // of the label's line height
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextRun {
    std::string text;
    TextStyle style;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The runs of one line, in order; an empty line has none.
using TextLine = std::vector<TextRun>;

std::vector<TextLine> parseRichText(std::string_view text);

}  // namespace tarvenia
