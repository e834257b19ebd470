#pragma once
// Fonts opened from memory: each font file is mapped once for the whole run, so FreeType takes a
// glyph's outline from memory instead of seeking in and reading the file for every glyph.
#include <filesystem>

#include <SDL_ttf.h>

namespace tarvenia {

// Opens `path` at `points`, at `dpi` dots per inch (0: SDL_ttf's own 72). A file that cannot be
// mapped is opened the usual way. Null, with SDL_ttf's reason in TTF_GetError, when it cannot.
TTF_Font* openMappedFont(const std::filesystem::path& path, int points, unsigned dpi = 0);

}  // namespace tarvenia
