// A font read from its mapped file is the font read from disk: the same sizes at every
// resolution, and a file that is not there opens nothing.
#include "platform/sdl/sdl_mapped_font.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sdl/sdl_font_files.h"

namespace tarvenia {
namespace {

class MappedFontTest : public testing::Test {
protected:
    // An ASSERT that fails here skips the test body, so the tests can rely on a font path that is
    // not empty. TearDown still runs after such a failure.
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        ASSERT_FALSE(files_.regular.empty()) << "DejaVu Sans must be installed";
    }
    void TearDown() override { TTF_Quit(); }

    FontFiles files_ = findFontFiles(defaultFontFolders());
};

struct Sized {
    int lineSkip = 0, width = 0, height = 0;
};

// Takes over the font and closes it after reading its sizes, so a handle can be measured once and
// must not be used afterwards.
Sized measure(TTF_Font* font) {
    Sized size;
    size.lineSkip = TTF_FontLineSkip(font);
    TTF_SizeUTF8(font, "Tarvenia Soccer 3:2", &size.width, &size.height);
    TTF_CloseFont(font);
    return size;
}

TEST_F(MappedFontTest, MeasuresAsTheFileOpenedFromDiskAtEveryResolution) {
    struct Case {
        int points;
        unsigned dpi;
    };
    // A dpi of 0 picks the plain open by points. At 72 points to the inch, 1 pt at 72 * 64 = 4608
    // dpi is 64 pixels, while 1 pt at 1000 dpi is about 13.9, a size that is not whole and would
    // show a difference in rounding.
    for (const Case c : {Case{20, 0}, Case{1, 72 * 64}, Case{1, 1000}}) {
        TTF_Font* fromDisk = c.dpi ? TTF_OpenFontDPI(files_.regular.c_str(), c.points, c.dpi, c.dpi)
                                   : TTF_OpenFont(files_.regular.c_str(), c.points);
        TTF_Font* fromMemory = openMappedFont(files_.regular, c.points, c.dpi);
        ASSERT_NE(fromDisk, nullptr);
        ASSERT_NE(fromMemory, nullptr);
        const Sized disk = measure(fromDisk), memory = measure(fromMemory);
        EXPECT_EQ(memory.lineSkip, disk.lineSkip) << c.points << " pt at " << c.dpi;
        EXPECT_EQ(memory.width, disk.width) << c.points << " pt at " << c.dpi;
        EXPECT_EQ(memory.height, disk.height) << c.points << " pt at " << c.dpi;
    }
}

TEST_F(MappedFontTest, AFileThatIsNotThereOpensNothing) {
    EXPECT_EQ(openMappedFont(std::filesystem::temp_directory_path() / "no-such-font.ttf", 20), nullptr);
    EXPECT_EQ(openMappedFont(std::filesystem::temp_directory_path() / "no-such-font.ttf", 1, 4608), nullptr);
}

}  // namespace
}  // namespace tarvenia
