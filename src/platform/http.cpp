/*
 * Sorts request outcomes into broader classes, names them for messages, checks addresses and
 * builds results for requests that fail before they start.
 */
#include "platform/http.h"

#include <algorithm>
#include <cctype>

namespace tarvenia {

namespace {
bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    // The length test must come first, because std::equal reads as many characters of text as the
    // prefix has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}
}  // namespace

HttpResultClass HttpResult::resultClass() const {
    switch (outcome) {
        case HttpOutcome::Ok: return HttpResultClass::Success;
        case HttpOutcome::HttpError: return HttpResultClass::ProtocolError;
        case HttpOutcome::TooLarge: return HttpResultClass::DataProcessingError;
        // Whatever is not listed above counts as a connection error, including a bad address and a
        // cancelled request.
        default: return HttpResultClass::ConnectionError;
    }
}

const char* outcomeName(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::Ok: return "ok";
        case HttpOutcome::HttpError: return "HTTP error status";
        case HttpOutcome::TimedOut: return "timed out";
        case HttpOutcome::CouldNotResolve: return "host not found";
        case HttpOutcome::CouldNotConnect: return "could not connect";
        case HttpOutcome::TlsFailure: return "TLS failure";
        case HttpOutcome::TooLarge: return "body too large";
        case HttpOutcome::BadAddress: return "not an http or https address";
        case HttpOutcome::Cancelled: return "cancelled";
        case HttpOutcome::Failed: return "failed";
    }
    return "failed";
}

bool isHttpAddress(const std::string& url) {
    for (const char* scheme : {"http://", "https://"}) {
        std::string prefix(scheme);
        if (startsWithNoCase(url, prefix)) {
            auto host = url.substr(prefix.size());
            return !host.empty() && host.front() != '/' &&
                   std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
        }
    }
    return false;
}

Pending<HttpResult> httpFailure(HttpOutcome outcome, std::string error) {
    Pending<HttpResult> pending;
    HttpResult result;
    result.outcome = outcome;
    result.error = std::move(error);
    // Resolved before it is returned, so a caller can await it like a sent request; status stays 0
    // and the body empty.
    pending.resolve(std::move(result));
    return pending;
}

}  // namespace tarvenia
