// Writes the application icon, the game's ball, as OUTDIR/NxN/apps/NAME.png for each size given,
// in the layout of an icon theme's folder.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "art/field_art.h"

namespace {

constexpr int kSmallestSize = 16;
constexpr int kLargestSize = 1024;

bool savePng(const tarvenia::Image& image, const std::filesystem::path& file) {
    // The image's words hold the bytes R, G, B, A in memory: SDL's RGBA32.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(image.pixels.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make-icons OUTDIR NAME SIZE...\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string name = argv[2];
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < kSmallestSize || size > kLargestSize) {
            std::fprintf(stderr, "make-icons: a size from %d to %d, not \"%s\"\n", kSmallestSize, kLargestSize,
                         argv[i]);
            return 2;
        }
        const std::string side = std::to_string(size);
        const std::filesystem::path file = folder / (side + "x" + side) / "apps" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        if (!savePng(tarvenia::drawBall(size), file)) {
            std::fprintf(stderr, "make-icons: %s: %s\n", file.c_str(), IMG_GetError());
            return 1;
        }
    }
    return 0;
}
