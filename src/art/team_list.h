#pragma once
// The national teams of the game, read from the team list in the assets folder. A team's id is
// its position in the file; its badge picture carries its name.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture.h"

namespace tarvenia {

struct TeamInfo {
    int id = 0;
    std::string name;
    std::string pattern;  // a flag pattern name (art/flag_patterns.h)
    std::vector<Color> colors;
};

struct TeamListResult {
    std::vector<TeamInfo> teams;  // empty when `error` is set
    std::string error;            // "line N: ..." for the first bad line
};

// One team a line: `name | pattern | #rrggbb #rrggbb [#rrggbb]`. Blank lines and lines whose
// first non-blank character is '#' are skipped.
TeamListResult parseTeamList(std::string_view text);
TeamListResult loadTeamList(const std::filesystem::path& file);

// The data folder: $TARVENIA_ASSETS when set, else the folder the build points at.
std::filesystem::path assetDir();

}  // namespace tarvenia
