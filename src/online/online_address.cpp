/*
 * Turns typed text into a host and port, splitting at the last colon so that the host check sees
 * any earlier one. Each part passes its own check before a pair is returned.
 */
#include "online/online_address.h"

#include <charconv>

namespace tarvenia::online {

namespace {
constexpr std::string_view kBlank = " \t\r\n";
// Host names are at most this long (a DNS name's limit).
constexpr std::size_t kLongestHost = 253;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

bool plainHost(std::string_view host) {
    if (host.empty() || host.size() > kLongestHost) return false;
    for (char c : host)
        if (c <= ' ' || c > '~' || c == ':') return false;
    return true;
}
}  // namespace

std::optional<std::uint16_t> parsePort(std::string_view text) {
    text = trimmed(text);
    unsigned value = 0;
    // Parsing stops at the first non-digit, so "80x" yields 80 with `end` short of the text's end
    // and is refused; "70000" parses whole but fails the range.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || value < 1 || value > 65535)
        return std::nullopt;
    return std::uint16_t(value);
}

std::optional<HostAndPort> parseHostAndPort(std::string_view text, std::uint16_t defaultPort) {
    text = trimmed(text);
    const auto colon = text.rfind(':');
    HostAndPort result{std::string(text.substr(0, colon)), defaultPort};
    if (colon != std::string_view::npos) {
        // A colon promises a port: "host:" has an empty one and is refused rather than given
        // `defaultPort`.
        auto port = parsePort(text.substr(colon + 1));
        if (!port) return std::nullopt;
        result.port = *port;
    }
    if (!plainHost(result.host)) return std::nullopt;
    return result;
}

}  // namespace tarvenia::online
