/*
 * Parses a plain input script into events ordered by time. parseInputScript splits each line into
 * words and parseLine reads the time, then picks a row of kForms by event word and argument count.
 * The argument names in that row tell setArgument which field each word fills, so the table drives
 * both the parsing and the usage text in errors. The first bad line stops the work, and the result
 * then holds an error and no events.
 */
#include "platform/input_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/input.h"
#include "platform/input_text.h"

namespace tarvenia {

namespace {
using Kind = InputScriptEvent::Kind;

// Every accepted line shape: the event word and the names of its arguments.
struct EventForm {
    std::string_view event;
    std::string_view args;
    Kind kind;
};
// Rows that share a word need different argument counts, because findForm tells them apart by
// count alone: "tap" with one argument is a name, with two a point.
constexpr EventForm kForms[] = {
    {"tap", "NAME", Kind::TapObject}, {"tap", "X Y", Kind::TapPoint},    {"press", "X Y", Kind::Press},
    {"move", "X Y", Kind::Move},      {"release", "X Y", Kind::Release}, {"drag", "NAME DX DY DURATION", Kind::Drag},
    {"key", "KEY", Kind::Key},
};

// Null for NAME and KEY, which setArgument handles before it gets here. A new numeric argument
// name in kForms needs a line here too, since the caller dereferences the result.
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
        // The key is looked up only to check it; the event keeps its name as text.
        if (!KeyCode::fromName(word)) return fmt::format("unknown key {}", quotedInputWord(word));
        event.name = word;
        return std::nullopt;
    }
    const std::optional<double> number = parseInputNumber(word);
    // Checked after narrowing to float: 1e39 is finite as a double but not as the float that is
    // stored.
    if (!number || !std::isfinite(static_cast<float>(*number)))
        return fmt::format("{} is not a finite number: {}", arg, quotedInputWord(word));
    if (arg == "DURATION" && *number < 0) return fmt::format("DURATION must not be negative: {}", quotedInputWord(word));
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
    // Separates the two failures: a word found in no row is unknown, while a known word with the
    // wrong number of arguments gets its usage.
    bool known = false;
    for (const EventForm& form : kForms) {
        if (form.event != event) continue;
        known = true;
        if (splitInputWords(form.args).size() == argCount) {
            found = &form;
            return std::nullopt;
        }
    }
    if (!known) return fmt::format("unknown event {}", quotedInputWord(event));
    return fmt::format("expected {}", usageOf(event));
}

// One non-blank line as an event; returns what is wrong with it, or nothing.
std::optional<std::string> parseLine(const std::vector<std::string_view>& words, InputScriptEvent& event) {
    // `words` must not be empty; parseInputScript skips blank lines before calling.
    const std::optional<double> seconds = parseInputNumber(words[0]);
    if (!seconds) return fmt::format("the time is not a finite number: {}", quotedInputWord(words[0]));
    if (*seconds < 0) return fmt::format("the time must not be negative: {}", quotedInputWord(words[0]));
    if (words.size() < 2) return std::string("missing event after the time");
    event.seconds = *seconds;

    const EventForm* form = nullptr;
    // The size check above keeps this subtraction from wrapping below zero.
    if (auto wrong = findForm(words[1], words.size() - 2, form)) return wrong;
    event.kind = form->kind;
    const std::vector<std::string_view> args = splitInputWords(form->args);
    // The form was matched on count, so words[i + 2] exists for each name. In "1.5 drag Ball 0 -40
    // 0.3" the third name, DY, takes words[4], which is -40.
    for (std::size_t i = 0; i < args.size(); ++i)
        if (auto wrong = setArgument(event, args[i], words[i + 2])) return wrong;
    return std::nullopt;
}

}  // namespace

InputScriptResult parseInputScript(std::string_view text) {
    InputScriptResult result;
    result.error = forEachInputLine(text, [&](int lineNumber, std::string_view line) -> std::optional<std::string> {
        const std::vector<std::string_view> words = splitInputWords(line);
        if (words.empty()) return std::nullopt;
        InputScriptEvent event;
        // Kept in the event because sorting later loses its place in the text.
        event.line = lineNumber;
        if (auto wrong = parseLine(words, event)) return wrong;
        result.events.push_back(std::move(event));
        return std::nullopt;
    }).value_or("");
    if (!result.ok()) {
        // Drops the events read before the bad line, so a faulty script is never played in part.
        result.events.clear();
        return result;
    }
    // Lines may be written in any time order. The sort is stable, so events at the same second,
    // such as a press and its release, keep the order of the text.
    std::stable_sort(result.events.begin(), result.events.end(),
                     [](const InputScriptEvent& a, const InputScriptEvent& b) { return a.seconds < b.seconds; });
    return result;
}

InputScriptResult loadInputScript(const std::filesystem::path& file) {
    std::string text;
    InputScriptResult result;
    if (auto wrong = readInputFile(file, text))
        result.error = *wrong;
    else
        result = parseInputScript(text);
    return result;
}

}  // namespace tarvenia
