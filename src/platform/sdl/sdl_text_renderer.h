#pragma once
// Labels rasterised with SDL2_ttf, each into one picture on the atlas. A picture is kept while
// its label keeps the same text, colour, alignment and pixel size, and freed after going unused.
#include <cstdint>
#include <string>
#include <unordered_map>

#include <SDL.h>
#include <SDL_ttf.h>
#include <spdlog/logger.h>

#include "platform/game_object.h"
#include "platform/sdl/sdl_rich_text.h"
#include "platform/sdl/sdl_texture_atlas.h"

namespace tarvenia {

struct RenderedText {
    TextureRegion region;
    int width = 0;  // device pixels
    int height = 0;
    int linePixels = 0;  // the line height it was drawn at
};

// DejaVu Sans in its two weights; italics are slanted by SDL_ttf.
class LabelFonts {
public:
    TTF_Font* regular = nullptr;
    TTF_Font* bold = nullptr;  // null: the regular face, emboldened
    float pointsPerLinePixel = 1;
    // The face for `style`, sized so that a line of it is `linePixels` × style.scale high.
    TTF_Font* select(const TextStyle& style, int linePixels);

private:
    // SDL_ttf drops a face's glyph cache on every size change, so sizes are only set when new.
    unsigned regularDpi_ = 0;
    unsigned boldDpi_ = 0;
};

class TextRenderer {
public:
    TextRenderer(TextureAtlas& atlas, spdlog::logger& log);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Starts a frame; labels unused for a while are freed.
    void beginFrame();
    // The label with each line `linePixels` device pixels high (times its <size> tags); null
    // when nothing can be drawn (no font, or nothing visible in the text).
    const RenderedText* render(const Text& text, int linePixels);

private:
    struct Entry {
        PlacedTexture placed;
        RenderedText rendered;
        std::int64_t lastUsedFrame = 0;
    };
    void rasterise(const Text& text, int linePixels, Entry& entry);

    TextureAtlas& atlas_;
    spdlog::logger& log_;
    LabelFonts fonts_;
    std::unordered_map<std::string, Entry> cache_;
    std::int64_t frame_ = 0;
};

}  // namespace tarvenia
