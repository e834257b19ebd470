#pragma once
// The peer connection of a networked friendly: one peer, one reliable ordered channel, polled
// once a frame. The game hands it bytes and reads back events; it never blocks a frame.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace spdlog {
class logger;
}

namespace tarvenia {

// The port a host listens on unless told otherwise.
inline constexpr std::uint16_t kDefaultNetPort = 27960;

struct NetEvent {
    enum class Kind { Connected, Received, Disconnected };
    Kind kind = Kind::Received;
    std::vector<std::uint8_t> bytes;  // what arrived, for Received
};

class Net {
public:
    virtual ~Net() = default;
    // Waits for one peer on `port` (all interfaces); false with `error` set when it cannot.
    virtual bool listen(std::uint16_t port, std::string& error) = 0;
    // Starts connecting to `host`:`port`; the Connected event says it worked.
    virtual bool connect(const std::string& host, std::uint16_t port, std::string& error) = 0;
    // Queues bytes for the peer on the reliable channel; nothing when there is no peer.
    virtual void send(std::span<const std::uint8_t> bytes) = 0;
    // Sends what is queued and returns what happened since the last poll. `waitMilliseconds`
    // is how long it may wait for the first event: 0 in a frame, more only in a loop that has
    // nothing else to do.
    virtual std::vector<NetEvent> poll(int waitMilliseconds = 0) = 0;
    // The peer's address as "host:port"; empty without a peer.
    virtual std::string peerAddress() const = 0;
    // This machine's address to give the friend (the first non-loopback IPv4 one).
    virtual std::string localAddress() const = 0;
    // Says goodbye to the peer, if any, and stops listening.
    virtual void close() = 0;
};

// No network: every call is logged, listening and connecting fail.
class NullNet : public Net {
public:
    explicit NullNet(spdlog::logger& log) : log_(log) {}
    bool listen(std::uint16_t port, std::string& error) override;
    bool connect(const std::string& host, std::uint16_t port, std::string& error) override;
    void send(std::span<const std::uint8_t> bytes) override;
    std::vector<NetEvent> poll(int waitMilliseconds) override;
    std::string peerAddress() const override { return {}; }
    std::string localAddress() const override { return {}; }
    void close() override;

private:
    spdlog::logger& log_;
};

}  // namespace tarvenia
