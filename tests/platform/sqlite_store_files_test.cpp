// What stands around the store's file: links, directories and other odd things at its paths,
// a second copy of the game, stores damaged twice in a second, a store emptied behind our back.
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <functional>

#include "platform/sqlite_prefs_fixture.h"

namespace tarvenia {
namespace {

namespace fs = std::filesystem;
using namespace prefs_test;

class SqliteStoreFiles : public SqlitePrefs {
protected:
    std::string openError(const fs::path& dir) {
        std::string error;
        EXPECT_EQ(SqlitePrefsBackend::open(dir, *log_, error), nullptr);
        return error;
    }
    void writeHealthyStore() {
        auto store = open();
        ASSERT_TRUE(store && save(*store, {{"PlayerMoney", PrefValue{777}}}));
    }
    // The store's files and its backups; the lock file comes and stays with any open.
    std::vector<std::string> namesInDataDir() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dataDir()))
            if (entry.path().extension() != ".lock") names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Whatever is at the store's paths and is not a regular file of ours stops the open with a message,
// is never written through, and leaves the store as it was once it is cleared away.
TEST_F(SqliteStoreFiles, LinksAndOddFilesAtTheStorePathsAreRefusedAndLeftInPlace) {
    const fs::path victim = root_ / "someone-elses-file";
    struct Case {
        const char* name;
        const char* suffix;  // which of the store's paths is blocked
        std::function<void(const fs::path& path)> block;
        const char* message;
    };
    const Case cases[] = {
        {"store is a link to another file", "", [&](const fs::path& p) { fs::create_symlink(victim, p); },
         "symbolic link"},
        {"store is a dangling link", "", [&](const fs::path& p) { fs::create_symlink(root_ / "nothing", p); },
         "symbolic link"},
        {"-wal is a link to another file", "-wal", [&](const fs::path& p) { fs::create_symlink(victim, p); },
         "symbolic link"},
        {"store is a directory", "", [](const fs::path& p) { fs::create_directory(p); }, "not a regular file"},
        {"-wal is a directory", "-wal", [](const fs::path& p) { fs::create_directory(p); }, "not a regular file"},
        {"-shm is a directory", "-shm", [](const fs::path& p) { fs::create_directory(p); }, "not a regular file"},
        {"-shm is a fifo", "-shm", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "not a regular file"},
        {"store holds a table of another shape", "",
         [](const fs::path& p) {
             fs::remove(p);
             editStore(p, "CREATE TABLE prefs (something_else BLOB)");
         },
         "another shape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dataDir());
        writeBytes(victim, "not the game's");
        fs::permissions(victim, fs::perms(0644), fs::perm_options::replace);
        const bool storeItselfBlocked = std::string(c.suffix).empty();
        if (!storeItselfBlocked) writeHealthyStore();
        fs::create_directories(dataDir());
        const fs::path blocked = storeFile().string() + c.suffix;
        c.block(blocked);
        const auto before = namesInDataDir();

        const std::string error = openError(dataDir());
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_NE(error.find(blocked.string()), std::string::npos) << error;
        EXPECT_EQ(namesInDataDir(), before) << "a file was moved, removed or added";
        EXPECT_EQ(modeOf(victim), 0644u);
        EXPECT_EQ(readBytes(victim), "not the game's");

        if (!storeItselfBlocked) {
            fs::remove_all(blocked);
            EXPECT_EQ(reopenAndLoad(dataDir()), (std::map<std::string, PrefValue>{{"PlayerMoney", 777}}));
        }
    }
}

TEST_F(SqliteStoreFiles, ASecondCopyOnTheSameDataDirIsRefusedWhileTheFirstRuns) {
    auto first = open();
    ASSERT_TRUE(first);
    const std::string error = openError(dataDir());
    EXPECT_NE(error.find("another copy of the game is running"), std::string::npos) << error;
    EXPECT_NE(error.find(dataDir().string()), std::string::npos) << error;

    EXPECT_TRUE(open(root_ / "a-folder-of-its-own"));
    first.reset();
    EXPECT_TRUE(open());
}

// Two damaged stores within a second, or a second apart: neither earlier copy is overwritten.
TEST_F(SqliteStoreFiles, EachDamagedStoreGetsABackupOfItsOwn) {
    fs::create_directories(dataDir());
    const std::time_t now = std::time(nullptr);
    std::vector<fs::path> earlier;
    for (std::time_t second : {now, now + 1}) {
        earlier.push_back(storeFile().string() + ".damaged-" + std::to_string(second));
        writeBytes(earlier.back(), "an earlier damaged store " + std::to_string(second));
    }
    for (int round = 0; round < 2; ++round) {
        writeBytes(storeFile(), std::string(5000, '\x7f') + "not a database " + std::to_string(round));
        ASSERT_TRUE(open());
    }
    int asides = 0;
    for (const std::string& name : namesInDataDir()) asides += name.find(".damaged-") != std::string::npos;
    EXPECT_EQ(asides, 4);
    for (std::size_t i = 0; i < earlier.size(); ++i)
        EXPECT_EQ(readBytes(earlier[i]), "an earlier damaged store " + std::to_string(now + std::time_t(i)));
}

TEST_F(SqliteStoreFiles, AStoreFoundEmptyAfterEarlierRunsIsReportedOnce) {
    ASSERT_TRUE(open());  // a first run: an empty file is what a fresh store looks like, no word
    EXPECT_EQ(logText(), "");
    writeHealthyStore();
    fs::resize_file(storeFile(), 0);
    fs::remove(storeFile().string() + "-wal");

    EXPECT_TRUE(reopenAndLoad(dataDir()).empty());
    const std::string once = logText();
    EXPECT_NE(once.find("found empty (0 bytes)"), std::string::npos) << once;
    EXPECT_NE(once.find(storeFile().string()), std::string::npos) << once;
    ASSERT_TRUE(open());
    EXPECT_EQ(logText(), once) << "reported again";
}

}  // namespace
}  // namespace tarvenia
