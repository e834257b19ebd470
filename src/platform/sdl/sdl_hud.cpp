/*
 * Paints a timed note and a progress bar in the camera's logical pixels. The setters only store
 * state; draw decides each frame what is visible and paints it. Both texts go through rendered,
 * which keeps one texture per line until its text changes. Without a font, draw paints nothing at
 * all, not even the bar's background.
 */
#include "platform/sdl/sdl_hud.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/sdl/sdl_font_files.h"
#include "platform/sdl/sdl_mapped_font.h"

namespace tarvenia {

namespace {
constexpr int kFontPoints = 20;
constexpr Uint64 kToastMilliseconds = 4000;
constexpr int kToastBottomGap = 96;  // logical pixels from the bottom, above any banner
constexpr int kPadding = 12;
constexpr int kBarHeight = 40;
constexpr int kProgressHeight = 4;
constexpr SDL_Color kText{245, 245, 240, 255};
constexpr SDL_Color kPill{20, 24, 30, 220};
constexpr SDL_Color kProgress{90, 200, 120, 255};

// Blending must be on for the alpha of kPill to let the game show through. The renderer keeps this
// blend mode and colour afterwards.
void fill(SDL_Renderer* renderer, SDL_Rect rect, SDL_Color colour) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(renderer, &rect);
}
}  // namespace

SdlHud::SdlHud(spdlog::logger& log) {
    const FontFiles fonts = findFontFiles(defaultFontFolders());
    // TTF_Init runs before the path is tested, so a missing font file still leaves a start for the
    // destructor's TTF_Quit to match.
    if (TTF_Init() != 0 || fonts.regular.empty()) {
        log.warn("The window's notes have no font: {}", fonts.regular.empty() ? "DejaVu Sans not found" : TTF_GetError());
        return;
    }
    font_ = openMappedFont(fonts.regular, kFontPoints);
    if (!font_) log.warn("The window's notes have no font: {}", TTF_GetError());
}

// The textures belong to the renderer given to draw, so this object must go before that renderer
// does. The font is closed while SDL_ttf is still running.
SdlHud::~SdlHud() {
    for (Line* line : {&toastLine_, &barLine_})
        if (line->texture) SDL_DestroyTexture(line->texture);
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
}

// A new note replaces the current one and restarts its time; an empty note hides it.
void SdlHud::showToast(const std::string& note) {
    toast_ = note;
    toastUntil_ = SDL_GetTicks64() + kToastMilliseconds;
}

bool SdlHud::toastShowing() const { return !toast_.empty() && SDL_GetTicks64() < toastUntil_; }

void SdlHud::draw(SDL_Renderer* renderer) {
    if (!font_) return;
    if (toastShowing()) drawToast(renderer);
    if (bar_) drawBar(renderer);
}

const SdlHud::Line& SdlHud::rendered(SDL_Renderer* renderer, Line& line, const std::string& text) {
    if (line.texture && line.text == text) return line;
    if (line.texture) SDL_DestroyTexture(line.texture);
    // Resetting first means a failure leaves a null texture and no stale size, and the next frame
    // tries again.
    line = Line{text};
    // SDL_ttf refuses text of zero width, so an empty string is drawn as a space.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, text.empty() ? " " : text.c_str(), kText);
    if (!surface) return line;
    line.texture = SDL_CreateTextureFromSurface(renderer, surface);
    line.width = surface->w;
    line.height = surface->h;
    SDL_FreeSurface(surface);
    return line;
}

void SdlHud::drawToast(SDL_Renderer* renderer) {
    const Line& line = rendered(renderer, toastLine_, toast_);
    // A note wider than the window less 48 pixels is squeezed to fit, since the whole texture is
    // copied into the narrower rectangle.
    const int width = std::min(line.width, int(Camera::kLogicalWidth) - 4 * kPadding);
    SDL_Rect text{(int(Camera::kLogicalWidth) - width) / 2, int(Camera::kLogicalHeight) - kToastBottomGap, width,
                  line.height};
    fill(renderer, {text.x - kPadding, text.y - kPadding / 2, text.w + 2 * kPadding, text.h + kPadding}, kPill);
    SDL_RenderCopy(renderer, line.texture, nullptr, &text);
}

void SdlHud::drawBar(SDL_Renderer* renderer) {
    const int top = int(Camera::kLogicalHeight) - kBarHeight;
    fill(renderer, {0, top, int(Camera::kLogicalWidth), kBarHeight}, kPill);
    // Clamping keeps the strip inside the window; a progress of 0.25 fills a quarter of its width.
    const int done = int(std::clamp(bar_->progress, 0.0, 1.0) * Camera::kLogicalWidth);
    fill(renderer, {0, top, done, kProgressHeight}, kProgress);
    const Line& line = rendered(renderer, barLine_, bar_->caption);
    SDL_Rect text{kPadding, top + (kBarHeight - line.height) / 2 + kProgressHeight / 2, line.width, line.height};
    SDL_RenderCopy(renderer, line.texture, nullptr, &text);
}

}  // namespace tarvenia
