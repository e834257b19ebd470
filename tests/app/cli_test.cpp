// The program as a player or a script starts it: options, the data folder, dumps, bad input.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/sqlite/sqlite_prefs.h"
#include "scenes/scene_catalog.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode;
    std::string output;  // standard error and standard output together
};

// `environment` goes before the program, as in "env -u DISPLAY".
RunResult runGame(const std::string& args, const std::string& environment = "") {
    std::string command = environment + " " + std::string(TARVENIA_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tarvenia-cli-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    nlohmann::json readDump(const fs::path& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in);
    }
    std::string data() const { return "--data-dir " + (dir / "data").string(); }
    fs::path dir;
};

TEST_F(CliTest, PrefsGivenOnTheCommandLineAreDumpedAndKeptForTheNextRun) {
    fs::path first = dir / "first.json", second = dir / "second.json";
    RunResult run = runGame("--headless --frames 120 --scene EngineDemo " + data() +
                      " --pref Probe=5 --pref Title=abc --dump " + first.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    nlohmann::json dump = readDump(first);
    EXPECT_EQ(dump["scene"], "EngineDemo");
    EXPECT_EQ(dump["frame"], 120);
    EXPECT_EQ(dump["prefs"]["Probe"], 5);
    EXPECT_EQ(dump["prefs"]["Title"], "abc");
    bool hasDisc = false;
    for (const auto& o : dump["objects"]) hasDisc |= o["name"] == "DemoDisc-1";
    EXPECT_TRUE(hasDisc);

    run = runGame("--headless --frames 10 --scene EngineDemo " + data() + " --dump " + second.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    dump = readDump(second);
    EXPECT_EQ(dump["prefs"]["Probe"], 5);
    EXPECT_EQ(dump["prefs"]["Title"], "abc");
}

TEST_F(CliTest, AScriptedTapReachesTheButton) {
    fs::path script = dir / "input.txt";
    std::ofstream(script) << "# tap the demo button once\n0.5 tap DemoButton\n";
    RunResult run = runGame("--headless --frames 60 --scene EngineDemo " + data() + " --input " + script.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Demo button pressed"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Ads: show banner"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Ads: show interstitial"), std::string::npos) << run.output;
}

TEST_F(CliTest, BadInputGivesAClearMessageAndAnErrorCode) {
    fs::path script = dir / "bad.txt";
    std::ofstream(script) << "0.1 tap DemoButton\n0.2 wiggle 3\n";
    fs::path blocker = dir / "file";
    std::ofstream(blocker) << "not a folder";
    struct Case {
        std::string args;
        std::string message;
    } cases[] = {
        {"--headless --frames 1 --scene NoSuchScene " + data(), "NoSuchScene"},
        {"--headless --frames 1 --pref Broken " + data(), "KEY=VALUE"},
        {"--headless --frames 1 --input " + script.string() + " " + data(), "line 2"},
        {"--headless --frames 1 --data-dir " + (blocker / "sub").string(), "data folder"},
        {"--headless --no-such-option", "no-such-option"},
        {"--headless --frames 1 --input /dev/zero " + data(), "larger than 64 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        RunResult run = runGame(c.args);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output.substr(0, 2000);
        EXPECT_LT(run.output.size(), 2000u) << "a bad input is echoed at length";
    }
}

TEST_F(CliTest, UsageErrorsExitWithTheDocumentedCode) {
    const std::string mistakes[] = {"--no-such-option", "--log-level loud", "--frames", "--frames 0",
                                    "--headless --frames 1 --scene NoSuchScene " + data()};
    for (const std::string& args : mistakes) {
        SCOPED_TRACE(args);
        EXPECT_EQ(runGame(args).exitCode, 2);
    }
    RunResult help = runGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("2 a usage error"), std::string::npos) << help.output;
}

// The scene is checked before the data folder is touched: nothing of the run is stored.
TEST_F(CliTest, AnUnknownSceneStoresNoneOfThePrefsGivenWithIt) {
    RunResult run = runGame("--headless --frames 1 --scene NoSuchScene --pref Probe=5 " + data());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("Scene \"NoSuchScene\" does not exist"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(dir / "data"));
}

// A second copy on a data folder in use says so and stops; with a folder of its own it plays.
TEST_F(CliTest, ASecondCopyOnTheSameDataFolderIsRefused) {
    auto log = std::make_shared<spdlog::logger>("first-copy", std::make_shared<spdlog::sinks::null_sink_st>());
    std::string error;
    auto firstCopy = tarvenia::SqlitePrefsBackend::open(dir / "data", *log, error);
    ASSERT_TRUE(firstCopy) << error;

    RunResult second = runGame("--headless --frames 1 --scene EngineDemo " + data());
    EXPECT_NE(second.exitCode, 0);
    EXPECT_NE(second.output.find("another copy of the game is running"), std::string::npos) << second.output;
    RunResult own = runGame("--headless --frames 1 --scene EngineDemo --data-dir " + (dir / "own").string());
    EXPECT_EQ(own.exitCode, 0) << own.output;
}

TEST_F(CliTest, PrefValuesThatLookNumericButAreNotIntegersAreStoredAsStringsWithAWarning) {
    const fs::path out = dir / "prefs.json";
    RunResult run = runGame("--headless --frames 1 --scene EngineDemo " + data() +
                            " --pref GameTime=+1 --pref GamePlayersNumber=2 --pref PlayerMoney=3000000000 --dump " +
                            out.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("--pref \"GameTime\": \"+1\" is not a plain 32-bit integer"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("--pref \"PlayerMoney\": \"3000000000\" is outside the 32-bit integer range"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("GamePlayersNumber"), std::string::npos) << run.output;
    nlohmann::json prefs = readDump(out)["prefs"];
    EXPECT_EQ(prefs["GameTime"], "+1");
    EXPECT_EQ(prefs["GamePlayersNumber"], 2);
    EXPECT_EQ(prefs["PlayerMoney"], "3000000000");
}

// Without a display the windowed game says so instead of running unseen; with a window on a
// driver that honours no vsync, frames still come at the display's pace.
TEST_F(CliTest, TheWindowNeedsADisplayAndKeepsToItsRate) {
    RunResult blind = runGame("--frames 30 --scene EngineDemo " + data(),
                              "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy");
    EXPECT_NE(blind.exitCode, 0);
    EXPECT_NE(blind.output.find("no display"), std::string::npos) << blind.output;
    EXPECT_NE(blind.output.find("--headless"), std::string::npos) << blind.output;

    // 60 frames at 60 per second take about a second; uncapped they took a few hundredths.
    constexpr auto kAtLeast = std::chrono::milliseconds(800);
    const auto start = std::chrono::steady_clock::now();
    // SDL's software renderer: the GL driver would be unloaded at exit, and the sanitizer build's
    // leak check would take the blocks it still holds for leaks of no known library.
    RunResult paced = runGame("--frames 60 --scene EngineDemo --no-ads " + data(),
                              "env SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "
                              "SDL_AUDIODRIVER=dummy");
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(paced.exitCode, 0) << paced.output;
    EXPECT_GE(took, kAtLeast);
}

// A store that refuses a write keeps refusing it to the end: the run must not claim success.
TEST_F(CliTest, ChangesThatCannotBeSavedAtQuitFailTheRun) {
    ASSERT_EQ(runGame("--headless --frames 1 --scene EngineDemo " + data()).exitCode, 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "data" / tarvenia::SqlitePrefsBackend::kFileName).c_str(), &db), SQLITE_OK);
    int made = sqlite3_exec(db,
                            "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'Refused' "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                            nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(made, SQLITE_OK);

    RunResult run = runGame("--headless --frames 3 --scene EngineDemo --pref Refused=1 " + data());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("could not be saved"), std::string::npos) << run.output;
    EXPECT_EQ(runGame("--headless --frames 3 --scene EngineDemo --pref Accepted=1 " + data()).exitCode, 0);
}

TEST_F(CliTest, SceneNamesAreListedInSceneTableOrderWithoutStartingTheGame) {
    RunResult run = runGame("--list-scenes " + data(), "env -u DISPLAY");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    tarvenia::SceneCatalog catalog;
    tarvenia::registerGameScenes(catalog);
    std::string expected;
    for (int i = 0; i < int(catalog.size()); ++i) expected += *catalog.nameAt(i) + "\n";
    EXPECT_EQ(run.output, expected);
    EXPECT_FALSE(fs::exists(dir / "data"));
}

TEST_F(CliTest, AMissingDataFolderIsCreated) {
    fs::path nested = dir / "a" / "b" / "c";
    RunResult run = runGame("--headless --frames 1 --scene EngineDemo --data-dir " + nested.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(fs::exists(nested));
}

}  // namespace

namespace {

int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(CliTest, AnAutoplayedMatchEndsWithOneResultAndPaysAWin) {
    fs::path out = dir / "match.json";
    RunResult run = runGame("--headless --scene GameLeague_1 --autoplay --seed 2 --frames 11400 " + data() +
                            " --dump " + out.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    int wins = occurrences(run.output, "Player 1 is the winner!!");
    int losses = occurrences(run.output, "CPU is the winner!!");
    int draws = occurrences(run.output, "(Single Player) We have a Draw!");
    EXPECT_EQ(wins + losses + draws, 1) << run.output;
    nlohmann::json dump = readDump(out);
    bool panelShown = false;
    for (const auto& o : dump["objects"]) panelShown |= o["name"] == "GameStatusPlane" && o["active"] == true;
    EXPECT_TRUE(panelShown);
    EXPECT_EQ(dump["prefs"].value("PlayerMoney", 0), wins == 1 ? 100 : 0);
}

// With no --frames, a run of the built-in player ends by itself once nothing is left to take: a
// friendly from the first scene on its result panel, a tournament run back at the menu. The
// time limit only keeps a run that never ends from holding the tests up.
TEST_F(CliTest, AHeadlessAutoplayRunEndsByItselfWithOneSummaryLine) {
    struct Case {
        const char* start;
        const char* ends;
    };
    const Case cases[] = {
        {"", "Autoplay finished on \"GameLeague_1\" after "},
        {"--scene TournamentLeague_1", "Autoplay finished on \"Menu\" after "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ends);
        fs::remove_all(dir / "data");
        RunResult run = runGame(std::string("--headless --autoplay --seed 4 ") + c.start + " " + data(), "timeout 120");
        EXPECT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() > 2000 ? run.output.size() - 2000 : 0);
        EXPECT_EQ(occurrences(run.output, "Autoplay finished"), 1);
        EXPECT_EQ(occurrences(run.output, c.ends), 1);
    }
}

}  // namespace

namespace {

const nlohmann::json* findObject(const nlohmann::json& dump, const std::string& name) {
    for (const auto& o : dump["objects"])
        if (o["name"] == name) return &o;
    return nullptr;
}

// A scripted P at 1.0 s freezes the match: two seconds later the clock still reads what it
// read at 1.0 s and the pause panel is up, while an unpaused match's clock has moved on.
TEST_F(CliTest, AScriptedPauseKeyStopsTheMatchClock) {
    fs::path script = dir / "pause.txt";
    std::ofstream(script) << "1.0 key P\n";
    auto dumpAfter = [&](int frames, const std::string& input, const std::string& name) {
        fs::path out = dir / (name + ".json");
        RunResult run = runGame("--headless --scene GameLeague_1 --frames " + std::to_string(frames) + " " + input +
                                " " + data() + " --dump " + out.string());
        EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
        return readDump(out);
    };
    nlohmann::json atOneSecond = dumpAfter(60, "", "one-second");
    nlohmann::json paused = dumpAfter(180, "--input " + script.string(), "paused");
    nlohmann::json running = dumpAfter(180, "", "running");

    const nlohmann::json* clockThen = findObject(atOneSecond, "TimeText");
    const nlohmann::json* clockPaused = findObject(paused, "TimeText");
    const nlohmann::json* clockRunning = findObject(running, "TimeText");
    const nlohmann::json* panel = findObject(paused, "PausePlane");
    ASSERT_TRUE(clockThen && clockPaused && clockRunning && panel);
    EXPECT_EQ((*clockPaused)["text"], (*clockThen)["text"]);
    EXPECT_NE((*clockRunning)["text"], (*clockThen)["text"]);
    EXPECT_EQ((*panel)["active"], true);
    EXPECT_EQ(paused["timeScale"], 0);
    EXPECT_NEAR(paused["sceneTime"].get<double>(), 1.0, 0.05);
}

}  // namespace

namespace {

// A window on SDL's off-screen driver: real SDL video with no display needed, and a software renderer.
constexpr const char* kOffscreenWindow =
    "env SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy";

// The window opens where the last run left it, as far as that still fits the display (the
// off-screen driver has one of 1024 by 768), and the run stores where it was at its end.
TEST_F(CliTest, TheWindowOpensAsItWasLeftWhereThatFits) {
    struct Case {
        const char* what;
        std::array<int, 5> stored;  // x, y, width, height, full screen
        std::array<int, 5> after;
    };
    const Case cases[] = {
        {"windowed", {40, 30, 800, 450, 0}, {40, 30, 800, 450, 0}},
        {"full screen, over its windowed frame", {40, 30, 800, 450, 1}, {40, 30, 800, 450, 1}},
        // An absurd size and a spot off the display give the default window, centred: (1024 - 1280) / 2
        // and (768 - 720) / 2.
        {"absurd", {9000, 9000, 50000, 20, 0}, {-128, 24, 1280, 720, 0}},
    };
    const char* keys[] = {"window.x", "window.y", "window.width", "window.height", "window.fullscreen"};
    auto log = std::make_shared<spdlog::logger>("store", std::make_shared<spdlog::sinks::null_sink_st>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = dir / c.what;
        {
            std::string error;
            auto backend = tarvenia::SqlitePrefsBackend::open(folder, *log, error);
            ASSERT_TRUE(backend) << error;
            tarvenia::Prefs prefs(std::move(backend), log.get());
            for (int i = 0; i < 5; ++i) prefs.setInt(keys[i], c.stored[size_t(i)]);
            ASSERT_TRUE(prefs.flush());
        }
        RunResult run =
            runGame("--frames 3 --scene EngineDemo --no-ads --data-dir \"" + folder.string() + "\"", kOffscreenWindow);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // The place is stored as the window closes, after any dump: the store itself is read.
        std::string error;
        auto backend = tarvenia::SqlitePrefsBackend::open(folder, *log, error);
        ASSERT_TRUE(backend) << error;
        tarvenia::Prefs prefs(std::move(backend), log.get());
        for (int i = 0; i < 5; ++i) EXPECT_EQ(prefs.getInt(keys[i]), c.after[size_t(i)]) << keys[i];
    }
}

// A machine without a sound card: the sound library's own complaints (ALSA's, for a card that
// does not exist) stay out of the output, and the game says so in one line. ALSA keeps its
// configuration to the end of the process, which the sanitizer build's leak check would report.
TEST_F(CliTest, NoSoundDeviceIsOneLine) {
    RunResult run = runGame("--frames 2 --scene EngineDemo --no-ads " + data(),
                            "env ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software "
                            "SDL_AUDIODRIVER=alsa AUDIODEV=hw:97");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::istringstream lines(run.output);
    std::vector<std::string> notices;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("[info]", 0) != 0 && line.rfind("[debug]", 0) != 0) notices.push_back(line);
    ASSERT_EQ(notices.size(), 1u) << run.output;
    EXPECT_EQ(notices[0].rfind("[warning] No sound device (", 0), 0u) << notices[0];
    EXPECT_TRUE(notices[0].ends_with("); the game runs silently")) << notices[0];
}

TEST_F(CliTest, TheDataFilesComeFromTheNamedFolderOrTheRunSaysWhereItLooked) {
    RunResult missing = runGame("--headless --frames 1 --scene EngineDemo --assets " + (dir / "nowhere").string() +
                                " " + data());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find("are in none of: " + (dir / "nowhere").string() + "; --assets DIR"),
              std::string::npos)
        << missing.output;
    EXPECT_FALSE(fs::exists(dir / "data")) << "the data folder is touched only once the data files are found";

    fs::copy(TARVENIA_ASSET_DIR, dir / "copy", fs::copy_options::recursive);
    RunResult copied = runGame("--headless --frames 1 --scene EngineDemo --log-level debug --assets " +
                               (dir / "copy").string() + " " + data());
    EXPECT_EQ(copied.exitCode, 0) << copied.output;
    EXPECT_NE(copied.output.find("Data files from " + (dir / "copy").string()), std::string::npos) << copied.output;
}

TEST_F(CliTest, HelpIsASynopsisAndVersionNamesTheGame) {
    RunResult version = runGame("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, std::string("Tarvenia Soccer ") + TARVENIA_VERSION + "\n");
    RunResult help = runGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* part : {"Usage: tarvenia-soccer [OPTIONS]", "Playing:", "Where things are:",
                             "Scripted and test runs:", "Diagnostics:", "--assets DIR", "--pref KEY=VALUE",
                             "Exit codes: 0"})
        EXPECT_NE(help.output.find(part), std::string::npos) << part << "\n" << help.output;
    // Values by their names alone, groups in reading order, one blank line between them.
    for (const char* line : {"\n  --frames N                  Quit after N frames\n",
                             "\n  --headless                  No window", "\n  --host [PORT]               Host",
                             "\n  --log-level LEVEL           trace", "[OPTIONS]\n\nPlaying:\n",
                             "\n\nRecord and replay:\n", "\n\nPlaying online:\n"})
        EXPECT_NE(help.output.find(line), std::string::npos) << line << "\n" << help.output;
    EXPECT_EQ(help.output.find("\n\n\n"), std::string::npos) << help.output;
    EXPECT_LT(help.output.find("Playing:"), help.output.find("Scripted and test runs:"));
    EXPECT_LT(help.output.find("Playing online:"), help.output.find("Diagnostics:"));
}

}  // namespace
