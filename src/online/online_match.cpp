#include "online/online_match.h"

#include <climits>
#include <utility>

#include <spdlog/logger.h>

#include "match/match_state.h"
#include "names/game_names.h"
#include "online/online_scene_names.h"
#include "online/online_hash.h"
#include "online/online_play.h"
#include "online/online_settings.h"
#include "platform/game.h"
#include "platform/log_text.h"

namespace tarvenia::online {

namespace {
constexpr const char* kReportFile = "online-match-report.txt";

Owner ownerOf(const MatchState& match) {
    if (match.gameIsFinished) return Owner::Free;
    return match.playersTurn ? Owner::Host : Owner::Guest;
}
}  // namespace

OnlineMatch::OnlineMatch(Game& game, Role role, std::filesystem::path report, std::optional<MatchSettings> offer)
    : game_(game),
      role_(role),
      link_(game.net(), game.clock(), game.log()),
      handshake_(link_, role, TARVENIA_VERSION, std::move(offer)),
      lockstep_(link_, role, [this] { return ownerOf(game_.state<MatchState>()); }, std::move(report)) {}

std::unique_ptr<OnlineMatch> OnlineMatch::start(Game& game, Role role, const std::string& host, std::uint16_t port,
                                                std::uint64_t seed, std::string& error) {
    const auto& folder = game.state<OnlineMatchHolder>().reportFolder;
    std::optional<MatchSettings> offer;
    if (role == Role::Host) offer = settingsFromPrefs(game.prefs(), seed);
    std::unique_ptr<OnlineMatch> match(new OnlineMatch(game, role, folder / kReportFile, offer));
    Net& net = game.net();
    match->port_ = port;
    if (role == Role::Host) {
        if (!net.listen(port, error)) return nullptr;
        game.log().info("Hosting a friendly on port {}; the friend joins {}:{}", port, net.localAddress(), port);
    } else if (!net.connect(host, port, error)) {
        return nullptr;
    }
    return match;
}

bool hostFromConfiguration(Game& game) {
    auto& holder = game.state<OnlineMatchHolder>();
    if (!std::exchange(holder.hostingFromConfiguration, false)) return false;
    std::string error;
    const auto seed = std::uint64_t(game.random().rangeInt(0, INT_MAX));
    holder.match = OnlineMatch::start(game, Role::Host, "", kDefaultNetPort, seed, error);
    if (!holder.match) {
        game.log().warn("No online match: {}", error);
        game.loadScene(kOnlineChoiceScene);
        return true;
    }
    game.loadScene(kOnlineLobbyScene);
    return true;
}

bool OnlineMatch::lobbyHasNews(int milliseconds) {
    if (stage_ != Stage::Lobby) return true;
    link_.poll(milliseconds);
    return link_.hasMessages() || awaitingAnswer() || link_.ending() != Ending::None ||
           (link_.connected() && !handshake_.greeted());
}

void OnlineMatch::pollLobby() {
    if (stage_ != Stage::Lobby) return;
    handshake_.poll();
    if (link_.ending() != Ending::None) {
        endedEarly_ = true;
        stage_ = Stage::Over;
        return;
    }
    if (handshake_.done()) beginMatch();
}

// Both copies start the match from the same state: the host's settings, its seed, a fresh match.
void OnlineMatch::beginMatch() {
    settings_ = *handshake_.settings();
    game_.log().info("Online match agreed with {}: seed {}", quotedForLog(game_.net().peerAddress()), settings_.seed);
    storeSettings(settings_, game_.prefs());
    game_.random() = Random(playedSeed());
    game_.state<MatchState>() = MatchState{};
    game_.state<OnlinePlay>() = OnlinePlay{};
    game_.state<OnlinePlay>().active = true;
    // The match scene comes at the end of this frame; its first frame is the next.
    frameBase_ = game_.frameCount();
    stage_ = Stage::Playing;
    game_.loadScene(matchSceneOf(settings_));
}

std::string OnlineMatch::shareAddress() const { return game_.net().localAddress() + ":" + std::to_string(port_); }

std::uint64_t OnlineMatch::playedSeed() const {
#ifdef TARVENIA_TEST_GUEST_SEED_OFFSET
    // Only in a test build: the guest plays another seed than agreed, so the copies part.
    if (role_ == Role::Guest) return settings_.seed + TARVENIA_TEST_GUEST_SEED_OFFSET;
#endif
    return settings_.seed;
}

std::uint32_t OnlineMatch::matchFrame() const { return std::uint32_t(game_.frameCount() - frameBase_); }

bool OnlineMatch::mayStep(int waitMilliseconds) {
    if (stage_ != Stage::Playing) return true;
    lockstep_.poll(waitMilliseconds);
    const Ending ending = link_.ending();
    // After the final whistle the peer may go as it likes; only a late desync still counts.
    if (ending != Ending::None && (!lockstep_.free() || ending == Ending::Desync)) {
        endEarly();
        return true;
    }
    return lockstep_.ready(matchFrame() + 1);
}

void OnlineMatch::takeInput(const InputState& local, InputState& out) {
    if (stage_ != Stage::Playing) {
        out = local;
        return;
    }
    game_.state<OnlinePlay>().ownInput = lockstep_.takeInput(matchFrame(), local, out);
}

void OnlineMatch::afterFrame() {
    // The frame that agreed the match ends with the switch to its scene: the match starts after it.
    if (stage_ != Stage::Playing || matchFrame() == 0) return;
    const MatchState& match = game_.state<MatchState>();
    lockstep_.afterFrame(matchFrame(), match.round, match.gameIsFinished,
                         [&] { return piecesHash(*game_.scene(), match, game_.random().peek()); });
    if (game_.state<OnlinePlay>().leaveAsked) {
        leave();
        game_.loadScene(scene_name::kMenu);
        return;
    }
    // After the final whistle the copies part ways: what follows is this player's alone.
    if (lockstep_.free()) {
        game_.state<OnlinePlay>().active = false;
        stage_ = Stage::Over;
    }
}

// The screen says why; this copy goes on alone.
void OnlineMatch::endEarly() {
    OnlinePlay& online = game_.state<OnlinePlay>();
    online.endingKey = endingTextKey(link_.ending());
    online.active = false;
    lockstep_.goAlone();
    stage_ = Stage::Over;
    endedEarly_ = true;
}

void OnlineMatch::leave() {
    if (stage_ == Stage::Playing) game_.log().info("Leaving the online match");
    lockstep_.leave();
    game_.state<OnlinePlay>() = OnlinePlay{};
    stage_ = Stage::Over;
}

}  // namespace tarvenia::online

namespace tarvenia::online {

// Outside a match the player's input goes straight through, as without a network.
void OnlineInput::poll(InputState& state, double runSeconds, const Scene& scene) {
    OnlineMatch* match = scene.game().state<OnlineMatchHolder>().match.get();
    if (!match || match->stage() != OnlineMatch::Stage::Playing) {
        if (local_) local_->poll(state, runSeconds, scene);
        own_ = state;
        return;
    }
    own_.beginFrame();
    if (local_) local_->poll(own_, runSeconds, scene);
    match->takeInput(own_, state);
}

}  // namespace tarvenia::online
