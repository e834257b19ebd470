#pragma once
// The networked friendly's command line: --host [PORT] and --join HOST[:PORT].
#include <optional>
#include <string>
#include <vector>

#include "options.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace tarvenia {

struct OnlineOptionTexts {
    std::vector<std::string> host;
    std::string join;
    CLI::Option* hostOption = nullptr;
    CLI::Option* joinOption = nullptr;
};

void addOnlineOptions(CLI::App& app, OnlineOptionTexts& texts);
// Fills options.online from what was given; the usage error when a value is wrong.
std::optional<std::string> readOnlineOptions(const OnlineOptionTexts& texts, Options& options);

}  // namespace tarvenia
