// Where the program looks for its data files, in which order, and what it says when none has them.
#include "platform/asset_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

namespace tarvenia {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty temporary folder and a cleared TARVENIA_ASSETS, so a value set in the
// developer's shell cannot change the results.
class AssetDirTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tarvenia-assets-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place, so pattern is the folder's path only
        // after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        // The value is copied into a string first, since the pointer from getenv may not survive
        // unsetenv.
        if (const char* set = getenv("TARVENIA_ASSETS")) saved_ = set;
        unsetenv("TARVENIA_ASSETS");
    }
    void TearDown() override {
        fs::remove_all(root_);
        if (saved_) setenv("TARVENIA_ASSETS", saved_->c_str(), 1);
    }
    // A folder with the given data files, each holding one line.
    fs::path folderWith(const std::string& name, std::initializer_list<const char*> files) {
        fs::path folder = root_ / name;
        for (const char* file : files) {
            // An ofstream does not create folders, so Languages has to exist before
            // Languages/en.txt can be written.
            fs::create_directories((folder / file).parent_path());
            std::ofstream(folder / file) << "x\n";
        }
        // Covers an empty file list, for which the loop creates nothing; otherwise the folder is
        // already there and this does nothing.
        fs::create_directories(folder);
        return folder;
    }
    fs::path root_;
    std::optional<std::string> saved_;
};

TEST_F(AssetDirTest, TheBinarysOwnPlacesComeFirstAndTheCommandLineOrEnvironmentAlone) {
    // This folder is never created: candidates are listed whether or not they exist, and share is
    // found beside bin.
    const fs::path bin = root_ / "prefix" / "bin";
    std::vector<fs::path> places = assetDirCandidates(std::nullopt, bin);
    ASSERT_GE(places.size(), 3u);
    EXPECT_EQ(places[0], bin / "assets");
    EXPECT_EQ(places[1], root_ / "prefix" / "share" / "tarvenia-soccer");
    EXPECT_EQ(places[2], fs::path(TARVENIA_ASSET_DIR)) << "the source tree the tests were built from";
    EXPECT_EQ(places.back(), fs::path(TARVENIA_INSTALL_PREFIX) / "share" / "tarvenia-soccer");

    // A chosen folder replaces the whole list instead of heading it. The environment does the
    // same, and with both set the command line wins.
    EXPECT_EQ(assetDirCandidates(fs::path("/chosen"), bin), std::vector<fs::path>{"/chosen"});
    setenv("TARVENIA_ASSETS", "/from/environment", 1);
    EXPECT_EQ(assetDirCandidates(std::nullopt, bin), std::vector<fs::path>{"/from/environment"});
    EXPECT_EQ(assetDirCandidates(fs::path("/chosen"), bin), std::vector<fs::path>{"/chosen"});
}

TEST_F(AssetDirTest, TheFirstFolderWithBothFilesIsTaken) {
    const fs::path teamsOnly = folderWith("teams-only", {"teams.txt"});
    const fs::path languagesOnly = folderWith("languages-only", {"Languages/en.txt"});
    const fs::path whole = folderWith("whole", {"teams.txt", "Languages/en.txt"});
    const fs::path alsoWhole = folderWith("also-whole", {"teams.txt", "Languages/en.txt"});
    std::string error;
    // The missing folder and the two half-filled ones must be passed over, and also-whole shows
    // that the search stops at the first match.
    EXPECT_EQ(findAssetDir({root_ / "missing", teamsOnly, languagesOnly, whole, alsoWhole}, error), whole);
    EXPECT_TRUE(error.empty()) << error;
}

TEST_F(AssetDirTest, NoFolderWithTheFilesNamesEveryPlaceTried) {
    const fs::path teamsOnly = folderWith("teams-only", {"teams.txt"});
    std::string error;
    // The error lists the places in the order they were tried, the missing folder included.
    EXPECT_FALSE(findAssetDir({root_ / "missing", teamsOnly}, error));
    EXPECT_EQ(error, "the game's data files (teams.txt, Languages/en.txt) are in none of: " +
                         (root_ / "missing").string() + ", " + teamsOnly.string() + "; --assets DIR names their folder");
}

TEST(AssetDir, TheRunningProgramsFolderIsKnown) {
    // The test program is itself the file looked for, so its own folder must contain it.
    EXPECT_TRUE(fs::exists(executableDir() / "tarvenia_tests")) << executableDir();
}

}  // namespace
}  // namespace tarvenia
