#pragma once
// Where the label font (DejaVu Sans, regular and bold) lives on this machine.
#include <filesystem>
#include <vector>

namespace tarvenia {

struct FontFiles {
    std::filesystem::path regular;  // empty when not found
    std::filesystem::path bold;     // empty when not found; labels then embolden the regular face
};

// The folders fonts are installed under: the user's, then those of $XDG_DATA_DIRS.
std::vector<std::filesystem::path> defaultFontFolders();
// Looks in each folder, and every folder beneath it, for the DejaVu Sans files.
FontFiles findFontFiles(const std::vector<std::filesystem::path>& folders);

}  // namespace tarvenia
