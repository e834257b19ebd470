// Two copies' sessions over an in-memory line: the handshake, the lockstep of the side to play,
// the turn hashes and every way a match ends early.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>

#include "fake_net.h"
#include "online/online_session.h"

namespace tarvenia::online {
namespace {

namespace fs = std::filesystem;

// The null sink drops what is logged, so the endings these tests provoke leave the test output
// clear.
std::shared_ptr<spdlog::logger> quietLog() {
    return std::make_shared<spdlog::logger>("online-test", std::make_shared<spdlog::sinks::null_sink_mt>());
}

MatchSettings offer() { return MatchSettings{77, 2, 4, 6, 1, 3, 0, 2, 5, "Host", "Guest"}; }

// A host and a guest with their links, the game clock both read, and the handshake helpers.
class OnlinePair : public ::testing::Test {
protected:
    // Joining queues a Connected event at each end, which the first poll of either side will meet
    // before any message. mkdtemp writes the final name over the X's in place, so it needs a
    // string that can be changed.
    OnlinePair() {
        joinUp(hostNet, guestNet);
        std::string pattern = (fs::temp_directory_path() / "tarvenia-online-XXXXXX").string();
        dir = mkdtemp(pattern.data());
    }
    ~OnlinePair() override { fs::remove_all(dir); }

    // Polls both handshakes until neither moves on; the guest answers `accept`.
    void shakeHands(const std::string& hostVersion, const std::string& guestVersion, bool accept = true) {
        // Both handshakes end with this method, so their results are copied into the fixture; the
        // links outlive them and keep the ending.
        Handshake host(hostLink, Role::Host, hostVersion, offer());
        Handshake guest(guestLink, Role::Guest, guestVersion, std::nullopt);
        // Each side reads only what the other sent before its poll, so the exchange takes several
        // rounds. The count is fixed so that a refused handshake, which is never done, cannot loop
        // forever.
        for (int i = 0; i < 6; ++i) {
            host.poll();
            guest.poll();
            if (guest.awaitingAnswer()) guest.answer(accept);
        }
        hostDone = host.done();
        guestDone = guest.done();
        guestSettings = guest.settings();
    }

    // Goes past the Link, so a test can send what a proper copy would not. The bytes arrive at the
    // peer of `from`: sent from guestNet, they reach the host.
    void sendRaw(FakeNet& from, std::vector<std::uint8_t> bytes) { from.send(bytes); }

    FakeNet hostNet, guestNet;
    ManualClock clock;
    std::shared_ptr<spdlog::logger> log = quietLog();
    // Members are built in the order declared, and the links use the nets, the clock and *log, so
    // these must stay above them.
    Link hostLink{hostNet, clock, *log}, guestLink{guestNet, clock, *log};
    bool hostDone = false, guestDone = false;
    std::optional<MatchSettings> guestSettings;
    fs::path dir;
};

TEST_F(OnlinePair, TheGuestSeesTheHostsSettingsAndSeedAndBothStartOnItsYes) {
    shakeHands("1.2.0", "1.2.0");
    EXPECT_TRUE(hostDone);
    EXPECT_TRUE(guestDone);
    ASSERT_TRUE(guestSettings);
    EXPECT_EQ(*guestSettings, offer());
    EXPECT_EQ(hostLink.ending(), Ending::None);
    EXPECT_EQ(guestLink.ending(), Ending::None);
}

TEST_F(OnlinePair, ADifferentVersionIsRefusedOnBothSides) {
    shakeHands("1.2.0", "1.3.0");
    EXPECT_FALSE(hostDone);
    EXPECT_FALSE(guestDone);
    EXPECT_FALSE(guestSettings) << "no settings go to a copy of another version";
    EXPECT_EQ(hostLink.ending(), Ending::DifferentVersion);
    EXPECT_EQ(guestLink.ending(), Ending::DifferentVersion);
}

TEST_F(OnlinePair, AGuestThatDeclinesEndsItForTheHost) {
    shakeHands("1.2.0", "1.2.0", false);
    EXPECT_FALSE(hostDone);
    EXPECT_EQ(hostLink.ending(), Ending::Declined);
    // The guest's own link ends with the same reason as the host's, not only the side that was
    // turned down.
    EXPECT_EQ(guestLink.ending(), Ending::Declined);
}

TEST_F(OnlinePair, MessagesOutOfTheHandshakesOrderEndIt) {
    const auto hello = encode(Hello{"1.2.0"});
    // In each row the last message is the wrong one; those before it are what the guest may
    // properly receive.
    const std::vector<std::vector<std::uint8_t>> cases[] = {
        {hello, encode(InputFrame{1, {}})},  // a frame before the match
        {hello, encode(Accept{})},           // the host's part, sent to the guest
        {hello, hello},                      // a second greeting
        {encode(offer())},                   // settings before the greeting
        {{0xff}},                            // not a message at all
    };
    for (const auto& sent : cases) {
        // Each case gets a line and link of its own, so an ending left by one cannot pass for the
        // next one's.
        FakeNet a, b;
        joinUp(a, b);
        Link link(b, clock, *log);
        Handshake guest(link, Role::Guest, "1.2.0", std::nullopt);
        for (const auto& bytes : sent) sendRaw(a, bytes);
        // A single poll works through the whole queue: the Connected event first, then the
        // messages in the order sent.
        guest.poll();
        EXPECT_EQ(link.ending(), Ending::BadMessage) << int(sent.back().front());
        EXPECT_FALSE(guest.done());
    }
}

// Two locksteps whose side to play is `owner`, as the match would say; each steps frames as its
// copy's runner does.
class LockstepPair : public OnlinePair {
protected:
    // Both locksteps ask for this through their callbacks, so one assignment passes the turn on
    // both copies. In a real match each copy works it out from its own game.
    Owner owner = Owner::Host;
    Lockstep host{hostLink, Role::Host, [this] { return owner; }, dir / "host-report.txt"};
    Lockstep guest{guestLink, Role::Guest, [this] { return owner; }, dir / "guest-report.txt"};
    std::uint32_t hostFrame = 0, guestFrame = 0;

    // Steps the next frame of one copy if it may; the input it got goes in `applied`.
    bool step(Lockstep& lockstep, std::uint32_t& frame, const InputState& local, InputState& applied) {
        // Polling comes first so that input which has just arrived counts for this frame. The
        // counter moves only when the frame is ready, so a refused step can be tried again with
        // the same number.
        lockstep.poll();
        if (!lockstep.ready(frame + 1)) return false;
        ++frame;
        lockstep.takeInput(frame, local, applied);
        return true;
    }
};

TEST_F(LockstepPair, TheCopyNotToPlayStepsAFrameOnlyWithTheOthersInputForIt) {
    InputState hostPress, nothing, applied;
    hostPress.pressPrimary({100, 200});
    EXPECT_FALSE(step(guest, guestFrame, nothing, applied)) << "the guest waits for the host's first frame";
    ASSERT_TRUE(step(host, hostFrame, hostPress, applied));
    EXPECT_TRUE(applied.primaryDown);
    ASSERT_TRUE(step(guest, guestFrame, nothing, applied));
    EXPECT_TRUE(applied.primaryDown);
    EXPECT_EQ(applied.pointer.x, 100);
    EXPECT_EQ(applied.pointer.y, 200);
    EXPECT_FALSE(step(guest, guestFrame, nothing, applied)) << "frame 2 is not the host's yet";

    // The turn passes at frame 2 on both: now the host waits for the guest.
    owner = Owner::Guest;
    InputState guestKey;
    guestKey.pressKey(KeyCode{Key::Letter, 'P'});
    // The host has stepped frame 1 and now asks for 2, which is the guest's, so its own press no
    // longer lets it go on.
    EXPECT_FALSE(step(host, hostFrame, hostPress, applied));
    ASSERT_TRUE(step(guest, guestFrame, guestKey, applied));
    ASSERT_TRUE(step(host, hostFrame, hostPress, applied));
    EXPECT_TRUE(applied.keyDown('P'));
    EXPECT_FALSE(applied.primaryDown) << "the host's own pointer plays no part in the guest's frame";
}

TEST_F(LockstepPair, InputForAFrameTheOtherSidePlaysEndsTheMatch) {
    InputState nothing, applied;
    // The guest claims frame 1, which is the host's.
    sendRaw(guestNet, encode(InputFrame{1, {}}));
    EXPECT_FALSE(step(host, hostFrame, nothing, applied));
    EXPECT_EQ(hostLink.ending(), Ending::BadMessage);
}

TEST_F(LockstepPair, InputForAFrameAlreadySteppedOrOutOfOrderEndsTheMatch) {
    // The host has stepped frames 1 and 2 when input for 5 arrives. Then 1 is already past, and 3
    // is still to come but runs back behind 5; either ends the match.
    for (std::uint32_t late : {1u, 3u}) {
        FakeNet a, b;
        joinUp(a, b);
        Link link(a, clock, *log);
        Lockstep lockstep(link, Role::Host, [] { return Owner::Host; }, dir / "r.txt");
        InputState nothing, applied;
        for (std::uint32_t f = 1; f <= 2; ++f) {
            lockstep.poll();
            ASSERT_TRUE(lockstep.ready(f));
            lockstep.takeInput(f, nothing, applied);
        }
        b.send(encode(InputFrame{5, {}}));
        b.send(encode(InputFrame{late, {}}));
        lockstep.poll();
        EXPECT_EQ(link.ending(), Ending::BadMessage) << late;
    }
}

TEST_F(LockstepPair, DifferentHashesAtATurnEndTheMatchOnBothWithAReport) {
    InputState press, applied;
    press.pressPrimary({1, 2});
    ASSERT_TRUE(step(host, hostFrame, press, applied));
    // The guest is handed the same press, but its frame uses the one the host sent.
    ASSERT_TRUE(step(guest, guestFrame, press, applied));
    // The arguments are the frame, the round, a flag and a function that yields the hash. Each
    // copy sends its hash to the other, and the polls below bring the two together.
    host.afterFrame(1, 1, false, [] { return 0xaaaaULL; });
    guest.afterFrame(1, 1, false, [] { return 0xbbbbULL; });
    host.poll();
    guest.poll();
    EXPECT_EQ(hostLink.ending(), Ending::Desync);
    EXPECT_EQ(guestLink.ending(), Ending::Desync);
    ASSERT_TRUE(guest.reportWritten());
    std::ifstream in(*guest.reportWritten());
    std::stringstream report;
    report << in.rdbuf();
    // The report lists the input of frame 1 as the host's: pointer at 1 2, then 110 for pressed
    // and held but not released, and dashes where there are no keys.
    EXPECT_NE(report.str().find("1 host 1 2 110 - - -\n"), std::string::npos) << report.str();
    // "Here" is the copy that writes the report, so the guest's own 0xbbbb comes first, padded to
    // 16 digits.
    EXPECT_NE(report.str().find("hash here round 1 frame 1 000000000000bbbb"), std::string::npos);
    EXPECT_NE(report.str().find("hash there round 1 frame 1 000000000000aaaa"), std::string::npos);
}

TEST_F(LockstepPair, EqualHashesGoOnAndTheHashIsTakenOnlyWhenTheTurnChanges) {
    int asked = 0;
    auto hash = [&] {
        ++asked;
        return 42ULL;
    };
    for (int round : {1, 1, 2}) {
        host.afterFrame(1, round, false, hash);
        guest.afterFrame(1, round, false, hash);
    }
    host.poll();
    guest.poll();
    // Rounds 1, 1, 2 need a hash at the first 1 and at the 2, which is two for each copy and four
    // in all. The repeated round must not call the function.
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(hostLink.ending(), Ending::None);
    EXPECT_EQ(guestLink.ending(), Ending::None);
}

TEST_F(LockstepPair, APeerSilentForTenSecondsOfTheGameClockEndsTheMatch) {
    host.poll();
    guest.poll();
    // Unlike close(), this queues no Disconnected event, so the host can learn of it only from the
    // time that passes.
    guestNet.silent = true;  // the guest's process is killed: nothing more comes from it
    clock.advance(10);
    host.poll();
    EXPECT_EQ(hostLink.ending(), Ending::None) << "10 s of silence on a clock of whole seconds may be 9 and a bit";
    // The total is now 11 s, the first whole second that proves more than ten have gone by.
    clock.advance(1);
    host.poll();
    EXPECT_EQ(hostLink.ending(), Ending::PeerSilent);
    EXPECT_STREQ(endingTextKey(hostLink.ending()), "online_end_silent");
}

TEST_F(LockstepPair, AQuietPeerThatStillPingsIsWaitedFor) {
    // Fifteen seconds is past the silence limit, yet polling once a second is enough for each copy
    // to keep the other from giving up.
    for (int second = 0; second < 15; ++second) {
        clock.advance(1);
        host.poll();
        guest.poll();
    }
    EXPECT_EQ(hostLink.ending(), Ending::None);
    EXPECT_EQ(guestLink.ending(), Ending::None);
}

TEST_F(LockstepPair, APeerThatLeavesEndsTheMatchOnceItsFramesAreSpent) {
    InputState nothing, applied;
    ASSERT_TRUE(step(host, hostFrame, nothing, applied));
    // Leaving comes before closing, so the goodbye is queued ahead of the Disconnected event and
    // the guest reports PeerLeft, not ConnectionLost. Both wait behind frame 1, which the guest
    // can still step.
    host.leave();
    hostNet.close();
    ASSERT_TRUE(step(guest, guestFrame, nothing, applied)) << "the frame sent before leaving still counts";
    EXPECT_FALSE(step(guest, guestFrame, nothing, applied));
    EXPECT_EQ(guestLink.ending(), Ending::PeerLeft);
}

TEST_F(LockstepPair, ALostConnectionEndsTheMatch) {
    // Closed without leave(), so no goodbye comes before the Disconnected event and the ending is
    // a lost connection.
    hostNet.close();
    guest.poll();
    EXPECT_EQ(guestLink.ending(), Ending::ConnectionLost);
}

}  // namespace
}  // namespace tarvenia::online
