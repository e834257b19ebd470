#include "platform/data_dir.h"

#include <cstdlib>

namespace tarvenia {

namespace {
constexpr const char* kAppFolder = "tarvenia-soccer";
// Used only when neither XDG_DATA_HOME nor HOME says where the user's data goes.
constexpr const char* kFallbackFolder = ".tarvenia-soccer";

// An environment variable as a path, or empty when it is unset or empty.
std::filesystem::path envPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}
}  // namespace

std::filesystem::path defaultDataDir() {
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (auto xdg = envPath("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / kAppFolder;
    if (auto home = envPath("HOME"); !home.empty()) return home / ".local" / "share" / kAppFolder;
    return kFallbackFolder;
}

}  // namespace tarvenia
