// The program as a player or a script starts it: options, the data folder, dumps, bad input.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/sqlite/sqlite_prefs.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode;
    std::string output;  // standard error and standard output together
};

RunResult runGame(const std::string& args) {
    std::string command = std::string(TARVENIA_BINARY) + " " + args + " 2>&1";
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        RunResult run = runGame(c.args);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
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

}  // namespace
