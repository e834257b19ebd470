#pragma once
// Labels rasterised with SDL2_ttf into one texture each. A texture is kept while its label
// keeps the same text, colour, alignment and pixel size, and freed after going unused.
#include <cstdint>
#include <string>
#include <unordered_map>

#include <SDL.h>
#include <SDL_ttf.h>
#include <spdlog/logger.h>

#include "platform/game_object.h"
#include "platform/sdl/sdl_rich_text.h"

namespace tarvenia {

struct RenderedText {
    SDL_Texture* texture = nullptr;
    int width = 0;  // device pixels
    int height = 0;
    int linePixels = 0;  // the line height it was drawn at
};

// DejaVu Sans in its two weights; italics are slanted by SDL_ttf.
struct LabelFonts {
    TTF_Font* regular = nullptr;
    TTF_Font* bold = nullptr;  // null: the regular face, emboldened
    float pointsPerLinePixel = 1;
    // The face for `style`, sized so that a line of it is `linePixels` × style.scale high.
    TTF_Font* select(const TextStyle& style, int linePixels) const;
};

class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, spdlog::logger& log);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Starts a frame; textures unused for a while are freed.
    void beginFrame();
    // The label with each line `linePixels` device pixels high (times its <size> tags); null
    // when nothing can be drawn (no font, or nothing visible in the text).
    const RenderedText* render(const Text& text, int linePixels);

private:
    struct Entry {
        RenderedText rendered;
        std::int64_t lastUsedFrame = 0;
    };
    RenderedText rasterise(const Text& text, int linePixels);

    SDL_Renderer* renderer_;
    spdlog::logger& log_;
    LabelFonts fonts_;
    std::unordered_map<std::string, Entry> cache_;
    std::int64_t frame_ = 0;
};

}  // namespace tarvenia
