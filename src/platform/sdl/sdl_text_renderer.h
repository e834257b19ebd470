#pragma once
// Labels rasterised with SDL2_ttf, each into one picture on the atlas. A picture is kept while
// its label keeps the same text, colour, alignment and pixel size, and freed after going unused.
#include <cstdint>
#include <memory>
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

// Opens the installed DejaVu Sans files into `fonts` (SDL_ttf must be started); false, with a
// warning, when the regular face is missing. `closeLabelFonts` closes what it opened.
bool openLabelFonts(LabelFonts& fonts, spdlog::logger& log);
void closeLabelFonts(LabelFonts& fonts);

using TextSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
// The label as one picture, each line `linePixels` device pixels high; null when nothing in it
// can be drawn. Labels are never drawn with lines higher than `kMaxLabelLinePixels`.
inline constexpr int kMaxLabelLinePixels = 256;
TextSurface rasteriseText(LabelFonts& fonts, const Text& text, int linePixels);

class TextRenderer {
public:
    TextRenderer(TextureAtlas& atlas, spdlog::logger& log);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Starts a frame; labels unused for a while are freed.
    void beginFrame();
    // Ends it: labels taken in for it and not drawn are dropped.
    void endFrame();
    // The label with each line `linePixels` device pixels high (times its <size> tags); null
    // when nothing can be drawn (no font, or nothing visible in the text).
    const RenderedText* render(const Text& text, int linePixels);
    // Takes in the label as rasteriseText made it elsewhere, for the next frame: placed on the
    // atlas when that frame draws it, dropped if it does not.
    void adopt(const Text& text, int linePixels, TextSurface block);

private:
    struct Entry {
        PlacedTexture placed;
        RenderedText rendered;
        std::int64_t lastUsedFrame = 0;
    };
    void place(TextSurface block, int linePixels, Entry& entry);

    TextureAtlas& atlas_;
    spdlog::logger& log_;
    LabelFonts fonts_;
    std::unordered_map<std::string, Entry> cache_;
    std::unordered_map<std::string, TextSurface> readied_;
    std::int64_t frame_ = 0;
};

}  // namespace tarvenia
