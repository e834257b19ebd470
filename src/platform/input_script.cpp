#include "platform/input_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/input.h"

namespace tarvenia {

namespace {
using Kind = InputScriptEvent::Kind;

// Every accepted line shape: the event word and the names of its arguments.
struct EventForm {
    std::string_view event;
    std::string_view args;
    Kind kind;
};
constexpr EventForm kForms[] = {
    {"tap", "NAME", Kind::TapObject}, {"tap", "X Y", Kind::TapPoint},    {"press", "X Y", Kind::Press},
    {"move", "X Y", Kind::Move},      {"release", "X Y", Kind::Release}, {"drag", "NAME DX DY DURATION", Kind::Drag},
    {"key", "KEY", Kind::Key},
};
constexpr std::string_view kWhitespace = " \t\r\v\f";
constexpr std::string_view kLineEnds = "\r\n";  // LF, CR LF and a lone CR all end a line
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kCommentStart = '#';
constexpr std::size_t kReadChunk = 16 * 1024;  // scripts are small; one or two reads each
// Far beyond any real script, and a bound on what a mistaken --input /dev/zero can cost.
constexpr std::size_t kMaxScriptBytes = 64 * 1024 * 1024;
constexpr std::size_t kMaxLineBytes = 4096;
// A message quotes at most this much of a word, so a huge or binary one cannot flood the log.
constexpr std::size_t kQuotedWordBytes = 32;

// The start of a word as it can be shown in one log line: unprintable bytes escaped, cut short.
std::string quoted(std::string_view word) {
    std::string text;
    for (std::size_t i = 0; i < word.size() && i < kQuotedWordBytes; ++i) {
        const auto byte = static_cast<unsigned char>(word[i]);
        text += byte >= 0x20 && byte < 0x7f ? std::string(1, char(byte)) : fmt::format("\\x{:02x}", byte);
    }
    if (word.size() > kQuotedWordBytes) text += fmt::format("... ({} bytes)", word.size());
    return "'" + text + "'";
}

std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(kWhitespace); start != std::string_view::npos;) {
        const std::size_t end = std::min(text.find_first_of(kWhitespace, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kWhitespace, end);
    }
    return words;
}

// The whole word as a finite number, read the same way whatever the locale.
std::optional<double> parseNumber(std::string_view word) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

float* numberField(InputScriptEvent& event, std::string_view arg) {
    if (arg == "X") return &event.x;
    if (arg == "Y") return &event.y;
    if (arg == "DX") return &event.dx;
    if (arg == "DY") return &event.dy;
    if (arg == "DURATION") return &event.duration;
    return nullptr;
}

// Stores one argument in the event; returns what is wrong with it, or nothing.
std::optional<std::string> setArgument(InputScriptEvent& event, std::string_view arg, std::string_view word) {
    if (arg == "NAME") {
        event.name = word;
        return std::nullopt;
    }
    if (arg == "KEY") {
        if (!KeyCode::fromName(word)) return fmt::format("unknown key {}", quoted(word));
        event.name = word;
        return std::nullopt;
    }
    const std::optional<double> number = parseNumber(word);
    if (!number || !std::isfinite(static_cast<float>(*number)))
        return fmt::format("{} is not a finite number: {}", arg, quoted(word));
    if (arg == "DURATION" && *number < 0) return fmt::format("DURATION must not be negative: {}", quoted(word));
    *numberField(event, arg) = static_cast<float>(*number);
    return std::nullopt;
}

std::string usageOf(std::string_view event) {
    std::string usage;
    for (const EventForm& form : kForms) {
        if (form.event != event) continue;
        usage += fmt::format("{}\"{} {}\"", usage.empty() ? "" : " or ", form.event, form.args);
    }
    return usage;
}

// The line's form, chosen by its event word and its number of arguments.
std::optional<std::string> findForm(std::string_view event, std::size_t argCount, const EventForm*& found) {
    bool known = false;
    for (const EventForm& form : kForms) {
        if (form.event != event) continue;
        known = true;
        if (splitWords(form.args).size() == argCount) {
            found = &form;
            return std::nullopt;
        }
    }
    if (!known) return fmt::format("unknown event {}", quoted(event));
    return fmt::format("expected {}", usageOf(event));
}

// One non-blank line as an event; returns what is wrong with it, or nothing.
std::optional<std::string> parseLine(const std::vector<std::string_view>& words, InputScriptEvent& event) {
    const std::optional<double> seconds = parseNumber(words[0]);
    if (!seconds) return fmt::format("the time is not a finite number: {}", quoted(words[0]));
    if (*seconds < 0) return fmt::format("the time must not be negative: {}", quoted(words[0]));
    if (words.size() < 2) return std::string("missing event after the time");
    event.seconds = *seconds;

    const EventForm* form = nullptr;
    if (auto wrong = findForm(words[1], words.size() - 2, form)) return wrong;
    event.kind = form->kind;
    const std::vector<std::string_view> args = splitWords(form->args);
    for (std::size_t i = 0; i < args.size(); ++i)
        if (auto wrong = setArgument(event, args[i], words[i + 2])) return wrong;
    return std::nullopt;
}

// The line starting at `start`, and where the next one starts.
std::string_view nextLine(std::string_view text, std::size_t& start) {
    const std::size_t end = std::min(text.find_first_of(kLineEnds, start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    return line;
}

InputScriptResult failAt(int lineNumber, const std::string& wrong) {
    InputScriptResult result;
    result.error = fmt::format("line {}: {}", lineNumber, wrong);
    return result;
}
}  // namespace

InputScriptResult parseInputScript(std::string_view text) {
    InputScriptResult result;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    int lineNumber = 0;
    for (std::size_t start = 0; start <= text.size();) {
        std::string_view line = nextLine(text, start);
        ++lineNumber;
        if (line.size() > kMaxLineBytes)
            return failAt(lineNumber, fmt::format("longer than {} bytes ({} bytes)", kMaxLineBytes, line.size()));
        line = line.substr(0, line.find(kCommentStart));
        const std::vector<std::string_view> words = splitWords(line);
        if (words.empty()) continue;
        InputScriptEvent event;
        event.line = lineNumber;
        if (auto wrong = parseLine(words, event)) return failAt(lineNumber, *wrong);
        result.events.push_back(std::move(event));
    }
    std::stable_sort(result.events.begin(), result.events.end(),
                     [](const InputScriptEvent& a, const InputScriptEvent& b) { return a.seconds < b.seconds; });
    return result;
}

InputScriptResult loadInputScript(const std::filesystem::path& file) {
    std::string text;
    int readError = 0;
    if (std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose); !in) {
        readError = errno;
    } else {
        char buffer[kReadChunk];
        std::size_t got = 0;
        while (text.size() <= kMaxScriptBytes && (got = std::fread(buffer, 1, sizeof buffer, in.get())) > 0)
            text.append(buffer, got);
        if (std::ferror(in.get())) readError = errno;
    }
    InputScriptResult result;
    if (readError != 0)
        result.error = fmt::format("cannot read the input script {}: {}", file.string(), std::strerror(readError));
    else if (text.size() > kMaxScriptBytes)
        result.error = fmt::format("the input script {} is larger than {} MiB, the most a script may be",
                                   file.string(), kMaxScriptBytes / (1024 * 1024));
    else
        result = parseInputScript(text);
    return result;
}

}  // namespace tarvenia
