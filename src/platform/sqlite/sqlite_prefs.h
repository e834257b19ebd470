#pragma once
// The preference store's file: one SQLite table in WAL mode, one transaction per commit,
// so a crash loses at most the frame being written and never half of one.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs.h"

struct sqlite3;
struct sqlite3_stmt;
namespace spdlog {
class logger;
}

namespace tarvenia {

class SqlitePrefsBackend : public PrefsBackend {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Opens (or creates) the store in `dataDir`, creating the folder when missing. A damaged file
    // is moved aside with a warning and a fresh store begins. Returns nullptr with a message in
    // `error` when the folder cannot be created or written. `log` must outlive the backend.
    static std::unique_ptr<SqlitePrefsBackend> open(const std::filesystem::path& dataDir, spdlog::logger& log,
                                                    std::string& error);
    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    std::map<std::string, PrefValue> loadAll() override;
    bool commit(const std::vector<PrefChange>& changes) override;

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

    SqlitePrefsBackend(std::filesystem::path file, spdlog::logger& log);
    static int prepare(sqlite3* db, const char* sql, Stmt& into);
    OpenFailure classify(int code, std::string& why) const;
    OpenFailure openFile(std::string& why);
    OpenFailure checkIntegrity(std::string& why);
    OpenFailure prepareStatements(std::string& why);
    void closeFile();
    bool moveAside(const std::string& why, std::string& error);
    bool applyInTransaction(const std::vector<PrefChange>& changes, std::string& why);
    bool applyChange(const PrefChange& change, std::string& why);
    bool step(sqlite3_stmt* stmt, std::string& why);
    void restrictFileModes() const;

    std::filesystem::path file_;
    spdlog::logger& log_;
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
