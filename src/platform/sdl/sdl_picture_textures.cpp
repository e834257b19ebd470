/*
 * Prepares pictures for the texture atlas and hands out the regions they land on. Quads and discs
 * share one lookup, find, which uses an image supplied through adopt if there is one and otherwise
 * bleeds the library's image, cutting it round for a disc, before placing it. The picture maps
 * belong to the version in libraryVersion_, and sync or adopt with another version empties them.
 * find does not compare versions itself, so sync has to run before lookups once the library has
 * changed. Plain discs depend on no library and outlive such changes.
 */
#include "platform/sdl/sdl_picture_textures.h"

#include <algorithm>
#include <cmath>

namespace tarvenia {

namespace {
constexpr int kSmallestPlainDisc = 32;
constexpr int kLargestPlainDisc = 512;
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFFu;

std::uint32_t alphaOf(std::uint32_t pixel) { return pixel >> 24; }

// Only the three low bytes of an average are filled in, so the result keeps alpha 0.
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
    // With no visible neighbour the pixel stays as it was, which also avoids a division by zero.
    if (count == 0) return image.at(x, y);
    return (sum[0] / count) | ((sum[1] / count) << 8) | ((sum[2] / count) << 16);
}

// Sizes double from 32 up to 512, so a diameter of 33 gives 64 and one of 1000 gives 512.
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
            // A texel centre exactly on the rim gets coverage 0.5, one half a texel further in
            // gets 1, and one half a texel further out gets 0.
            float coverage = std::clamp((1 - std::sqrt(u * u + v * v)) * radiusTexels + 0.5f, 0.0f, 1.0f);
            std::uint32_t& p = image.at(x, y);
            std::uint32_t alpha = std::uint32_t(std::lround(alphaOf(p) * coverage));
            p = (p & 0x00FFFFFFu) | (alpha << 24);
        }
    return image;
}

void PictureTextures::sync(const PictureLibrary& library) { keepTo(library.version()); }

void PictureTextures::keepTo(int libraryVersion) {
    if (libraryVersion == libraryVersion_) return;
    quads_.clear();
    discs_.clear();
    readiedQuads_.clear();
    readiedDiscs_.clear();
    libraryVersion_ = libraryVersion;
}

void PictureTextures::adopt(int libraryVersion, std::map<std::string, Image> quads,
                            std::map<std::string, Image> discs) {
    // This has to come first: on a new version it clears the readied maps, and would wipe the new
    // images if they were already stored.
    keepTo(libraryVersion);
    readiedQuads_ = std::move(quads);
    readiedDiscs_ = std::move(discs);
}

const TextureRegion* PictureTextures::quad(const PictureLibrary& library, const std::string& name) {
    return find(quads_, readiedQuads_, library, name, false);
}

const TextureRegion* PictureTextures::disc(const PictureLibrary& library, const std::string& name) {
    return find(discs_, readiedDiscs_, library, name, true);
}

const TextureRegion& PictureTextures::plainDisc(float diameterPixels) {
    int size = plainDiscSize(diameterPixels);
    // Keyed by the rounded size, so at most five discs are kept. If placing fails the entry stays
    // empty, the atlas's white region stands in, and the next call tries again.
    PlacedTexture& placed = plainDiscs_[size];
    if (!placed) placed = place(cutToDisc(Image(size, size, kOpaqueWhite)));
    return placed ? placed.region() : atlas_.white();
}

// An unknown or failed picture is remembered as empty, so it is not looked up every frame.
const TextureRegion* PictureTextures::find(std::map<std::string, PlacedTexture>& placed,
                                           std::map<std::string, Image>& readied, const PictureLibrary& library,
                                           const std::string& name, bool cutRound) {
    auto [it, added] = placed.try_emplace(name);
    if (added) {
        if (auto ready = readied.find(name); ready != readied.end()) {
            // Readied images are already bled and cut, so they are placed unchanged; the copy is
            // then erased because later calls find the placed one.
            it->second = place(ready->second);
            readied.erase(ready);
        } else if (const Image* image = library.find(name)) {
            it->second = place(cutRound ? cutToDisc(bleedIntoTransparent(*image)) : bleedIntoTransparent(*image));
        }
    }
    return it->second ? &it->second.region() : nullptr;
}

PlacedTexture PictureTextures::place(const Image& image) {
    return atlas_.place(image.pixels.data(), image.width, image.height, image.width * 4);
}

}  // namespace tarvenia
