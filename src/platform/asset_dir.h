#pragma once
// Where the game's data files (team list, language files) are found: in the source tree while
// developing, beside the binary for an unpacked copy, or under the install prefix.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarvenia {

// The folders to look in, first choice first. A folder given on the command line is the only one
// tried; else $TARVENIA_ASSETS alone when set; else next to the binary, the share folder beside
// its bin folder, the source tree it was built from, and the configured install prefix.
std::vector<std::filesystem::path> assetDirCandidates(const std::optional<std::filesystem::path>& fromCommandLine,
                                                      const std::filesystem::path& executableDir);

// True when `folder` holds the files every run reads.
bool holdsGameAssets(const std::filesystem::path& folder);

// The first candidate that holds the data files; else nothing and, in `error`, every place tried.
std::optional<std::filesystem::path> findAssetDir(const std::vector<std::filesystem::path>& candidates,
                                                  std::string& error);

// The folder of the running program, or empty where the system does not say.
std::filesystem::path executableDir();

}  // namespace tarvenia
