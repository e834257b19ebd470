#include "platform/sdl/sdl_picture_textures.h"

#include <algorithm>
#include <cmath>

namespace tarvenia {

namespace {
constexpr int kSmallestPlainDisc = 32;
constexpr int kLargestPlainDisc = 512;
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFFu;

std::uint32_t alphaOf(std::uint32_t pixel) { return pixel >> 24; }

std::uint32_t averageVisibleNeighbour(const Image& image, int x, int y) {
    std::uint32_t sum[3] = {0, 0, 0}, count = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
            std::uint32_t p = image.at(nx, ny);
            if (alphaOf(p) == 0) continue;
            for (int c = 0; c < 3; ++c) sum[c] += (p >> (8 * c)) & 0xFF;
            ++count;
        }
    if (count == 0) return image.at(x, y);
    return (sum[0] / count) | ((sum[1] / count) << 8) | ((sum[2] / count) << 16);
}

template <class Key>
void destroyAll(std::map<Key, SDL_Texture*>& textures) {
    for (auto& [key, texture] : textures)
        if (texture) SDL_DestroyTexture(texture);
    textures.clear();
}

int plainDiscSize(float diameterPixels) {
    int size = kSmallestPlainDisc;
    while (size < diameterPixels && size < kLargestPlainDisc) size *= 2;
    return size;
}
}  // namespace

Image bleedIntoTransparent(const Image& image) {
    Image out = image;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (alphaOf(image.at(x, y)) == 0) out.at(x, y) = averageVisibleNeighbour(image, x, y);
    return out;
}

Image cutToDisc(Image image) {
    // Distances are measured in units of the shorter radius, so the edge is a texel wide.
    float radiusTexels = std::min(image.width, image.height) * 0.5f;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            float u = (x + 0.5f) / image.width * 2 - 1;
            float v = (y + 0.5f) / image.height * 2 - 1;
            float coverage = std::clamp((1 - std::sqrt(u * u + v * v)) * radiusTexels + 0.5f, 0.0f, 1.0f);
            std::uint32_t& p = image.at(x, y);
            std::uint32_t alpha = std::uint32_t(std::lround(alphaOf(p) * coverage));
            p = (p & 0x00FFFFFFu) | (alpha << 24);
        }
    return image;
}

void PictureTextures::sync(const PictureLibrary& library) {
    if (library.version() == libraryVersion_) return;
    destroyAll(quads_);
    destroyAll(discs_);
    libraryVersion_ = library.version();
}

SDL_Texture* PictureTextures::quad(const PictureLibrary& library, const std::string& name) {
    if (auto it = quads_.find(name); it != quads_.end()) return it->second;
    const Image* image = library.find(name);
    SDL_Texture* texture = image ? upload(bleedIntoTransparent(*image)) : nullptr;
    quads_[name] = texture;
    return texture;
}

SDL_Texture* PictureTextures::disc(const PictureLibrary& library, const std::string& name) {
    if (auto it = discs_.find(name); it != discs_.end()) return it->second;
    const Image* image = library.find(name);
    SDL_Texture* texture = image ? upload(cutToDisc(bleedIntoTransparent(*image))) : nullptr;
    discs_[name] = texture;
    return texture;
}

SDL_Texture* PictureTextures::plainDisc(float diameterPixels) {
    int size = plainDiscSize(diameterPixels);
    auto& texture = plainDiscs_[size];
    if (!texture) texture = upload(cutToDisc(Image(size, size, kOpaqueWhite)));
    return texture;
}

SDL_Texture* PictureTextures::upload(const Image& image) {
    if (image.width <= 0 || image.height <= 0) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

PictureTextures::~PictureTextures() {
    destroyAll(quads_);
    destroyAll(discs_);
    destroyAll(plainDiscs_);
}

}  // namespace tarvenia
