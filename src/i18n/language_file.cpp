/*
 * Turns a language file's text into key and value pairs in one pass, line by line. The lines are
 * views into the caller's text, while the resulting entries own their strings and may outlive it.
 */
#include "i18n/language_file.h"

#include <unordered_set>

namespace tarvenia {

namespace {
std::string withLineBreaks(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash that ends the value has no partner and is kept as it is.
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}
}  // namespace

std::vector<std::string_view> splitLanguageLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', start)) {
        // The look back for a CR stays within the current line; on an empty first line it would
        // otherwise read before the text.
        std::size_t end = lf > start && text[lf - 1] == '\r' ? lf - 1 : lf;
        lines.push_back(text.substr(start, end - start));
        start = lf + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

LanguageFile parseLanguageFile(std::string_view text) {
    LanguageFile file;
    std::unordered_set<std::string> seen;
    for (std::string_view line : splitLanguageLines(text)) {
        std::size_t equals = line.find('=');
        // An empty line has no "=", so it is skipped before front() is reached.
        if (equals == std::string_view::npos || line.front() == '#') continue;
        std::string key(line.substr(0, equals));
        if (!seen.insert(key).second) {
            file.repeatedKeys.push_back(std::move(key));
            continue;
        }
        file.entries.emplace_back(std::move(key), withLineBreaks(line.substr(equals + 1)));
    }
    return file;
}

}  // namespace tarvenia
