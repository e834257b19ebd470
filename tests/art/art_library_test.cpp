/*
 * Checks the pictures and sound clips that loadArt registers for the shipped team list, mostly by
 * reading the colour and opacity of chosen pixels. The LoadedArt tests share one picture library
 * and one sound bank, filled once before the first of them runs, so a test that changed them would
 * affect the others. The LazyArt tests build libraries of their own, since they depend on nothing
 * having been made yet. They count how often the makers run and let the team list go out of scope
 * before the first find.
 */
#include "art/art_library.h"

#include <gtest/gtest.h>

#include <set>

#include "art/badge_art.h"
#include "art/field_art.h"
#include "scenes/game_assets.h"

namespace tarvenia {
namespace {

// Pixels hold red in the lowest byte, then green, blue and alpha in the highest, so 0xFF0000FF is
// opaque red.
int alphaOf(std::uint32_t pixel) { return int(pixel >> 24); }
int red(std::uint32_t pixel) { return int(pixel & 255); }
int green(std::uint32_t pixel) { return int((pixel >> 8) & 255); }
int blue(std::uint32_t pixel) { return int((pixel >> 16) & 255); }
// The limit of 215 leaves room for shading on a painted line, while the alpha must be exactly 255.
bool isWhite(std::uint32_t p) { return red(p) > 215 && green(p) > 215 && blue(p) > 215 && alphaOf(p) == 255; }

class LoadedArt : public testing::Test {
protected:
    // Runs once for the whole suite. A failed ASSERT returns from here at once, leaving the
    // library and the sound bank empty.
    static void SetUpTestSuite() {
        TeamListResult list = loadTeamList(assetDir() / "teams.txt");
        ASSERT_EQ(list.error, "");
        teams_ = list.teams;
        loadArt(pictures_, sounds_, teams_, formationSpots());
    }
    // For names that loadArt has registered: the result of find is dereferenced directly. The
    // presence test uses find itself, so that a missing name is reported there.
    static const Image& picture(const char* name) { return *pictures_.find(name); }

    // Static because googletest creates a new fixture object for each test; members of the object
    // would lose the loaded art in between.
    static inline std::vector<TeamInfo> teams_;
    static inline PictureLibrary pictures_;
    static inline SoundBank sounds_;
};

TEST_F(LoadedArt, RegistersEveryNamedPictureAndClipAndABadgeAndAKitPerTeam) {
    std::set<std::string> names;
    for (const char* name : art::kPictures) {
        EXPECT_TRUE(names.insert(name).second) << name << " is listed twice";
        const Image* image = pictures_.find(name);
        ASSERT_NE(image, nullptr) << name;
        EXPECT_GT(image->width, 0) << name;
        EXPECT_EQ(image->pixels.size(), size_t(image->width) * size_t(image->height)) << name;
    }
    for (const TeamInfo& team : teams_) {
        // A badge is registered under the bare team name, in the same library as the named
        // pictures, so the two sets of names must not overlap.
        EXPECT_FALSE(names.count(team.name)) << team.name << " clashes with a picture name";
        EXPECT_TRUE(pictures_.contains(team.name)) << team.name;
        EXPECT_TRUE(pictures_.contains(art::kitOf(team.name))) << team.name << "'s kit";
    }
    for (const char* name : art::kClips) {
        const SoundClip* clip = sounds_.find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name, name);
    }
}

// The pitch is laid over the field by the documented mapping, so its lines must fall on the
// field's own coordinates.
TEST_F(LoadedArt, PitchMarkingsSitOnTheFieldCoordinates) {
    const Image& pitch = picture(art::kPitch);
    ASSERT_EQ(pitch.width, kPitchWidth);
    ASSERT_EQ(pitch.height, kPitchHeight);
    // Field x is 0 at the middle column and y grows upwards, while image rows grow downwards,
    // hence the subtraction. A point at x 0 and y kPitchMiddleY lands on column width / 2 and row
    // height / 2. The touchlines tested below, at y 8 and -10, have their midpoint at -1, where
    // the centre spot is.
    auto at = [&](float fieldX, float fieldY) {
        int x = int((fieldX + kPitchWidth / kPitchPixelsPerUnit / 2) * kPitchPixelsPerUnit);
        int y = int((kPitchHeight / kPitchPixelsPerUnit / 2 - (fieldY - kPitchMiddleY)) * kPitchPixelsPerUnit);
        return pitch.at(x, y);
    };
    EXPECT_TRUE(isWhite(at(0, -1))) << "centre spot";
    EXPECT_TRUE(isWhite(at(0, 5))) << "halfway line";
    EXPECT_TRUE(isWhite(at(-15.5f, 6))) << "left goal line";
    EXPECT_TRUE(isWhite(at(15.5f, -8))) << "right goal line";
    EXPECT_TRUE(isWhite(at(-8, 8))) << "top touchline";
    EXPECT_TRUE(isWhite(at(8, -10))) << "bottom touchline";
    // The last two points lie outside the lines, past x 15.5 and y 8 or -10, so they test the
    // strip of grass between the markings and the rail.
    for (auto [x, y] : {std::pair{-7.0f, 1.0f}, {15.7f, 8.2f}, {-15.7f, -10.2f}}) {
        std::uint32_t grass = at(x, y);
        EXPECT_GT(green(grass), red(grass) + 30) << "grass reaches the wall at " << x << "," << y;
        EXPECT_GT(green(grass), blue(grass) + 30) << "grass reaches the wall at " << x << "," << y;
    }
    // The same x is read twice: at y 6 it meets the rail, at y -1, level with the centre spot, it
    // falls in the gap of the goal.
    std::uint32_t rail = at(-15.9f, 6);
    EXPECT_EQ(alphaOf(rail), 255);
    EXPECT_GT(red(rail), green(rail)) << "wooden rail beside the goal";
    EXPECT_EQ(alphaOf(at(-15.9f, -1)), 0) << "the rail opens at the goal mouth";
    EXPECT_EQ(alphaOf(at(0, 8.7f)), 0) << "clear beyond the rail";
    EXPECT_EQ(alphaOf(pitch.at(0, 0)), 0);
}

TEST_F(LoadedArt, AimPicturesPointAlongPlusX) {
    const Image& fan = picture(art::kAimFan);
    int mid = fan.height / 2;
    EXPECT_GT(alphaOf(fan.at(fan.width * 3 / 4, mid)), 0);
    EXPECT_EQ(alphaOf(fan.at(fan.width * 3 / 4, 4)), 0);
    EXPECT_EQ(alphaOf(fan.at(fan.width / 4, mid - fan.height / 4)), 0) << "the wedge narrows to the unit";
    // Rows mid - 20 and mid + 19 mirror each other when the height is even, because the axis then
    // runs between rows mid - 1 and mid. With a height of 100 they are rows 30 and 69, each 30
    // rows from its own edge. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(alphaOf(fan.at(fan.width / 2, mid - 20)), alphaOf(fan.at(fan.width / 2, mid + 19)), 1) << "symmetric";
    const Image& arrow = picture(art::kAimArrow);
    // Counts the pixels of one column that are more than about half opaque, so faint antialiased
    // edges don't widen the shape.
    auto columnCover = [&](int x) {
        int covered = 0;
        for (int y = 0; y < arrow.height; ++y) covered += alphaOf(arrow.at(x, y)) > 128;
        return covered;
    };
    EXPECT_GT(columnCover(arrow.width * 3 / 4), 2 * columnCover(arrow.width / 3)) << "head on the +x end";
    // Together with the next check this places the tip: the arrow reaches into the last eight
    // columns but leaves the very last one clear.
    EXPECT_GT(columnCover(arrow.width - 8), 0);
    EXPECT_EQ(columnCover(arrow.width - 1), 0);
}

struct RoundPicture {
    const char* name;
    bool clearMiddle;  // rings leave the unit under them visible
};

TEST_F(LoadedArt, RoundPicturesHaveClearCorners) {
    for (RoundPicture round : {RoundPicture{art::kBall, false},
                               {art::kSelectionRing, true},
                               {art::kPowerCircle, false},
                               {art::kResultWin, false},
                               {art::kResultDraw, false}}) {
        const Image& image = picture(round.name);
        EXPECT_EQ(image.width, image.height) << round.name;
        EXPECT_EQ(alphaOf(image.at(0, 0)), 0) << round.name;
        EXPECT_EQ(alphaOf(image.at(image.width - 1, 0)), 0) << round.name;
        int middle = alphaOf(image.at(image.width / 2, image.height / 2));
        if (round.clearMiddle)
            EXPECT_EQ(middle, 0) << round.name;
        else
            EXPECT_GT(middle, 0) << round.name;
    }
}

TEST_F(LoadedArt, ButtonStylesAndResultEmblemsAreDistinct) {
    // Shared by the buttons and the result emblems, so an emblem that equals a button fails as
    // well as two equal buttons.
    std::set<std::vector<std::uint32_t>> seen;
    for (const char* name : {art::kButtonPrimary, art::kButtonSecondary, art::kButtonDanger}) {
        const Image& button = picture(name);
        EXPECT_EQ(alphaOf(button.at(0, 0)), 0) << name;
        EXPECT_EQ(alphaOf(button.at(button.width / 2, button.height / 2)), 255) << name;
        EXPECT_TRUE(seen.insert(button.pixels).second) << name;
    }
    for (const char* name : art::kResultPictures) EXPECT_TRUE(seen.insert(picture(name).pixels).second) << name;
}

// Pictures and clips are made on their first find, once for every copy of the library, so a
// test or a headless run makes only what it shows or plays.
TEST(LazyArt, AMakerRunsOnceOnFirstFindAndCopiesShareWhatItMade) {
    int drawn = 0, synthesized = 0;
    PictureLibrary pictures;
    pictures.addMaker("dot", [&] {
        ++drawn;
        return Image(2, 3, 7);
    });
    SoundBank sounds;
    sounds.addRecipe("beep", 3, [&] {
        ++synthesized;
        return SoundClip("beep", SoundClip::Samples{1, 2, 3});
    });
    // Read after the maker is registered, so the later comparison shows that drawing a picture
    // leaves the version alone.
    const int version = pictures.version();
    // Both copies are taken before anything is made. What one library makes can then reach the
    // other only through state they share.
    PictureLibrary pictureCopy = pictures;
    SoundBank soundCopy = sounds;
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(synthesized, 0);
    EXPECT_TRUE(pictures.contains("dot"));

    const Image* image = pictures.find("dot");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixels, std::vector<std::uint32_t>(6, 7));
    // Compares addresses, not pixels: the copy must hand out the same Image object, not an equal
    // one drawn again.
    EXPECT_EQ(pictureCopy.find("dot"), image);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(pictures.version(), version);
    const SoundClip* clip = soundCopy.find("beep");
    ASSERT_NE(clip, nullptr);
    // The 3 given to addRecipe is the sample count, so the length is 3 / 44100 of a second before
    // the recipe has run. The samples call below is what runs it.
    EXPECT_FLOAT_EQ(clip->seconds(), 3.0f / 44100);
    EXPECT_EQ(synthesized, 0) << "a clip's length is known before its samples";
    EXPECT_EQ(clip->samples().size(), 3u);
    EXPECT_EQ(sounds.find("beep"), clip);
    EXPECT_EQ(synthesized, 1);
    EXPECT_EQ(pictures.find("nothing"), nullptr);
    EXPECT_EQ(sounds.find("nothing"), nullptr);
}

// The badges are drawn long after start-up, when the team list they came from may be gone.
TEST(LazyArt, BadgesAreDrawnFromTheTeamsAsTheyWereRegistered) {
    TeamListResult list = loadTeamList(assetDir() / "teams.txt");
    ASSERT_EQ(list.error, "");
    // Copies, kept to draw the expected badges from after the registered list is gone.
    const TeamInfo first = list.teams.front(), last = list.teams.back();
    PictureLibrary pictures;
    SoundBank sounds;
    {
        // A separate vector that dies with this block. A maker that held a reference into it would
        // read freed memory at the first find below.
        std::vector<TeamInfo> teams = list.teams;
        loadArt(pictures, sounds, teams, formationSpots());
    }
    ASSERT_NE(pictures.find(first.name), nullptr);
    ASSERT_NE(pictures.find(last.name), nullptr);
    EXPECT_EQ(pictures.find(first.name)->pixels, drawBadge(first, kBadgeSize).pixels);
    EXPECT_EQ(pictures.find(last.name)->pixels, drawBadge(last, kBadgeSize).pixels);
}

}  // namespace
}  // namespace tarvenia
