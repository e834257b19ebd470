#pragma once
// A networked friendly between two copies of the game. The handshake agrees the version, the
// host's settings and seed; then the lockstep runs the same frames on both copies: the input of
// a frame is the input of the copy whose side is to play at that frame (decided on both copies
// from the same match state), so the other copy steps that frame only once it holds it. A hash
// of the pieces crosses at every turn; a mismatch, a silent or lost peer, a peer that leaves or
// a malformed or out-of-turn message ends the match on this copy with a reason.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "online/online_message.h"
#include "platform/clock.h"
#include "platform/net.h"

namespace spdlog {
class logger;
}

namespace tarvenia {
class Game;
}

namespace tarvenia::online {

// The host plays the first side, the guest the second (two-player mode's second controls).
enum class Role { Host, Guest };

enum class Ending {
    None,
    Desync,            // the pieces differ between the copies
    PeerLeft,          // the other player left the match or quit
    ConnectionLost,    // the connection dropped
    PeerSilent,        // nothing from the peer for kSilenceSeconds
    BadMessage,        // a malformed or out-of-turn message
    DifferentVersion,  // the other copy is another version of the game
    Declined,          // the guest did not accept the settings
};

// How long a silent peer is waited for, on the game's steady clock: more than this ends the match.
inline constexpr double kSilenceSeconds = 10;

// The text key shown on screen and the line logged for an ending.
const char* endingTextKey(Ending ending);
const char* endingLogText(Ending ending);

// Reads the peer's messages and says why the link ended; shared by the handshake and the lockstep.
class Link {
public:
    Link(Net& net, const Clock& clock, spdlog::logger& log);
    void send(const Message& message);
    // Polls the network once and keeps what arrived for next(); `waitMilliseconds` as Net::poll.
    void poll(int waitMilliseconds = 0);
    // The oldest message not taken yet; none once the link has ended.
    std::optional<Message> next();
    bool hasMessages() const { return !inbox_.empty(); }
    // Ends the link for `ending` (the first reason stays), logging it with `detail`.
    void end(Ending ending, const std::string& detail = {});
    Ending ending() const { return ending_; }
    bool connected() const { return connected_; }
    // The peer said it leaves: what it sent before still counts, and its going is no loss.
    bool peerLeft() const { return peerLeft_; }
    Net& net() { return net_; }
    spdlog::logger& log() { return log_; }

private:
    void take(NetEvent& event);
    void keepInTouch();

    Net& net_;
    const Clock& clock_;
    spdlog::logger& log_;
    bool connected_ = false;
    bool peerLeft_ = false;
    Ending ending_ = Ending::None;
    double lastHeard_ = 0;
    double lastSent_ = 0;
    std::deque<Message> inbox_;
};

// Version, settings, seed and the guest's answer.
class Handshake {
public:
    // The host offers `settings`; the guest asks `accept` when they arrive.
    Handshake(Link& link, Role role, std::string version, std::optional<MatchSettings> settings);
    // The guest's answer to the settings it was shown; nothing happens before them.
    void answer(bool accepted);
    void poll(int waitMilliseconds = 0);
    // The settings, once the guest has seen them.
    const std::optional<MatchSettings>& settings() const { return settings_; }
    bool awaitingAnswer() const { return role_ == Role::Guest && settings_ && !done_ && !answered_; }
    bool done() const { return done_; }
    bool greeted() const { return saidHello_; }

private:
    void take(const Message& message);
    void takeHello(const Hello& hello);

    Link& link_;
    Role role_;
    std::string version_;
    std::optional<MatchSettings> settings_;
    bool saidHello_ = false;
    bool heardHello_ = false;
    bool answered_ = false;
    bool done_ = false;
};

// Which side's input a frame uses, decided from the match state before the frame.
enum class Owner { Host, Guest, Free };

class Lockstep {
public:
    // `ownerOf` reads the match before each frame; `report` is where a desync's inputs are saved.
    Lockstep(Link& link, Role role, std::function<Owner()> ownerOf, std::filesystem::path report);

    void poll(int waitMilliseconds = 0);
    // Whether frame `frame` can be stepped now.
    bool ready(std::uint32_t frame);
    // The input of `frame`: this copy's own (sent to the peer) or the peer's; true for its own.
    bool takeInput(std::uint32_t frame, const InputState& local, InputState& out);
    // After a frame: the turn's hash (`hashNow` is asked only then) when the turn changed
    // (`round` the match's turn token) or the match finished, which also ends the lockstep.
    void afterFrame(std::uint32_t frame, int round, bool finished, const std::function<std::uint64_t()>& hashNow);
    // Said to the peer when this player leaves; this copy goes on alone.
    void leave();
    // After an early ending this copy goes on alone, on its own input.
    void goAlone() { free_ = true; }
    bool free() const { return free_; }
    // Where the report of a desync went, once one was written.
    const std::optional<std::filesystem::path>& reportWritten() const { return reportWritten_; }

private:
    struct Applied {
        std::uint32_t frame;
        Owner owner;
        FrameInput input;
    };
    void take(Message& message);
    void takeInputFrame(InputFrame& frame);
    void endWithDesync();
    void takeHash(const TurnHash& hash);
    void compareHashes();
    void remember(std::uint32_t frame, Owner owner, const FrameInput& input);
    void writeReport();
    Owner localOwner() const { return role_ == Role::Host ? Owner::Host : Owner::Guest; }

    Link& link_;
    Role role_;
    std::function<Owner()> ownerOf_;
    std::filesystem::path reportPath_;
    std::optional<std::filesystem::path> reportWritten_;
    std::map<std::uint32_t, FrameInput> peerInputs_;
    std::uint32_t lastPeerFrame_ = 0;
    std::uint32_t lastStepped_ = 0;
    std::vector<TurnHash> ownHashes_, peerHashes_;
    std::size_t compared_ = 0;
    std::optional<int> lastRound_;
    std::vector<Applied> applied_;
    bool free_ = false;
};

}  // namespace tarvenia::online
