/*
 * Runs a real HTTP server on a loopback port, with its own listening thread, so that tests can
 * script the answer for each path. The test's thread fills the route table while worker threads
 * read it and count requests, both under one mutex. Waiting handlers sleep on a condition variable
 * that the destructor signals, so a pending answer cannot hold up the shutdown.
 */
#include "support/http_test_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>

namespace tarvenia {

namespace {
constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kContentType = "text/plain";
constexpr auto kStartPoll = std::chrono::milliseconds(1);
constexpr int kStartPolls = 5000;
constexpr std::size_t kChunkBytes = 4096;
constexpr double kSlowByteSeconds = 1;
}  // namespace

HttpTestServer::HttpTestServer() : server_(std::make_unique<httplib::Server>()) {
    server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); });
    // Binding comes before the thread starts, so the port is already known when the constructor
    // returns.
    port_ = server_->bind_to_any_port(kLoopback);
    if (port_ <= 0) {
        ADD_FAILURE() << "the test server cannot listen on " << kLoopback;
        return;
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits until the server accepts requests, for at least 5 seconds (5000 polls of 1 ms) before
    // giving up.
    for (int i = 0; i < kStartPolls && !server_->is_running(); ++i) std::this_thread::sleep_for(kStartPoll);
    if (!server_->is_running()) ADD_FAILURE() << "the test server did not start";
}

HttpTestServer::~HttpTestServer() {
    {
        // The flag is set and announced before the server stops: its listening thread waits for
        // the workers, and a hanging handler would otherwise block the join.
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    stopping_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

void HttpTestServer::serve(const std::string& path, int status, std::string body, bool chunked) {
    std::lock_guard lock(mutex_);
    routes_[path] = Route{status, std::move(body), chunked, false, false};
}

void HttpTestServer::neverAnswer(const std::string& path) {
    std::lock_guard lock(mutex_);
    routes_[path] = Route{0, {}, false, true, false};
}

void HttpTestServer::serveAfter(const std::string& path, double seconds, int status, std::string body) {
    std::lock_guard lock(mutex_);
    routes_[path] = Route{status, std::move(body), false, false, false, seconds};
}

void HttpTestServer::serveSlowly(const std::string& path, int status, std::string body) {
    std::lock_guard lock(mutex_);
    routes_[path] = Route{status, std::move(body), true, false, true};
}

std::string HttpTestServer::url(const std::string& path) const {
    return "http://" + std::string(kLoopback) + ":" + std::to_string(port_) + path;
}

int HttpTestServer::requestsTo(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = requests_.find(path);
    return it == requests_.end() ? 0 : it->second;
}

void HttpTestServer::waitForStop() {
    std::unique_lock lock(mutex_);
    stopping_.wait(lock, [this] { return stopped_; });
}

// Returns true as soon as the server stops, false once the full time has passed.
bool HttpTestServer::stopsWithin(double seconds) {
    std::unique_lock lock(mutex_);
    return stopping_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopped_; });
}

// Runs on the server's worker threads; HEAD requests arrive here too and get no body.
void HttpTestServer::handle(const httplib::Request& req, httplib::Response& res) {
    Route route;
    {
        // The route is copied and the lock released before any waiting, because the waits below
        // take the same mutex.
        std::lock_guard lock(mutex_);
        ++requests_[req.path];
        auto it = routes_.find(req.path);
        if (it != routes_.end()) route = it->second;
    }
    if (route.hang) {
        waitForStop();
        return;
    }
    if (route.delaySeconds > 0 && stopsWithin(route.delaySeconds)) return;
    res.status = route.status;
    if (!route.chunked) {
        res.set_content(route.body, kContentType);
        return;
    }
    // The provider runs after this function has returned, so it shares ownership of the body
    // instead of referring to the local route.
    auto body = std::make_shared<std::string>(std::move(route.body));
    const std::size_t chunk = route.slow ? 1 : kChunkBytes;
    const bool slow = route.slow;
    res.set_chunked_content_provider(kContentType, [this, body, chunk, slow](std::size_t offset, httplib::DataSink& sink) {
        if (offset >= body->size()) {
            sink.done();
            return true;
        }
        // The offset counts the bytes already sent: a body of 10000 bytes goes out as 4096, 4096
        // and 1808. A slow body sends one byte per call and then waits a second, so 5 bytes take
        // about 5 seconds.
        sink.write(body->data() + offset, std::min(chunk, body->size() - offset));
        // A slow body gives up when the server stops.
        return !slow || !stopsWithin(kSlowByteSeconds);
    });
}

}  // namespace tarvenia
