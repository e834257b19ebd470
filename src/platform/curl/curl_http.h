#pragma once
// Http on libcurl's multi interface: every transfer is advanced by poll(), once per frame,
// without threads of our own; TLS certificates and host names are always verified. libcurl is
// loaded at the first request; without it every request fails as if there were no network.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <spdlog/logger.h>

#include "platform/curl/curl_api.h"
#include "platform/http.h"

namespace tarvenia {

struct CurlHttpOptions {
    // Off in tests, which only talk to 127.0.0.1 and must not be sent through a proxy.
    bool useEnvironmentProxy = true;
    // The libcurl opened at the first request.
    const char* library = kCurlLibrary;
};

class CurlHttp : public Http {
public:
    explicit CurlHttp(spdlog::logger& log, CurlHttpOptions options = {});
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    Pending<HttpResult> send(HttpRequest request) override;
    void poll(double nowSeconds) override;
    std::size_t inFlight() const override { return transfers_.size(); }

private:
    struct Transfer;
    bool start();
    void configure(Transfer& transfer);
    void finish(Transfer& transfer, HttpResult result);
    HttpResult resultOf(Transfer& transfer, CURLcode code) const;

    spdlog::logger& log_;
    CurlHttpOptions options_;
    std::optional<CurlApi> curl_;
    std::string unavailable_;  // why libcurl could not be started, once it has been tried
    CURLM* multi_ = nullptr;
    double now_ = 0;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace tarvenia
