/*
 * Turns the argument list into a ParsedOptions. parseOptions binds the options to fields of
 * Options or to local texts, has groupOptions arrange the help, lets CLI11 parse, and then splits
 * the KEY=VALUE and NAME=VALUE texts and reads the online ones itself. Errors and the help and
 * version requests come back as an exit code and a message, with nothing printed here, so a caller
 * has to look at exitCode before it uses the options.
 */
#include "options.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "online_options.h"
#include "platform/log_text.h"

namespace tarvenia {

namespace {
constexpr std::string_view kBlank = " \t\r\n\v\f";
constexpr const char* kProgramName = "tarvenia-soccer";
// Shown as the footer of the help. The 2 is kUsageErrorExitCode written out, so the two have to
// change together.
constexpr const char* kExitCodes =
    "Exit codes: 0 the run ended normally, 1 the game failed (data folder, data files, window, saving), 2 a usage "
    "error (bad option, value, input script or scene name).";

// The result is a view into `text` and lives no longer than the characters behind it. Empty or
// all-blank text gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// "+1", "1.0", " 1", "1e3", "99999999999": what a player means as a number but is not a plain one.
bool looksNumeric(std::string_view text) {
    text = trimmed(text);
    // from_chars accepts no leading plus, so one is taken off here and "+1" reads as 1.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // from_chars also reads "inf" and "nan" as doubles; asking for a digit keeps such words from
    // counting as numbers.
    if (text.find_first_of("0123456789") == std::string_view::npos) return false;
    double ignored = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ignored);
    // A number too large for a double, such as "1e999", is out of range but well formed, so only
    // invalid_argument is refused. The test of `end` turns away "12abc".
    return end == text.data() + text.size() && ec != std::errc::invalid_argument;
}

// The whole text has to be the number: from_chars skips no blanks and takes no plus, so " 7" and
// "+7" fail. "12abc" fails too but leaves 12 in `value`, which therefore means something only when
// this returns true.
bool isPlainInteger(std::string_view text, int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc{} && end == text.data() + text.size();
}

// Expects a value already known not to be a plain 32-bit integer. Reading it again as 64 bits
// tells the two reasons apart: "3000000000" is read to its end, so it is out of range, while "1.0"
// stops at the point and "+1" at the plus.
std::string stringWarning(const PrefOverride& p) {
    std::int64_t wide = 0;
    auto [end, ec] = std::from_chars(p.value.data(), p.value.data() + p.value.size(), wide);
    // Too many digits even for 64 bits give result_out_of_range with `end` past the last digit, so
    // they still count as plain digits.
    const bool plainDigits = end == p.value.data() + p.value.size() && !p.value.empty() &&
                             (ec == std::errc::result_out_of_range || ec == std::errc{});
    if (plainDigits)
        return fmt::format("--pref {}: {} is outside the 32-bit integer range, so it is stored as a string",
                           quotedForLog(p.key), quotedForLog(p.value));
    return fmt::format("--pref {}: {} is not a plain 32-bit integer, so it is stored as a string", quotedForLog(p.key),
                       quotedForLog(p.value));
}
}  // namespace

std::optional<PrefOverride> parsePrefOverride(const std::string& text) {
    // The first "=" splits, so "a=b=c" is key "a" with value "b=c". An empty key is refused, but
    // "a=" is kept as an empty string, without a warning because it holds no digit.
    auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0) return std::nullopt;
    PrefOverride p;
    p.key = text.substr(0, eq);
    p.value = text.substr(eq + 1);
    p.isInteger = isPlainInteger(p.value, p.intValue);
    if (!p.isInteger && looksNumeric(p.value)) p.warning = stringWarning(p);
    return p;
}

namespace {
// A whole number from `least` up, written plainly. CLI11's own conversion would let "-1" wrap
// round an unsigned seed and quietly cap a number too large for the type.
template <class T>
CLI::Validator wholeNumberFrom(T least) {
    std::string range = std::to_string(least) + " to " + std::to_string(std::numeric_limits<T>::max());
    // The lambda copies `least` and `range` because the validator runs after this function has
    // returned. To CLI11 an empty result means the value passed; other text is the error.
    return CLI::Validator(
        [least, range](std::string& text) -> std::string {
            T value{};
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // With `least` 1, "0" parses but fails the last test, and "10x" fails the test of
            // `end`. For an unsigned T from_chars takes no minus sign, so "-1" is refused here.
            if (ec == std::errc{} && end == text.data() + text.size() && value >= least) return {};
            return "needs a whole number from " + range + ", got \"" + text + "\"";
        },
        "at least " + std::to_string(least));
}
}  // namespace

namespace {
// The help lists the options by what they are for, each value under a name that says what it is;
// an option named nowhere here stays under "Options".
struct ListedOption {
    const char* name;
    // Left empty for a flag, which then shows no value in the help.
    const char* value = "";
};
struct OptionGroup {
    const char* title;
    std::vector<ListedOption> options;
};
// Built on the first call and kept. A name has to match a registered option: groupOptions passes
// over one that does not, without an error.
const std::vector<OptionGroup>& optionGroups() {
    static const std::vector<OptionGroup> groups{
        {"Playing", {{"--scene", "NAME"}, {"--pref", "KEY=VALUE"}, {"--set", "NAME=VALUE"}, {"--no-ads"}, {"--dev"}}},
        {"Where things are", {{"--data-dir", "DIR"}, {"--assets", "DIR"}}},
        {"Scripted and test runs",
         {{"--headless"}, {"--frames", "N"}, {"--seed", "N"}, {"--autoplay"}, {"--input", "FILE"}, {"--dump", "FILE"},
          {"--screenshot", "FILE"}}},
        {"Record and replay", {{"--record", "FILE"}, {"--replay", "FILE"}}},
        {"Playing online", {{"--host", "[PORT]"}, {"--join", "HOST[:PORT]"}}},
        {"Diagnostics", {{"--log-level", "LEVEL"}, {"--list-scenes"}, {"--help"}, {"--version"}}},
    };
    return groups;
}

// Each option with the name of its value alone (not CLI11's checks and exclusions), and one blank
// line between groups.
class HelpFormatter : public CLI::Formatter {
public:
    std::string make_group(std::string group, bool positional, std::vector<const CLI::Option*> opts) const override {
        std::string text = CLI::Formatter::make_group(std::move(group), positional, std::move(opts));
        return text.starts_with('\n') ? text.substr(1) : text;
    }
    std::string make_usage(const CLI::App* app, std::string name) const override {
        return CLI::Formatter::make_usage(app, std::move(name)) + "\n";
    }
    std::string make_option_opts(const CLI::Option* option) const override {
        // The text is the value name that groupOptions stored, so --frames prints as "--frames N"
        // and --dev has nothing after it.
        return option->get_option_text().empty() ? "" : " " + option->get_option_text();
    }
};

// Help and version are added last so that their group comes after the others.
void groupOptions(CLI::App& app) {
    app.set_help_flag("-h,--help", "Print this help and quit");
    app.set_version_flag("--version", std::string("Tarvenia Soccer ") + TARVENIA_VERSION, "Print the version and quit");
    // Options are looked up by name, so this has to run after they are registered; one added later
    // would stay in the default group and show no value name.
    for (const OptionGroup& group : optionGroups())
        for (const ListedOption& listed : group.options)
            if (CLI::Option* option = app.get_option_no_throw(listed.name)) {
                option->group(group.title);
                option->option_text(listed.value);
            }
    app.formatter(std::make_shared<HelpFormatter>());
}
}  // namespace

ParsedOptions parseOptions(int argc, const char* const* argv) {
    ParsedOptions result;
    // CLI11 writes into these fields during app.parse, so `result` must stay in place until then.
    // An optional field stays empty when its option is not given.
    Options& o = result.options;
    CLI::App app{"Tarvenia Soccer: turn-based flick soccer on a table seen from above.", kProgramName};
    app.footer(kExitCodes);
    std::vector<std::string> prefTexts, settingTexts;
    app.add_option("--scene", o.scene, "Start at this scene instead of the first");
    app.add_option("--pref", prefTexts, "Write a preference before the first scene loads (KEY=VALUE, repeatable)");
    app.add_option("--set", settingTexts, "Override a setting (NAME=VALUE, repeatable)");
    app.add_flag("--no-ads", o.noAds, "Hide the advertising stand-ins");
    app.add_flag("--dev", o.dev, "Developer keys and shortcuts (a tournament's W/L/P, R to reload a match)");
    app.add_option("--data-dir", o.dataDir, "Where the preference store lives");
    app.add_option("--assets", o.assets, "The folder of the game's data files (team list, languages)");
    app.add_flag("--headless", o.headless, "No window and no audio device; fixed 1/60 s frames, as fast as possible");
    app.add_option("--frames", o.frames, "Quit after N frames")->check(wholeNumberFrom<std::int64_t>(1));
    app.add_option("--seed", o.seed, "Seed every random draw so a run repeats exactly")
        ->check(wholeNumberFrom<std::uint64_t>(0));
    app.add_flag("--autoplay", o.autoplay, "A built-in player drives the human side(s) through the input layer");
    app.add_option("--input", o.inputScript, "Scripted input, one event a line");
    app.add_option("--dump", o.dump, "At exit, write a JSON snapshot of the scene and the preference store");
    app.add_option("--screenshot", o.screenshot, "Save the last drawn frame as PNG");
    app.add_option("--record", o.record, "Write the run's input to FILE, to play it again with --input or --replay");
    // excludes looks --headless up by name and throws when it is not registered yet, so that
    // option has to be added first. Such a throw would come before the try below.
    app.add_option("--replay", o.replay,
                   "Play a recording back in the window: Space pauses, Right steps a frame, 1-4 set the speed")
        ->excludes("--headless");
    // The networked friendly's options.
    OnlineOptionTexts onlineTexts;
    addOnlineOptions(app, onlineTexts);
    app.add_option("--log-level", o.logLevel, "trace, debug, info, warn, error")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error"}));
    app.add_flag("--list-scenes", o.listScenes, "Print every scene's name, one a line in scene-table order, and quit");
    groupOptions(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports help and version by throwing too, with exit code 0. Its various nonzero
        // codes all become kUsageErrorExitCode.
        result.exitCode = e.get_exit_code() == 0 ? 0 : kUsageErrorExitCode;
        result.message = e.get_exit_code() == 0 ? app.help() : std::string(e.what());
        // A version request also has exit code 0, so the line above has just stored the help; the
        // exception's own text, the version line, replaces it.
        if (dynamic_cast<const CLI::CallForVersion*>(&e)) result.message = e.what();
        return result;
    }
    // Has to follow app.parse, which fills onlineTexts.
    if (auto error = readOnlineOptions(onlineTexts, o)) {
        result.exitCode = kUsageErrorExitCode;
        result.message = *error;
        return result;
    }
    // The first malformed text ends the parse with a usage error. Repeated keys are all kept, in
    // the order given.
    for (const auto& text : prefTexts) {
        auto p = parsePrefOverride(text);
        if (!p) {
            result.exitCode = kUsageErrorExitCode;
            result.message = "--pref needs KEY=VALUE, got \"" + text + "\"";
            return result;
        }
        o.prefs.push_back(*p);
    }
    for (const auto& text : settingTexts) {
        // Split at the first "=" as for --pref, but the value stays text and the name is not
        // checked here.
        auto eq = text.find('=');
        if (eq == std::string::npos || eq == 0) {
            result.exitCode = kUsageErrorExitCode;
            result.message = "--set needs NAME=VALUE, got \"" + text + "\"";
            return result;
        }
        o.settings.emplace_back(text.substr(0, eq), text.substr(eq + 1));
    }
    // exitCode is still unset here, which tells the caller to go on and run.
    return result;
}

}  // namespace tarvenia
