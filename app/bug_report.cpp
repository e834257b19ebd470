/*
 * Makes a fresh folder for the report, then writes the recording, the log, the dump and the
 * screenshot into it in that order. The first step that fails stops the later ones and leaves its
 * reason in the caller's `error`, and the result is then empty.
 */
#include "bug_report.h"

#include <fmt/format.h>

#include <fstream>

#include "platform/clock.h"
#include "platform/dump.h"
#include "platform/game.h"

namespace tarvenia {

namespace {
constexpr const char* kReportsFolder = "bug-reports";
constexpr int kMostReportsASecond = 100;

// "2026-12-25_17-30-05", with "-2", "-3", ... when that second already has a report.
std::optional<std::filesystem::path> newReportFolder(const std::filesystem::path& dataDir, std::string& error) {
    const LocalTime t = SystemClock().localTime();
    const std::string stamp = fmt::format("{:04}-{:02}-{:02}_{:02}-{:02}-{:02}", t.year, t.month, t.day, t.hour,
                                          t.minute, t.second);
    for (int n = 1; n <= kMostReportsASecond; ++n) {
        const std::filesystem::path folder = dataDir / kReportsFolder / (n == 1 ? stamp : fmt::format("{}-{}", stamp, n));
        std::error_code failed;
        std::filesystem::create_directories(folder.parent_path(), failed);
        // An existing folder makes create_directory return false with no error code, so a taken
        // name passes both tests and the loop tries the next number. A real failure sets the code
        // and ends the search at once.
        if (!failed && std::filesystem::create_directory(folder, failed)) return folder;
        if (failed) {
            error = fmt::format("cannot make {}: {}", folder.string(), failed.message());
            return std::nullopt;
        }
    }
    error = "too many bug reports in one second";
    return std::nullopt;
}

bool writeText(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // A failed open also shows here: it leaves the stream in a failed state, in which the output
    // above does nothing.
    if (!out) error = fmt::format("cannot write {}", file.string());
    return bool(out);
}

std::string logText(RecentLogLines* log) {
    std::string text;
    if (log)
        for (const std::string& line : log->lines()) text += line;
    return text;
}
}  // namespace

std::optional<std::filesystem::path> saveBugReport(Game& game, const BugReportSources& sources, std::string& error) {
    std::optional<std::filesystem::path> folder = newReportFolder(sources.dataDir, error);
    if (!folder) return std::nullopt;
    // The run is still going, so the end is added here, at the last recorded frame; a replay
    // treats a recording without one as cut short. With no recorder, input.txt is still written,
    // but empty.
    const std::string recording = sources.recorder ? sources.recorder->text() +
                                                         formatRecordingEnd(sources.recorder->lastFrame())
                                                   : std::string();
    bool whole = writeText(*folder / "input.txt", recording, error) &&
                 writeText(*folder / "log.txt", logText(sources.log), error);
    if (whole && !writeDump(game, *folder / "dump.json")) {
        error = "cannot write the dump";
        whole = false;
    }
    // A game without a display skips the screenshot and the report still counts as whole.
    if (whole && game.display() && !game.display()->saveScreenshot((*folder / "screenshot.png").string())) {
        error = "cannot save the screenshot";
        whole = false;
    }
    if (!whole) return std::nullopt;
    return folder;
}

}  // namespace tarvenia
