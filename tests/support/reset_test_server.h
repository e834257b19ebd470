#pragma once
// A server on 127.0.0.1 and an ephemeral port that reads each request and then resets the
// connection (a TCP RST, no answer): a link that breaks in the middle of a request.
#include <atomic>
#include <string>
#include <thread>

namespace tarvenia {

class ResetTestServer {
public:
    ResetTestServer();
    ~ResetTestServer();
    ResetTestServer(const ResetTestServer&) = delete;
    ResetTestServer& operator=(const ResetTestServer&) = delete;

    std::string url(const std::string& path) const;
    int resets() const { return resets_; }

private:
    void run();
    void resetNext();

    int listener_ = -1;
    int port_ = -1;
    std::atomic<bool> stopping_{false};
    std::atomic<int> resets_{0};
    std::thread thread_;
};

}  // namespace tarvenia
