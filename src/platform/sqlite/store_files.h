#pragma once
// The files around the preference store: the database and its -wal and -shm companions, kept
// private and never reached through a link; the lock that keeps a second copy of the game away;
// and the names a damaged store is moved aside to.
#include <filesystem>
#include <string>
#include <string_view>

namespace spdlog {
class logger;
}

namespace tarvenia {

// The database and the files next to it that SQLite keeps in WAL mode.
inline constexpr std::string_view kStoreFileSuffixes[] = {"", "-wal", "-shm"};

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix);

// What stands at one of the store's paths that SQLite must not open: a symbolic link (whose
// target we would write to), a directory, a device. Empty when every path is absent or a regular file.
std::string checkStorePaths(const std::filesystem::path& file);

// Creates the file when missing, owner-only; never follows a link. False with `why` on failure.
bool createPrivateFile(const std::filesystem::path& file, std::string& why);

// Sets owner-only permissions on the store and its companions through descriptors opened without
// following links, so only regular files of ours are ever changed.
void restrictStoreModes(const std::filesystem::path& file, spdlog::logger& log);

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
    bool foundEarlierRun() const { return foundEarlierRun_; }

private:
    StoreLock(int fd, bool foundEarlierRun) : fd_(fd), foundEarlierRun_(foundEarlierRun) {}
    int fd_;
    bool foundEarlierRun_;
};

}  // namespace tarvenia
