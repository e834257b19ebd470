// The session over the real ENet transport on 127.0.0.1, both ends in this process and both
// reading one game clock: a different version is refused, and a peer that goes silent (as a
// killed copy does) ends the match after 10 s of that clock, not of the wall.
#include <gtest/gtest.h>

#include <unistd.h>

#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>

#include "online/online_session.h"
#include "platform/enet/enet_net.h"

namespace tarvenia::online {
namespace {

constexpr int kPolls = 2000;  // each a millisecond at most: generous for a local handshake

class EnetLink : public ::testing::Test {
protected:
    void SetUp() override {
        port = std::uint16_t(40000 + getpid() % 20000);
        std::string error;
        ASSERT_TRUE(hostNet->listen(port, error)) << error;
        ASSERT_TRUE(guestNet->connect("127.0.0.1", port, error)) << error;
    }
    // Polls both handshakes until both are done or either link ended.
    void shakeHands(Handshake& host, Handshake& guest) {
        for (int i = 0; i < kPolls && !(host.done() && guest.done()); ++i) {
            if (hostLink.ending() != Ending::None || guestLink.ending() != Ending::None) break;
            host.poll(1);
            guest.poll(1);
            if (guest.awaitingAnswer()) guest.answer(true);
        }
    }
    // A few more polls, for what is still on its way.
    void settle(Link& link) {
        for (int i = 0; i < 50 && link.ending() == Ending::None; ++i) link.poll(1);
    }

    std::shared_ptr<spdlog::logger> log =
        std::make_shared<spdlog::logger>("enet-test", std::make_shared<spdlog::sinks::null_sink_mt>());
    std::unique_ptr<Net> hostNet = makeEnetNet(*log), guestNet = makeEnetNet(*log);
    ManualClock clock;
    Link hostLink{*hostNet, clock, *log}, guestLink{*guestNet, clock, *log};
    std::uint16_t port = 0;
};

TEST_F(EnetLink, ADifferentVersionIsRefusedOnBothEnds) {
    Handshake host(hostLink, Role::Host, "0.1.0", MatchSettings{});
    Handshake guest(guestLink, Role::Guest, "0.2.0", std::nullopt);
    shakeHands(host, guest);
    settle(hostLink);
    settle(guestLink);
    EXPECT_EQ(hostLink.ending(), Ending::DifferentVersion);
    EXPECT_EQ(guestLink.ending(), Ending::DifferentVersion);
    EXPECT_FALSE(guest.settings());
}

TEST_F(EnetLink, APeerThatGoesSilentEndsTheMatchAfterTenSecondsOfTheGameClock) {
    Handshake host(hostLink, Role::Host, "0.1.0", MatchSettings{});
    Handshake guest(guestLink, Role::Guest, "0.1.0", std::nullopt);
    shakeHands(host, guest);
    ASSERT_TRUE(host.done() && guest.done());
    // The guest's copy is killed: it never polls again, so nothing more comes from it.
    clock.advance(10);
    settle(hostLink);
    EXPECT_EQ(hostLink.ending(), Ending::None) << "ENet's own time-out is later than the game's";
    clock.advance(1);
    hostLink.poll();
    EXPECT_EQ(hostLink.ending(), Ending::PeerSilent);
    EXPECT_STREQ(endingLogText(hostLink.ending()), "the other player stopped answering");
}

}  // namespace
}  // namespace tarvenia::online
