#pragma once
// Two ends of an in-memory connection for the online tests: what one end sends, the other polls.
// A test can cut the line (the peer goes silent, as a killed process does) or send raw bytes.
#include <deque>
#include <memory>

#include "platform/net.h"

namespace tarvenia::online {

class FakeNet : public Net {
public:
    FakeNet* peer = nullptr;
    bool silent = false;  // sends nothing more, as a killed or frozen copy

    bool listen(std::uint16_t, std::string&) override { return true; }
    bool connect(const std::string&, std::uint16_t, std::string&) override { return true; }
    void send(std::span<const std::uint8_t> bytes) override {
        if (!silent && peer) peer->inbox.push_back({NetEvent::Kind::Received, {bytes.begin(), bytes.end()}});
    }
    std::vector<NetEvent> poll(int) override {
        std::vector<NetEvent> events(inbox.begin(), inbox.end());
        inbox.clear();
        return events;
    }
    std::string peerAddress() const override { return "127.0.0.1:1"; }
    std::string localAddress() const override { return "127.0.0.1"; }
    void close() override {
        if (peer && !silent) peer->inbox.push_back({NetEvent::Kind::Disconnected, {}});
        peer = nullptr;
    }

    std::deque<NetEvent> inbox;
};

// Connected both ways: each end's first poll says so.
inline void joinUp(FakeNet& a, FakeNet& b) {
    a.peer = &b;
    b.peer = &a;
    a.inbox.push_back({NetEvent::Kind::Connected, {}});
    b.inbox.push_back({NetEvent::Kind::Connected, {}});
}

}  // namespace tarvenia::online
