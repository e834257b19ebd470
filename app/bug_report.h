#pragma once
// The bug report F12 saves from the window: one folder under the data folder, named by the
// local date and time, with the recording so far (which --input or --replay plays back), a
// screenshot, a dump of the scene and the store, and the log.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/input_recorder.h"
#include "recent_log_lines.h"

namespace tarvenia {

class Game;

struct BugReportSources {
    const InputRecorder* recorder = nullptr;
    RecentLogLines* log = nullptr;
    std::filesystem::path dataDir;
};

// The folder written, or nothing (and why, in `error`) when it could not be made whole.
std::optional<std::filesystem::path> saveBugReport(Game& game, const BugReportSources& sources, std::string& error);

// The log lines a bug report keeps: the last this many.
inline constexpr std::size_t kBugReportLogLines = 20000;

}  // namespace tarvenia
