#pragma once
// Textures made from the picture library on first use, and dropped when the library
// changes. Pictures are uploaded with their transparent texels coloured like their
// neighbours, so linear filtering leaves no dark seams around shapes.
#include <map>
#include <string>

#include <SDL.h>

#include "platform/picture.h"

namespace tarvenia {

// A copy in which every fully transparent pixel next to an opaque one takes the average
// colour of those neighbours (alpha stays 0).
Image bleedIntoTransparent(const Image& image);
// The image cut to the ellipse inscribed in it, with a one-texel soft edge.
Image cutToDisc(Image image);

class PictureTextures {
public:
    explicit PictureTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PictureTextures();
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;

    // Forgets every texture when the library changed since the last call.
    void sync(const PictureLibrary& library);
    // Null when the library has no such picture: the piece is then drawn in its colour.
    SDL_Texture* quad(const PictureLibrary& library, const std::string& name);
    SDL_Texture* disc(const PictureLibrary& library, const std::string& name);
    // A white disc for discs without a picture, at a resolution that suits its size on screen.
    SDL_Texture* plainDisc(float diameterPixels);

private:
    SDL_Texture* upload(const Image& image);

    SDL_Renderer* renderer_;
    int libraryVersion_ = -1;
    std::map<std::string, SDL_Texture*> quads_;
    std::map<std::string, SDL_Texture*> discs_;
    std::map<int, SDL_Texture*> plainDiscs_;
};

}  // namespace tarvenia
