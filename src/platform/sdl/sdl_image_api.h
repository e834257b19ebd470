#pragma once
// The SDL2_image function the window calls to save a screenshot, looked up when one is first
// saved rather than linked, so a run that saves none never loads the image codecs.
#include <optional>
#include <string>

#include <SDL_image.h>

namespace tarvenia {

inline constexpr const char* kImageLibrary = "libSDL2_image-2.0.so.0";

struct ImageApi {
    decltype(&IMG_SavePNG) savePng;
};

// Empty, with the reason, when the library is missing or lacks one of the functions.
std::optional<ImageApi> loadImageApi(const char* soname, std::string& error);

}  // namespace tarvenia
