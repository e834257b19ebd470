/*
 * Finds the two font files by trying folders in order of preference. defaultFontFolders builds the
 * list from the environment, and findFontFiles runs one search per face, so regular and bold may
 * come from different folders. File system errors are taken as error codes and end in an empty
 * path rather than an exception.
 */
#include "platform/sdl/sdl_font_files.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

namespace tarvenia {

namespace {
constexpr const char* kRegularFile = "DejaVuSans.ttf";
constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";
constexpr const char* kDefaultDataDirs = "/usr/local/share:/usr/share";
// Where Debian's fonts-dejavu-core puts them: checked first, so start-up needs no search.
constexpr const char* kDebianFontFolder = "truetype/dejavu";

// getenv gives null for an unset variable, which std::string must not be built from; unset and
// empty thus look the same to callers.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Tries two fixed places before walking the whole tree, which can be slow.
std::optional<std::filesystem::path> findFile(const std::filesystem::path& folder, const char* fileName) {
    std::error_code error;
    for (const auto& direct : {folder / kDebianFontFolder / fileName, folder / fileName})
        if (std::filesystem::is_regular_file(direct, error)) return direct;
    auto options = std::filesystem::directory_options::skip_permission_denied;
    // A missing folder sets the error at once, so the loop body never runs. An error during the
    // walk also ends it, though unreadable subfolders are skipped.
    for (std::filesystem::recursive_directory_iterator it(folder, options, error), end; !error && it != end;
         it.increment(error))
        if (it->path().filename() == fileName && it->is_regular_file(error)) return it->path();
    return std::nullopt;
}

std::optional<std::filesystem::path> findInFolders(const std::vector<std::filesystem::path>& folders,
                                                   const char* fileName) {
    // The first folder with a match wins, so the caller's order is the priority.
    for (const auto& folder : folders)
        if (auto found = findFile(folder, fileName)) return found;
    return std::nullopt;
}
}  // namespace

std::vector<std::filesystem::path> defaultFontFolders() {
    std::vector<std::filesystem::path> folders;
    std::string dataHome = environment("XDG_DATA_HOME");
    std::string home = environment("HOME");
    // XDG_DATA_HOME replaces ~/.local/share rather than adding to it; ~/.fonts is added in either
    // case.
    if (!dataHome.empty())
        folders.push_back(std::filesystem::path(dataHome) / "fonts");
    else if (!home.empty())
        folders.push_back(std::filesystem::path(home) / ".local/share/fonts");
    if (!home.empty()) folders.push_back(std::filesystem::path(home) / ".fonts");
    // The standard folders come last even when $XDG_DATA_DIRS leaves them out.
    std::istringstream dirs(environment("XDG_DATA_DIRS") + ":" + kDefaultDataDirs);
    // With XDG_DATA_DIRS as /opt/share:/usr/share the result is /opt/share/fonts,
    // /usr/share/fonts, /usr/local/share/fonts; the second /usr/share is dropped as a duplicate.
    // An unset variable leaves an empty first entry, which is skipped.
    for (std::string dir; std::getline(dirs, dir, ':');) {
        auto folder = std::filesystem::path(dir) / "fonts";
        if (!dir.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    return folders;
}

FontFiles findFontFiles(const std::vector<std::filesystem::path>& folders) {
    FontFiles files;
    if (auto regular = findInFolders(folders, kRegularFile)) files.regular = *regular;
    if (auto bold = findInFolders(folders, kBoldFile)) files.bold = *bold;
    return files;
}

}  // namespace tarvenia
