/*
 * Implements the network interface without a network: listening and connecting log the refusal,
 * hand back the same error text and return false, so no peer ever exists and sent bytes are
 * dropped.
 */
#include "platform/net.h"

#include <spdlog/logger.h>

#include "platform/log_text.h"

namespace tarvenia {

namespace {
constexpr const char* kNoNetwork = "this game was started without a network connection";
}  // namespace

bool NullNet::listen(std::uint16_t port, std::string& error) {
    log_.info("Net: listen on port {} refused: {}", port, kNoNetwork);
    error = kNoNetwork;
    return false;
}

bool NullNet::connect(const std::string& host, std::uint16_t port, std::string& error) {
    log_.info("Net: connect to {}:{} refused: {}", quotedForLog(host), port, kNoNetwork);
    error = kNoNetwork;
    return false;
}

void NullNet::send(std::span<const std::uint8_t> bytes) { log_.debug("Net: {} bytes dropped", bytes.size()); }

// Returns at once whatever wait is asked for, so it cannot pace a loop.
std::vector<NetEvent> NullNet::poll(int) { return {}; }

void NullNet::close() { log_.debug("Net: close"); }

}  // namespace tarvenia
