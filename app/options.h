#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvenia {

struct PrefOverride {
    std::string key;
    std::string value;
    bool isInteger = false;
    int intValue = 0;
    // Set when VALUE looks like a number but is kept as a string; says why, naming the key.
    std::string warning;
};

// A networked friendly started from the command line: hosting on `port`, or joining `host`:`port`.
struct OnlineOptions {
    bool hosting = false;
    std::string host;
    std::uint16_t port = 0;
};

struct Options {
    bool headless = false;
    std::optional<std::string> scene;
    std::optional<std::int64_t> frames;
    std::optional<std::uint64_t> seed;
    bool autoplay = false;
    std::optional<std::string> dataDir;
    std::optional<std::string> assets;  // the folder of the game's data files, when not found by itself
    std::vector<PrefOverride> prefs;
    std::optional<std::string> screenshot;
    std::string logLevel = "info";
    std::optional<std::string> inputScript;
    std::optional<std::string> dump;
    bool noAds = false;
    bool dev = false;  // developer keys and shortcuts
    bool listScenes = false;  // print the scene table's names, one a line, and start nothing
    std::vector<std::pair<std::string, std::string>> settings;  // --set NAME=VALUE
    // Record and replay: --record writes the run's input to a file; --replay plays such a file
    // back in the window with pause, step and speed keys (--input plays it too, windowed or not).
    std::optional<std::string> record;
    std::optional<std::string> replay;
    std::optional<OnlineOptions> online;  // --host, --join
};

// The exit code of every command-line mistake.
inline constexpr int kUsageErrorExitCode = 2;

struct ParsedOptions {
    Options options;
    // Set when the program should stop at once (help, version or an error), with this exit code.
    std::optional<int> exitCode;
    std::string message;
};

ParsedOptions parseOptions(int argc, const char* const* argv);
// "KEY=VALUE": integer when VALUE is a plain decimal 32-bit number ("-12", "7"), else a string;
// a string that looks numeric ("+1", "1.0", " 1", "99999999999") carries a warning. Empty when malformed.
std::optional<PrefOverride> parsePrefOverride(const std::string& text);

}  // namespace tarvenia
