/*
 * Prepares the images and label surfaces of a first frame on a helper thread. The constructor
 * reads the scene on the calling thread and copies what is needed into shown_ and frame_. The
 * helper then fills frame_, working from those notes and the picture library. finish joins the
 * helper before touching the result, so the two threads share these members without a lock.
 */
#include "platform/sdl/sdl_first_frame.h"

#include <spdlog/sinks/null_sink.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "platform/scene.h"
#include "platform/sdl/sdl_draw_order.h"
#include "platform/sdl/sdl_picture_textures.h"
#include "platform/sdl/sdl_scene_geometry.h"

namespace tarvenia {

FirstFramePreparation::FirstFramePreparation(const Scene& scene, const PictureLibrary& pictures,
                                             float expectedPixelScale) {
    frame_.libraryVersion = pictures.version();
    std::vector<Drawable> drawables;
    collectDrawables(scene, drawables);
    std::set<std::pair<std::string, bool>> seen;
    for (const Drawable& drawable : drawables) {
        const GameObject& object = *drawable.object;
        if (drawable.part == Drawable::Part::Label) {
            if (auto onScreen = labelOnScreen(scene.camera(), object)) {
                // A line height of 24 at a scale of 1.5 asks for 36 pixels.
                const int linePixels = int(std::lround(onScreen->lineHeight * expectedPixelScale));
                frame_.labels.push_back({*object.text(), linePixels, {nullptr, &SDL_FreeSurface}});
            }
            continue;
        }
        const Renderer& renderer = *object.renderer();
        const bool disc = renderer.shape != Renderer::Shape::Quad;
        const bool drawn = !renderer.picture.empty() && toSdlColor(renderer.color).a != 0;
        // The shape is part of the key because a picture shown both as quad and disc needs both
        // versions.
        if (drawn && seen.insert({renderer.picture, disc}).second) shown_.push_back({renderer.picture, disc});
    }
    // Started (and stopped) here: SDL_ttf's count of users is not for two threads to change.
    fontsStarted_ = TTF_Init() == 0;
    // Comes last, since the helper reads everything set above. The library is held by reference
    // and must outlive the helper.
    helper_ = std::jthread([this, &pictures] { prepare(pictures); });
}

FirstFramePreparation::~FirstFramePreparation() { finish(); }

// TTF_Quit must wait for the join, as the helper may still be using fonts. Clearing the flag keeps
// the destructor's call from quitting twice.
PreparedFrame FirstFramePreparation::finish() {
    if (helper_.joinable()) helper_.join();
    if (fontsStarted_) TTF_Quit();
    fontsStarted_ = false;
    return std::exchange(frame_, PreparedFrame{});
}

void FirstFramePreparation::prepare(const PictureLibrary& pictures) {
    for (const Shown& shown : shown_) {
        const Image* image = pictures.find(shown.picture);
        if (!image) continue;
        if (shown.disc)
            frame_.discs.emplace(shown.picture, cutToDisc(bleedIntoTransparent(*image)));
        else
            frame_.quads.emplace(shown.picture, bleedIntoTransparent(*image));
    }
    // The display says what is missing when it opens its own fonts.
    spdlog::logger quiet("first-frame", std::make_shared<spdlog::sinks::null_sink_st>());
    LabelFonts fonts;
    // Without fonts the labels are dropped, while the pictures already made are kept.
    if (!fontsStarted_ || !openLabelFonts(fonts, quiet)) {
        frame_.labels.clear();
        return;
    }
    // Labels under one pixel keep a null block. The size is capped only for rasterising;
    // linePixels keeps the size asked for.
    for (PreparedLabel& label : frame_.labels)
        if (label.linePixels >= 1)
            label.block = rasteriseText(fonts, label.text, std::min(label.linePixels, kMaxLabelLinePixels));
    closeLabelFonts(fonts);
}

}  // namespace tarvenia
