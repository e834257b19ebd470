#pragma once
// One networked friendly from the first greeting to the final whistle, reachable from the
// screens (the lobby, the pause panel) and from the frame loop through the game's process state.
// Before the match it is a lobby: the handshake is polled once a frame and the frames run
// freely; from the match's first frame on, a frame runs only when the lockstep holds its input.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "online/online_session.h"
#include "platform/input.h"

namespace tarvenia {
class Game;
}  // namespace tarvenia

namespace tarvenia::online {

class OnlineMatch {
public:
    enum class Stage { Lobby, Playing, Over };

    // Hosts on `port` (offering the stored friendly and `seed`) or joins `host`:`port`; null with
    // `error` set when the network refuses.
    static std::unique_ptr<OnlineMatch> start(Game& game, Role role, const std::string& host, std::uint16_t port,
                                              std::uint64_t seed, std::string& error);

    Stage stage() const { return stage_; }
    Role role() const { return role_; }
    Ending ending() const { return link_.ending(); }
    // The match ended before its final whistle (the screen says why).
    bool endedEarly() const { return endedEarly_; }
    // The lobby, once a frame: on agreement the match scene is asked for.
    void pollLobby();
    // For a run with nothing to show: whether a lobby frame has anything to do now (the peer
    // said something, or the player has an answer to give), waiting up to `milliseconds` for
    // the peer. Frames in which nothing can happen are not run. Always true outside the lobby.
    bool lobbyHasNews(int milliseconds);
    bool awaitingAnswer() const { return handshake_.awaitingAnswer(); }
    const std::optional<MatchSettings>& offered() const { return handshake_.settings(); }
    void answer(bool accepted) { handshake_.answer(accepted); }
    bool connected() const { return link_.connected(); }
    // What the host gives its friend to type: this machine's address and the port.
    std::string shareAddress() const;

    // The frame loop's questions: whether the next frame may run (the network is polled here,
    // once a frame; `waitMilliseconds` only when the loop has nothing else to do), this frame's
    // input, and what follows a frame.
    bool mayStep(int waitMilliseconds);
    void takeInput(const InputState& local, InputState& out);
    void afterFrame();
    // This player leaves (the pause panel's Leave match, or quitting the game).
    void leave();

private:
    OnlineMatch(Game& game, Role role, std::filesystem::path report, std::optional<MatchSettings> offer);
    std::uint64_t playedSeed() const;
    void beginMatch();
    void endEarly();
    std::uint32_t matchFrame() const;

    Game& game_;
    Role role_;
    Link link_;
    Handshake handshake_;
    Lockstep lockstep_;
    Stage stage_ = Stage::Lobby;
    std::int64_t frameBase_ = 0;
    bool endedEarly_ = false;
    std::uint16_t port_ = 0;
    MatchSettings settings_;
};

// The game's input source: this copy's own player every frame, and in a networked match the
// input of the side to play, this copy's or the peer's.
class OnlineInput : public InputSource {
public:
    explicit OnlineInput(std::unique_ptr<InputSource> local) : local_(std::move(local)) {}
    void poll(InputState& state, double runSeconds, const Scene& scene) override;

private:
    std::unique_ptr<InputSource> local_;
    InputState own_;
};

// Where the game keeps its networked friendly, if one is going.
struct OnlineMatchHolder {
    std::unique_ptr<OnlineMatch> match;
    std::filesystem::path reportFolder;  // the data folder: where a desync's report goes
    bool hostingFromConfiguration = false;  // the configuration screen's start hosts the friendly
};

// The configuration screen's start when the player chose to host: the friendly just chosen is
// offered and the lobby opens. False when the player did not come to host.
bool hostFromConfiguration(Game& game);

}  // namespace tarvenia::online
