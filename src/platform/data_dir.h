#pragma once
// Where the game keeps its preference store when no --data-dir is given.
#include <filesystem>

namespace tarvenia {

// $XDG_DATA_HOME/tarvenia-soccer when that is set and absolute, else ~/.local/share/tarvenia-soccer,
// else a relative .tarvenia-soccer when not even HOME is known.
std::filesystem::path defaultDataDir();

}  // namespace tarvenia
