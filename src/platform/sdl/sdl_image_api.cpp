/*
 * Looks up the PNG writer by its exported name; each pointer added to ImageApi needs its own
 * lookup here.
 */
#include "platform/sdl/sdl_image_api.h"

#include "platform/desktop/shared_library.h"

namespace tarvenia {

std::optional<ImageApi> loadImageApi(const char* soname, std::string& error) {
    return loadFunctionTable<ImageApi>(soname, error, [](SharedLibrary& library, ImageApi& image) {
        library.find(image.savePng, "IMG_SavePNG");
    });
}

}  // namespace tarvenia
