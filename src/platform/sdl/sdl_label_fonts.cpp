#include "platform/sdl/sdl_label_fonts.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_mapped_font.h"

namespace tarvenia {

namespace {
// A face is set at one point; its resolution carries the size.
constexpr int kOnePoint = 1;
constexpr unsigned kDotsPerPoint = 72;
}  // namespace

FontChoice chooseLabelFont(const TextStyle& style, int linePixels, float pointsPerLinePixel, bool haveBoldFace) {
    FontChoice choice;
    choice.boldFace = style.bold && haveBoldFace;
    float points = float(linePixels) * style.scale * pointsPerLinePixel;
    choice.dpi = unsigned(std::max(1L, std::lround(points * float(kDotsPerPoint))));
    choice.ttfStyle = (style.italic ? TTF_STYLE_ITALIC : 0) | (style.bold && !haveBoldFace ? TTF_STYLE_BOLD : 0);
    return choice;
}

TTF_Font* openLabelFont(const std::filesystem::path& path, unsigned dpi, spdlog::logger& log) {
    if (path.empty()) return nullptr;
    TTF_Font* font = openMappedFont(path, kOnePoint, dpi);
    if (!font) {
        log.warn("The font {} could not be opened: {}", path.string(), TTF_GetError());
        return nullptr;
    }
    // Glyphs are placed at fractions of a pixel, so that a line's width grows with its size
    // rather than by whole pixels per letter.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    return font;
}

TTF_Font* openReferenceLabelFont(const std::filesystem::path& path, spdlog::logger& log) {
    return openLabelFont(path, kLabelReferencePoints * kDotsPerPoint, log);
}

bool resizeLabelFont(TTF_Font* font, unsigned dpi) { return TTF_SetFontSizeDPI(font, kOnePoint, dpi, dpi) == 0; }

float labelPointsPerLinePixel(TTF_Font* regular) {
    return float(kLabelReferencePoints) / float(std::max(1, TTF_FontLineSkip(regular)));
}

}  // namespace tarvenia
