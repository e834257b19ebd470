#pragma once
// The preference store's file: one SQLite table in WAL mode, one transaction per commit,
// so a crash loses at most the frame being written and never half of one.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs.h"
#include "platform/sqlite/store_files.h"

struct sqlite3;
struct sqlite3_stmt;
namespace spdlog {
class logger;
}

namespace tarvenia {

class SqlitePrefsBackend : public PrefsBackend {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Opens (or creates) the store in `dataDir`, creating the folder when missing, and locks the
    // folder against a second copy of the game. The folder is opened by its real path, so links on
    // the way to it are followed; links at the store's own paths are not. A file SQLite reports as
    // corrupt is moved aside with a warning and a fresh store begins. Returns nullptr with a message
    // in `error`, leaving the folder as it was found, when the folder is unusable, locked, or anything
    // else is wrong (a link or a directory at the store's paths, a table of another shape). `log` must
    // outlive the backend.
    static std::unique_ptr<SqlitePrefsBackend> open(const std::filesystem::path& dataDir, spdlog::logger& log,
                                                    std::string& error);
    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    std::map<std::string, PrefValue> loadAll() override;
    // Never waits for another process's lock unless `wait` says so; a value the store refuses
    // (say, a trigger's) is reported and the rest of the batch still lands.
    CommitOutcome commit(const std::vector<PrefChange>& changes, CommitWait wait) override;

    const std::filesystem::path& file() const { return file_; }

private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StmtFinalizer {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Db = std::unique_ptr<sqlite3, DbCloser>;
    using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

    // What went wrong while opening: the file's content, or something around it.
    enum class OpenFailure { None, Damaged, Environment };

    SqlitePrefsBackend(std::filesystem::path file, spdlog::logger& log, std::unique_ptr<StoreLock> lock);
    static int prepare(sqlite3* db, const char* sql, Stmt& into);
    bool openOrStartAfresh(std::string& error);
    void discardCreatedFiles();
    OpenFailure classify(int code, std::string& why) const;
    OpenFailure openFile(std::string& why);
    OpenFailure checkIntegrity(std::string& why);
    OpenFailure prepareStatements(std::string& why);
    void closeFile();
    bool moveAside(const std::string& why, std::string& error);
    void reportEmptyStore(bool existed) const;
    bool applyInTransaction(const std::vector<PrefChange>& changes, CommitOutcome& outcome);
    int applyChange(const PrefChange& change);
    bool step(sqlite3_stmt* stmt, std::string& why);
    int step(sqlite3_stmt* stmt);

    std::filesystem::path file_;
    spdlog::logger& log_;
    std::unique_ptr<StoreLock> lock_;  // released only after the connection closes
    std::vector<std::filesystem::path> created_;  // the store's files the latest open made
    // Statements are declared after the connection so that they are finalized before it closes.
    Db db_;
    Stmt selectAll_;
    Stmt upsert_;
    Stmt erase_;
    Stmt begin_;
    Stmt commit_;
    Stmt rollback_;
};

}  // namespace tarvenia
