/*
 * Listens on a loopback port picked by the system and runs one background thread that takes
 * connections in turn, reads once from each and breaks it off. The thread and its owner share two
 * atomics, a stop flag and a count of resets. If listening fails, the test is marked failed, the
 * port stays -1 and no thread starts.
 */
#include "support/reset_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace tarvenia {

namespace {
constexpr const char* kLoopback = "127.0.0.1";
constexpr int kAcceptPollMilliseconds = 20;  // how soon the thread sees that the server stops
constexpr int kRequestWaitMilliseconds = 2000;
constexpr std::size_t kReadBytes = 4096;

// A time-out gives 0 and an error -1, so both read as not readable.
bool waitReadable(int socket, int milliseconds) {
    pollfd entry{socket, POLLIN, 0};
    return ::poll(&entry, 1, milliseconds) > 0;
}
}  // namespace

ResetTestServer::ResetTestServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = 0;
    ::inet_pton(AF_INET, kLoopback, &address.sin_addr);
    socklen_t length = sizeof address;
    // Binding to port 0 lets the system choose, so getsockname has to read the real number back
    // afterwards.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, SOMAXCONN) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ADD_FAILURE() << "the resetting server cannot listen on " << kLoopback;
        return;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
}

ResetTestServer::~ResetTestServer() {
    // The thread is joined before the listener closes, because it polls that descriptor until it
    // sees the flag.
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
}

std::string ResetTestServer::url(const std::string& path) const {
    return "http://" + std::string(kLoopback) + ":" + std::to_string(port_) + path;
}

void ResetTestServer::run() {
    while (!stopping_)
        if (waitReadable(listener_, kAcceptPollMilliseconds)) resetNext();
}

// Reads what the client sent, then closes with a zero linger time, which sends a reset.
void ResetTestServer::resetNext() {
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) return;
    char request[kReadBytes];
    // A client that stays silent for 2000 ms is reset and counted all the same.
    if (waitReadable(connection, kRequestWaitMilliseconds)) (void)::recv(connection, request, sizeof request, 0);
    const linger resetOnClose{1, 0};
    ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &resetOnClose, sizeof resetOnClose);
    ::close(connection);
    ++resets_;
}

}  // namespace tarvenia
