#pragma once
// A networked friendly started from the command line: connects, agrees the settings and seed,
// then runs the game's frames in lockstep with the other copy.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "options.h"

namespace spdlog {
class logger;
}

namespace tarvenia {

class AutoPlayer;
class Game;
struct GameServices;

class OnlineRun {
public:
    // Listens or connects and runs the handshake; null (with the reason logged) when no match
    // came of it. The host offers `seed` and the friendly stored in its preferences. From here
    // on the services' input is the lockstep's.
    static std::unique_ptr<OnlineRun> connect(const OnlineOptions& online, GameServices& services,
                                              std::uint64_t seed, const std::filesystem::path& dataDir,
                                              spdlog::logger& log, AutoPlayer* autoplayer);
    virtual ~OnlineRun() = default;
    // The seed both copies play.
    virtual std::uint64_t seed() const = 0;
    // Stores the agreed friendly for the match to read; returns the match scene's name.
    virtual std::string install(Game& game) = 0;
    // Runs the frames until the run ends; the exit code (0 a whole match, 1 an ending).
    virtual int run(Game& game, const Options& options, const AutoPlayer* autoplayer) = 0;
};

}  // namespace tarvenia
