#pragma once
// The language file format: key=value lines. Lines end at CR LF or LF (a lone CR belongs to
// the line); lines without "=" and lines starting with "#" are skipped; the key is everything
// before the first "=", the value everything after it, nothing trimmed; the two characters
// \n in a value become a line break. A key seen a second time keeps its first text; the
// lines after it are still read.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvenia {

struct LanguageFile {
    std::vector<std::pair<std::string, std::string>> entries;  // in file order
    std::vector<std::string> repeatedKeys;                     // keys met again, each time, in file order
};

std::vector<std::string_view> splitLanguageLines(std::string_view text);
LanguageFile parseLanguageFile(std::string_view text);

}  // namespace tarvenia
