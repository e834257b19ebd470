// Art made when first needed: a headless game makes only what it plays, and a picture or clip
// made later, on a worker or on its first use, is the very one made at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "art/aim_art.h"
#include "art/art_names.h"
#include "art/badge_art.h"
#include "art/field_art.h"
#include "art/shop_art.h"
#include "art/sound_synth.h"
#include "art/widget_art.h"
#include "scenes/game_assets.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

std::unique_ptr<GameAssets> freshAssets() {
    std::string error;
    auto assets = makeGameAssets(error);
    EXPECT_NE(assets, nullptr) << error;
    return assets;
}

// The built-in player taps through the menus into a match and shoots: nothing is on a screen and
// no device plays a sample, so nothing is drawn or synthesized.
TEST(ArtOnDemand, AHeadlessGameDrawsAndSynthesizesNothing) {
    ScenarioOptions options;
    options.autoplay = true;
    options.seed = 7;
    Scenario s(options);
    auto assets = freshAssets();
    ASSERT_NE(assets, nullptr);
    installGameAssets(s.game(), *assets);
    s.start("Menu");
    s.frames(3000);

    const std::vector<std::string>& played = s.audio().played();
    EXPECT_TRUE(std::find(played.begin(), played.end(), art::kStartWhistle) != played.end()) << "reached a match";
    EXPECT_EQ(s.game().pictures().drawn(), std::vector<std::string>{});
    EXPECT_EQ(s.game().sounds().made(), std::vector<std::string>{});
}

struct EagerPicture {
    std::string name;
    Image drawn;
};

std::vector<EagerPicture> eagerPictures(const std::vector<TeamInfo>& teams) {
    return {{art::kPitch, drawPitch(FieldLook::Classic)},
            {art::kPitchIndoor, drawPitch(FieldLook::Indoor)},
            {art::kMenuBackground, drawMenuBackground(kMenuBackgroundWidth, kMenuBackgroundHeight)},
            {teams.front().name, drawBadge(teams.front(), kBadgeSize)},
            {art::kitOf(teams.back().name), drawKit(teams.back(), kKitSize)}};
}

// Copies of the assets share what is made, so the workers make into the game's own library.
TEST(ArtOnDemand, WorkersMakeEveryPictureAndClipAsTheyAreMadeAtOnce) {
    auto assets = freshAssets();
    ASSERT_NE(assets, nullptr);
    const PictureLibrary pictures = assets->pictures;
    const SoundBank sounds = assets->sounds;
    ArtWorkers(pictures, sounds).finish();

    EXPECT_EQ(assets->pictures.drawn(), assets->pictures.names());
    EXPECT_EQ(assets->sounds.made(), assets->sounds.names());
    for (const EagerPicture& eager : eagerPictures(assets->teams))
        EXPECT_EQ(assets->pictures.find(eager.name)->pixels, eager.drawn.pixels) << eager.name;
    EXPECT_EQ(assets->sounds.find(art::kCoins)->samples(), synthCoins().samples());
    EXPECT_EQ(assets->sounds.find(art::kCrowdChant2)->samples(), synthCrowdChant(1).samples());
}

TEST(ArtOnDemand, APictureOrClipFirstUsedIsTheOneMadeAtOnce) {
    auto assets = freshAssets();
    ASSERT_NE(assets, nullptr);
    for (const EagerPicture& eager : eagerPictures(assets->teams))
        EXPECT_EQ(assets->pictures.find(eager.name)->pixels, eager.drawn.pixels) << eager.name;
    const SoundClip* whistle = assets->sounds.find(art::kEndWhistle);
    ASSERT_NE(whistle, nullptr);
    EXPECT_FALSE(whistle->synthesized()) << "finding a clip makes nothing";
    EXPECT_EQ(whistle->samples(), synthEndWhistle().samples());
    EXPECT_EQ(assets->sounds.made(), std::vector<std::string>{art::kEndWhistle});
}

// The fan as the match shows it: the plain fan on the right half of a square twice its width, its
// apex (the unit) at the centre, clear on the left.
TEST(ArtOnDemand, TheCentredFanHasTheUnitAtItsCentre) {
    const Image fan = drawAimFan(kAimFanSize);
    const Image centred = drawCentredAimFan(kAimFanSize);
    ASSERT_EQ(centred.width, 2 * kAimFanSize);
    ASSERT_EQ(centred.height, 2 * kAimFanSize);
    const int top = kAimFanSize / 2;
    bool rightHalfIsTheFan = true, leftHalfIsClear = true;
    for (int y = 0; y < centred.height; ++y)
        for (int x = 0; x < kAimFanSize; ++x) {
            bool onFan = y >= top && y < top + kAimFanSize;
            rightHalfIsTheFan &= centred.at(kAimFanSize + x, y) == (onFan ? fan.at(x, y - top) : 0u);
            leftHalfIsClear &= centred.at(x, y) == 0u;
        }
    EXPECT_TRUE(rightHalfIsTheFan);
    EXPECT_TRUE(leftHalfIsClear);
}

}  // namespace
}  // namespace tarvenia
