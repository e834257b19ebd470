#pragma once
// Shared textures for the pictures and labels of a frame. SDL's GL renderers draw a run of
// triangles on one texture in one call but pay dearly for every switch of texture, so pieces
// are placed on a few atlas pages and only what does not fit gets a texture of its own. Pages are
// opened as they are needed: a page the driver keeps in memory costs its whole size at once.
#include <memory>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/sdl/sdl_atlas_packer.h"

namespace tarvenia {

// Where to sample: a texture and the part of it, in texture coordinates.
struct TextureRegion {
    SDL_Texture* texture = nullptr;
    SDL_FRect uv{0, 0, 1, 1};
    // The texture coordinate of (u, v) of the picture, both 0..1.
    SDL_FPoint at(float u, float v) const { return {uv.x + u * uv.w, uv.y + v * uv.h}; }
};

class TextureAtlas;

// A picture uploaded for drawing; gives its space back when destroyed.
class PlacedTexture {
public:
    PlacedTexture() = default;
    PlacedTexture(PlacedTexture&& other) noexcept { *this = std::move(other); }
    PlacedTexture& operator=(PlacedTexture&& other) noexcept;
    ~PlacedTexture() { release(); }

    explicit operator bool() const { return region_.texture != nullptr; }
    const TextureRegion& region() const { return region_; }

private:
    friend class TextureAtlas;
    void release();

    TextureRegion region_;
    AtlasPacker* page_ = nullptr;  // the space of the page it is on; null: the texture is its own
    PixelRect rect_;
};

class TextureAtlas {
public:
    explicit TextureAtlas(SDL_Renderer* renderer);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Uploads pixels with bytes R, G, B, A in memory, `pitch` bytes a row. Empty on failure.
    PlacedTexture place(const void* pixels, int width, int height, int pitch);
    // A white spot of the atlas, for pieces drawn in their colour alone.
    const TextureRegion& white() const { return white_.region(); }

private:
    struct Page {
        SDL_Texture* texture;
        AtlasPacker space;
    };
    PlacedTexture placeOn(Page& page, const PixelRect& rect, const void* pixels, int width, int height, int pitch);
    PlacedTexture placeOwn(const void* pixels, int width, int height, int pitch);
    Page* openPage();

    SDL_Renderer* renderer_;
    int size_ = 0;
    std::vector<std::unique_ptr<Page>> pages_;  // each stays where it is while pictures point at it
    PlacedTexture white_;
};

}  // namespace tarvenia
