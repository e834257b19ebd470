// Prints the number of distinct colours in a PNG, for the smoke test's blank-screen check.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <unordered_set>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: png-colors FILE.png\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "png-colors: %s\n", IMG_GetError());
        return 1;
    }
    // Palette, grey and RGB files all become four bytes a pixel, so one Uint32 holds a whole
    // pixel. Alpha is part of it: equal RGB with different alpha counts twice.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return 1;
    std::unordered_set<Uint32> colors;
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch is in bytes and may exceed four times the width, so rows are stepped on a byte
        // pointer.
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) colors.insert(row[x]);
    }
    std::printf("%zu\n", colors.size());
    SDL_FreeSurface(rgba);
    return 0;
}
