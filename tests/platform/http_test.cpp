// HTTP against a real server on 127.0.0.1: results, their classes, the body cap and time-outs
// counted in game time, with every request awaited by a frame task as the game does.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <optional>
#include <thread>

#include "support/http_test_server.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

// Must equal the cap the client applies: further down a body of exactly 65536 bytes is expected to
// arrive whole, and one of 65537 to be refused.
constexpr int kMaxBody = 64 * 1024;
// In game seconds. At 1/60 s a frame this is 3600 frames, more than the 3000 that await() polls,
// so a lost reply shows up as await()'s own message and not as TimedOut.
constexpr double kGenerousTimeout = 60;

struct Reply {
    std::optional<HttpResult> result;
    std::int64_t frame = -1;  // the frame whose task phase received it
};

// The request is taken by value so that it lives in the coroutine while the send is suspended. The
// reply is a reference, so its owner must outlive the task. Nothing is written to it before the
// awaited send returns.
Task fetch(Game& game, HttpRequest request, Reply& reply) {
    reply.result = co_await game.http().send(std::move(request));
    reply.frame = game.frameCount();
}

class HttpTest : public ::testing::Test {
protected:
    // The scene must be running before a request is made, because requestUrl() looks up "Caller"
    // by name and starts the task on it.
    HttpTest() : s(withoutGameScenes()) {
        s.addScene("Test", [](Scene& scene) { scene.create("Caller"); });
        s.start("Test");
    }

    // Frames at a pace a real server can keep up with; a reply comes in well under a second.
    const HttpResult& await(Reply& reply, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames && !reply.result; ++i) {
            // Sleeping gives the server real time to answer, while the frame below advances game
            // time and lets the waiting task resume.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            s.frames(1);
        }
        // Filling in a failure keeps the dereference below valid, and the test then fails on the
        // outcome with this text.
        if (!reply.result) reply.result = HttpResult{HttpOutcome::Failed, 0, {}, "the test gave up waiting"};
        return *reply.result;
    }
    Reply& request(HttpMethod method, const std::string& path, double timeout = kGenerousTimeout) {
        return requestUrl(method, server.url(path), timeout);
    }
    Reply& requestUrl(HttpMethod method, const std::string& url, double timeout = kGenerousTimeout) {
        // A deque keeps references to its elements valid when it grows at the end. Tasks still
        // running and references already returned to a test rely on that.
        replies.emplace_back();
        s.object("Caller").startTask(fetch(s.game(), {method, url, timeout}, replies.back()));
        return replies.back();
    }

    HttpTestServer server;
    std::deque<Reply> replies;
    Scenario s;  // last, so its tasks end before the replies they write to
};

TEST_F(HttpTest, GetReturnsStatusAndBody) {
    server.serve("/config", 200, R"({"Crashapp":"No"})");
    const HttpResult& r = await(request(HttpMethod::Get, "/config"));
    EXPECT_EQ(r.outcome, HttpOutcome::Ok) << r.error;
    EXPECT_EQ(r.resultClass(), HttpResultClass::Success);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, R"({"Crashapp":"No"})");
}

TEST_F(HttpTest, HeadSeesTheStatusWithoutABody) {
    server.serve("/generate_204", 204, "");
    server.serve("/page", 200, "a body HEAD must not read");
    const HttpResult& empty = await(request(HttpMethod::Head, "/generate_204"));
    EXPECT_EQ(empty.outcome, HttpOutcome::Ok) << empty.error;
    EXPECT_EQ(empty.status, 204);
    const HttpResult& page = await(request(HttpMethod::Head, "/page"));
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.body, "");
    // One request in total: the client did not follow the HEAD with a second request to the same
    // path.
    EXPECT_EQ(server.requestsTo("/page"), 1);
    // Only a body counts against the cap, and HEAD reads none however large the page.
    server.serve("/large", 200, std::string(4 * kMaxBody, 'x'));
    const HttpResult& large = await(request(HttpMethod::Head, "/large"));
    EXPECT_EQ(large.outcome, HttpOutcome::Ok) << large.error;
}

TEST_F(HttpTest, AnErrorStatusIsAProtocolErrorThatKeepsItsStatus) {
    server.serve("/down", 503, "maintenance");
    const HttpResult& r = await(request(HttpMethod::Get, "/down"));
    EXPECT_EQ(r.outcome, HttpOutcome::HttpError);
    EXPECT_EQ(r.resultClass(), HttpResultClass::ProtocolError);
    EXPECT_EQ(r.status, 503);
    // An unknown path is the server's 404, a protocol error too.
    EXPECT_EQ(await(request(HttpMethod::Get, "/nothing-here")).status, 404);
}

TEST_F(HttpTest, ABodyOverTheCapIsTooLargeAndNeverHandedOverCut) {
    struct Case {
        int bytes;
        bool chunked;  // no length announced: the cap is found while reading
        HttpOutcome expected;
    };
    // Both sides of the limit are tried with and without an announced length, since the cap has to
    // hold in either case.
    const Case cases[] = {
        {kMaxBody, false, HttpOutcome::Ok},
        {kMaxBody, true, HttpOutcome::Ok},
        {kMaxBody + 1, false, HttpOutcome::TooLarge},
        {kMaxBody + 1, true, HttpOutcome::TooLarge},
        {4 * kMaxBody, true, HttpOutcome::TooLarge},
    };
    for (const Case& c : cases) {
        std::string path = "/body-" + std::to_string(c.bytes) + (c.chunked ? "-chunked" : "");
        server.serve(path, 200, std::string(std::size_t(c.bytes), 'x'), c.chunked);
        const HttpResult& r = await(request(HttpMethod::Get, path));
        EXPECT_EQ(r.outcome, c.expected) << path << ": " << r.error;
        if (c.expected == HttpOutcome::Ok) {
            EXPECT_EQ(r.body.size(), std::size_t(c.bytes)) << path;
        } else {
            EXPECT_EQ(r.resultClass(), HttpResultClass::DataProcessingError) << path;
            // What was read before the cap was hit is dropped, so a caller can't mistake a cut
            // body for a whole one.
            EXPECT_EQ(r.body, "") << path;
        }
    }
}

TEST_F(HttpTest, AnUnansweredRequestTimesOutAtItsDeadlineInGameTime) {
    server.neverAnswer("/hang");
    const int deadlineFrames = 300;  // 5 s of 1/60 s frames
    Reply& reply = request(HttpMethod::Get, "/hang", 5.0);
    const std::int64_t sent = s.game().frameCount();
    auto framesSinceSent = [&] { return int(s.game().frameCount() - sent); };
    // Slow frames first, so the server has surely read the request it will leave unanswered.
    while (server.requestsTo("/hang") == 0 && framesSinceSent() < deadlineFrames - 1) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        s.frames(1);
    }
    ASSERT_EQ(server.requestsTo("/hang"), 1);
    // Stops one frame short of the deadline, whatever the loop used up. After 12 slow frames, 300
    // - 1 - 12 = 287 more lead to frame 299 since sending.
    s.frames(deadlineFrames - 1 - framesSinceSent());
    EXPECT_FALSE(reply.result) << "ended before its deadline";
    // Three more frames reach 302 at most, which matches the upper bound checked below.
    const HttpResult& r = await(reply, 3);
    EXPECT_EQ(r.outcome, HttpOutcome::TimedOut) << r.error;
    EXPECT_EQ(r.resultClass(), HttpResultClass::ConnectionError);
    EXPECT_GE(reply.frame - sent, deadlineFrames);
    EXPECT_LE(reply.frame - sent, deadlineFrames + 2);
}

TEST_F(HttpTest, ATimeOutKeepsCountingWhileTheGameIsPaused) {
    server.neverAnswer("/hang");
    s.game().setTimeScale(0);
    Reply& reply = request(HttpMethod::Head, "/hang", 0.5);
    // Half a second is 30 frames, and 32 leave two to spare. If the time-out followed the scaled
    // clock it would stand still, and await() would report Failed instead.
    EXPECT_EQ(await(reply, 32).outcome, HttpOutcome::TimedOut);
}

TEST_F(HttpTest, ARefusedConnectionIsAConnectionError) {
    std::string url;
    {
        // The inner scope destroys this server before the request is made, leaving an address
        // where it no longer listens.
        HttpTestServer gone;
        url = gone.url("/");
    }
    const HttpResult& r = await(requestUrl(HttpMethod::Get, url));
    EXPECT_EQ(r.outcome, HttpOutcome::CouldNotConnect) << r.error;
    EXPECT_EQ(r.resultClass(), HttpResultClass::ConnectionError);
    EXPECT_EQ(r.status, 0);
}

TEST_F(HttpTest, AServerThatCannotSpeakTlsFailsAnHttpsRequest) {
    server.serve("/config", 200, "{}");
    std::string url = server.url("/config");
    // Swaps the leading "http" for "https" and leaves host and port alone, so the TLS handshake
    // meets a server that speaks plain HTTP.
    url.replace(0, 4, "https");
    const HttpResult& r = await(requestUrl(HttpMethod::Get, url));
    EXPECT_EQ(r.outcome, HttpOutcome::TlsFailure) << r.error;
    EXPECT_EQ(r.resultClass(), HttpResultClass::ConnectionError);
    EXPECT_EQ(r.body, "");
}

TEST_F(HttpTest, OnlyHttpAndHttpsAddressesAreRequested) {
    const std::string refused[] = {"", "ftp://127.0.0.1/", "file:///etc/passwd", "http://", "http:///path",
                                   "127.0.0.1/config", "http://127.0.0.1/a b", "gopher://127.0.0.1:70/"};
    for (const auto& url : refused) {
        Reply& reply = requestUrl(HttpMethod::Get, url);
        // No frame has run since the request was made: the task must run straight through the send
        // without suspending.
        ASSERT_TRUE(reply.result) << url << " should fail at once";
        EXPECT_EQ(reply.result->outcome, HttpOutcome::BadAddress) << url;
    }
    EXPECT_EQ(s.http().inFlight(), 0u);
}

TEST_F(HttpTest, ARequestWhoseCallerIsGoneEndsQuietly) {
    server.serve("/config", 200, "{}");
    server.neverAnswer("/hang");
    request(HttpMethod::Get, "/config");
    // A quarter of a second is 15 frames. Only the time-out can end this request, as the server
    // never answers it.
    request(HttpMethod::Get, "/hang", 0.25);
    EXPECT_EQ(s.http().inFlight(), 2u);
    s.scene().destroy(s.object("Caller"));
    s.frames(1);
    for (int i = 0; i < 3000 && s.http().inFlight() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        s.frames(1);
    }
    EXPECT_EQ(s.http().inFlight(), 0u);
    // The replies stay empty because the tasks that would fill them went with their object,
    // although the requests themselves still ran to an end.
    for (const Reply& r : replies) EXPECT_FALSE(r.result);
}

}  // namespace
}  // namespace tarvenia
