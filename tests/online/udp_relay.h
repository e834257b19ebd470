#pragma once
// A UDP relay on 127.0.0.1 for the online tests: a guest connects to the relay's port, the relay
// passes every datagram on to the host and back, holding those towards the host for a delay.
#include <atomic>
#include <cstdint>
#include <thread>

namespace tarvenia::online {

class UdpRelay {
public:
    UdpRelay(std::uint16_t listenPort, std::uint16_t hostPort, int delayTowardsHostMs);
    ~UdpRelay();
    bool ok() const { return ok_; }

private:
    void run();

    int guestSide_ = -1, hostSide_ = -1;
    std::uint16_t hostPort_;
    int delayMs_;
    bool ok_ = false;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace tarvenia::online
