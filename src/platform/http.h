#pragma once
// HTTP HEAD and GET for the game's few remote calls. A request never blocks a frame: it is
// advanced once per frame and its result is awaited by a frame task.
//
//     HttpResult reply = co_await game.http().get(url, 5.0);
//     if (reply.ok()) use(reply.body);
#include <cstddef>
#include <string>

#include "platform/task.h"

namespace tarvenia {

enum class HttpMethod { Head, Get };

// What became of a request, in enough detail for a log line.
enum class HttpOutcome {
    Ok,               // the server answered with a status below 400
    HttpError,        // the server answered with a status of 400 or more
    TimedOut,         // no complete answer before the time-out
    CouldNotResolve,  // the host name is unknown
    CouldNotConnect,  // refused, unreachable, or no HTTP service in this run
    TlsFailure,       // the certificate or the TLS handshake was not accepted
    TooLarge,         // the body was larger than the cap; the transfer was stopped
    BadAddress,       // not an http or https address
    Cancelled,        // the HTTP client was shut down first
    Failed,           // any other transport failure (reset, malformed answer, ...)
};

// The four kinds a caller decides on.
enum class HttpResultClass { Success, ConnectionError, ProtocolError, DataProcessingError };

struct HttpResult {
    HttpOutcome outcome = HttpOutcome::Failed;
    long status = 0;     // the HTTP status when the server answered, else 0
    std::string body;    // empty unless the whole body arrived within the cap
    std::string error;   // a readable reason when not ok

    bool ok() const { return outcome == HttpOutcome::Ok; }
    HttpResultClass resultClass() const;
};

const char* outcomeName(HttpOutcome outcome);

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    double timeoutSeconds = 5;
};

class Http {
public:
    // Bodies larger than this end the transfer with TooLarge.
    static constexpr std::size_t kMaxBodyBytes = 64 * 1024;

    virtual ~Http() = default;
    // Starts a request; the result is ready in a later frame (or at once when it cannot start).
    // Nothing breaks when nobody awaits the result any more.
    virtual Pending<HttpResult> send(HttpRequest request) = 0;
    // Called once per frame with the game's unscaled run time; time-outs count in that time,
    // so they keep running while the game is paused.
    virtual void poll(double nowSeconds) = 0;
    virtual std::size_t inFlight() const = 0;

    Pending<HttpResult> head(const std::string& url, double timeoutSeconds) {
        return send({HttpMethod::Head, url, timeoutSeconds});
    }
    Pending<HttpResult> get(const std::string& url, double timeoutSeconds) {
        return send({HttpMethod::Get, url, timeoutSeconds});
    }
};

// True for an address that starts with http:// or https:// (any letter case) and names a host.
bool isHttpAddress(const std::string& url);

// A result that is ready at once, for requests that cannot start.
Pending<HttpResult> httpFailure(HttpOutcome outcome, std::string error);

}  // namespace tarvenia
