/*
 * Finds the folder with the game's data files. assetDirCandidates() lists the places to look, in
 * order of preference, and findAssetDir() takes the first that holds the marker files or explains
 * where it looked. The folder of the running program, from executableDir(), is the base for the
 * places beside the binary.
 */
#include "platform/asset_dir.h"

#include <cstdlib>
#include <system_error>

// The build says where its source tree keeps the data files and where an install puts them.
#ifndef TARVENIA_SOURCE_ASSET_DIR
#define TARVENIA_SOURCE_ASSET_DIR ""
#endif
#ifndef TARVENIA_INSTALLED_ASSET_DIR
#define TARVENIA_INSTALLED_ASSET_DIR ""
#endif

namespace tarvenia {

namespace {
constexpr const char* kAssetsBesideBinary = "assets";
constexpr const char* kShareBesideBin = "../share/tarvenia-soccer";
constexpr const char* kEnvironmentOverride = "TARVENIA_ASSETS";
// One file of each kind every run reads: if these are there, the rest is.
constexpr const char* kMarkerFiles[] = {"teams.txt", "Languages/en.txt"};

// Normalizing works on the text alone, without touching the disk:
// /usr/bin/../share/tarvenia-soccer becomes /usr/share/tarvenia-soccer.
void addIfSet(std::vector<std::filesystem::path>& list, const std::filesystem::path& folder) {
    if (!folder.empty()) list.push_back(folder.lexically_normal());
}
}  // namespace

std::vector<std::filesystem::path> assetDirCandidates(const std::optional<std::filesystem::path>& fromCommandLine,
                                                      const std::filesystem::path& executableDir) {
    // An explicit choice is the only candidate, so a mistyped folder gives an error instead of
    // data quietly read from elsewhere.
    if (fromCommandLine) return {*fromCommandLine};
    const char* fromEnvironment = std::getenv(kEnvironmentOverride);
    // A variable that is set but empty counts as not set.
    if (fromEnvironment && *fromEnvironment) return {fromEnvironment};
    std::vector<std::filesystem::path> list;
    if (!executableDir.empty()) {
        addIfSet(list, executableDir / kAssetsBesideBinary);
        addIfSet(list, executableDir / kShareBesideBin);
    }
    addIfSet(list, TARVENIA_SOURCE_ASSET_DIR);
    addIfSet(list, TARVENIA_INSTALLED_ASSET_DIR);
    return list;
}

bool holdsGameAssets(const std::filesystem::path& folder) {
    // With an error code the check does not throw on a file system error; an unreadable folder
    // just counts as not holding the files.
    std::error_code ignored;
    for (const char* file : kMarkerFiles)
        if (!std::filesystem::is_regular_file(folder / file, ignored)) return false;
    return true;
}

std::optional<std::filesystem::path> findAssetDir(const std::vector<std::filesystem::path>& candidates,
                                                  std::string& error) {
    std::string tried;
    for (const auto& folder : candidates) {
        if (holdsGameAssets(folder)) return folder;
        tried += (tried.empty() ? "" : ", ") + folder.string();
    }
    error = "the game's data files (teams.txt, Languages/en.txt) are in none of: " +
            (tried.empty() ? std::string("(no place to look)") : tried) + "; --assets DIR names their folder";
    return std::nullopt;
}

std::filesystem::path executableDir() {
    std::error_code failed;
    // This link exists on Linux; where it cannot be read, the empty path returned makes
    // assetDirCandidates() leave out the places beside the binary.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    return failed ? std::filesystem::path() : self.parent_path();
}

}  // namespace tarvenia
