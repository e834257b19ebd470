#pragma once
// What the input script and the input recording share: the file limits, reading the file,
// cutting the text into lines and words, numbers read the same way whatever the locale, and
// quoting a word for a message so that a huge or binary one cannot flood the log.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvenia {

// Far beyond any real script, and a bound on what a mistaken --input /dev/zero can cost.
inline constexpr std::size_t kMaxInputFileBytes = 64 * 1024 * 1024;
inline constexpr std::size_t kMaxInputLineBytes = 4096;

// The whole file, or what went wrong reading it ("cannot read ..." or "... larger than 64 MiB").
std::optional<std::string> readInputFile(const std::filesystem::path& file, std::string& text);

// Calls `onLine` with each line (LF, CR LF or a lone CR ends one; a UTF-8 byte-order mark at the
// start is skipped; '#' and what follows are cut off) numbered from 1; stops at the first error,
// an over-long line or what `onLine` returns, and gives it as "line N: ...".
std::optional<std::string> forEachInputLine(
    std::string_view text, const std::function<std::optional<std::string>(int lineNumber, std::string_view line)>& onLine);

std::vector<std::string_view> splitInputWords(std::string_view text);
// The whole word as a finite number.
std::optional<double> parseInputNumber(std::string_view word);
// The start of a word as it can be shown in one message, in single quotes.
std::string quotedInputWord(std::string_view word);

}  // namespace tarvenia
