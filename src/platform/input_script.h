#pragma once
// Scripted input for --input: one timed event a line, "SECONDS EVENT ARGS", '#' starts a comment.
// Events: tap NAME | tap X Y | press X Y | move X Y | release X Y | drag NAME DX DY DURATION | key NAME.
// Lines end in LF, CR LF or CR; a UTF-8 byte-order mark is skipped. A script holds at most 64 MiB
// and a line at most 4096 bytes; messages quote only the start of an offending word.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarvenia {

struct InputScriptEvent {
    enum class Kind { TapObject, TapPoint, Press, Move, Release, Drag, Key };
    double seconds = 0;  // from the start of the run
    Kind kind = Kind::Key;
    std::string name;      // object for TapObject and Drag, key for Key
    float x = 0, y = 0;    // screen point in logical pixels
    float dx = 0, dy = 0;  // drag distance in field units
    float duration = 0;    // drag time in seconds
    int line = 0;          // where the event stands in the script, from 1
};

struct InputScriptResult {
    std::vector<InputScriptEvent> events;  // in time order; equal times keep their script order
    std::string error;                     // "line N: ..." for the first bad line
    bool ok() const { return error.empty(); }
};

InputScriptResult parseInputScript(std::string_view text);
// As parseInputScript, with an error when the file cannot be read.
InputScriptResult loadInputScript(const std::filesystem::path& file);

}  // namespace tarvenia
