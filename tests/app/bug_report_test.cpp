#include "bug_report.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "platform/input_recording.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// "2026-12-25_17-30-05", maybe with "-2" after it.
bool namedByDateAndTime(const std::string& name) {
    const std::string shape = "dddd-dd-dd_dd-dd-dd";
    if (name.size() < shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(name[i])) : name[i] != shape[i]) return false;
    return name.size() == shape.size() || name.substr(shape.size(), 1) == "-";
}

TEST(BugReport, HoldsTheRecordingSoFarADumpAndTheLogInAFolderNamedByTheTime) {
    Scenario scenario;
    scenario.start("EngineDemo");
    scenario.frames(3);
    auto log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(kBugReportLogLines);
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
    EXPECT_EQ(recording.recording.endFrame, 0);
    EXPECT_EQ(nlohmann::json::parse(readFile(*first / "dump.json"))["frame"], 3);
    EXPECT_NE(readFile(*first / "log.txt").find("[warning] something looked wrong\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(*first / "screenshot.png")) << "no window, no screenshot";
}

TEST(BugReport, ADataFolderThatCannotHoldItGivesAReason) {
    Scenario scenario;
    scenario.start("EngineDemo");
    const fs::path blocker = scenario.dataDir() / "bug-reports";
    std::ofstream(blocker) << "a file where the folder should be";
    std::string error;
    EXPECT_FALSE(saveBugReport(scenario.game(), {nullptr, nullptr, scenario.dataDir()}, error));
    EXPECT_NE(error.find("cannot make"), std::string::npos) << error;
}

}  // namespace
}  // namespace tarvenia
