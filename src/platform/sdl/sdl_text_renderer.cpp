/*
 * Draws labels into surfaces, places them on the atlas and caches them by content. render looks in
 * the cache first, then among the blocks given to adopt, and only then calls rasteriseText, which
 * parses the text, draws its runs and stacks the lines with composeBlock. Frames set the
 * lifetimes: beginFrame drops entries long unused and endFrame discards the adopted blocks, so
 * adopt has to come before render within the same frame. The faces in LabelFonts are shared and
 * change size and style from run to run, so what select returns is set up only until the next
 * select.
 */
#include "platform/sdl/sdl_text_renderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "platform/sdl/sdl_font_files.h"
#include "platform/sdl/sdl_label_fonts.h"
#include "platform/sdl/sdl_rich_text.h"
#include "platform/sdl/sdl_scene_geometry.h"

namespace tarvenia {

namespace {
// Counted in frames, not time: about two seconds at 60 frames a second.
constexpr std::int64_t kIdleFramesBeforeFree = 120;

// The ascent is stored with the surface because the shared face may have another size by the time
// the block is composed.
struct RunImage {
    TextSurface surface;
    int ascent;
};

struct LineImage {
    std::vector<RunImage> runs;
    int width = 0;
    int ascent = 0;
    int height = 0;
};

// The label's colour without its alpha, which is applied when the label is drawn.
SDL_Color opaqueColour(Color c) {
    SDL_Color colour = toSdlColor(c);
    colour.a = 255;
    return colour;
}

// The casts keep only the low byte of each shift, so 0xFF8000 becomes 255, 128, 0.
SDL_Color fromHex(std::uint32_t rrggbb) { return {Uint8(rrggbb >> 16), Uint8(rrggbb >> 8), Uint8(rrggbb), 255}; }

int alignedX(Text::Align align, int blockWidth, int lineWidth) {
    switch (align) {
        case Text::Align::Left: return 0;
        case Text::Align::Right: return blockWidth - lineWidth;
        case Text::Align::Center: break;
    }
    return (blockWidth - lineWidth) / 2;
}

LineImage rasteriseLine(LabelFonts& fonts, const TextLine& line, int linePixels, SDL_Color base) {
    LineImage image;
    // A line without runs still takes the height of a regular line, so blank lines keep their
    // space.
    if (line.empty()) image.height = TTF_FontLineSkip(fonts.select(TextStyle{}, linePixels));
    for (const TextRun& run : line) {
        TTF_Font* font = fonts.select(run.style, linePixels);
        SDL_Color colour = run.style.rgb ? fromHex(*run.style.rgb) : base;
        TextSurface surface(TTF_RenderUTF8_Blended(font, run.text.c_str(), colour), &SDL_FreeSurface);
        // A run that cannot be drawn is left out and adds neither width nor height.
        if (!surface) continue;
        image.width += surface->w;
        image.ascent = std::max(image.ascent, TTF_FontAscent(font));
        image.height = std::max(image.height, TTF_FontLineSkip(font));
        image.runs.push_back({std::move(surface), TTF_FontAscent(font)});
    }
    return image;
}

// The lines stacked in one surface, each aligned in the block and its runs on one baseline.
TextSurface composeBlock(std::vector<LineImage>& lines, Text::Align align, int width, int height, SDL_Color base) {
    TextSurface block(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                     &SDL_FreeSurface);
    if (!block) return block;
    // Transparent texels carry the label's colour so that filtering leaves no dark rim.
    SDL_FillRect(block.get(), nullptr, SDL_MapRGBA(block->format, base.r, base.g, base.b, 0));
    int top = 0;
    for (LineImage& line : lines) {
        int x = alignedX(align, width, line.width);
        for (RunImage& run : line.runs) {
            // Runs never overlap, so they are copied as they are rather than blended.
            SDL_SetSurfaceBlendMode(run.surface.get(), SDL_BLENDMODE_NONE);
            // Lowers a run by the difference in ascent so that the baselines meet: with a line
            // ascent of 30, a run with ascent 20 starts 10 pixels further down.
            SDL_Rect at{x, top + line.ascent - run.ascent, run.surface->w, run.surface->h};
            SDL_BlitSurface(run.surface.get(), nullptr, block.get(), &at);
            x += run.surface->w;
        }
        top += line.height;
    }
    return block;
}
}  // namespace

// Only the regular face is required. A missing bold one stays null, and select passes that on to
// chooseLabelFont.
bool openLabelFonts(LabelFonts& fonts, spdlog::logger& log) {
    FontFiles files = findFontFiles(defaultFontFolders());
    fonts.regular = openReferenceLabelFont(files.regular, log);
    if (!fonts.regular) {
        log.warn("DejaVu Sans was not found; labels are not drawn");
        return false;
    }
    fonts.bold = openReferenceLabelFont(files.bold, log);
    fonts.pointsPerLinePixel = labelPointsPerLinePixel(fonts.regular);
    return true;
}

void closeLabelFonts(LabelFonts& fonts) {
    if (fonts.bold) TTF_CloseFont(fonts.bold);
    if (fonts.regular) TTF_CloseFont(fonts.regular);
    // Without a regular face render returns null, and a second call here closes nothing.
    fonts.bold = fonts.regular = nullptr;
}

TextSurface rasteriseText(LabelFonts& fonts, const Text& text, int linePixels) {
    SDL_Color base = opaqueColour(text.color);
    std::vector<LineImage> lines;
    int width = 0, height = 0;
    for (const TextLine& line : parseRichText(text.text)) {
        lines.push_back(rasteriseLine(fonts, line, linePixels, base));
        width = std::max(width, lines.back().width);
        height += lines.back().height;
    }
    // The null surface passes through place and leaves the cache entry without a picture, so
    // render returns null for such a text.
    if (width == 0 || height == 0) return {nullptr, &SDL_FreeSurface};
    return composeBlock(lines, text.align, width, height, base);
}

TextRenderer::TextRenderer(TextureAtlas& atlas, spdlog::logger& log) : atlas_(atlas), log_(log) {
    if (TTF_Init() != 0) {
        log_.warn("Text rendering is not available: {}", TTF_GetError());
        return;
    }
    // The result can be ignored because render checks for the regular face itself.
    openLabelFonts(fonts_, log_);
}

TextRenderer::~TextRenderer() {
    cache_.clear();
    // Faces have to be closed before TTF_Quit shuts the library down. TTF_WasInit covers the case
    // where TTF_Init failed in the constructor.
    closeLabelFonts(fonts_);
    if (TTF_WasInit()) TTF_Quit();
}

void TextRenderer::beginFrame() {
    ++frame_;
    // An entry last used in frame 10 is still kept in frame 130 and goes in frame 131.
    std::erase_if(cache_, [this](auto& item) { return frame_ - item.second.lastUsedFrame > kIdleFramesBeforeFree; });
}

namespace {
// Alpha is left out, so a label that fades keeps using one image. The key holds the size as given,
// so render and adopt both limit it to kMaxLabelLinePixels first; otherwise an adopted block would
// not be found.
std::string cacheKey(const Text& text, int linePixels) {
    SDL_Color c = opaqueColour(text.color);
    return fmt::format("{}\x1f{}.{}.{}\x1f{}\x1f{}", text.text, c.r, c.g, c.b, linePixels, int(text.align));
}
}  // namespace

const RenderedText* TextRenderer::render(const Text& text, int linePixels) {
    if (!fonts_.regular || linePixels < 1) return nullptr;
    linePixels = std::min(linePixels, kMaxLabelLinePixels);
    std::string key = cacheKey(text, linePixels);
    // The entry is made even if drawing then fails, so a failing text is not tried again each
    // frame while it is still being asked for.
    auto [it, added] = cache_.try_emplace(key);
    if (added) {
        auto ready = readied_.find(key);
        place(ready != readied_.end() ? std::move(ready->second) : rasteriseText(fonts_, text, linePixels), linePixels,
              it->second);
    }
    // Stamped on hits as well as on new entries; otherwise a label in constant use would be
    // dropped as idle.
    it->second.lastUsedFrame = frame_;
    return it->second.placed ? &it->second.rendered : nullptr;
}

void TextRenderer::endFrame() { readied_.clear(); }

// A later block for the same key replaces the earlier one. If the text is already cached, the
// block goes unused and is freed in endFrame.
void TextRenderer::adopt(const Text& text, int linePixels, TextSurface block) {
    if (linePixels < 1 || !block) return;
    readied_.insert_or_assign(cacheKey(text, std::min(linePixels, kMaxLabelLinePixels)), std::move(block));
}

TTF_Font* LabelFonts::select(const TextStyle& style, int linePixels) {
    FontChoice choice = chooseLabelFont(style, linePixels, pointsPerLinePixel, bold != nullptr);
    TTF_Font* font = choice.boldFace ? bold : regular;
    unsigned& currentDpi = choice.boldFace ? boldDpi_ : regularDpi_;
    // The new size is recorded only when the resize worked, so a failed one is tried again at the
    // next call. Size and style are set only when they differ, because setting them can make
    // SDL_ttf discard its rendered glyphs.
    if (choice.dpi != currentDpi && resizeLabelFont(font, choice.dpi)) currentDpi = choice.dpi;
    if (TTF_GetFontStyle(font) != choice.ttfStyle) TTF_SetFontStyle(font, choice.ttfStyle);
    return font;
}

void TextRenderer::place(TextSurface block, int linePixels, Entry& entry) {
    if (!block) return;
    entry.placed = atlas_.place(block->pixels, block->w, block->h, block->pitch);
    // Width and height are those of the whole block, while linePixels is the limited line height
    // it was drawn for.
    entry.rendered = {entry.placed.region(), block->w, block->h, linePixels};
}

}  // namespace tarvenia
