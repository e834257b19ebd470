/*
 * Reads the team list into TeamInfo records, stopping at the first bad line. loadTeamList fetches
 * the whole file as text, parseTeamList cuts it into lines, and parseTeamLine checks the fields,
 * the pattern and the colours of one line. Problems travel up as strings, where an empty string
 * means success, and parseTeamList puts the line number in front. The string views passed between
 * the helpers point into the caller's text, which must outlive them.
 */
#include "art/team_list.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "art/flag_patterns.h"

#ifndef TARVENIA_ASSET_DIR
#define TARVENIA_ASSET_DIR "assets"
#endif

namespace tarvenia {
namespace {

std::string_view trimmed(std::string_view text) {
    // The '\r' is here for files with Windows line ends, which loadTeamList reads in binary mode
    // and so passes on unchanged.
    constexpr std::string_view kBlanks = " \t\r";
    size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Gives one field more than there are bars, keeping empty ones: "A||" yields "A" and two empty
// fields. A bar at the end of a line therefore adds a field.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t bar = line.find('|'); bar != std::string_view::npos; bar = line.find('|', start)) {
        fields.push_back(trimmed(line.substr(start, bar - start)));
        start = bar + 1;
    }
    fields.push_back(trimmed(line.substr(start)));
    return fields;
}

bool parseColour(std::string_view word, Color& colour) {
    // Exactly six digits follow the '#', so the value fits in 24 bits. `colour` is written only on
    // success.
    if (word.size() != 7 || word[0] != '#') return false;
    std::uint32_t rgb = 0;
    for (char c : word.substr(1)) {
        int digit = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
        if (digit < 0) return false;
        rgb = rgb * 16 + std::uint32_t(digit);
    }
    // The casts keep the low 8 bits: 0xff8000 splits into 0xff, 0x80 and 0x00.
    colour = Color::rgb(std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb));
    return true;
}

// Fills `team` from one line, or returns what is wrong with it.
std::string parseTeamLine(std::string_view line, TeamInfo& team) {
    std::vector<std::string_view> fields = splitFields(line);
    if (fields.size() != 3) return "expected 'name | pattern | colours'";
    if (fields[0].empty()) return "missing team name";
    team.name = std::string(fields[0]);
    team.pattern = std::string(fields[1]);
    auto range = flagPatternColours(fields[1]);
    if (!range) return "unknown pattern '" + team.pattern + "'";
    std::istringstream words{std::string(fields[2])};
    for (std::string word; words >> word;) {
        Color colour;
        if (!parseColour(word, colour)) return "bad colour '" + word + "' (expected #rrggbb)";
        // Colours are appended, so `team` must arrive with none. After an error it stays partly
        // filled and the caller drops it.
        team.colors.push_back(colour);
    }
    int count = int(team.colors.size());
    if (count < range->least || count > range->most) {
        std::string wanted = range->least == range->most
                                 ? std::to_string(range->least)
                                 : std::to_string(range->least) + " to " + std::to_string(range->most);
        return "pattern '" + team.pattern + "' takes " + wanted + " colours, not " + std::to_string(count);
    }
    return {};
}

}  // namespace

TeamListResult parseTeamList(std::string_view text) {
    TeamListResult result;
    std::set<std::string, std::less<>> names;
    int lineNumber = 0;
    // With `<=`, a last line without a newline is read like the others, and empty text counts as
    // one blank line, giving no teams and no error. At the end of the text `start` becomes size +
    // 1, which ends the loop.
    for (size_t start = 0; start <= text.size();) {
        size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        // Counted before the skip below, so that reported numbers match the file, comments and
        // blank lines included.
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        TeamInfo team;
        team.id = int(result.teams.size());
        std::string problem = parseTeamLine(line, team);
        // The name is recorded only once the line has passed its other checks. Names are compared
        // exactly, so a difference in case makes two teams.
        if (problem.empty() && !names.insert(team.name).second) problem = "duplicate name '" + team.name + "'";
        if (!problem.empty()) return {{}, "line " + std::to_string(lineNumber) + ": " + problem};
        result.teams.push_back(std::move(team));
    }
    return result;
}

TeamListResult loadTeamList(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {{}, "cannot read " + file.string()};
    std::ostringstream text;
    text << in.rdbuf();
    return parseTeamList(text.str());
}

std::filesystem::path assetDir() {
    const char* fromEnvironment = std::getenv("TARVENIA_ASSETS");
    // A variable set to an empty string counts as unset.
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    return TARVENIA_ASSET_DIR;
}

}  // namespace tarvenia
