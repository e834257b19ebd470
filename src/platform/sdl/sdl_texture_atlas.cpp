/*
 * Packs pictures into shared square textures and gives a texture of its own to a picture that is
 * too large or finds no room. Pixels go from `place` through a page's packer to `placeOn`, which
 * pads and uploads them, or else to `placeOwn`. Either way the caller gets a move-only handle that
 * gives the space back when it dies. A handle on a page points straight at that page's packer, so
 * it must be gone before the atlas is, and the renderer must outlive both.
 */
#include "platform/sdl/sdl_texture_atlas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tarvenia {

namespace {
constexpr int kPreferredPageSize = 1024;
// Four pages hold what one page twice as wide would.
constexpr std::size_t kMostPages = 4;
// Edge texels repeated around each picture, so linear filtering never reads a neighbour.
constexpr int kBorder = 1;
// Pictures wider or taller than this share of the page get a texture of their own.
constexpr int kLargestShareOfPage = 2;
constexpr int kWhiteSpotSize = 4;
constexpr int kBytesPerTexel = 4;

// A limit of 0 counts as none reported, and the zeroed `info` keeps the preferred size if the
// query fails. A driver limited to 512 texels gets pages of 512.
int pageSize(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    int size = kPreferredPageSize;
    if (info.max_texture_width > 0) size = std::min(size, info.max_texture_width);
    if (info.max_texture_height > 0) size = std::min(size, info.max_texture_height);
    return size;
}

SDL_Texture* createTexture(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// Copied byte by byte because a caller's rows need not be aligned for 32-bit reads, and `pitch`
// may be wider than the picture.
std::uint32_t texelAt(const void* pixels, int pitch, int x, int y) {
    std::uint32_t texel;
    std::memcpy(&texel, static_cast<const Uint8*>(pixels) + std::ptrdiff_t(y) * pitch + x * kBytesPerTexel, sizeof texel);
    return texel;
}

// The pixels with their edge repeated kBorder times on every side.
std::vector<std::uint32_t> withBorder(const void* pixels, int width, int height, int pitch) {
    int paddedWidth = width + 2 * kBorder, paddedHeight = height + 2 * kBorder;
    std::vector<std::uint32_t> padded(std::size_t(paddedWidth) * std::size_t(paddedHeight));
    for (int y = 0; y < paddedHeight; ++y)
        for (int x = 0; x < paddedWidth; ++x) {
            // For a picture 3 wide, x runs 0..4 and reads source columns 0, 0, 1, 2, 2; the
            // corners repeat the corner texel.
            int sourceX = std::clamp(x - kBorder, 0, width - 1), sourceY = std::clamp(y - kBorder, 0, height - 1);
            padded[std::size_t(y) * std::size_t(paddedWidth) + std::size_t(x)] = texelAt(pixels, pitch, sourceX, sourceY);
        }
    return padded;
}
}  // namespace

// Emptying `other` keeps its destructor from freeing the space a second time. Its `rect_` may
// stay, since `release` stops at a null texture.
PlacedTexture& PlacedTexture::operator=(PlacedTexture&& other) noexcept {
    if (this == &other) return *this;
    release();
    region_ = other.region_;
    page_ = other.page_;
    rect_ = other.rect_;
    other.region_ = {};
    other.page_ = nullptr;
    return *this;
}

void PlacedTexture::release() {
    if (!region_.texture) return;
    // On a page only the rectangle goes back; the texture stays, as other pictures share it.
    if (page_)
        page_->release(rect_);
    else
        SDL_DestroyTexture(region_.texture);
    region_ = {};
    page_ = nullptr;
}

TextureAtlas::TextureAtlas(SDL_Renderer* renderer) : renderer_(renderer), size_(pageSize(renderer)) {
    const std::vector<std::uint32_t> white(kWhiteSpotSize * kWhiteSpotSize, 0xFFFFFFFFu);
    white_ = place(white.data(), kWhiteSpotSize, kWhiteSpotSize, kWhiteSpotSize * kBytesPerTexel);
    // Every corner of a plain piece samples the middle of the spot.
    SDL_FPoint middle = white_.region_.at(0.5f, 0.5f);
    // With no width or height, `at` gives this one point for whatever u and v it is asked.
    white_.region_.uv = {middle.x, middle.y, 0, 0};
}

TextureAtlas::~TextureAtlas() {
    // Given back while the pages' packers still exist.
    white_ = PlacedTexture();
    for (const auto& page : pages_) SDL_DestroyTexture(page->texture);
}

// On the first page with room, else on a new one while there may be more, else on its own.
PlacedTexture TextureAtlas::place(const void* pixels, int width, int height, int pitch) {
    if (width <= 0 || height <= 0) return {};
    // On a page of 1024 a side of 512 still goes on the page, while 513 does not.
    if (width > size_ / kLargestShareOfPage || height > size_ / kLargestShareOfPage)
        return placeOwn(pixels, width, height, pitch);
    const int paddedWidth = width + 2 * kBorder, paddedHeight = height + 2 * kBorder;
    for (const auto& page : pages_)
        if (auto rect = page->space.allocate(paddedWidth, paddedHeight))
            return placeOn(*page, *rect, pixels, width, height, pitch);
    if (Page* page = openPage())
        if (auto rect = page->space.allocate(paddedWidth, paddedHeight))
            return placeOn(*page, *rect, pixels, width, height, pitch);
    return placeOwn(pixels, width, height, pitch);
}

TextureAtlas::Page* TextureAtlas::openPage() {
    // Null sends the picture to `placeOwn`, as does a page texture that cannot be created.
    if (pages_.size() == kMostPages) return nullptr;
    SDL_Texture* texture = createTexture(renderer_, size_, size_);
    if (!texture) return nullptr;
    pages_.push_back(std::make_unique<Page>(Page{texture, AtlasPacker(size_, size_)}));
    return pages_.back().get();
}

PlacedTexture TextureAtlas::placeOn(Page& page, const PixelRect& rect, const void* pixels, int width, int height,
                                    int pitch) {
    std::vector<std::uint32_t> padded = withBorder(pixels, width, height, pitch);
    SDL_Rect target{rect.x, rect.y, rect.width, rect.height};
    if (SDL_UpdateTexture(page.texture, &target, padded.data(), rect.width * kBytesPerTexel) != 0) {
        // Without this the rectangle would stay taken with no handle left to free it.
        page.space.release(rect);
        return {};
    }
    PlacedTexture placed;
    placed.page_ = &page.space;
    placed.rect_ = rect;
    float side = float(size_);
    // The region leaves the border out: a picture 30 wide in a rectangle at x 100 starts at
    // 101/1024 and spans 30/1024.
    placed.region_ = {page.texture,
                      {(rect.x + kBorder) / side, (rect.y + kBorder) / side, width / side, height / side}};
    return placed;
}

PlacedTexture TextureAtlas::placeOwn(const void* pixels, int width, int height, int pitch) {
    PlacedTexture placed;
    SDL_Texture* texture = createTexture(renderer_, width, height);
    if (!texture) return placed;
    SDL_UpdateTexture(texture, nullptr, pixels, pitch);
    // `page_` stays null, which tells `release` to destroy the texture itself.
    placed.region_ = {texture, {0, 0, 1, 1}};
    return placed;
}

}  // namespace tarvenia
