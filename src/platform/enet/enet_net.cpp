/*
 * Carries the game's messages between two players over ENet, with one host that has room for one
 * peer. Opening a connection or a port only prepares the host: poll drives the traffic, and the
 * connection counts as made once poll has handled ENet's connect event. Sending queues a packet,
 * which leaves when the host is next serviced or flushed, so poll has to be called regularly.
 * Starting a new session closes the one before it.
 */
#include "platform/enet/enet_net.h"

#include <enet/enet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <arpa/inet.h>

#include <spdlog/logger.h>

#include "platform/log_text.h"

namespace tarvenia {

namespace {
constexpr std::size_t kChannels = 1;
constexpr enet_uint8 kReliableChannel = 0;
// ENet gives up on a silent peer later than the game does (10 s), so the game's own message wins.
constexpr enet_uint32 kEnetTimeoutMs = 15000;
// How long a copy that closes waits for the peer to take its last messages and the goodbye.
constexpr int kGoodbyeWaitMs = 500;
constexpr int kGoodbyeStepMs = 10;

std::string addressText(const ENetAddress& address) {
    char host[64] = {};
    if (enet_address_get_host_ip(&address, host, sizeof host) != 0) return {};
    return std::string(host) + ":" + std::to_string(address.port);
}

// peer_ may be set while connected_ is still false: connect() stores the peer at once, and take()
// sets the flag when the handshake is done. A listening host has no peer_ until then.
class EnetNet : public Net {
public:
    explicit EnetNet(spdlog::logger& log) : log_(log), initialized_(enet_initialize() == 0) {
        if (!initialized_) log_.error("Net: ENet could not start");
    }
    ~EnetNet() override {
        // The host has to be destroyed before ENet itself is shut down.
        close();
        if (initialized_) enet_deinitialize();
    }

    bool listen(std::uint16_t port, std::string& error) override {
        ENetAddress address{};
        address.host = ENET_HOST_ANY;
        address.port = port;
        if (!createHost(&address, error)) return false;
        log_.info("Net: listening on port {}", port);
        return true;
    }

    bool connect(const std::string& host, std::uint16_t port, std::string& error) override {
        ENetAddress address{};
        // The name is resolved before createHost closes anything, so an unknown host leaves a
        // running session as it was.
        if (enet_address_set_host(&address, host.c_str()) != 0) {
            error = "unknown host " + quotedForLog(host);
            return false;
        }
        address.port = port;
        if (!createHost(nullptr, error)) return false;
        peer_ = enet_host_connect(host_, &address, kChannels, 0);
        if (!peer_) {
            error = "no room for a connection";
            return false;
        }
        log_.info("Net: connecting to {}:{}", quotedForLog(host), port);
        return true;
    }

    void send(std::span<const std::uint8_t> bytes) override {
        // A message sent before the connection is made is dropped, not kept for later.
        if (!peer_ || !connected_) return;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        // ENet owns the packet once it is queued; when it refuses one, for instance for being over
        // the host's size limit, the packet is still ours to free.
        if (packet && enet_peer_send(peer_, kReliableChannel, packet) != 0) enet_packet_destroy(packet);
    }

    std::vector<NetEvent> poll(int waitMilliseconds) override {
        std::vector<NetEvent> events;
        if (!host_) return events;
        ENetEvent event;
        // A negative wait would turn into a huge unsigned one, so it counts as 0.
        enet_uint32 wait = enet_uint32(std::max(waitMilliseconds, 0));
        while (enet_host_service(host_, &event, wait) > 0) {
            // Only the first call may wait; the rest just collect what is already there, so one
            // poll does not add up several waits.
            wait = 0;
            take(event, events);
        }
        enet_host_flush(host_);
        return events;
    }

    std::string peerAddress() const override { return peer_ && connected_ ? addressText(peer_->address) : ""; }

    std::string localAddress() const override {
        ifaddrs* list = nullptr;
        if (getifaddrs(&list) != 0) return {};
        std::string found;
        for (ifaddrs* a = list; a && found.empty(); a = a->ifa_next) {
            if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
            auto* in = reinterpret_cast<sockaddr_in*>(a->ifa_addr);
            // Skips loopback: in host byte order the top byte of an IPv4 address is its first
            // number, 127 for that range. The first other IPv4 address found wins, and the result
            // stays empty if there is none.
            if (ntohl(in->sin_addr.s_addr) >> 24 == 127) continue;
            char text[INET_ADDRSTRLEN] = {};
            if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) found = text;
        }
        freeifaddrs(list);
        return found;
    }

    void close() override {
        // An attempt that has not connected yet gets no goodbye; its host is simply destroyed.
        if (peer_ && connected_) {
            sayGoodbye();
            log_.info("Net: connection closed");
        }
        // The peer lives inside the host, so its pointer must not outlive the host. With both
        // cleared, closing again does nothing.
        peer_ = nullptr;
        connected_ = false;
        if (host_) enet_host_destroy(host_);
        host_ = nullptr;
    }

private:
    // What is still queued goes first (the game's last word to the peer), then the goodbye;
    // a peer that does not answer it in time is dropped.
    void sayGoodbye() {
        enet_peer_disconnect_later(peer_, 0);
        ENetEvent event;
        // At most 500 / 10 = 50 rounds. A round that an event ends early still counts as 10 ms, so
        // the real wait can be shorter than half a second.
        for (int waited = 0; waited < kGoodbyeWaitMs; waited += kGoodbyeStepMs) {
            if (enet_host_service(host_, &event, kGoodbyeStepMs) <= 0) continue;
            // Messages that arrive now no longer reach the game, but their packets still have to
            // be freed.
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) return;
        }
        enet_peer_reset(peer_);
    }

    bool createHost(const ENetAddress* address, std::string& error) {
        close();
        if (!initialized_) {
            error = "ENet could not start";
            return false;
        }
        // An address binds the host to that port for listening; null makes a host that only
        // connects out. The 1 is the number of peers, and the two zeros leave bandwidth unlimited
        // in both directions.
        host_ = enet_host_create(address, 1, kChannels, 0, 0);
        if (!host_) {
            error = address ? "port " + std::to_string(address->port) + " is in use or not allowed"
                            : "no network socket";
            return false;
        }
        host_->maximumPacketSize = kLargestNetPacket;
        return true;
    }

    void take(ENetEvent& event, std::vector<NetEvent>& events) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                peer_ = event.peer;
                connected_ = true;
                // The 0 keeps ENet's default for its retry limit. With the shortest and longest
                // timeout equal, unanswered reliable data ends the connection after 15 s, whatever
                // the round-trip time.
                enet_peer_timeout(peer_, 0, kEnetTimeoutMs, kEnetTimeoutMs);
                log_.info("Net: connected to {}", addressText(peer_->address));
                events.push_back({NetEvent::Kind::Connected, {}});
                break;
            case ENET_EVENT_TYPE_RECEIVE: {
                const std::uint8_t* data = event.packet->data;
                // The bytes are copied into the event, since the packet is freed right after.
                events.push_back({NetEvent::Kind::Received, {data, data + event.packet->dataLength}});
                enet_packet_destroy(event.packet);
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT:
                // Also reached when an outgoing attempt fails, as peer_ is already set then: the
                // game can get Disconnected without a Connected before it.
                if (event.peer == peer_) {
                    log_.info("Net: the peer disconnected");
                    peer_ = nullptr;
                    connected_ = false;
                    events.push_back({NetEvent::Kind::Disconnected, {}});
                }
                break;
            case ENET_EVENT_TYPE_NONE:
                break;
        }
    }

    spdlog::logger& log_;
    bool initialized_ = false;
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    bool connected_ = false;
};
}  // namespace

std::unique_ptr<Net> makeEnetNet(spdlog::logger& log) { return std::make_unique<EnetNet>(log); }

}  // namespace tarvenia
