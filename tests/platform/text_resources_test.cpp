// Text resources: files under one folder by relative name, and names that must not get out of it.
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/text_resources.h"

namespace tarvenia {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder tree, with files inside and outside `assets` and links crossing
// between them. The log goes to a string, so a test can check why a load gave nothing.
class TextResourcesTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so `resources` is handed `assets` before that
    // folder exists on disk.
    TextResourcesTest() {
        fs::create_directories(assets / "Languages");
        fs::create_directories(top / "outside");
        write(assets / "Languages/en.txt", "Play=Play\n");
        write(top / "outside/secret.txt", "secret");
        fs::create_symlink(top / "outside/secret.txt", assets / "Languages/leak.txt");
        fs::create_directory_symlink(top / "outside", assets / "Elsewhere");
        fs::create_symlink(assets / "Languages/en.txt", assets / "Languages/english.txt");
    }
    // remove_all deletes a link itself and does not follow it.
    ~TextResourcesTest() override { fs::remove_all(top); }

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next load.
    static void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::optional<std::string> load(const std::string& name) { return resources.load(name); }

    static fs::path makeTempDir() {
        // mkdtemp replaces the six X's in place, so it needs a writable string.
        std::string pattern = (fs::temp_directory_path() / "tarvenia-text-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a temporary folder";
        return pattern;
    }

    // Declaration order matters from here on: `assets` is built from `top`, `log` writes to
    // `logText`, and `resources` takes both `assets` and `log`.
    fs::path top = makeTempDir();
    fs::path assets = top / "assets";
    std::ostringstream logText;
    spdlog::logger log{"text", std::make_shared<spdlog::sinks::ostream_sink_st>(logText)};
    FileTextResources resources{assets, log};
};

TEST_F(TextResourcesTest, ReadsARelativeNameWithoutExtension) {
    EXPECT_EQ(load("Languages/en"), "Play=Play\n");
    // A link that stays inside the folder is an ordinary file.
    EXPECT_EQ(load("Languages/english"), "Play=Play\n");
}

TEST_F(TextResourcesTest, MissingFilesAndFoldersGiveNothing) {
    EXPECT_EQ(load("Languages/xx"), std::nullopt);
    EXPECT_EQ(load("Languages"), std::nullopt);
    // A folder that carries the .txt ending: the name is found, but it cannot be read as a file.
    fs::create_directory(assets / "Languages/dir.txt");
    EXPECT_EQ(load("Languages/dir"), std::nullopt);
    EXPECT_NE(logText.str().find("not a regular file"), std::string::npos);
}

TEST_F(TextResourcesTest, NamesThatCouldLeaveTheFolderAreRefusedWithALogLine) {
    // The length is given because a plain literal would end at the NUL: 12 characters of
    // "Languages/en", the NUL and "x" make 14.
    const std::string withNul("Languages/en\0x", 14);
    const std::vector<std::string> refused = {
        "",
        "/etc/passwd",
        (assets / "Languages/en").string(),  // absolute, even though it lies inside
        "../outside/secret",
        "Languages/../../outside/secret",
        "Languages/..",
        "Languages\\en",
        withNul,
        "Languages/leak",     // a file link pointing out
        "Elsewhere/secret",   // a folder link pointing out
    };
    for (const auto& name : refused) {
        // Emptied for each name, so that an earlier refusal cannot pass for this one.
        logText.str("");
        EXPECT_EQ(load(name), std::nullopt) << name;
        EXPECT_NE(logText.str().find("refused"), std::string::npos) << name << ": " << logText.str();
    }
}

TEST_F(TextResourcesTest, AFileOverOneMebibyteIsNotUsed) {
    // One byte over the limit is refused, while exactly 1048576 bytes still load whole.
    write(assets / "Languages/big.txt", std::string(1024 * 1024 + 1, 'a'));
    EXPECT_EQ(load("Languages/big"), std::nullopt);
    write(assets / "Languages/full.txt", std::string(1024 * 1024, 'a'));
    auto full = load("Languages/full");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->size(), 1024u * 1024u);
}

}  // namespace
}  // namespace tarvenia
