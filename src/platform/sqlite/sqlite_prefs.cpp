#include "platform/sqlite/sqlite_prefs.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <utility>

namespace tarvenia {

namespace {
// A second instance holding the write lock for a moment should not fail a frame's commit.
constexpr int kBusyTimeoutMs = 250;
// The database and the files next to it that SQLite keeps in WAL mode.
constexpr std::string_view kStoreFileSuffixes[] = {"", "-wal", "-shm"};
// The player's progress is theirs alone.
constexpr mode_t kPrivateMode = S_IRUSR | S_IWUSR;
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

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.string() + std::string(suffix));
}

// True when anything, even a dangling link, occupies the path.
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

// Creating the file ourselves with owner-only permissions means SQLite's -wal and -shm files,
// which copy the database's mode, start private too.
bool createPrivateFile(const fs::path& file, std::string& why) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kPrivateMode);
    const bool ok = fd >= 0 && ::fchmod(fd, kPrivateMode) == 0;
    if (!ok) why = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return ok;
}

// Codes that say the file's content (or the thing at its path) is unusable, as opposed to a
// busy lock, a full disk or an I/O fault, where moving the file aside would throw good data away.
bool isDamage(int code) {
    switch (code & 0xff) {
        case SQLITE_ERROR:
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_CANTOPEN:
        case SQLITE_SCHEMA:
        case SQLITE_MISMATCH:
            return true;
        default:
            return false;
    }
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
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max())
            return PrefValue{static_cast<std::int32_t>(value)};
        log.warn("skipping preference \"{}\": {} does not fit a 32-bit integer", key, value);
        return std::nullopt;
    }
    if (type == kStringType && sqlite3_column_type(row, 3) == SQLITE_TEXT) return PrefValue{columnText(row, 3)};
    log.warn("skipping preference \"{}\": unexpected stored type", key);
    return std::nullopt;
}
}  // namespace

void SqlitePrefsBackend::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqlitePrefsBackend::StmtFinalizer::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

SqlitePrefsBackend::SqlitePrefsBackend(fs::path file, spdlog::logger& log) : file_(std::move(file)), log_(log) {}

SqlitePrefsBackend::~SqlitePrefsBackend() { closeFile(); }

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::open(const fs::path& dataDir, spdlog::logger& log,
                                                             std::string& error) {
    if (!ensureWritableDir(dataDir, error)) return nullptr;
    std::unique_ptr<SqlitePrefsBackend> store(new SqlitePrefsBackend(dataDir / kFileName, log));
    std::string why;
    OpenFailure failure = store->openFile(why);
    if (failure == OpenFailure::Damaged) {
        store->closeFile();
        if (!store->moveAside(why, error)) return nullptr;
        failure = store->openFile(why);
    }
    if (failure != OpenFailure::None) {
        error = fmt::format("cannot open the preference store {}: {}", store->file_.string(), why);
        return nullptr;
    }
    return store;
}

SqlitePrefsBackend::OpenFailure SqlitePrefsBackend::openFile(std::string& why) {
    const bool existed = pathExists(file_);
    if (existed && accessDenied(file_)) {
        why = std::string("no permission to read and write it (") + std::strerror(errno) + ")";
        return OpenFailure::Environment;
    }
    restrictFileModes();
    if (!createPrivateFile(file_, why)) return existed ? OpenFailure::Damaged : OpenFailure::Environment;

    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) return classify(rc, why);
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
    // Closing would fold a leftover -wal into the file; a damaged one must be moved aside untouched.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (OpenFailure result = checkIntegrity(why); result != OpenFailure::None) return result;
    if (OpenFailure result = prepareStatements(why); result != OpenFailure::None) return result;
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    restrictFileModes();
    return OpenFailure::None;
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
// shape fails to prepare before WAL mode rewrites the header, so a file moved aside is as it was found.
SqlitePrefsBackend::OpenFailure SqlitePrefsBackend::prepareStatements(std::string& why) {
    sqlite3* db = db_.get();
    if (int rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr); rc != SQLITE_OK) return classify(rc, why);
    const std::pair<const char*, Stmt*> statements[] = {
        {kSelectAll, &selectAll_},    {kUpsert, &upsert_},  {kErase, &erase_},
        {"BEGIN IMMEDIATE", &begin_}, {"COMMIT", &commit_}, {"ROLLBACK", &rollback_},
    };
    for (const auto& [sql, into] : statements)
        if (int rc = prepare(db, sql, *into); rc != SQLITE_OK) return classify(rc, why);
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"})
        if (int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr); rc != SQLITE_OK) return classify(rc, why);
    return OpenFailure::None;
}

void SqlitePrefsBackend::closeFile() {
    for (Stmt* stmt : {&selectAll_, &upsert_, &erase_, &begin_, &commit_, &rollback_}) stmt->reset();
    db_.reset();
}

bool SqlitePrefsBackend::moveAside(const std::string& why, std::string& error) {
    const fs::path aside = withSuffix(file_, ".damaged-" + std::to_string(std::time(nullptr)));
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

void SqlitePrefsBackend::restrictFileModes() const {
    for (std::string_view suffix : kStoreFileSuffixes) {
        const fs::path path = withSuffix(file_, suffix);
        if (!pathExists(path)) continue;
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
        if (ec) log_.warn("cannot make {} private: {}", path.string(), ec.message());
    }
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

bool SqlitePrefsBackend::commit(const std::vector<PrefChange>& changes) {
    if (changes.empty()) return true;
    std::string why;
    if (applyInTransaction(changes, why)) return true;
    std::string ignored;
    step(rollback_.get(), ignored);
    log_.warn("could not save {} preference changes to {}: {}", changes.size(), file_.string(), why);
    return false;
}

bool SqlitePrefsBackend::applyInTransaction(const std::vector<PrefChange>& changes, std::string& why) {
    if (!step(begin_.get(), why)) return false;
    for (const PrefChange& change : changes)
        if (!applyChange(change, why)) return false;
    return step(commit_.get(), why);
}

bool SqlitePrefsBackend::applyChange(const PrefChange& change, std::string& why) {
    if (!change.value) {
        bindText(erase_.get(), 1, change.key);
        return step(erase_.get(), why);
    }
    sqlite3_stmt* upsert = upsert_.get();
    bindText(upsert, 1, change.key);
    if (const auto* number = std::get_if<std::int32_t>(&*change.value)) {
        bindText(upsert, 2, kIntType);
        sqlite3_bind_int(upsert, 3, *number);
    } else {
        bindText(upsert, 2, kStringType);
        bindText(upsert, 4, std::get<std::string>(*change.value));
    }
    return step(upsert, why);
}

// Runs a statement that returns no rows and readies it for the next use.
bool SqlitePrefsBackend::step(sqlite3_stmt* stmt, std::string& why) {
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) why = sqlite3_errmsg(db_.get());
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
}

}  // namespace tarvenia
