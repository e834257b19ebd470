/*
 * Turns a script file into numbered lines, words and numbers. The file is read whole into the
 * caller's string; lines and words are then views into that text, so it must outlive them
 * unchanged. Where an optional string is returned it holds an error message and empty means
 * success, while an empty optional number means the word was not a number.
 */
#include "platform/input_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tarvenia {

namespace {
constexpr std::string_view kWhitespace = " \t\r\v\f";
constexpr std::string_view kLineEnds = "\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kCommentStart = '#';
constexpr std::size_t kReadChunk = 16 * 1024;  // scripts are small; one or two reads each
constexpr std::size_t kQuotedWordBytes = 32;

// The line starting at `start`, and where the next one starts.
std::string_view nextLine(std::string_view text, std::size_t& start) {
    const std::size_t end = std::min(text.find_first_of(kLineEnds, start), text.size());
    std::string_view line = text.substr(start, end - start);
    // CR LF counts as one line end; taken as two it would add an empty line and shift the later
    // line numbers. At the end of the text this steps one past it, which ends the caller's loop.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    return line;
}
}  // namespace

std::optional<std::string> readInputFile(const std::filesystem::path& file, std::string& text) {
    text.clear();
    int readError = 0;
    if (std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose); !in) {
        readError = errno;
    } else {
        char buffer[kReadChunk];
        std::size_t got = 0;
        // Reading stops once the limit is passed, so an endless file costs at most one chunk more
        // than the limit.
        while (text.size() <= kMaxInputFileBytes && (got = std::fread(buffer, 1, sizeof buffer, in.get())) > 0)
            text.append(buffer, got);
        if (std::ferror(in.get())) readError = errno;
    }
    if (readError != 0)
        return fmt::format("cannot read the input script {}: {}", file.string(), std::strerror(readError));
    if (text.size() > kMaxInputFileBytes)
        return fmt::format("the input script {} is larger than {} MiB, the most a script may be", file.string(),
                           kMaxInputFileBytes / (1024 * 1024));
    return std::nullopt;
}

std::optional<std::string> forEachInputLine(
    std::string_view text, const std::function<std::optional<std::string>(int, std::string_view)>& onLine) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    int lineNumber = 0;
    // The <= lets a final line end yield one last empty line: "a\n" has size 2 and gives "a", then
    // an empty line at start 2. Empty text gives one empty line.
    for (std::size_t start = 0; start <= text.size();) {
        std::string_view line = nextLine(text, start);
        ++lineNumber;
        std::optional<std::string> wrong;
        // Measured before the comment is cut off, so a long comment counts too.
        if (line.size() > kMaxInputLineBytes)
            wrong = fmt::format("longer than {} bytes ({} bytes)", kMaxInputLineBytes, line.size());
        else
            wrong = onLine(lineNumber, line.substr(0, line.find(kCommentStart)));
        if (wrong) return fmt::format("line {}: {}", lineNumber, *wrong);
    }
    return std::nullopt;
}

std::vector<std::string_view> splitInputWords(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(kWhitespace); start != std::string_view::npos;) {
        const std::size_t end = std::min(text.find_first_of(kWhitespace, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kWhitespace, end);
    }
    return words;
}

std::optional<double> parseInputNumber(std::string_view word) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, ec] = std::from_chars(word.data(), end, value);
    // Parsing stops at the first character that does not fit, so "1.5x" leaves stop short of end
    // and fails; "inf" parses but is not finite.
    if (ec != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string quotedInputWord(std::string_view word) {
    std::string text;
    // The limit counts bytes of the word, not of the output: 32 escaped bytes make 128 characters.
    for (std::size_t i = 0; i < word.size() && i < kQuotedWordBytes; ++i) {
        const auto byte = static_cast<unsigned char>(word[i]);
        text += byte >= 0x20 && byte < 0x7f ? std::string(1, char(byte)) : fmt::format("\\x{:02x}", byte);
    }
    if (word.size() > kQuotedWordBytes) text += fmt::format("... ({} bytes)", word.size());
    return "'" + text + "'";
}

}  // namespace tarvenia
