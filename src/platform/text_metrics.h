#pragma once
// How much room a label's text takes, so that a caption can be shrunk to fit its box before it
// is drawn. The desktop and headless runs measure with the font the labels are drawn in.
#include <string_view>

#include <spdlog/logger.h>

#include "platform/math.h"

namespace tarvenia {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // The size of `text` (its widest line by the height of all its lines) set in the label font
    // with lines `lineHeight` high, in the unit of `lineHeight`; rich-text tags take no room.
    virtual Vec2 measure(std::string_view text, float lineHeight, bool bold) = 0;
};

// Estimated size of `text` set in DejaVu Sans with lines `lineHeight` high, from an average
// advance per character tuned for English; rich-text tags take no room.
Vec2 estimateTextSize(std::string_view text, float lineHeight, bool bold);

// What the game falls back to without a font: the estimate, with a warning the first time.
class EstimatedTextMetrics : public TextMetrics {
public:
    explicit EstimatedTextMetrics(spdlog::logger& log) : log_(log) {}
    Vec2 measure(std::string_view text, float lineHeight, bool bold) override;

private:
    spdlog::logger& log_;
    bool warned_ = false;
};

}  // namespace tarvenia
