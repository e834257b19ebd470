#include "platform/sqlite/store_files.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>

namespace tarvenia {

namespace fs = std::filesystem;

namespace {
// The player's progress is theirs alone.
constexpr mode_t kPrivateMode = S_IRUSR | S_IWUSR;
constexpr std::string_view kLockSuffix = ".lock";
constexpr std::string_view kAsideSuffix = ".damaged-";

// Whether anything, even a dangling link, stands at the path.
bool occupied(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Opens a file of ours for writing without following a link; -1 when that is not possible.
int openNoFollow(const fs::path& path, int extraFlags) {
    return ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | extraFlags, kPrivateMode);
}
}  // namespace

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.string() + std::string(suffix));
}

std::string checkStorePaths(const fs::path& file) {
    for (std::string_view suffix : kStoreFileSuffixes) {
        const fs::path path = withSuffix(file, suffix);
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) continue;
        if (S_ISLNK(info.st_mode))
            return fmt::format("{} is a symbolic link; the store is never opened through a link", path.string());
        if (!S_ISREG(info.st_mode))
            return fmt::format("{} is not a regular file; move it away and start again", path.string());
    }
    return {};
}

bool createPrivateFile(const fs::path& file, std::string& why) {
    const int fd = openNoFollow(file, O_CREAT);
    const bool ok = fd >= 0 && ::fchmod(fd, kPrivateMode) == 0;
    if (!ok) why = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return ok;
}

void restrictStoreModes(const fs::path& file, spdlog::logger& log) {
    for (std::string_view suffix : kStoreFileSuffixes) {
        const fs::path path = withSuffix(file, suffix);
        const int fd = openNoFollow(path, 0);
        if (fd < 0) {
            if (errno != ENOENT) log.warn("cannot make {} private: {}", path.string(), std::strerror(errno));
            continue;
        }
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 07777) != kPrivateMode &&
            ::fchmod(fd, kPrivateMode) != 0)
            log.warn("cannot make {} private: {}", path.string(), std::strerror(errno));
        ::close(fd);
    }
}

fs::path freeAsideName(const fs::path& file) {
    const std::string base = file.string() + std::string(kAsideSuffix) + std::to_string(std::time(nullptr));
    for (int attempt = 1;; ++attempt) {
        const fs::path aside = attempt == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(attempt));
        bool taken = false;
        for (std::string_view suffix : kStoreFileSuffixes) taken = taken || occupied(withSuffix(aside, suffix));
        if (!taken) return aside;
    }
}

std::unique_ptr<StoreLock> StoreLock::acquire(const fs::path& file, std::string& error) {
    const fs::path lockFile = withSuffix(file, kLockSuffix);
    const bool existed = occupied(lockFile);
    const int fd = openNoFollow(lockFile, O_CREAT);
    if (fd < 0) {
        const bool denied = errno == EACCES || errno == EPERM;
        error = fmt::format("cannot open the lock file {}{}: {}", lockFile.string(),
                            denied ? " (no permission: is the folder another user's?)" : "", std::strerror(errno));
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        ::close(fd);
        error = cause == EWOULDBLOCK
                    ? fmt::format("another copy of the game is running on the data directory {}; quit it first, "
                                  "or give this one a --data-dir of its own",
                                  file.parent_path().string())
                    : fmt::format("cannot lock {}: {}", lockFile.string(), std::strerror(cause));
        return nullptr;
    }
    return std::unique_ptr<StoreLock>(new StoreLock(fd, existed));
}

StoreLock::~StoreLock() { ::close(fd_); }

}  // namespace tarvenia
