/*
 * Runs HTTP requests on libcurl's multi interface: send() queues a transfer and returns a Pending,
 * and poll() moves the transfers on and resolves those that have ended. A Transfer owns its easy
 * handle, request and growing body, and stays in transfers_ until finish() takes it out. Answers,
 * time-outs and shutdown all go through finish(), while a request that cannot be queued gets its
 * failure straight from send(). Time is whatever the last poll() was told, so deadlines follow the
 * caller's clock.
 */
#include "platform/curl/curl_http.h"
#include "platform/log_text.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace tarvenia {

namespace {
constexpr long kMaxRedirects = 5;
constexpr long kFirstErrorStatus = 400;
constexpr double kDeadlineSlack = 1e-9;  // sums of frame times fall a hair short of a whole deadline
constexpr const char* kProtocols = "http,https";
constexpr const char* kUserAgent = "TarveniaSoccer";

const char* methodName(HttpMethod method) { return method == HttpMethod::Head ? "HEAD" : "GET"; }

bool isTlsError(CURLcode code) {
    switch (code) {
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_USE_SSL_FAILED: return true;
        default: return false;
    }
}

// Codes not listed, such as the one for too many redirects, come out as Failed.
HttpOutcome outcomeOfFailure(CURLcode code) {
    if (isTlsError(code)) return HttpOutcome::TlsFailure;
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return HttpOutcome::TimedOut;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return HttpOutcome::CouldNotResolve;
        case CURLE_COULDNT_CONNECT: return HttpOutcome::CouldNotConnect;
        case CURLE_FILESIZE_EXCEEDED: return HttpOutcome::TooLarge;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return HttpOutcome::BadAddress;
        default: return HttpOutcome::Failed;
    }
}

// Global set-up belongs to the process, not to one client, so the flag is shared by every
// CurlHttp.
void initCurlOnce(const CurlApi& curl) {
    static std::once_flag once;
    std::call_once(once, [&] { curl.globalInit(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

// One request in flight. libcurl keeps raw pointers to this object and its error buffer, so it
// must stay at one address: it cannot be copied, and the list holds it by unique_ptr.
struct CurlHttp::Transfer {
    explicit Transfer(const CurlApi& curlApi) : curl(curlApi) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Refers to the client's own table, which therefore has to outlive the transfer.
    const CurlApi& curl;
    CURL* easy = nullptr;
    HttpRequest request;
    Pending<HttpResult> pending;
    // On the time scale of poll()'s nowSeconds, not a duration.
    double deadline = 0;
    std::string body;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    // The handle must have left the multi handle by now; finish() sees to that before it drops the
    // transfer. It is null if easyInit failed.
    ~Transfer() {
        if (easy) curl.easyCleanup(easy);
    }

    // Keeps the body within the cap; a body that would pass it stops the transfer.
    static std::size_t write(char* data, std::size_t size, std::size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        std::size_t bytes = size * count;
        // A body of exactly the cap still passes. Returning 0 for a non-empty chunk makes libcurl
        // abort with a general write error, so the flag is what keeps the real reason.
        if (t.body.size() + bytes > kMaxBodyBytes) {
            t.tooLarge = true;
            return 0;
        }
        t.body.append(data, bytes);
        return bytes;
    }
};

CurlHttp::CurlHttp(spdlog::logger& log, CurlHttpOptions options) : log_(log), options_(options) {}

// Each finish() shortens the list, which ends the loop, and anyone still waiting gets a Cancelled
// result.
CurlHttp::~CurlHttp() {
    while (!transfers_.empty()) finish(*transfers_.back(), {HttpOutcome::Cancelled, 0, {}, "the game is closing"});
    // Comes last, once no easy handle is attached. A set multi_ implies that curl_ was loaded.
    if (multi_) curl_->multiCleanup(multi_);
}

// Loads and starts libcurl at the first request. A failure is said once; every later request
// fails for the same reason without trying again.
bool CurlHttp::start() {
    // Either member being set means an earlier call has settled the matter. This also keeps curl_
    // from being replaced while transfers refer to it.
    if (multi_ || !unavailable_.empty()) return multi_ != nullptr;
    std::string error;
    curl_ = loadCurlApi(options_.library, error);
    if (!curl_) {
        unavailable_ = "libcurl cannot be loaded: " + error;
    } else {
        initCurlOnce(*curl_);
        multi_ = curl_->multiInit();
        if (!multi_) unavailable_ = "libcurl could not start";
    }
    if (!multi_) log_.error("HTTP: {}; every request will fail", unavailable_);
    return multi_ != nullptr;
}

// easySetopt is variadic, so nothing converts the values: numbers must be passed as long, or as
// curl_off_t for the large size option. The pointers set here are why the transfer must already be
// in its final place.
void CurlHttp::configure(Transfer& t) {
    CURL* e = t.easy;
    const auto set = curl_->easySetopt;
    set(e, CURLOPT_URL, t.request.url.c_str());
    set(e, CURLOPT_NOBODY, t.request.method == HttpMethod::Head ? 1L : 0L);
    set(e, CURLOPT_PROTOCOLS_STR, kProtocols);
    set(e, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(e, CURLOPT_FOLLOWLOCATION, 1L);
    set(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    set(e, CURLOPT_SSL_VERIFYPEER, 1L);
    set(e, CURLOPT_SSL_VERIFYHOST, 2L);
    set(e, CURLOPT_NOSIGNAL, 1L);
    set(e, CURLOPT_USERAGENT, kUserAgent);
    // An announced length over the cap stops a GET early; HEAD reads no body, so its length is no matter.
    if (t.request.method == HttpMethod::Get) set(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(kMaxBodyBytes));
    set(e, CURLOPT_WRITEFUNCTION, &Transfer::write);
    set(e, CURLOPT_WRITEDATA, &t);
    set(e, CURLOPT_ERRORBUFFER, t.error);
    set(e, CURLOPT_PRIVATE, &t);
    if (!options_.useEnvironmentProxy) set(e, CURLOPT_PROXY, "");
}

Pending<HttpResult> CurlHttp::send(HttpRequest request) {
    if (!isHttpAddress(request.url)) {
        log_.warn("HTTP {}: {} is not an http or https address", methodName(request.method), quotedForLog(request.url));
        return httpFailure(HttpOutcome::BadAddress, "not an http or https address");
    }
    if (!start()) return httpFailure(HttpOutcome::Failed, unavailable_);
    auto t = std::make_unique<Transfer>(*curl_);
    t->easy = curl_->easyInit();
    // On this and the later failure the unique_ptr goes out of scope and releases whatever handle
    // there is.
    if (!t->easy) return httpFailure(HttpOutcome::Failed, "libcurl could not start the request");
    // A time-out that is not a positive number ends the request at the next frame.
    double timeout = std::isfinite(request.timeoutSeconds) ? std::max(0.0, request.timeoutSeconds) : 0.0;
    // Counted from the last poll: with now_ at 10 and a time-out of 5 the deadline is 15.
    t->deadline = now_ + timeout;
    // Must come before configure(), which reads the address and method from the transfer.
    t->request = std::move(request);
    configure(*t);
    if (curl_->multiAddHandle(multi_, t->easy) != CURLM_OK) return httpFailure(HttpOutcome::Failed, "libcurl refused the request");
    // Taken out first, because the move on the next line leaves t null.
    Pending<HttpResult> pending = t->pending;
    transfers_.push_back(std::move(t));
    return pending;
}

// Needs the easy handle alive and empties the transfer's body on success, so it runs once, before
// finish().
HttpResult CurlHttp::resultOf(Transfer& t, CURLcode code) const {
    HttpResult result;
    curl_->easyGetinfo(t.easy, CURLINFO_RESPONSE_CODE, &result.status);
    if (code == CURLE_OK) {
        // An HTTP error is still a completed transfer for libcurl: 404 arrives here as CURLE_OK
        // and becomes HttpError with its body kept, while 304 counts as Ok.
        result.outcome = result.status >= kFirstErrorStatus ? HttpOutcome::HttpError : HttpOutcome::Ok;
        result.body = std::move(t.body);
        if (!result.ok()) result.error = "HTTP status " + std::to_string(result.status);
        return result;
    }
    result.outcome = t.tooLarge ? HttpOutcome::TooLarge : outcomeOfFailure(code);
    // The buffer holds the more specific message but may be empty; then the general text for the
    // code is used.
    result.error = t.error[0] ? t.error : curl_->easyStrerror(code);
    return result;
}

// Ends a transfer for whatever reason. The reference t is dangling on return, since the erase at
// the end destroys the Transfer and its easy handle.
void CurlHttp::finish(Transfer& t, HttpResult result) {
    log_.debug("HTTP {} {}: {} (status {}, {} bytes){}{}", methodName(t.request.method), quotedForLog(t.request.url),
               outcomeName(result.outcome), result.status, result.body.size(), result.error.empty() ? "" : ": ",
               result.error);
    curl_->multiRemoveHandle(multi_, t.easy);
    t.pending.resolve(std::move(result));
    std::erase_if(transfers_, [&](const std::unique_ptr<Transfer>& p) { return p.get() == &t; });
}

void CurlHttp::poll(double nowSeconds) {
    // Updated even when nothing is in flight, so that the next send() counts its time-out from the
    // current frame.
    now_ = nowSeconds;
    if (transfers_.empty()) return;
    int running = 0;
    // Does what can be done at once and returns without waiting for the network.
    curl_->multiPerform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl_->multiInfoRead(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_->easyGetinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // The result is built before finish() detaches the handle, which would invalidate msg.
        // Answers are handled ahead of deadlines, so one that completes in the same poll as its
        // time-out still counts.
        if (t) finish(*t, resultOf(*t, msg->data.result));
    }
    // Collected first: finishing a transfer removes it from the list.
    std::vector<Transfer*> late;
    for (auto& t : transfers_)
        if (now_ + kDeadlineSlack >= t->deadline) late.push_back(t.get());
    // Still unfinished after the loop above, so any part of a body received so far is dropped and
    // the status is reported as 0.
    for (Transfer* t : late) finish(*t, {HttpOutcome::TimedOut, 0, {}, "no answer in time"});
}

}  // namespace tarvenia
