/*
 * Parses the command line, then either prints the parser's message and exits or hands the options
 * to runGame.
 */
#include <cstdio>

#include "game_runner.h"
#include "options.h"

int main(int argc, char** argv) {
    tarvenia::ParsedOptions parsed = tarvenia::parseOptions(argc, argv);
    if (parsed.exitCode) {
        std::fputs((parsed.message + "\n").c_str(), *parsed.exitCode == 0 ? stdout : stderr);
        return *parsed.exitCode;
    }
    return tarvenia::runGame(parsed.options);
}
