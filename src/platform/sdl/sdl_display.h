#pragma once
// Draws a scene into the window: every visible piece and label, back to front, through the
// scene's camera, as triangles, textured unless plain; runs on one texture (mostly the atlas), or
// plain, go out in one call.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/logger.h>

#include "platform/display.h"
#include "platform/sdl/sdl_draw_order.h"
#include "platform/sdl/sdl_first_frame.h"
#include "platform/sdl/sdl_picture_textures.h"
#include "platform/sdl/sdl_scene_geometry.h"
#include "platform/sdl/sdl_text_renderer.h"
#include "platform/sdl/sdl_texture_atlas.h"
#include "platform/sdl/sdl_window.h"

namespace tarvenia {

class GameObject;

// Sleeps after a frame so that frames come no faster than the target rate (none: vsync only).
class FramePacer {
public:
    void setTarget(int framesPerSecond);
    void wait();

private:
    Uint64 period_ = 0;  // performance-counter ticks; 0 when there is no target
    Uint64 next_ = 0;
};

class SdlDisplay : public Display {
public:
    SdlDisplay(std::shared_ptr<SdlWindow> window, spdlog::logger& log);
    void draw(const Scene& scene, const PictureLibrary& pictures) override;
    bool saveScreenshot(const std::string& path) override;
    // A scene's own rate, or (0) the display's: vsync alone is no cap where it is not honoured.
    void setTargetFrameRate(int framesPerSecond) override;
    std::optional<WindowPlacement> windowPlacement() const override { return window_->placement(); }
    void setFullScreen(bool fullScreen) override { window_->setFullscreen(fullScreen); }
    bool fullScreen() const override { return window_->isFullscreen(); }
    // Takes in a first frame made ahead. A label made at another size than the frame draws it
    // (another pixel scale) is not found under its size, and goes unused.
    void adopt(PreparedFrame frame);
    // Drawn over every frame after the scene (the window's notes and bars), screenshots included.
    void setOverlay(std::function<void(SDL_Renderer*)> overlay) { overlay_ = std::move(overlay); }

private:
    // Triangles that share a texture and follow each other in depth order go out in one call.
    struct Batch {
        SDL_Texture* texture;  // null: plain colour
        int firstIndex;
        int indexCount;
    };
    void buildFrame(const Scene& scene, const PictureLibrary& pictures);
    void addShape(const Camera& camera, const GameObject& object, const PictureLibrary& pictures);
    void addLabel(const Camera& camera, const GameObject& object);
    const TextureRegion& plainRegion() const;
    void addToBatch(SDL_Texture* texture, int firstIndex);
    void paint();

    std::shared_ptr<SdlWindow> window_;
    spdlog::logger& log_;
    TextureAtlas atlas_;
    PictureTextures pictures_;
    TextRenderer text_;
    std::vector<Drawable> drawables_;
    // The last frame, kept so that a screenshot can paint it again.
    Mesh mesh_;
    std::vector<Batch> batches_;
    float pixelScale_ = 1;
    bool presentedAFrame_ = false;
    int displayRate_;  // the display's refresh rate, or a usual one when it does not say
    FramePacer pacer_;
    std::function<void(SDL_Renderer*)> overlay_;
};

}  // namespace tarvenia
