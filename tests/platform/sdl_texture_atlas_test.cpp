// The atlas opens its 1024-texel pages one at a time, as pictures need them, up to four; what
// finds no room then gets a texture of its own.
#include "platform/sdl/sdl_texture_atlas.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "sdl_atlas_fixture.h"

namespace tarvenia {
namespace {

// With its one-texel border a 500-texel picture takes 502 texels: four to a page, beside the
// white spot's shelf.
constexpr int kQuarterPage = 500;

class TextureAtlasTest : public AtlasFixture {
protected:
    void TearDown() override {
        placed_.clear();
        atlas_.reset();
    }

    SDL_Texture* placeQuarter() {
        placed_.push_back(atlas_->place(pixels_.data(), kQuarterPage, kQuarterPage, kQuarterPage * 4));
        return placed_.back().region().texture;
    }

    std::vector<std::uint32_t> pixels_ = std::vector<std::uint32_t>(kQuarterPage * kQuarterPage, 0xFF336699u);
    std::vector<PlacedTexture> placed_;
};

TEST_F(TextureAtlasTest, OpensAPageWhenTheLastIsFullUpToFourThenGivesOwnTextures) {
    std::vector<SDL_Texture*> textures;
    for (int i = 0; i < 17; ++i) textures.push_back(placeQuarter());
    EXPECT_EQ(textures[0], atlas_->white().texture) << "the first page holds the white spot too";
    std::map<SDL_Texture*, int> onTexture;
    for (SDL_Texture* texture : textures) ++onTexture[texture];
    ASSERT_EQ(onTexture.size(), 5u);
    for (int page = 0; page < 4; ++page) EXPECT_EQ(onTexture[textures[4 * page]], 4) << "page " << page;
    EXPECT_EQ(onTexture[textures[16]], 1);
    EXPECT_EQ(placed_[16].region().uv.w, 1.0f) << "a texture of its own is the picture alone";
    EXPECT_NEAR(placed_[0].region().uv.w, 500.0f / 1024.0f, 1e-6f);
}

TEST_F(TextureAtlasTest, SpaceGivenBackIsUsedBeforeAnotherPageOpens) {
    for (int i = 0; i < 4; ++i) placeQuarter();
    SDL_Texture* firstPage = placed_[1].region().texture;
    placed_[1] = PlacedTexture();
    EXPECT_EQ(placeQuarter(), firstPage);
    EXPECT_NE(placeQuarter(), firstPage) << "a full page sends the next picture to a new one";
}

}  // namespace
}  // namespace tarvenia
