/*
 * Builds the quoted form of a value for a log line: the cut is made first, on the raw bytes, and
 * what remains is then escaped byte by byte.
 */
#include "platform/log_text.h"

#include <fmt/format.h>

namespace tarvenia {

namespace {
bool continuesCodePoint(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

void appendEscaped(std::string& out, char byte) {
    const auto code = static_cast<unsigned char>(byte);
    switch (byte) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    // Bytes from 0x80 up pass through unchanged, which keeps UTF-8 text readable.
    if (code < 0x20 || code == 0x7F)
        out += fmt::format("\\x{:02x}", code);
    else
        out += byte;
}
}  // namespace

std::string quotedForLog(std::string_view value) {
    std::size_t shown = value.size();
    if (shown > kLoggedValueBytes) {
        // value[shown] is the first byte left out. If a three-byte character starts at byte 63,
        // byte 64 continues it, so the cut moves back to 63.
        shown = kLoggedValueBytes;
        while (shown > 0 && continuesCodePoint(value[shown])) --shown;
    }
    std::string out = "\"";
    for (char byte : value.substr(0, shown)) appendEscaped(out, byte);
    if (shown == value.size()) return out + "\"";
    return out + fmt::format("\u2026\" ({} bytes)", value.size());
}

}  // namespace tarvenia
