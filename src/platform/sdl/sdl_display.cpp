#include "platform/sdl/sdl_display.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/sdl/sdl_image_api.h"

namespace tarvenia {

namespace {
constexpr SDL_Color kBackground{14, 18, 24, 255};
constexpr SDL_Color kOpaqueWhite{255, 255, 255, 255};
constexpr Uint64 kMillisecondsPerSecond = 1000;
// The cap when the display reports no refresh rate (off-screen drivers, some virtual servers).
constexpr int kUsualDisplayRate = 60;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

float worldWidth(const GameObject& object) { return object.worldMatrix().column(0).length(); }

// A sphere's disc: in the camera's plane at the object's centre, turned by the object's spin.
Mat4 facingCamera(const Camera& camera, const GameObject& object) {
    Vec3 spin = object.localEuler();
    float width = worldWidth(object);
    return Mat4::trs(object.position(), camera.eulerDegrees, {width, width, width}) *
           Mat4::rotationEuler({0, 0, spin.z + spin.y});
}

// The whole window as the player sees it, bars included, in device pixels. The logical size is
// set aside while reading: SDL then reads exactly the output, whereas the letterboxed viewport
// it would read otherwise is rounded its own way and may be wider than any size worked out here.
SurfacePtr readWindow(SDL_Renderer* renderer) {
    int width = 0, height = 0, logicalWidth = 0, logicalHeight = 0;
    SurfacePtr shot(nullptr, &SDL_FreeSurface);
    if (SDL_GetRendererOutputSize(renderer, &width, &height) == 0)
        shot.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    if (!shot) return shot;
    SDL_RenderGetLogicalSize(renderer, &logicalWidth, &logicalHeight);
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
    SDL_RenderSetLogicalSize(renderer, logicalWidth, logicalHeight);
    if (!read) shot.reset();
    return shot;
}
int refreshRateOf(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
        return kUsualDisplayRate;
    return mode.refresh_rate;
}
}  // namespace


void FramePacer::setTarget(int framesPerSecond) {
    period_ = framesPerSecond > 0 ? SDL_GetPerformanceFrequency() / Uint64(framesPerSecond) : 0;
    next_ = 0;
}

void FramePacer::wait() {
    if (period_ == 0) return;
    Uint64 now = SDL_GetPerformanceCounter();
    // After a long frame the schedule starts again from now instead of rushing to catch up.
    if (next_ == 0 || now > next_ + period_) {
        next_ = now + period_;
        return;
    }
    if (now < next_) SDL_Delay(Uint32((next_ - now) * kMillisecondsPerSecond / SDL_GetPerformanceFrequency()));
    next_ += period_;
}

SdlDisplay::SdlDisplay(std::shared_ptr<SdlWindow> window, spdlog::logger& log)
    : window_(std::move(window)),
      log_(log),
      atlas_(window_->renderer()),
      pictures_(atlas_),
      text_(atlas_, log),
      displayRate_(refreshRateOf(window_->window())) {
    pacer_.setTarget(displayRate_);
}

void SdlDisplay::adopt(PreparedFrame frame) {
    pictures_.adopt(frame.libraryVersion, std::move(frame.quads), std::move(frame.discs));
    for (PreparedLabel& label : frame.labels) text_.adopt(label.text, label.linePixels, std::move(label.block));
}

void SdlDisplay::setTargetFrameRate(int framesPerSecond) {
    pacer_.setTarget(framesPerSecond > 0 ? framesPerSecond : displayRate_);
}

void SdlDisplay::draw(const Scene& scene, const PictureLibrary& pictures) {
    buildFrame(scene, pictures);
    paint();
    if (overlay_) overlay_(window_->renderer());
    SDL_RenderPresent(window_->renderer());
    presentedAFrame_ = true;
    pacer_.wait();
}

void SdlDisplay::buildFrame(const Scene& scene, const PictureLibrary& pictures) {
    pictures_.sync(pictures);
    text_.beginFrame();
    pixelScale_ = window_->pixelScale();
    mesh_.clear();
    batches_.clear();
    collectDrawables(scene, drawables_);
    sortBackToFront(drawables_);
    for (const Drawable& d : drawables_) {
        if (d.part == Drawable::Part::Shape)
            addShape(scene.camera(), *d.object, pictures);
        else
            addLabel(scene.camera(), *d.object);
    }
    text_.endFrame();
}

void SdlDisplay::addShape(const Camera& camera, const GameObject& object, const PictureLibrary& pictures) {
    const Renderer& renderer = *object.renderer();
    SDL_Color colour = toSdlColor(renderer.color);
    if (colour.a == 0) return;
    bool disc = renderer.shape != Renderer::Shape::Quad;
    const TextureRegion* region = nullptr;
    if (!renderer.picture.empty())
        region = disc ? pictures_.disc(pictures, renderer.picture) : pictures_.quad(pictures, renderer.picture);
    if (!region && disc)
        region = &pictures_.plainDisc(projectedLength(camera, object.position(), worldWidth(object)) * pixelScale_);
    if (!region) region = &plainRegion();
    int firstIndex = int(mesh_.indices.size());
    Mat4 world = renderer.shape == Renderer::Shape::Sphere ? facingCamera(camera, object) : object.worldMatrix();
    if (appendPlane(camera, world, colour, region->uv, mesh_)) addToBatch(region->texture, firstIndex);
}

// A quad without a picture is drawn in its colour alone: a software renderer fills plain triangles
// several times faster than it samples a texture. The first frame paints them through the atlas's
// white spot instead, to the same pixels: a software renderer then builds one pipeline before the
// window shows anything rather than two, each several milliseconds. The second frame builds the other.
const TextureRegion& SdlDisplay::plainRegion() const {
    static const TextureRegion plain{nullptr, {0, 0, 0, 0}};
    return presentedAFrame_ ? plain : atlas_.white();
}

void SdlDisplay::addLabel(const Camera& camera, const GameObject& object) {
    const Text& text = *object.text();
    const std::optional<LabelOnScreen> onScreen = labelOnScreen(camera, object);
    if (!onScreen) return;
    const RenderedText* rendered = text_.render(text, int(std::lround(onScreen->lineHeight * pixelScale_)));
    if (!rendered) return;
    SDL_Color colour = kOpaqueWhite;
    colour.a = toSdlColor(text.color).a;
    float toLogical = onScreen->lineHeight / float(rendered->linePixels);
    ScreenRect rect{onScreen->anchor.x, onScreen->anchor.y, rendered->width * toLogical, rendered->height * toLogical};
    if (text.align == Text::Align::Center) rect.x -= rect.width / 2;
    if (text.align == Text::Align::Right) rect.x -= rect.width;
    rect.y -= rect.height / 2;
    int firstIndex = int(mesh_.indices.size());
    appendScreenRect(rect, colour, rendered->region.uv, mesh_);
    addToBatch(rendered->region.texture, firstIndex);
}

void SdlDisplay::addToBatch(SDL_Texture* texture, int firstIndex) {
    int count = int(mesh_.indices.size()) - firstIndex;
    if (!batches_.empty() && batches_.back().texture == texture)
        batches_.back().indexCount += count;
    else
        batches_.push_back({texture, firstIndex, count});
}

void SdlDisplay::paint() {
    SDL_Renderer* renderer = window_->renderer();
    SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(renderer);
    for (const Batch& b : batches_)
        SDL_RenderGeometry(renderer, b.texture, mesh_.vertices.data(), int(mesh_.vertices.size()),
                           mesh_.indices.data() + b.firstIndex, b.indexCount);
}

bool SdlDisplay::saveScreenshot(const std::string& path) {
    std::string error;
    const std::optional<ImageApi> image = loadImageApi(kImageLibrary, error);
    if (!image) {
        log_.error("The screenshot {} could not be saved: {}", path, error);
        return false;
    }
    paint();
    if (overlay_) overlay_(window_->renderer());
    SurfacePtr shot = readWindow(window_->renderer());
    if (!shot || image->savePng(shot.get(), path.c_str()) != 0) {
        log_.error("The screenshot {} could not be saved: {}", path, SDL_GetError());
        return false;
    }
    log_.info("Screenshot saved to {}", path);
    return true;
}

}  // namespace tarvenia
