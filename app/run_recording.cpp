/*
 * Prepares the input and starting state of a recorded or scripted run. loadRunInput sorts a file
 * into a recording or a plain script; replayOptions makes the command line agree with a
 * recording's header, and restorePrefs writes stored values back into a store. recordingHeader
 * works the other way and gathers those values from a run. What it puts into the header has to be
 * restored on replay, or the replay would start from a different state.
 */
#include "run_recording.h"

#include <stdlib.h>

#include <fmt/format.h>

#include "platform/input_text.h"
#include "platform/log_text.h"

namespace tarvenia {

namespace {
// mkdtemp needs the name to end in six X characters, which it replaces to make the name unique.
constexpr const char* kTemporaryPattern = "tarvenia-replay-XXXXXX";

bool loadRecording(const std::string& file, std::string_view text, RunInput& input, spdlog::logger& log) {
    InputRecordingResult parsed = parseInputRecording(text);
    if (!parsed.ok()) {
        log.error("Recording {}: {}", file, parsed.error);
        return false;
    }
    const RecordingHeader& header = parsed.recording.header;
    if (header.version != TARVENIA_VERSION) {
        log.error("Recording {}: line {}: it was made by version {} and this is version {}, which cannot play it "
                  "back the same way",
                  file, header.versionLine, quotedForLog(header.version), TARVENIA_VERSION);
        return false;
    }
    // Moved only after the checks have passed, so a refused recording leaves `input` as it was.
    input.recording = std::move(parsed.recording);
    return true;
}

// A value the command line gives that a replay cannot take: the recording decides.
void reportIgnored(bool given, const char* option, spdlog::logger& log) {
    if (given) log.warn("{} is not used: a replay starts as its recording did", option);
}
}  // namespace

bool loadRunInput(const Options& options, RunInput& input, spdlog::logger& log) {
    // --replay wins when both are given. With neither there is nothing to read, which counts as
    // success with both members of `input` untouched.
    const std::optional<std::string>& file = options.replay ? options.replay : options.inputScript;
    if (!file) return true;
    if (options.replay && options.inputScript) log.warn("--replay plays the recording; the --input file is not used");
    std::string text;
    if (auto wrong = readInputFile(*file, text)) {
        log.error("Input script: {}", *wrong);
        return false;
    }
    // The content decides, not the option: a recording given to --input is loaded as one too.
    if (isInputRecording(text)) return loadRecording(*file, text, input, log);
    if (options.replay) {
        log.error("--replay {}: this is an input script, not a recording (play it with --input)", *file);
        return false;
    }
    InputScriptResult script = parseInputScript(text);
    if (!script.ok()) {
        log.error("Input script: {}", script.error);
        return false;
    }
    input.script = std::move(script.events);
    return true;
}

Options replayOptions(Options options, const RecordingHeader& header, spdlog::logger& log) {
    // These warnings look at the options as given, so they have to come before the assignments
    // below. A --seed or --scene equal to the recording's passes without a warning.
    reportIgnored(options.seed && *options.seed != header.seed, "--seed", log);
    reportIgnored(options.scene && *options.scene != header.firstScene, "--scene", log);
    reportIgnored(!options.prefs.empty(), "--pref", log);
    reportIgnored(!options.settings.empty(), "--set", log);
    reportIgnored(options.dev, "--dev", log);
    reportIgnored(options.noAds != !header.adsShown, "--no-ads", log);
    reportIgnored(options.autoplay, "--autoplay", log);
    reportIgnored(options.dataDir.has_value(), "--data-dir", log);
    options.seed = header.seed;
    options.scene = header.firstScene;
    options.prefs.clear();
    // Replaces the given settings rather than merging with them.
    options.settings = header.settings;
    options.dev = false;
    options.noAds = !header.adsShown;
    options.autoplay = false;
    options.dataDir.reset();
    return options;
}

RecordingHeader recordingHeader(std::uint64_t seed, const std::string& firstScene, bool windowLayers, bool adsShown,
                                const Settings& settings, const Prefs& prefs) {
    RecordingHeader header;
    header.version = TARVENIA_VERSION;
    header.seed = seed;
    header.firstScene = firstScene;
    header.layers = windowLayers ? RecordedLayers::Window : RecordedLayers::Headless;
    header.adsShown = adsShown;
    header.settings.assign(settings.overrides().begin(), settings.overrides().end());
    header.prefs = prefs.values();
    return header;
}

void restorePrefs(Prefs& prefs, const std::map<std::string, PrefValue>& values) {
    for (const auto& [key, value] : values) {
        // Each value goes back under the type it was stored as. What is neither integer type must
        // be a string, since std::get throws on anything else.
        if (const auto* small = std::get_if<std::int32_t>(&value))
            prefs.setInt(key, *small);
        else if (const auto* wide = std::get_if<std::int64_t>(&value))
            prefs.setInt64(key, *wide);
        else
            prefs.setString(key, std::get<std::string>(value));
    }
    prefs.commit();
}

TemporaryFolder::TemporaryFolder(std::string& error) {
    std::string pattern = (std::filesystem::temp_directory_path() / kTemporaryPattern).string();
    // mkdtemp writes the final name into the string's own buffer, so `pattern` is the real path
    // only after success. On failure path_ stays empty and the destructor removes nothing.
    if (mkdtemp(pattern.data()))
        path_ = pattern;
    else
        error = fmt::format("cannot make a temporary folder {}", pattern);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error_code, a failed removal is reported there instead of being thrown out of the
    // destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace tarvenia
