// Recording a run and playing it back with the real program: a windowed run replayed
// headless and a headless run replayed in the window end with the same dump; a damaged or
// foreign recording gives a clear message or a replay that stops at the damage.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The scripts and the suppressions file are found from the asset folder's parent, so the tests do
// not depend on the folder they are started in.
const fs::path kSourceRoot = fs::path(TARVENIA_ASSET_DIR).parent_path();
// Every window here is a real one on a virtual X server. Under the sanitizers, the desktop
// session's library keeps an allocation to the end, which the suppressions file names.
const std::string kInWindow = "LSAN_OPTIONS=suppressions=" + (kSourceRoot / "tools/lsan-suppressions.txt").string() +
                              " SDL_AUDIODRIVER=dummy xvfb-run -a -s \"-screen 0 1280x720x24\"";
// "lastPlayTime" counts from 1970-01-01 08:00 UTC.
constexpr long long kFreeCoinEpoch = 8 * 3600;

struct RunResult {
    int exitCode;
    std::string output;
};

// `prefix` goes before the program, for environment settings or a wrapper such as xvfb-run. The
// pipe is read to its end before pclose() waits for the exit: a program with much output would
// otherwise block on a full pipe.
RunResult runGame(const std::string& args, const std::string& prefix = "") {
    const std::string command = prefix + " " + TARVENIA_BINARY + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    // A normal exit gives 0 to 255, so -1 stands apart as a run that did not exit normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Read as binary, so that the comparison covers the exact bytes. A file that cannot be opened
// reads as an empty string.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Compares whole dumps while a failure prints two numbers instead of two long texts. std::hash
// promises equal results only within one run of a program, so these values must not be stored.
std::size_t hashOf(const fs::path& file) { return std::hash<std::string>{}(readFile(file)); }

// Rewrites a recording line by line; `edit` returns the new line, or nothing to drop it.
void editRecording(const fs::path& file, const std::function<std::optional<std::string>(const std::string&)>& edit) {
    // The whole file is in memory before it is reopened for writing, which empties it.
    std::istringstream in(readFile(file));
    std::string text;
    for (std::string line; std::getline(in, line);)
        if (auto kept = edit(line)) text += *kept + "\n";
    // The temporary stream closes at the end of this statement, so the game started next sees the
    // complete file.
    std::ofstream(file, std::ios::trunc) << text;
}

// The two score texts in the order the dump lists its objects, as strings: a 1-0 win is ["1",
// "0"].
nlohmann::json goals(const fs::path& dump) {
    const nlohmann::json snapshot = nlohmann::json::parse(readFile(dump));
    nlohmann::json score = nlohmann::json::array();
    for (const auto& o : snapshot["objects"])
        if (o["name"] == "PlayerGoalsText" || o["name"] == "OpponentGoalsText") score.push_back(o["text"]);
    return score;
}

class RecordReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() replaces the X's in the string itself, so `dir` can be set only afterwards.
        std::string pattern = (fs::temp_directory_path() / "tarvenia-replay-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    // For the runs that record. The replays below are given no data folder.
    std::string data(const std::string& name = "data") const { return "--data-dir " + (dir / name).string(); }
    // A short headless autoplay run, recorded; a tournament unless `start` says otherwise.
    fs::path recordAutoplay(int frames, const std::string& start = "--seed 5 --scene TournamentLeague_2") {
        // The names are fixed: a second call in the same test would overwrite the first recording
        // and its dump. Tests compare against that "recorded.json" by name.
        const fs::path recording = dir / "autoplay.txt";
        RunResult run = runGame("--headless --autoplay " + start + " --frames " + std::to_string(frames) + " " +
                                data() + " --record " + recording.string() + " --dump " +
                                (dir / "recorded.json").string());
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return recording;
    }
    fs::path dir;
};

TEST_F(RecordReplayTest, AWindowedRunFromTheMenuToAGoalReplaysHeadlessToTheSameDump) {
    const fs::path script = kSourceRoot / "tests/data/menu_to_goal.txt";
    const fs::path recording = dir / "window.txt", recorded = dir / "recorded.json", replayed = dir / "replayed.json";
    RunResult run = runGame("--seed 17 --frames 600 --pref Probe=5 " + data() + " --input " + script.string() +
                                " --record " + recording.string() + " --dump " + recorded.string(),
                            kInWindow);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // These checks show that the run went through what the test is about: without them, two dumps
    // of a run stuck in the menu would match just as well.
    const std::string text = readFile(recording);
    EXPECT_NE(text.find("layers window ads\n"), std::string::npos);
    EXPECT_NE(text.find(" scene \"ConfigLeague_1\"\n"), std::string::npos) << "the run passed the configuration";
    EXPECT_NE(text.find(" press 640 680  # on \"Btn-Start\"\n"), std::string::npos) << "a press names its button";
    EXPECT_EQ(goals(recorded), nlohmann::json::array({"1", "0"})) << "the run scored";

    // Neither the seed, the frame count nor the preference is repeated here: the replay has to
    // take them from the recording.
    run = runGame("--headless --input " + recording.string() + " --dump " + replayed.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Replay: the recording ended at frame 600"), std::string::npos) << run.output;
    EXPECT_EQ(hashOf(replayed), hashOf(recorded)) << readFile(replayed).substr(0, 400);
    EXPECT_EQ(nlohmann::json::parse(readFile(replayed))["prefs"]["Probe"], 5) << "the replay starts from the store";
}

TEST_F(RecordReplayTest, AHeadlessAutoplayTournamentReplaysInTheWindowToTheSameDump) {
    const fs::path recording = recordAutoplay(300);
    const fs::path replayed = dir / "replayed.json";
    RunResult run = runGame("--input " + recording.string() + " --dump " + replayed.string(), kInWindow);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(hashOf(replayed), hashOf(dir / "recorded.json")) << readFile(replayed).substr(0, 400);

    // The viewer plays the same frames at its speeds; --frames ends it without holding the window.
    const fs::path viewed = dir / "viewed.json", played = dir / "played.json";
    // Both runs stop at frame 40 of the 300 recorded, so their dumps show the same moment. The
    // frame check below makes sure that neither simply played on to the end.
    run = runGame("--replay " + recording.string() + " --frames 40 --dump " + viewed.string(), kInWindow);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = runGame("--headless --input " + recording.string() + " --frames 40 --dump " + played.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(hashOf(viewed), hashOf(played));
    EXPECT_EQ(nlohmann::json::parse(readFile(viewed))["frame"], 40);
}

// The game reads the wall clock only through what the recording gives it.
TEST_F(RecordReplayTest, TheReplayReadsTheRecordedWallClock) {
    const fs::path recording = recordAutoplay(30, "--seed 7");
    // Sets the clock line at the start to a chosen time and drops the later clock lines, which
    // could replace it with a real one. The dump can then hold the expected time only if the game
    // read it from the recording.
    editRecording(recording, [](const std::string& line) -> std::optional<std::string> {
        if (line.starts_with("clock ")) return "clock 1781524800 3600";
        if (line.find(" clock ") != std::string::npos) return std::nullopt;
        return line;
    });
    const fs::path replayed = dir / "replayed.json";
    RunResult run = runGame("--headless --input " + recording.string() + " --dump " + replayed.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // 1781524800 - 28800 = 1781496000, whatever the time is when the test runs.
    EXPECT_EQ(nlohmann::json::parse(readFile(replayed))["prefs"]["lastPlayTime"], 1781524800 - kFreeCoinEpoch);
}

TEST_F(RecordReplayTest, ADamagedRecordingIsReportedOrStopsAtTheDamage) {
    const fs::path recording = recordAutoplay(240);
    // Kept in memory because each case damages the file in place.
    const std::string original = readFile(recording);
    struct Case {
        const char* what;
        std::function<std::optional<std::string>(const std::string&)> edit;
        int exitCode;
        std::string message;
    } cases[] = {
        {"another version",
         [](const std::string& l) -> std::optional<std::string> {
             return l.starts_with("version") ? "version \"0.0.1\"" : l;
         },
         2, "line 3: it was made by version \"0.0.1\" and this is version"},
        {"edited by hand",
         [](const std::string& l) -> std::optional<std::string> {
             // Keeps what stands before " release " and puts a word where X belongs. The recording
             // is refused as a usage error, with code 2.
             const auto release = l.find(" release ");
             return release != std::string::npos ? l.substr(0, release) + " release here 5" : l;
         },
         2, "release X Y: X and Y must be finite numbers"},
        {"cut short",
         [](const std::string& l) -> std::optional<std::string> {
             // Only the closing line goes. All the recorded input is still there, so the run plays
             // it, reports the missing end and succeeds.
             if (l.starts_with("end ")) return std::nullopt;
             return l;
         },
         0, "it was cut short"},
        {"another road",
         [](const std::string& l) -> std::optional<std::string> {
             // Keeps the line up to its first quote and names the menu instead of the tournament
             // scene. The file still reads well, so the mismatch shows only during play: the
             // replay stops there, with exit code 0.
             return l.find(" scene \"Tournament") != std::string::npos ? l.substr(0, l.find('"')) + "\"Menu\"" : l;
         },
         0, "the replay stops here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from the undamaged text; otherwise the first case's wrong version would
        // be reported in all the later ones.
        std::ofstream(recording, std::ios::trunc) << original;
        editRecording(recording, c.edit);
        RunResult run = runGame("--headless --input " + recording.string());
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output.substr(0, 2000);
    }
    // The dump left by recordAutoplay serves as a file that exists but is no recording.
    RunResult plain = runGame("--replay " + (dir / "recorded.json").string());
    EXPECT_EQ(plain.exitCode, 2);
    EXPECT_NE(plain.output.find("this is an input script, not a recording"), std::string::npos) << plain.output;
    // The folder "no/such" does not exist, so the recording cannot be created. The options
    // themselves are well formed, hence code 1 and not the 2 of a usage error.
    RunResult unwritable = runGame("--headless --frames 1 " + data() + " --record " + (dir / "no/such/folder.txt").string());
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.output.find("Cannot record: cannot write the recording"), std::string::npos)
        << unwritable.output;
}

}  // namespace
