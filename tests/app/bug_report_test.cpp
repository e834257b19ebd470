/*
 * Checks what a saved bug report holds, how a failed save is told, and that F12 saves one from a
 * running window. The first two tests call saveBugReport directly on a Scenario; the last builds a
 * Game on the desktop backend and sends a key press through attachWindowKeys. Manual clocks give
 * the recordings a fixed start time that can be compared.
 */
#include "bug_report.h"
#include "window_keys.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <spdlog/sinks/null_sink.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "platform/game.h"
#include "platform/input_recording.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/ui/ui_text.h"
#include "support/scenario.h"
#include "support/dummy_window.h"

namespace tarvenia {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they were written. A file that can't be opened reads as empty
// text, so the checks on its content fail.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// "2026-12-25_17-30-05", maybe with "-2" after it.
bool namedByDateAndTime(const std::string& name) {
    // A 'd' stands for any digit and the other characters for themselves. The length check comes
    // first so that no index runs past the name. Of a suffix only the dash is checked.
    const std::string shape = "dddd-dd-dd_dd-dd-dd";
    if (name.size() < shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(name[i])) : name[i] != shape[i]) return false;
    return name.size() == shape.size() || name.substr(shape.size(), 1) == "-";
}

TEST(BugReport, HoldsTheRecordingSoFarADumpAndTheLogInAFolderNamedByTheTime) {
    Scenario scenario;
    scenario.start("EngineDemo");
    // These three frames are the frame number expected in the dump below.
    scenario.frames(3);
    auto log = std::make_shared<RecentLogLines>(kBugReportLogLines);
    // Level and message alone, with no time, so the log line can be compared word for word.
    log->set_pattern("[%l] %v");
    scenario.game().log().sinks().push_back(log);
    scenario.game().log().warn("something looked wrong");

    ManualClock clock;
    std::string error;
    auto recorder = InputRecorder::open(std::nullopt, nullptr, clock, std::make_unique<ManualClock>(1781524800), error);
    ASSERT_TRUE(recorder) << error;
    RecordingHeader header;
    header.version = "0.1.0";
    header.firstScene = "EngineDemo";
    ASSERT_TRUE(recorder->begin(header, error)) << error;

    const BugReportSources sources{recorder.get(), log.get(), scenario.dataDir()};
    // Two saves in a row, most likely within the same second, must still get a folder each.
    const auto first = saveBugReport(scenario.game(), sources, error);
    const auto second = saveBugReport(scenario.game(), sources, error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_NE(*first, *second);
    for (const fs::path& folder : {*first, *second}) {
        EXPECT_EQ(folder.parent_path(), scenario.dataDir() / "bug-reports");
        EXPECT_TRUE(namedByDateAndTime(folder.filename().string())) << folder;
    }

    const InputRecordingResult recording = parseInputRecording(readFile(*first / "input.txt"));
    ASSERT_TRUE(recording.ok()) << recording.error;
    EXPECT_EQ(recording.recording.header.firstScene, "EngineDemo");
    EXPECT_EQ(recording.recording.header.clockUtc, 1781524800);
    // This recorder stands beside the scenario and isn't its input, so the three frames above
    // never passed through it.
    EXPECT_EQ(recording.recording.endFrame, 0);
    EXPECT_EQ(nlohmann::json::parse(readFile(*first / "dump.json"))["frame"], 3);
    EXPECT_NE(readFile(*first / "log.txt").find("[warning] something looked wrong\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(*first / "screenshot.png")) << "no window, no screenshot";
}

TEST(BugReport, ADataFolderThatCannotHoldItGivesAReason) {
    Scenario scenario;
    scenario.start("EngineDemo");
    const fs::path blocker = scenario.dataDir() / "bug-reports";
    // A plain file under the folder's name keeps the folder from being made. The unnamed stream
    // closes at the end of this statement, so the file is complete before the save.
    std::ofstream(blocker) << "a file where the folder should be";
    std::string error;
    // Recorder and log are null here, so the text checked next shows that the folder was the
    // reason for the failure.
    EXPECT_FALSE(saveBugReport(scenario.game(), {nullptr, nullptr, scenario.dataDir()}, error));
    EXPECT_NE(error.find("cannot make"), std::string::npos) << error;
}

// F12 in a recorded window run, on SDL's dummy video driver: a bug report lands in the data
// folder with the recording so far (which plays back), a screenshot, a dump and the log, and a
// toast shows; the game never sees the key.

TEST(WindowKeys, F12SavesABugReportOfTheRunSoFar) {
    useDummyDrivers();
    std::string pattern = (fs::temp_directory_path() / "tarvenia-f12-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so the path may be read from `pattern`
    // only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dataDir = pattern;

    auto logLines = std::make_shared<RecentLogLines>(kBugReportLogLines);
    auto log = std::make_shared<spdlog::logger>("test", logLines);
    std::string error;
    DesktopBackend backend = createDesktopBackend(*log, nullptr, error);
    ASSERT_TRUE(backend.display) << error;
    auto clock = std::make_unique<ManualClock>();
    // The recorder takes over the backend's input and refers to the clock. Moving the clock's
    // pointer into the services later leaves the clock itself where it is, so the reference holds.
    auto recorder = InputRecorder::open(std::nullopt, std::move(backend.input), *clock,
                                        std::make_unique<ManualClock>(1781524800), error);
    ASSERT_TRUE(recorder) << error;
    // Taken before the recorder moves into the services, as the test still has to begin the
    // recording and hand it to the window keys.
    InputRecorder* recording = recorder.get();
    GameServices services;
    services.display = std::move(backend.display);
    services.audio = std::move(backend.audio);
    services.input = std::move(recorder);
    services.clock = std::move(clock);
    Game game(std::move(services), log, 1);
    game.catalog().add("empty", [](Scene&) {});
    RecordingHeader header;
    header.version = "0.1.0";
    header.firstScene = "empty";
    // Recording begins before the scene starts, so the report can hold the run from its first
    // frame.
    ASSERT_TRUE(recording->begin(header, error)) << error;
    ASSERT_TRUE(game.start("empty"));
    // The toast's wording is put in by hand, with a place for the folder.
    game.state<TextTable>().entries["bug_report_saved"] = "Saved in {folder}";
    SdlHud hud(*log);
    {
        // The keys outlive whatever they were attached from.
        attachWindowKeys(*backend.sdlInput, game, {recording, logLines.get(), dataDir}, hud, nullptr);
    }
    // Five whole frames come before the key. The report is saved during the sixth, which is why
    // the recording is expected to end at 5.
    for (int i = 0; i < 5; ++i) game.frame(1.0 / 60);
    pushKeyPress(SDLK_F12);
    game.frame(1.0 / 60);

    EXPECT_TRUE(hud.toastShowing());
    // The window handles F12 itself, so the game's own input must show no key.
    EXPECT_TRUE(game.input().keysDown.empty());
    // Stops the test here if nothing was saved, since opening a directory iterator on a missing
    // folder throws.
    ASSERT_TRUE(fs::exists(dataDir / "bug-reports"));
    const fs::directory_entry report = *fs::directory_iterator(dataDir / "bug-reports");
    for (const char* part : {"input.txt", "screenshot.png", "dump.json", "log.txt"})
        EXPECT_TRUE(fs::exists(report.path() / part)) << part;
    const InputRecordingResult saved = parseInputRecording(readFile(report.path() / "input.txt"));
    ASSERT_TRUE(saved.ok()) << saved.error;
    EXPECT_EQ(saved.recording.endFrame, 5) << "the frames before the key, recorded whole";
    EXPECT_NE(readFile(report.path() / "log.txt").find("Scene \"empty\" loaded"), std::string::npos);
    // A failed ASSERT returns before this line and leaves the folder on disk.
    fs::remove_all(dataDir);
}

}  // namespace
}  // namespace tarvenia
