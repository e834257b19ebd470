#pragma once
// Values from outside the program (the store, a script, a setting, the command line, a file, the
// network) go into log lines through this one function: in double quotes, control bytes, quotes
// and backslashes escaped, and cut after a short length with the whole length said, so no value
// can flood the log or send escape codes to a terminal.
#include <string>
#include <string_view>

namespace tarvenia {

// At most this many bytes of a value are shown, cut between code points.
inline constexpr std::size_t kLoggedValueBytes = 64;

// "value" as a log line shows it; a cut value reads "start…" (N bytes).
std::string quotedForLog(std::string_view value);

}  // namespace tarvenia
