/*
 * Registers two mutually exclusive options with the parser and later turns their texts into
 * options.online. addOnlineOptions runs before the parse and readOnlineOptions after it, on the
 * same texts object, which must stay alive in between because CLI11 writes the values into it.
 */
#include "online_options.h"

#include <CLI/CLI.hpp>

#include "online/online_address.h"
#include "platform/log_text.h"
#include "platform/net.h"

namespace tarvenia {

void addOnlineOptions(CLI::App& app, OnlineOptionTexts& texts) {
    texts.hostOption = app.add_option("--host", texts.host,
                                      "Host a friendly over the network, on PORT (default " +
                                          std::to_string(kDefaultNetPort) + ")")
                           ->expected(0, 1);
    texts.joinOption = app.add_option("--join", texts.join, "Join the friendly hosted at HOST[:PORT]");
    texts.hostOption->excludes(texts.joinOption);
}

std::optional<std::string> readOnlineOptions(const OnlineOptionTexts& texts, Options& options) {
    if (texts.hostOption->count() > 0) {
        // A host has no address to reach, so that field stays empty; --host 5000 replaces only the
        // default port.
        OnlineOptions online{true, {}, kDefaultNetPort};
        // A bare --host leaves CLI11 an empty value.
        if (!texts.host.empty() && !texts.host.front().empty()) {
            auto port = online::parsePort(texts.host.front());
            if (!port) return "--host needs a port from 1 to 65535, got " + quotedForLog(texts.host.front());
            online.port = *port;
        }
        options.online = online;
    } else if (texts.joinOption->count() > 0) {
        auto address = online::parseHostAndPort(texts.join, kDefaultNetPort);
        if (!address) return "--join needs HOST or HOST:PORT, got " + quotedForLog(texts.join);
        options.online = OnlineOptions{false, address->host, address->port};
    }
    // An empty result means success, also when neither option was given and options.online is left
    // untouched.
    return std::nullopt;
}

}  // namespace tarvenia
