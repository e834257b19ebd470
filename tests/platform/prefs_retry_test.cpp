// A store that cannot save right now (locked by another process, refusing a value) never holds a
// frame up, keeps what it could not save, says so once, and saves it when it can.
#include <chrono>

#include "platform/sqlite_prefs_fixture.h"

namespace tarvenia {
namespace {

namespace fs = std::filesystem;
using namespace prefs_test;

// Lets the tests require that a warning was logged exactly once, which a plain search could not
// show.
int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Another process with a write transaction open on the store, as long as the object lives.
class WriteLockHolder {
public:
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // write. Expectations are used because a fatal assertion cannot return from a constructor.
    explicit WriteLockHolder(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~WriteLockHolder() { release(); }
    // Clearing the handle makes a second call do nothing, so a test may release early and the
    // destructor can still call this.
    void release() {
        if (!db_) return;
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

TEST_F(SqlitePrefs, ALockedStoreHoldsNoFrameUpAndGetsEveryWriteOnceFree) {
    constexpr int kLockedFrames = 40;
    // The old busy wait took a quarter of a second a frame, ten seconds for these frames.
    constexpr auto kFarLessThanWaiting = std::chrono::seconds(2);
    {
        Prefs prefs(open(), log_.get());
        // Opened after the store and destroyed before it, so the lock is gone by the time the
        // preferences are torn down.
        WriteLockHolder other(storeFile());
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 1; frame <= kLockedFrames; ++frame) {
            // One key is overwritten each frame and another is new each frame, so 40 frames leave
            // 41 keys, with "Frame" at 40.
            prefs.setInt("Frame", frame);
            prefs.setInt("Frame" + std::to_string(frame), frame);
            prefs.commit();
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, kFarLessThanWaiting);
        EXPECT_TRUE(prefs.hasPending());
        EXPECT_EQ(occurrences(logText(), "cannot save now"), 1) << logText();
        EXPECT_NE(logText().find("locked"), std::string::npos) << logText();

        other.release();
        // Saving need not happen on the first commit after the release, so commits are repeated;
        // the bound keeps a failure from looping forever.
        for (int frame = 0; frame < 200 && prefs.hasPending(); ++frame) prefs.commit();
        EXPECT_FALSE(prefs.hasPending());
        EXPECT_TRUE(prefs.flush());
    }
    // Read through a fresh store once the first is closed, so this sees what reached the file and
    // not what was held in memory.
    const auto stored = reopenAndLoad(dataDir());
    EXPECT_EQ(stored.size(), std::size_t(kLockedFrames + 1));
    EXPECT_EQ(std::get<std::int32_t>(stored.at("Frame")), kLockedFrames);
    EXPECT_EQ(std::get<std::int32_t>(stored.at("Frame17")), 17);
}

TEST_F(SqlitePrefs, AValueTheStoreRefusesHoldsBackNoOtherWrite) {
    {
        auto store = open();
        ASSERT_TRUE(store && save(*store, {{"Old", PrefValue{1}}}));
    }
    // The trigger aborts any insert of this one key and lets others through, which stands for a
    // value the store will not take.
    editStore(storeFile(),
              "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'Refused' "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    {
        Prefs prefs(open(), log_.get());
        prefs.setInt("Refused", 1);
        prefs.setInt("SameFrame", 1);
        prefs.commit();
        prefs.setInt("LaterFrame", 2);
        prefs.commit();
        // A new value for the refused key is refused again but must not be logged again.
        prefs.setInt("Refused", 2);
        prefs.commit();
        // A refused value no longer counts as pending, yet flush still returns false, so the loss
        // is reported through the result and the set of unsaved keys.
        EXPECT_FALSE(prefs.hasPending());
        EXPECT_FALSE(prefs.flush());
        EXPECT_EQ(prefs.unsavedKeys(), std::set<std::string>{"Refused"});
        EXPECT_EQ(prefs.getInt("Refused"), 2) << "the value stays for this run";
        EXPECT_EQ(occurrences(logText(), "\"Refused\""), 1) << logText();
    }
    EXPECT_EQ(reopenAndLoad(dataDir()),
              (std::map<std::string, PrefValue>{{"Old", 1}, {"SameFrame", 1}, {"LaterFrame", 2}}));
}

TEST_F(SqlitePrefs, AStringReadAsANumberGivesTheDefaultWithOneWarning) {
    Prefs prefs(open(), log_.get());
    prefs.setString("GameTime", "1.0");
    prefs.setInt("GamePlayersNumber", 2);
    // Asked twice to show that the default comes back each time while the warning is logged once.
    // The string "1.0" is not converted to a number.
    EXPECT_EQ(prefs.getInt("GameTime", 7), 7);
    EXPECT_EQ(prefs.getInt("GameTime", 7), 7);
    EXPECT_EQ(prefs.getInt("GamePlayersNumber", 5), 2);
    EXPECT_EQ(occurrences(logText(), "preference \"GameTime\" holds the string \"1.0\""), 1) << logText();
    EXPECT_EQ(occurrences(logText(), "GamePlayersNumber"), 0) << logText();
}

}  // namespace
}  // namespace tarvenia
