#pragma once
// The address a guest types or gives on the command line: "HOST" or "HOST:PORT".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvenia::online {

struct HostAndPort {
    std::string host;
    std::uint16_t port = 0;
    friend bool operator==(const HostAndPort&, const HostAndPort&) = default;
};

// Surrounding blanks are ignored; without a port, `defaultPort`. Empty for an empty host, a
// port that is not a number from 1 to 65535, or a host with a blank or a control byte in it.
std::optional<HostAndPort> parseHostAndPort(std::string_view text, std::uint16_t defaultPort);
// A port given alone ("--host 4000"): a number from 1 to 65535.
std::optional<std::uint16_t> parsePort(std::string_view text);

}  // namespace tarvenia::online
