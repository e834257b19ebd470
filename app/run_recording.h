#pragma once
// Recording a run and playing a recording back, as the command line asks: reading the file of
// --input or --replay, the options a replay runs with, the header of a recording, the fresh
// store a replay starts from.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <spdlog/logger.h>

#include "options.h"
#include "platform/input_recording.h"
#include "platform/input_script.h"
#include "platform/prefs.h"
#include "platform/settings.h"

namespace tarvenia {

// What --input or --replay gave: a recording, a plain script, or nothing.
struct RunInput {
    std::optional<InputRecording> recording;
    std::optional<std::vector<InputScriptEvent>> script;
};

// Reads the file; false after logging why when it cannot be used (unreadable, malformed with the
// line number, a recording from another version, or a plain script given to --replay).
bool loadRunInput(const Options& options, RunInput& input, spdlog::logger& log);

// The options a replay runs with: the recording's seed, first scene and ads; a --seed, --scene,
// --pref, --set, --dev, --no-ads, --autoplay or --data-dir given too is reported and left out.
Options replayOptions(Options options, const RecordingHeader& header, spdlog::logger& log);

// What a recording of this run starts with; the clock is filled in when it begins.
RecordingHeader recordingHeader(std::uint64_t seed, const std::string& firstScene, bool windowLayers, bool adsShown,
                                const Settings& settings, const Prefs& prefs);
// The stored values a replay starts from, written into its fresh store.
void restorePrefs(Prefs& prefs, const std::map<std::string, PrefValue>& values);

// A folder of its own under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    // Empty path (and why, in `error`) when none could be made.
    explicit TemporaryFolder(std::string& error);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace tarvenia
