#include "platform/sqlite/sqlite_prefs.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include "platform/log_text.h"

namespace tarvenia {

namespace {
// Never wait for another process's write lock during play; at quit, a moment.
constexpr int kQuitPatienceMs = 1000;
// How a row records which of its two value columns holds the value.
constexpr std::string_view kIntType = "int";
constexpr std::string_view kStringType = "string";

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, int_value INTEGER, text_value TEXT)";
constexpr const char* kSelectAll = "SELECT key, type, int_value, text_value FROM prefs";
constexpr const char* kUpsert = "REPLACE INTO prefs (key, type, int_value, text_value) VALUES (?1, ?2, ?3, ?4)";
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1";

namespace fs = std::filesystem;

// A store we may not read and write is somebody else's, not a damaged one: leave it be.
bool accessDenied(const fs::path& path) {
    if (::access(path.c_str(), R_OK | W_OK) == 0) return false;
    return errno == EACCES || errno == EPERM || errno == EROFS;
}

bool pathExists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool ensureWritableDir(const fs::path& dir, std::string& error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        error = fmt::format("cannot create the data directory {}: {}", dir.string(), ec.message());
        return false;
    }
    if (!fs::is_directory(dir, ec)) {
        error = fmt::format("the data directory {} is not a directory", dir.string());
        return false;
    }
    if (::access(dir.c_str(), W_OK | X_OK) != 0) {
        error = fmt::format("the data directory {} is not writable: {}", dir.string(), std::strerror(errno));
        return false;
    }
    return true;
}

// The data folder, created when missing, by its real path. SQLite refuses a path with any link on it,
// yet a link among the folders above the store (a home folder that is one) is the user's own affair.
bool resolveDataDir(const fs::path& dir, fs::path& resolved, std::string& error) {
    if (!ensureWritableDir(dir, error)) return false;
    std::error_code ec;
    resolved = fs::canonical(dir, ec);
    if (ec) error = fmt::format("cannot resolve the data directory {}: {}", dir.string(), ec.message());
    return !ec;
}

std::string cannotOpenStore(const fs::path& file, const std::string& why) {
    return fmt::format("cannot open the preference store {}: {}; every file is left as it was", file.string(), why);
}

// Only SQLite's own verdict on the file's content justifies moving it aside; a busy lock, a full
// disk, an I/O fault or something odd at a companion's path would throw good data away.
bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A value the store will not take (a trigger, a size limit); the transaction itself goes on.
bool isRefusal(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CONSTRAINT || primary == SQLITE_TOOBIG || primary == SQLITE_MISMATCH;
}

void bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// One stored row as a value, or nothing (with a warning) when someone else's edit left it unusable.
std::optional<PrefValue> readValue(sqlite3_stmt* row, const std::string& key, spdlog::logger& log) {
    const std::string type = sqlite3_column_type(row, 1) == SQLITE_TEXT ? columnText(row, 1) : std::string();
    if (type == kIntType && sqlite3_column_type(row, 2) == SQLITE_INTEGER) {
        const std::int64_t value = sqlite3_column_int64(row, 2);
        if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max())
            return PrefValue{static_cast<std::int32_t>(value)};
        return PrefValue{value};
    }
    if (type == kStringType && sqlite3_column_type(row, 3) == SQLITE_TEXT) return PrefValue{columnText(row, 3)};
    log.warn("skipping preference {}: unexpected stored type", quotedForLog(key));
    return std::nullopt;
}
}  // namespace

void SqlitePrefsBackend::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqlitePrefsBackend::StmtFinalizer::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

SqlitePrefsBackend::SqlitePrefsBackend(fs::path file, spdlog::logger& log, std::unique_ptr<StoreLock> lock)
    : file_(std::move(file)), log_(log), lock_(std::move(lock)) {}

SqlitePrefsBackend::~SqlitePrefsBackend() { closeFile(); }

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::open(const fs::path& dataDir, spdlog::logger& log,
                                                             std::string& error) {
    fs::path dir;
    if (!resolveDataDir(dataDir, dir, error)) return nullptr;
    const fs::path file = dir / kFileName;
    if (std::string why = checkStorePaths(file); !why.empty()) {
        error = cannotOpenStore(file, why);
        return nullptr;
    }
    auto lock = StoreLock::acquire(file, error);
    if (!lock) return nullptr;
    std::unique_ptr<SqlitePrefsBackend> store(new SqlitePrefsBackend(file, log, std::move(lock)));
    if (store->openOrStartAfresh(error)) return store;
    store->discardCreatedFiles();
    return nullptr;
}

bool SqlitePrefsBackend::openOrStartAfresh(std::string& error) {
    std::string why;
    OpenFailure failure = openFile(why);
    if (failure == OpenFailure::Damaged) {
        closeFile();
        if (!moveAside(why, error)) return false;
        failure = openFile(why);
    }
    if (failure != OpenFailure::None) error = cannotOpenStore(file_, why);
    return failure == OpenFailure::None;
}

// A refused open leaves the folder as it found it: what the open made goes again.
void SqlitePrefsBackend::discardCreatedFiles() {
    closeFile();
    removeFiles(created_);
    lock_->withdraw();
}

SqlitePrefsBackend::OpenFailure SqlitePrefsBackend::openFile(std::string& why) {
    const bool existed = pathExists(file_);
    if (existed && accessDenied(file_)) {
        why = std::string("no permission to read and write it (") + std::strerror(errno) + ")";
        return OpenFailure::Environment;
    }
    reportEmptyStore(existed);
    created_ = absentStoreFiles(file_);
    restrictModes(storeFiles(file_), log_);
    // Created by us, owner-only: SQLite's companions copy the database's mode.
    if (!createPrivateFile(file_, why)) return OpenFailure::Environment;

    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) return classify(rc, why);
    // Closing would fold a leftover -wal into the file; a damaged one must be moved aside untouched.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (OpenFailure result = checkIntegrity(why); result != OpenFailure::None) return result;
    if (OpenFailure result = prepareStatements(why); result != OpenFailure::None) return result;
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // The companions SQLite just made copied the database's mode, which a second name may keep open.
    restrictModes(created_, log_);
    return OpenFailure::None;
}

// A store that earlier runs wrote does not become empty by itself: say so, once (it is filled now).
void SqlitePrefsBackend::reportEmptyStore(bool existed) const {
    std::error_code ec;
    if (existed && lock_->foundEarlierRun() && fs::file_size(file_, ec) == 0 && !ec)
        log_.warn("the preference store {} was found empty (0 bytes) although earlier runs wrote it; "
                  "starting with no saved progress",
                  file_.string());
}

int SqlitePrefsBackend::prepare(sqlite3* db, const char* sql, Stmt& into) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    into.reset(raw);
    return rc;
}

// Describes the connection's last error and says whether it lies in the file's content.
SqlitePrefsBackend::OpenFailure SqlitePrefsBackend::classify(int code, std::string& why) const {
    why = sqlite3_errmsg(db_.get());
    return isDamage(code) ? OpenFailure::Damaged : OpenFailure::Environment;
}

SqlitePrefsBackend::OpenFailure SqlitePrefsBackend::checkIntegrity(std::string& why) {
    Stmt check;
    if (int rc = prepare(db_.get(), "PRAGMA quick_check", check); rc != SQLITE_OK) return classify(rc, why);
    if (int rc = sqlite3_step(check.get()); rc != SQLITE_ROW) return classify(rc, why);
    if (std::string verdict = columnText(check.get(), 0); verdict != "ok") {
        why = std::move(verdict);
        return OpenFailure::Damaged;
    }
    return OpenFailure::None;
}

// Readies the statements used for the life of the store, then switches to WAL. A table of another
// shape fails to prepare before WAL mode rewrites the header, so the file stays as it was found.
SqlitePrefsBackend::OpenFailure SqlitePrefsBackend::prepareStatements(std::string& why) {
    sqlite3* db = db_.get();
    if (int rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr); rc != SQLITE_OK) return classify(rc, why);
    const std::pair<const char*, Stmt*> statements[] = {
        {kSelectAll, &selectAll_},    {kUpsert, &upsert_},  {kErase, &erase_},
        {"BEGIN IMMEDIATE", &begin_}, {"COMMIT", &commit_}, {"ROLLBACK", &rollback_},
    };
    for (const auto& [sql, into] : statements) {
        if (int rc = prepare(db, sql, *into); rc != SQLITE_OK) {
            const OpenFailure failure = classify(rc, why);
            why = "it holds a prefs table of another shape (" + why + ")";
            return failure;
        }
    }
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"})
        if (int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr); rc != SQLITE_OK) return classify(rc, why);
    return OpenFailure::None;
}

void SqlitePrefsBackend::closeFile() {
    for (Stmt* stmt : {&selectAll_, &upsert_, &erase_, &begin_, &commit_, &rollback_}) stmt->reset();
    db_.reset();
}

bool SqlitePrefsBackend::moveAside(const std::string& why, std::string& error) {
    const fs::path aside = freeAsideName(file_);
    // A stale -wal left beside a fresh database would be replayed into it, so it must go too.
    std::error_code ec;
    for (std::string_view suffix : kStoreFileSuffixes) {
        const fs::path from = withSuffix(file_, suffix);
        if (!ec && pathExists(from)) fs::rename(from, withSuffix(aside, suffix), ec);
    }
    if (ec) {
        error = fmt::format("the preference store {} is damaged ({}) and cannot be moved aside: {}", file_.string(),
                            why, ec.message());
        return false;
    }
    log_.warn("the preference store {} was damaged ({}); moved it to {} and started a fresh store", file_.string(), why,
              aside.string());
    return true;
}

std::map<std::string, PrefValue> SqlitePrefsBackend::loadAll() {
    std::map<std::string, PrefValue> values;
    sqlite3_stmt* row = selectAll_.get();
    int rc;
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
            log_.warn("skipping a preference in {} whose key is not text", file_.string());
            continue;
        }
        std::string key = columnText(row, 0);
        if (auto value = readValue(row, key, log_)) values.insert_or_assign(std::move(key), std::move(*value));
    }
    if (rc != SQLITE_DONE)
        log_.warn("could not read every preference from {}: {}", file_.string(), sqlite3_errmsg(db_.get()));
    sqlite3_reset(row);
    return values;
}

CommitOutcome SqlitePrefsBackend::commit(const std::vector<PrefChange>& changes, CommitWait wait) {
    CommitOutcome outcome;
    sqlite3_busy_timeout(db_.get(), wait == CommitWait::Briefly ? kQuitPatienceMs : 0);
    outcome.written = changes.empty() || applyInTransaction(changes, outcome);
    if (!outcome.written && !sqlite3_get_autocommit(db_.get())) step(rollback_.get());
    return outcome;
}

bool SqlitePrefsBackend::applyInTransaction(const std::vector<PrefChange>& changes, CommitOutcome& outcome) {
    if (!step(begin_.get(), outcome.why)) return false;
    for (const PrefChange& change : changes) {
        const int rc = applyChange(change);
        if (rc == SQLITE_DONE) continue;
        outcome.why = sqlite3_errmsg(db_.get());
        // A refused statement is undone alone; anything that ended the transaction fails the batch.
        if (!isRefusal(rc) || sqlite3_get_autocommit(db_.get())) return false;
        outcome.refused.push_back(change.key);
    }
    return step(commit_.get(), outcome.why);
}

int SqlitePrefsBackend::applyChange(const PrefChange& change) {
    if (!change.value) {
        bindText(erase_.get(), 1, change.key);
        return step(erase_.get());
    }
    sqlite3_stmt* upsert = upsert_.get();
    bindText(upsert, 1, change.key);
    if (const auto* text = std::get_if<std::string>(&*change.value)) {
        bindText(upsert, 2, kStringType);
        bindText(upsert, 4, *text);
    } else {
        const auto* narrow = std::get_if<std::int32_t>(&*change.value);
        bindText(upsert, 2, kIntType);
        sqlite3_bind_int64(upsert, 3, narrow ? *narrow : std::get<std::int64_t>(*change.value));
    }
    return step(upsert);
}

// Runs a statement that returns no rows and readies it for the next use.
int SqlitePrefsBackend::step(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc;
}

bool SqlitePrefsBackend::step(sqlite3_stmt* stmt, std::string& why) {
    const int rc = step(stmt);
    if (rc != SQLITE_DONE) why = sqlite3_errmsg(db_.get());
    return rc == SQLITE_DONE;
}

}  // namespace tarvenia
