/*
 * One background thread shuttles datagrams between two loopback sockets: one bound to the
 * listening port, where the guest is heard, and one that talks to the host. Guest packets wait in
 * a queue with a due time, while host packets go straight back to the address the guest last sent
 * from. The constructor starts the thread only once the sockets are ready, and the destructor
 * joins it before closing them.
 */
#include "udp_relay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <vector>

namespace tarvenia::online {

namespace {
using Clock = std::chrono::steady_clock;
// Bounds both how late a due packet leaves while the sockets are quiet and how long the thread
// takes to notice stop_.
constexpr int kPollMs = 2;

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

struct Held {
    Clock::time_point due;
    std::vector<char> bytes;
};
}  // namespace

UdpRelay::UdpRelay(std::uint16_t listenPort, std::uint16_t hostPort, int delayTowardsHostMs)
    : hostPort_(hostPort), delayMs_(delayTowardsHostMs) {
    guestSide_ = socket(AF_INET, SOCK_DGRAM, 0);
    hostSide_ = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in at = loopback(listenPort);
    ok_ = guestSide_ >= 0 && hostSide_ >= 0 && bind(guestSide_, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0;
    if (ok_) thread_ = std::thread([this] { run(); });
}

UdpRelay::~UdpRelay() {
    stop_ = true;
    // run() uses both descriptors until it sees stop_, so they may be closed only after the join.
    if (thread_.joinable()) thread_.join();
    if (guestSide_ >= 0) close(guestSide_);
    if (hostSide_ >= 0) close(hostSide_);
}

void UdpRelay::run() {
    sockaddr_in guest{};
    bool knowGuest = false;
    const sockaddr_in host = loopback(hostPort_);
    std::deque<Held> towardsHost;
    char buffer[65536];
    while (!stop_) {
        pollfd fds[2] = {{guestSide_, POLLIN, 0}, {hostSide_, POLLIN, 0}};
        poll(fds, 2, kPollMs);
        if (fds[0].revents & POLLIN) {
            socklen_t length = sizeof guest;
            ssize_t n = recvfrom(guestSide_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&guest), &length);
            knowGuest = true;
            if (n > 0)
                towardsHost.push_back({Clock::now() + std::chrono::milliseconds(delayMs_), {buffer, buffer + n}});
        }
        if (fds[1].revents & POLLIN) {
            ssize_t n = recv(hostSide_, buffer, sizeof buffer, 0);
            if (n > 0 && knowGuest)
                sendto(guestSide_, buffer, std::size_t(n), 0, reinterpret_cast<const sockaddr*>(&guest), sizeof guest);
        }
        // Every packet gets the same delay from a clock that never runs backwards, so the front is
        // due first and the order of arrival is kept.
        while (!towardsHost.empty() && towardsHost.front().due <= Clock::now()) {
            const auto& held = towardsHost.front().bytes;
            sendto(hostSide_, held.data(), held.size(), 0, reinterpret_cast<const sockaddr*>(&host), sizeof host);
            towardsHost.pop_front();
        }
    }
}

}  // namespace tarvenia::online
