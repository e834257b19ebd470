// What stands around the store's file: links, directories and other odd things at its paths,
// folders reached through links, a second name for the store, a second copy of the game, stores
// damaged twice in a second, a store emptied behind our back.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <functional>

#include "platform/sqlite_prefs_fixture.h"

namespace tarvenia {
namespace {

namespace fs = std::filesystem;
using namespace prefs_test;

class SqliteStoreFiles : public SqlitePrefs {
protected:
    // A refused open's message, once it is seen to have left the folder as it found it.
    std::string openError(const fs::path& dir) {
        const auto before = namesIn(dir);
        std::string error;
        EXPECT_EQ(SqlitePrefsBackend::open(dir, *log_, error), nullptr);
        EXPECT_EQ(namesIn(dir), before) << "a file was moved, removed or added";
        return error;
    }
    void writeHealthyStore() {
        auto store = open();
        ASSERT_TRUE(store && save(*store, {{"PlayerMoney", PrefValue{777}}}));
    }
    static std::vector<std::string> namesIn(const fs::path& dir) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> namesInDataDir() const { return namesIn(dataDir()); }
};

// Whatever is at the store's paths and is not a regular file of ours stops the open with a message,
// is never written through, and leaves the store as it was once it is cleared away.
TEST_F(SqliteStoreFiles, LinksAndOddFilesAtTheStorePathsAreRefusedAndLeftInPlace) {
    const fs::path victim = root_ / "someone-elses-file";
    using Block = std::function<void(const fs::path& path)>;
    const Block linkToVictim = [&](const fs::path& p) { fs::create_symlink(victim, p); };
    const Block directory = [](const fs::path& p) { fs::create_directory(p); };
    const auto tableOfAnotherShape = [](const char* sql) { return [sql](const fs::path& p) { editStore(p, sql); }; };
    struct Case {
        std::string suffix;  // which of the store's paths is blocked
        Block block;
        std::string message;  // what the error says right after that path
    };
    std::vector<Case> cases = {
        {"", [&](const fs::path& p) { fs::create_symlink(root_ / "nothing", p); }, " is a symbolic link"},
        {"-shm", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, " is not a regular file"},
        {"", tableOfAnotherShape("CREATE TABLE prefs (something_else BLOB)"),
         ": it holds a prefs table of another shape"},
        {"", tableOfAnotherShape("PRAGMA journal_mode=WAL; CREATE TABLE prefs (something_else BLOB)"),
         ": it holds a prefs table of another shape"},
    };
    for (const char* suffix : {"", "-journal", "-wal", "-shm", ".lock"}) {
        cases.push_back({suffix, linkToVictim, " is a symbolic link; the store is never opened through a link"});
        cases.push_back({suffix, directory, " is not a regular file; move it away and start again"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.suffix + "\"" + c.message);
        fs::remove_all(dataDir());
        writeBytes(victim, "not the game's");
        fs::permissions(victim, fs::perms(0644), fs::perm_options::replace);
        const bool storeItselfBlocked = c.suffix.empty();
        if (!storeItselfBlocked) writeHealthyStore();
        fs::create_directories(dataDir());
        const fs::path blocked = storeFile().string() + c.suffix;
        fs::remove(blocked);
        c.block(blocked);

        const std::string error = openError(dataDir());
        EXPECT_NE(error.find(blocked.string() + c.message), std::string::npos) << error;
        EXPECT_EQ(modeOf(victim), 0644u);
        EXPECT_EQ(readBytes(victim), "not the game's");

        if (!storeItselfBlocked) {
            fs::remove_all(blocked);
            EXPECT_EQ(reopenAndLoad(dataDir()), (std::map<std::string, PrefValue>{{"PlayerMoney", 777}}));
        }
    }
}

// A home folder that is itself a link, or a --data-dir given through one, is a usual place for the
// store; one lock keeps the folder to one copy of the game under either name.
TEST_F(SqliteStoreFiles, AFolderReachedThroughLinksHoldsTheStore) {
    struct Case {
        const char* name;
        fs::path throughLink, real;
    };
    const Case cases[] = {
        {"home is a link", root_ / "home" / "share" / "tarvenia-soccer",
         root_ / "real-home" / "share" / "tarvenia-soccer"},
        {"data dir is a link", root_ / "linked-data", root_ / "real-data"},
    };
    fs::create_directory(root_ / "real-home");
    fs::create_directory_symlink(root_ / "real-home", root_ / "home");
    fs::create_directory(root_ / "real-data");
    fs::create_directory_symlink(root_ / "real-data", root_ / "linked-data");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            auto store = open(c.throughLink);
            ASSERT_TRUE(store);
            ASSERT_TRUE(save(*store, {{"PlayerMoney", PrefValue{777}}}));
            const std::string error = openError(c.real);
            EXPECT_NE(error.find("another copy of the game is running"), std::string::npos) << error;
        }
        EXPECT_EQ(reopenAndLoad(c.real), (std::map<std::string, PrefValue>{{"PlayerMoney", 777}}));
        EXPECT_EQ(modeOf(c.real / SqlitePrefsBackend::kFileName), 0600u);
    }
    EXPECT_EQ(logText(), "");
}

// A second name for the store (a copy made with ln) shares its mode, which is the owner's to choose:
// it is left alone, with one word in the log, and the files the store adds are still private.
TEST_F(SqliteStoreFiles, AStoreWithASecondNameKeepsItsMode) {
    writeHealthyStore();
    const fs::path secondName = root_ / "backup.sqlite3";
    fs::create_hard_link(storeFile(), secondName);
    fs::permissions(secondName, fs::perms(0644), fs::perm_options::replace);
    {
        auto store = open();
        ASSERT_TRUE(store && save(*store, {{"PlayerMoney", PrefValue{778}}}));
        for (const char* suffix : {"-wal", "-shm"}) EXPECT_EQ(modeOf(storeFile().string() + suffix), 0600u) << suffix;
    }
    EXPECT_EQ(modeOf(secondName), 0644u);
    const std::string log = logText();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("[warning]"), std::string::npos) << log;
    EXPECT_NE(log.find(storeFile().string()), std::string::npos) << log;
    EXPECT_EQ(reopenAndLoad(dataDir()), (std::map<std::string, PrefValue>{{"PlayerMoney", 778}}));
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
