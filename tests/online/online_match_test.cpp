// Two copies of the real game on 127.0.0.1, hosting and joining with the built-in player on
// each side: whole matches that end alike, directly and over a slow line, and copies that part.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "udp_relay.h"

namespace tarvenia::online {
namespace {

namespace fs = std::filesystem;

// A copy of the game running in the background, its output in a file.
class Copy {
public:
    Copy(const std::string& binary, const std::string& args, const fs::path& log) {
        pid_ = fork();
        if (pid_ == 0) {
            const std::string command = "exec " + binary + " " + args + " >" + log.string() + " 2>&1";
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Copy() {
        if (pid_ > 0 && !waited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    int wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        waited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    bool waited_ = false;
};

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shots of a run, in order, as the log names them: who shot and how hard.
std::vector<std::string> shotsIn(const std::string& log) {
    static const std::regex shot(R"(\[info\] (\S+) shot the ball with a power of (\S+))");
    std::vector<std::string> shots;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), shot); it != std::sregex_iterator(); ++it)
        shots.push_back(it->str());
    return shots;
}

// Where the units and the ball stand in a dump, by name, and the two goal counts.
std::map<std::string, nlohmann::json> piecesOf(const nlohmann::json& dump) {
    std::map<std::string, nlohmann::json> pieces;
    for (const auto& o : dump["objects"]) {
        const std::string name = o["name"];
        if (name.find("Unit-") != std::string::npos || name == "Ball" || name.ends_with("GoalsText"))
            pieces[name] = o.contains("text") ? o["text"] : o["position"];
    }
    return pieces;
}

class OnlineMatch : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tarvenia-online-match-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // Each test runs in a process of its own: its number keeps the ports of parallel tests apart.
        port = std::uint16_t(20000 + (getpid() % 10000) * 3);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string copyArgs(const std::string& who, std::uint64_t seed) const {
        return "--headless --autoplay --log-level debug --seed " + std::to_string(seed) + " --data-dir " +
               (dir / who).string() + " --dump " + (dir / (who + ".json")).string();
    }
    // The host offers the shortest clock; `joinPort` is where the guest connects. `hostPlayer`
    // replaces the host's built-in player.
    void play(std::uint16_t joinPort, const std::string& guestBinary = TARVENIA_BINARY,
              const std::string& hostPlayer = "") {
        std::string hostArgs = copyArgs("host", 11) + " --pref GameTime=0 --host " + std::to_string(port);
        if (!hostPlayer.empty()) hostArgs.replace(hostArgs.find("--autoplay"), 10, hostPlayer);
        Copy host(TARVENIA_BINARY, hostArgs, dir / "host.log");
        Copy guest(guestBinary, copyArgs("guest", 12) + " --join 127.0.0.1:" + std::to_string(joinPort),
                   dir / "guest.log");
        guestExit = guest.wait();
        hostExit = host.wait();
        hostLog = readText(dir / "host.log");
        guestLog = readText(dir / "guest.log");
    }
    nlohmann::json dumpOf(const std::string& who) const {
        std::ifstream in(dir / (who + ".json"));
        return nlohmann::json::parse(in);
    }
    void expectTheSameWholeMatch() {
        ASSERT_EQ(hostExit, 0) << hostLog;
        ASSERT_EQ(guestExit, 0) << guestLog;
        for (const std::string* log : {&hostLog, &guestLog}) {
            EXPECT_NE(log->find("Autoplay finished on \"GameLeague_1\""), std::string::npos) << *log;
            EXPECT_EQ(log->find("Online match ended"), std::string::npos) << *log;
        }
        const auto shots = shotsIn(hostLog);
        EXPECT_GE(shots.size(), 20u) << "a whole 180 s match";
        EXPECT_EQ(shots, shotsIn(guestLog));
        const auto hostPieces = piecesOf(dumpOf("host"));
        EXPECT_EQ(hostPieces.size(), 2u + 15u + 1u)
            << "two goal counts, five units for each side and for the computer, and the ball";
        EXPECT_EQ(hostPieces, piecesOf(dumpOf("guest")));
    }

    fs::path dir;
    std::uint16_t port = 0;
    int hostExit = -1, guestExit = -1;
    std::string hostLog, guestLog;
};

TEST_F(OnlineMatch, BothCopiesPlayTheSameWholeMatch) {
    play(port);
    expectTheSameWholeMatch();
}

TEST_F(OnlineMatch, BothCopiesPlayTheSameWholeMatchOverALineWith100MsOfDelay) {
    const auto relayPort = std::uint16_t(port + 1);
    UdpRelay relay(relayPort, port, 100);
    ASSERT_TRUE(relay.ok());
    play(relayPort);
    expectTheSameWholeMatch();
}

// The guest of this build plays another seed than the host's: the very first turn's hash differs.
TEST_F(OnlineMatch, CopiesThatPartAreStoppedAtTheFirstTurnOnBothWithAReport) {
    play(port, TARVENIA_PARTING_GUEST_BINARY);
    EXPECT_EQ(hostExit, 1) << hostLog;
    EXPECT_EQ(guestExit, 1) << guestLog;
    for (const auto& [log, who] : {std::pair{&hostLog, "host"}, std::pair{&guestLog, "guest"}}) {
        EXPECT_NE(log->find("Turn 1 differs: here round 1 at frame 1"), std::string::npos) << *log;
        EXPECT_NE(log->find("[warning] Online match ended: the two games went out of step"), std::string::npos)
            << *log;
        const std::string report = readText(dir / who / "online-match-report.txt");
        EXPECT_NE(report.find("\nhash here round 1 frame 1 "), std::string::npos) << report;
        EXPECT_NE(report.find("\nhash there round 1 frame 1 "), std::string::npos) << report;
    }
}

TEST_F(OnlineMatch, APlayerWhoLeavesEndsTheMatchOnTheOtherCopyWithTheMessage) {
    const fs::path script = dir / "leave.txt";
    // The host's turn lasts its whole 15 s as nobody shoots for it: it pauses and leaves in it.
    std::ofstream(script) << "3 key P\n4 tap LeaveMatchBtn\n";
    play(port, TARVENIA_BINARY, "--frames 400 --input " + script.string());
    EXPECT_EQ(hostExit, 0) << hostLog;
    const auto left = hostLog.find("Leaving the online match"), atMenu = hostLog.find("Scene \"Menu\" loaded");
    ASSERT_NE(atMenu, std::string::npos) << hostLog;
    EXPECT_LT(left, atMenu) << hostLog;
    EXPECT_EQ(guestExit, 1) << guestLog;
    EXPECT_NE(guestLog.find("[warning] Online match ended: the other player left the match"), std::string::npos)
        << guestLog;
}

// A guest killed in the middle of the match sends no goodbye: the host's copy notices the silence
// (or ENet the lost link) and ends its match with the message within 11 s.
TEST_F(OnlineMatch, AKilledPeerEndsTheOtherCopysMatchWithinElevenSeconds) {
    using namespace std::chrono;
    const std::string hostArgs = copyArgs("host", 11) + " --pref GameTime=2 --host " + std::to_string(port);
    Copy host(TARVENIA_BINARY, hostArgs, dir / "host.log");
    auto guest = std::make_unique<Copy>(TARVENIA_BINARY, copyArgs("guest", 12) + " --join 127.0.0.1:" +
                                                             std::to_string(port), dir / "guest.log");
    const auto giveUp = steady_clock::now() + seconds(30);
    while (readText(dir / "guest.log").find("Scene \"GameLeague_1\" loaded") == std::string::npos) {
        ASSERT_LT(steady_clock::now(), giveUp) << readText(dir / "guest.log");
        std::this_thread::sleep_for(milliseconds(5));
    }
    guest.reset();
    const auto killed = steady_clock::now();
    // The match's end is timed by its log line, not by the process's exit after it.
    while (readText(dir / "host.log").find("Online match ended") == std::string::npos) {
        ASSERT_LT(steady_clock::now(), killed + seconds(30)) << readText(dir / "host.log");
        std::this_thread::sleep_for(milliseconds(5));
    }
    EXPECT_LT(duration<double>(steady_clock::now() - killed).count(), 11.0);
    EXPECT_EQ(host.wait(), 1);
    const std::string log = readText(dir / "host.log");
    const bool silent = log.find("[warning] Online match ended: the other player stopped answering") != std::string::npos;
    const bool lost =
        log.find("[warning] Online match ended: the connection to the other player was lost") != std::string::npos;
    EXPECT_TRUE(silent || lost) << log;
    EXPECT_EQ(log.find("Autoplay finished on \"GameLeague_1\""), std::string::npos) << "the match did not end whole";
}

}  // namespace
}  // namespace tarvenia::online
