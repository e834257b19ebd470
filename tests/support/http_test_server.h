#pragma once
// A real HTTP server on 127.0.0.1 and an ephemeral port, started by a test: each path answers
// as the test set it (a status and a body, or never at all, to reach a time-out).
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace tarvenia {

class HttpTestServer {
public:
    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // `chunked` sends the body without a length, so the client learns its size only as it arrives.
    void serve(const std::string& path, int status, std::string body, bool chunked = false);
    // Requests to `path` are read and then left unanswered until the server stops.
    void neverAnswer(const std::string& path);
    // The answer leaves `seconds` of wall time after the request came.
    void serveAfter(const std::string& path, double seconds, int status, std::string body);
    // `body` is sent one byte a second, without a length.
    void serveSlowly(const std::string& path, int status, std::string body);

    std::string url(const std::string& path) const;
    int port() const { return port_; }
    int requestsTo(const std::string& path) const;

private:
    struct Route {
        int status = 404;
        std::string body;
        bool chunked = false;
        bool hang = false;
        bool slow = false;
        double delaySeconds = 0;
    };
    void handle(const httplib::Request& request, httplib::Response& response);
    void waitForStop();
    // True when the server stopped within `seconds`.
    bool stopsWithin(double seconds);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;
    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> requests_;
};

}  // namespace tarvenia
