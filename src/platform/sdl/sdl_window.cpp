/*
 * Starts SDL's video, opens the game window where it was last left and gives it a renderer that
 * scales a fixed logical size to the window. A stored placement is first fitted to the present
 * displays, and that result serves both the opening of the window and the forecast of its pixel
 * scale. The window remembers its windowed frame whenever it goes full screen, so that the
 * placement to be stored is never the size of the screen. Each window holds a share of the video,
 * which therefore outlasts its renderer.
 */
#include "platform/sdl/sdl_window.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "platform/camera.h"

namespace tarvenia {

namespace {
constexpr const char* kWindowTitle = "Tarvenia Soccer";
constexpr int kLogicalWidth = int(Camera::kLogicalWidth);
constexpr int kLogicalHeight = int(Camera::kLogicalHeight);
constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;

// Runs before any renderer or texture exists, because SDL reads the scale quality when a texture
// is created and the batching hint when a renderer is.
void setRenderingHints() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Runs of triangles on one texture then reach the GPU as one draw, even with a forced driver.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The game keeps running (and stays on screen) when another window takes the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
}

std::vector<WindowFrame> displayBounds() {
    std::vector<WindowFrame> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{};
        // A display that does not answer is left out; if SDL cannot count the displays at all, the
        // list is empty.
        if (SDL_GetDisplayBounds(i, &bounds) == 0) displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    return displays;
}

// The stored placement as far as it fits this run's displays; the default window for the rest.
UsablePlacement startingPlacement(const std::optional<WindowPlacement>& stored) {
    UsablePlacement start;
    if (stored) start = usablePlacement(*stored, displayBounds(), kLogicalWidth, kLogicalHeight);
    // One test stands for both sides, and x below stands for y, so `usablePlacement` has to set
    // each pair together. Afterwards all four hold a value, which the callers read without
    // checking.
    if (!start.width) {
        start.width = kLogicalWidth;
        start.height = kLogicalHeight;
    }
    if (!start.x) start.x = start.y = int(SDL_WINDOWPOS_CENTERED);
    return start;
}
}  // namespace

std::shared_ptr<SdlVideo> SdlVideo::start(std::string& error) {
    setRenderingHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = fmt::format("SDL could not start its video: {}", SDL_GetError());
        return nullptr;
    }
    // `std::make_shared` could not reach the private constructor. The object exists only after a
    // successful start, so its destructor always has a start to undo.
    return std::shared_ptr<SdlVideo>(new SdlVideo());
}

// Counted per user, so another window or the audio device keeps SDL running.
SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }

// As SDL letterboxes the logical size into the window: the smaller of the two ratios.
float SdlWindow::expectedPixelScale(const std::optional<WindowPlacement>& stored) {
    const UsablePlacement start = startingPlacement(stored);
    float width = float(*start.width), height = float(*start.height);
    SDL_Rect screen{};
    // If the bounds cannot be read, the windowed size is used instead.
    if (start.fullscreen && SDL_GetDisplayBounds(0, &screen) == 0) {
        width = float(screen.w);
        height = float(screen.h);
    }
    // A window twice the logical width but 1.5 times the logical height gives 1.5, with bars at
    // the sides.
    return std::min(width / float(kLogicalWidth), height / float(kLogicalHeight));
}

std::shared_ptr<SdlWindow> SdlWindow::open(std::shared_ptr<SdlVideo> video, spdlog::logger& log, std::string& error,
                                           const std::optional<WindowPlacement>& stored) {
    std::shared_ptr<SdlWindow> window(new SdlWindow(std::move(video)));
    // When `create` fails halfway, dropping the pointer runs the destructor, which frees whatever
    // was already made.
    if (!window->create(log, error, stored)) return nullptr;
    return window;
}

std::shared_ptr<SdlWindow> SdlWindow::open(spdlog::logger& log, std::string& error,
                                           const std::optional<WindowPlacement>& stored) {
    std::shared_ptr<SdlVideo> video = SdlVideo::start(error);
    return video ? open(std::move(video), log, error, stored) : nullptr;
}

bool SdlWindow::create(spdlog::logger& log, std::string& error, const std::optional<WindowPlacement>& stored) {
    const UsablePlacement start = startingPlacement(stored);
    window_ = SDL_CreateWindow(kWindowTitle, *start.x, *start.y, *start.width, *start.height, kWindowFlags);
    if (!window_) {
        error = fmt::format("The window could not be opened: {}", SDL_GetError());
        return false;
    }
    // Read before the switch to full screen below, so that a game started in full screen still
    // knows its windowed frame.
    windowedFrame_ = windowedFrame();
    if (start.fullscreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return createRenderer(log, error);
}

bool SdlWindow::createRenderer(spdlog::logger& log, std::string& error) {
    // Index -1 lets SDL take the first driver that supports the flags.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        log.warn("No accelerated renderer ({}); drawing in software", SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error = fmt::format("No renderer for the window: {}", SDL_GetError());
        return false;
    }
    // From here on drawing is in logical units; `pixelScale` reads back the factor SDL derives
    // from this.
    SDL_RenderSetLogicalSize(renderer_, kLogicalWidth, kLogicalHeight);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    log.debug("Renderer \"{}\"{}", info.name, (info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : "");
    return true;
}

SdlWindow::~SdlWindow() {
    // The renderer goes before the window it draws to, and `video_` is let go of only after this
    // body. Either pointer may be null if opening failed.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

// SDL's desktop flag includes the plain full-screen bit, so this is true for both kinds of full
// screen.
bool SdlWindow::isFullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

WindowFrame SdlWindow::windowedFrame() const {
    WindowFrame frame;
    SDL_GetWindowPosition(window_, &frame.x, &frame.y);
    SDL_GetWindowSize(window_, &frame.width, &frame.height);
    return frame;
}

void SdlWindow::toggleFullscreen() { setFullscreen(!isFullscreen()); }

WindowPlacement SdlWindow::placement() const {
    if (isFullscreen()) return {windowedFrame_, true};
    return {windowedFrame(), false};
}

float SdlWindow::pixelScale() const {
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    // The letterboxed scale is the same on both axes, so one is enough; a scale that is not
    // positive becomes 1.
    return scaleY > 0 ? scaleY : 1.0f;
}

// The options panel's switch: the same desktop-sized full screen as F11.
void SdlWindow::setFullscreen(bool fullscreen) {
    // Without this, asking for full screen twice would overwrite `windowedFrame_` with the size of
    // the screen.
    if (fullscreen == isFullscreen()) return;
    if (fullscreen) windowedFrame_ = windowedFrame();
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace tarvenia
