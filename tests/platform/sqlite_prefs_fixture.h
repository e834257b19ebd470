#pragma once
// A temporary data folder for tests of the SQLite preference store, with a captured log and the
// tools a user has to meddle with the files behind the store's back.
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/prefs.h"
#include "platform/sqlite/sqlite_prefs.h"

namespace tarvenia::prefs_test {

namespace fs = std::filesystem;

inline std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on the store's file behind the backend's back, as a user with a database tool would.
inline void editStore(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// One commit that may not wait for a lock, as a frame makes it.
inline CommitOutcome save(SqlitePrefsBackend& store, const std::vector<PrefChange>& changes) {
    return store.commit(changes, CommitWait::Never);
}

inline unsigned modeOf(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 0777;
}

class SqlitePrefs : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/sqlite-prefs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = fs::canonical(pattern);  // messages name folders by their real path
    }
    void TearDown() override { fs::remove_all(root_); }

    std::unique_ptr<SqlitePrefsBackend> open(const fs::path& dir) {
        std::string error;
        auto store = SqlitePrefsBackend::open(dir, *log_, error);
        EXPECT_TRUE(store) << error;
        return store;
    }
    std::unique_ptr<SqlitePrefsBackend> open() { return open(dataDir()); }
    std::map<std::string, PrefValue> reopenAndLoad(const fs::path& dir) {
        auto store = open(dir);
        return store ? store->loadAll() : std::map<std::string, PrefValue>{};
    }
    fs::path dataDir() const { return root_ / "share" / "tarvenia-soccer"; }
    fs::path storeFile() const { return dataDir() / SqlitePrefsBackend::kFileName; }
    std::string logText() const { return logLines_.str(); }

    fs::path root_;
    std::ostringstream logLines_;
    std::shared_ptr<spdlog::logger> log_ =
        std::make_shared<spdlog::logger>("prefs-test", std::make_shared<spdlog::sinks::ostream_sink_st>(logLines_));
};

}  // namespace tarvenia::prefs_test
