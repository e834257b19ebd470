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
};

struct Options {
    bool headless = false;
    std::optional<std::string> scene;
    std::optional<std::int64_t> frames;
    std::optional<std::uint64_t> seed;
    bool autoplay = false;
    std::optional<std::string> dataDir;
    std::vector<PrefOverride> prefs;
    std::optional<std::string> screenshot;
    std::string logLevel = "info";
    std::optional<std::string> inputScript;
    std::optional<std::string> dump;
    bool noAds = false;
    bool dev = false;  // developer keys and shortcuts
    std::vector<std::pair<std::string, std::string>> settings;  // --set NAME=VALUE
};

struct ParsedOptions {
    Options options;
    // Set when the program should stop at once (help, version or an error), with this exit code.
    std::optional<int> exitCode;
    std::string message;
};

ParsedOptions parseOptions(int argc, const char* const* argv);
// "KEY=VALUE": integer when VALUE is a whole 32-bit number, else string; empty when malformed.
std::optional<PrefOverride> parsePrefOverride(const std::string& text);

}  // namespace tarvenia
