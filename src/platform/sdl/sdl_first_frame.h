#pragma once
// A window's first frame made ahead, on a helper thread while the window opens: the pictures its
// scene shows, drawn and readied for the atlas (edges bled, discs cut round), and its labels
// rasterised at the pixel scale the window is expected to open with. The display takes them in as
// it opens; a label it then draws at another size is rasterised in the frame as usual.
//
// The helper uses FreeType, through fonts of its own, and nothing of SDL's video. Until `finish`
// has returned, no other thread may open, size or draw a font, and the picture library may gain
// no picture.
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/game_object.h"
#include "platform/picture.h"
#include "platform/sdl/sdl_text_renderer.h"

namespace tarvenia {

class Scene;

struct PreparedLabel {
    Text text;
    int linePixels = 0;
    TextSurface block{nullptr, &SDL_FreeSurface};
};

struct PreparedFrame {
    int libraryVersion = 0;
    std::map<std::string, Image> quads;  // by picture name, readied as PictureTextures would
    std::map<std::string, Image> discs;
    std::vector<PreparedLabel> labels;
};

class FirstFramePreparation {
public:
    // Notes what `scene` shows now, then sets the helper to work on it.
    FirstFramePreparation(const Scene& scene, const PictureLibrary& pictures, float expectedPixelScale);
    ~FirstFramePreparation();
    FirstFramePreparation(const FirstFramePreparation&) = delete;
    FirstFramePreparation& operator=(const FirstFramePreparation&) = delete;

    // Waits for the helper and hands over what it made; empty after the first call.
    PreparedFrame finish();

private:
    struct Shown {
        std::string picture;
        bool disc = false;
    };
    void prepare(const PictureLibrary& pictures);

    std::vector<Shown> shown_;
    PreparedFrame frame_;
    bool fontsStarted_ = false;
    std::jthread helper_;
};

}  // namespace tarvenia
