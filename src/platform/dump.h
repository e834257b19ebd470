#pragma once
// A JSON snapshot of the active scene and the preference store, written at exit by --dump.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace tarvenia {

class Game;

nlohmann::json dumpGame(Game& game);
// False (and a log line) when the file cannot be written.
bool writeDump(Game& game, const std::filesystem::path& file);

}  // namespace tarvenia
