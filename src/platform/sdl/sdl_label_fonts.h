#pragma once
// The label font as both the text renderer and the text metrics set it: which DejaVu Sans file,
// size and SDL_ttf style a run of rich text takes, so that a measured caption is as wide as the
// drawn one.
#include <filesystem>

#include <SDL_ttf.h>
#include <spdlog/logger.h>

#include "platform/sdl/sdl_rich_text.h"

namespace tarvenia {

// The size the label faces are opened at, in points.
inline constexpr int kLabelReferencePoints = 64;

// SDL_ttf sizes a face in whole points; a face is set at one point of `dpi` dots per inch
// instead, so that a line is as high as asked to a 72nd of a point, small sizes included.
struct FontChoice {
    bool boldFace = false;  // the bold file; otherwise the regular one
    unsigned dpi = 0;
    int ttfStyle = TTF_STYLE_NORMAL;
};

// The face for `style` with lines `linePixels` × style.scale high. Without a bold file, bold runs
// embolden the regular face; italics are slanted by SDL_ttf.
FontChoice chooseLabelFont(const TextStyle& style, int linePixels, float pointsPerLinePixel, bool haveBoldFace);

// Opens `path` at `dpi` (see FontChoice); null (with a warning) when it cannot.
TTF_Font* openLabelFont(const std::filesystem::path& path, unsigned dpi, spdlog::logger& log);
// Opens `path` at kLabelReferencePoints.
TTF_Font* openReferenceLabelFont(const std::filesystem::path& path, spdlog::logger& log);
// Resizes `font` to `dpi` (see FontChoice); false when SDL_ttf refuses.
bool resizeLabelFont(TTF_Font* font, unsigned dpi);

// Points per pixel of line height, read from the regular face opened at kLabelReferencePoints.
float labelPointsPerLinePixel(TTF_Font* regular);

}  // namespace tarvenia
