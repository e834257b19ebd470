#pragma once
// The picture library on the atlas: each picture is uploaded on first use (as a quad, or cut
// round for a disc) and dropped when the library changes. Transparent texels are coloured like
// their neighbours first, so linear filtering leaves no dark seams around shapes.
#include <map>
#include <string>

#include "platform/picture.h"
#include "platform/sdl/sdl_texture_atlas.h"

namespace tarvenia {

// A copy in which every fully transparent pixel next to a visible one takes the average
// colour of those neighbours (alpha stays 0).
Image bleedIntoTransparent(const Image& image);
// The image cut to the ellipse inscribed in it, with a one-texel soft edge.
Image cutToDisc(Image image);

class PictureTextures {
public:
    explicit PictureTextures(TextureAtlas& atlas) : atlas_(atlas) {}

    // Forgets every picture when the library changed since the last call.
    void sync(const PictureLibrary& library);
    // Null when the library has no such picture: the piece is then drawn in its colour.
    const TextureRegion* quad(const PictureLibrary& library, const std::string& name);
    const TextureRegion* disc(const PictureLibrary& library, const std::string& name);
    // A white disc for discs without a picture, at a resolution that suits its size on screen.
    const TextureRegion& plainDisc(float diameterPixels);
    // Pictures readied elsewhere (bled, and cut round for discs, as this would) from the library
    // at `libraryVersion`: each is uploaded as it is on its first use instead of being readied here.
    void adopt(int libraryVersion, std::map<std::string, Image> quads, std::map<std::string, Image> discs);

private:
    // Forgets every picture when they were made from another version of the library.
    void keepTo(int libraryVersion);
    const TextureRegion* find(std::map<std::string, PlacedTexture>& placed, std::map<std::string, Image>& readied,
                              const PictureLibrary& library, const std::string& name, bool cutRound);
    PlacedTexture place(const Image& image);

    TextureAtlas& atlas_;
    int libraryVersion_ = -1;
    std::map<std::string, PlacedTexture> quads_;
    std::map<std::string, PlacedTexture> discs_;
    std::map<std::string, Image> readiedQuads_;
    std::map<std::string, Image> readiedDiscs_;
    std::map<int, PlacedTexture> plainDiscs_;
};

}  // namespace tarvenia
