#include "platform/sqlite/store_files.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace tarvenia {

namespace fs = std::filesystem;

namespace {
// The player's progress is theirs alone.
constexpr mode_t kPrivateMode = S_IRUSR | S_IWUSR;
constexpr std::string_view kLockSuffix = ".lock";
constexpr std::string_view kAsideSuffix = ".damaged-";
// A lock file removed by a refused open while we opened it is taken again, a few times at most.
constexpr int kLockAttempts = 3;

// Whether anything, even a dangling link, stands at the path.
bool occupied(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Opens a file of ours for writing without following a link; -1 when that is not possible.
int openNoFollow(const fs::path& path, int extraFlags) {
    return ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | extraFlags, kPrivateMode);
}

// Why a path of the store's must not be opened, or empty when it is absent or a regular file.
std::string checkPath(const fs::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
    if (S_ISLNK(info.st_mode))
        return fmt::format("{} is a symbolic link; the store is never opened through a link", path.string());
    return fmt::format("{} is not a regular file; move it away and start again", path.string());
}

// Owner-only for a regular file of ours. A file with a second name shares its mode with that name,
// and someone made that name on purpose: its mode is not ours to change.
void makePrivate(int fd, const fs::path& path, spdlog::logger& log) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & 07777) == kPrivateMode) return;
    if (info.st_nlink > 1)
        log.warn("{} has {} names (hard links), so its mode {:o} is left as it is", path.string(), info.st_nlink,
                 info.st_mode & 07777);
    else if (::fchmod(fd, kPrivateMode) != 0)
        log.warn("cannot make {} private: {}", path.string(), std::strerror(errno));
}

// Opens the lock file, creating it when missing; `created` says which of the two happened.
int openLockFile(const fs::path& path, bool& created) {
    int fd = openNoFollow(path, O_CREAT | O_EXCL);
    created = fd >= 0;
    if (fd < 0 && errno == EEXIST) fd = openNoFollow(path, 0);
    return fd;
}

// Whether the locked descriptor is still the file at the path, not one a refused open removed.
bool stillNamed(int fd, const fs::path& path) {
    struct stat held {}, named {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

std::string lockOpenError(const fs::path& lockFile, int cause) {
    const bool denied = cause == EACCES || cause == EPERM;
    return fmt::format("cannot open the lock file {}{}: {}", lockFile.string(),
                       denied ? " (no permission: is the folder another user's?)" : "", std::strerror(cause));
}

std::string lockHeldError(const fs::path& file, const fs::path& lockFile, int cause) {
    if (cause != EWOULDBLOCK) return fmt::format("cannot lock {}: {}", lockFile.string(), std::strerror(cause));
    return fmt::format("another copy of the game is running on the data directory {}; quit it first, "
                       "or give this one a --data-dir of its own",
                       file.parent_path().string());
}
}  // namespace

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.string() + std::string(suffix));
}

std::vector<fs::path> storeFiles(const fs::path& file) {
    std::vector<fs::path> files;
    for (std::string_view suffix : kStoreFileSuffixes) files.push_back(withSuffix(file, suffix));
    return files;
}

std::vector<fs::path> absentStoreFiles(const fs::path& file) {
    std::vector<fs::path> absent;
    for (fs::path& path : storeFiles(file))
        if (!occupied(path)) absent.push_back(std::move(path));
    return absent;
}

std::string checkStorePaths(const fs::path& file) {
    std::vector<fs::path> paths = storeFiles(file);
    paths.push_back(withSuffix(file, kLockSuffix));
    for (const fs::path& path : paths)
        if (std::string why = checkPath(path); !why.empty()) return why;
    return {};
}

bool createPrivateFile(const fs::path& file, std::string& why) {
    const int fd = openNoFollow(file, O_CREAT | O_EXCL);
    if (fd < 0 && errno == EEXIST) return true;
    const bool ok = fd >= 0 && ::fchmod(fd, kPrivateMode) == 0;
    if (!ok) why = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return ok;
}

void restrictModes(const std::vector<fs::path>& files, spdlog::logger& log) {
    for (const fs::path& path : files) {
        const int fd = openNoFollow(path, 0);
        if (fd < 0) {
            if (errno != ENOENT) log.warn("cannot make {} private: {}", path.string(), std::strerror(errno));
            continue;
        }
        makePrivate(fd, path, log);
        ::close(fd);
    }
}

void removeFiles(const std::vector<fs::path>& files) {
    for (const fs::path& path : files) ::unlink(path.c_str());
}

fs::path freeAsideName(const fs::path& file) {
    const std::string base = file.string() + std::string(kAsideSuffix) + std::to_string(std::time(nullptr));
    for (int attempt = 1;; ++attempt) {
        const fs::path aside = attempt == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(attempt));
        bool taken = false;
        for (const fs::path& path : storeFiles(aside)) taken = taken || occupied(path);
        if (!taken) return aside;
    }
}

std::unique_ptr<StoreLock> StoreLock::acquire(const fs::path& file, std::string& error) {
    const fs::path lockFile = withSuffix(file, kLockSuffix);
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        bool created = false;
        const int fd = openLockFile(lockFile, created);
        if (fd < 0) {
            error = lockOpenError(lockFile, errno);
            return nullptr;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            error = lockHeldError(file, lockFile, errno);
            ::close(fd);
            return nullptr;
        }
        if (stillNamed(fd, lockFile)) return std::unique_ptr<StoreLock>(new StoreLock(fd, lockFile, created));
        ::close(fd);
    }
    error = fmt::format("cannot lock {}: other runs keep removing it", lockFile.string());
    return nullptr;
}

void StoreLock::withdraw() {
    if (createdFile_) ::unlink(lockFile_.c_str());
}

StoreLock::~StoreLock() { ::close(fd_); }

}  // namespace tarvenia
