#pragma once
// The files around the preference store: the database and its companions, kept private and
// never reached through a link; the lock that keeps a second copy of the game away; and the names
// a damaged store is moved aside to.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace spdlog {
class logger;
}

namespace tarvenia {

// The database and the files next to it that SQLite keeps: -journal while a fresh store is first
// written, before it turns to WAL mode, then -wal and -shm.
inline constexpr std::string_view kStoreFileSuffixes[] = {"", "-journal", "-wal", "-shm"};

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix);

// The database and each of its companions.
std::vector<std::filesystem::path> storeFiles(const std::filesystem::path& file);

// Those of the store's files that are not there yet: the ones an open is about to create.
std::vector<std::filesystem::path> absentStoreFiles(const std::filesystem::path& file);

// What stands at one of the store's paths or at its lock file's that must not be opened: a symbolic
// link (whose target we would write to), a directory, a device. Empty when every path is absent or a
// regular file.
std::string checkStorePaths(const std::filesystem::path& file);

// Creates the file owner-only when nothing is at its path; never follows a link. False with `why` on
// failure.
bool createPrivateFile(const std::filesystem::path& file, std::string& why);

// Sets owner-only permissions on those of the files that exist, through descriptors opened without
// following links, so only regular files of ours are ever changed. A file with a second name (a hard
// link) keeps its mode, which that name shares, and the log says so.
void restrictModes(const std::vector<std::filesystem::path>& files, spdlog::logger& log);

// Removes those of the files that exist, never what a link points to.
void removeFiles(const std::vector<std::filesystem::path>& files);

// "<file>.damaged-<seconds>", with "-2", "-3"... added when a store was already moved aside
// under that name (two damaged stores within one second); no companion name is taken either.
std::filesystem::path freeAsideName(const std::filesystem::path& file);

// An exclusive flock on "<file>.lock", held for the life of the object: one copy of the game per
// data folder, so two copies never each write a whole balance over the other's.
class StoreLock {
public:
    // Null with a message in `error` when another process holds the lock or the file is unusable.
    static std::unique_ptr<StoreLock> acquire(const std::filesystem::path& file, std::string& error);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Whether a lock file was already there: some earlier run opened this store.
    bool foundEarlierRun() const { return !createdFile_; }
    // Removes the lock file when this lock created it, so that a refused open leaves the folder as it
    // was; the lock itself is held until the object goes.
    void withdraw();

private:
    StoreLock(int fd, std::filesystem::path lockFile, bool createdFile)
        : fd_(fd), lockFile_(std::move(lockFile)), createdFile_(createdFile) {}
    int fd_;
    std::filesystem::path lockFile_;
    bool createdFile_;
};

}  // namespace tarvenia
