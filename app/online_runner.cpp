#include "online_runner.h"

#include <chrono>
#include <thread>

#include <spdlog/logger.h>

#include "names/game_names.h"
#include "online/online_match.h"
#include "platform/game.h"
#include "play/autoplay.h"

namespace tarvenia {

namespace {
using WallClock = std::chrono::steady_clock;
constexpr double kFrameSeconds = 1.0 / 60.0;
// While there is nothing to step, the loop waits this long on the network for the peer.
constexpr int kWaitMilliseconds = 1;
// A window that fell behind catches up at most this much, not frame after frame at once.
constexpr auto kMostCatchUp = std::chrono::milliseconds(100);
constexpr auto kFrame = std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(kFrameSeconds));

online::OnlineMatch* onlineMatch(Game& game) { return game.state<online::OnlineMatchHolder>().match.get(); }
}  // namespace

bool startOnlineFromCommandLine(Game& game, const OnlineOptions& online, std::uint64_t seed, AutoPlayer* autoplayer) {
    if (autoplayer) autoplayer->playOnlySide(online.hosting ? side::kPlayer : side::kPlayer2);
    std::string error;
    auto match = online::OnlineMatch::start(game, online.hosting ? online::Role::Host : online::Role::Guest,
                                            online.host, online.port, seed, error);
    if (!match) {
        game.log().error("No online match: {}", error);
        return false;
    }
    game.state<online::OnlineMatchHolder>().match = std::move(match);
    return true;
}

bool runOnlineFrame(Game& game, bool headless) {
    online::OnlineMatch* match = onlineMatch(game);
    if (!match || match->stage() != online::OnlineMatch::Stage::Playing) return false;
    if (!match->mayStep(kWaitMilliseconds)) return true;
    if (!headless) std::this_thread::sleep_for(kFrame);
    game.frame(kFrameSeconds);
    match->afterFrame();
    return true;
}

// Both copies step 1/60 s a frame; a window shows them at that pace, a headless run as fast as
// the other copy allows.
int runOnline(Game& game, const Options& options, const AutoPlayer* autoplayer) {
    auto due = WallClock::now();
    bool waiting = false;
    while (!game.quitRequested() && (!options.frames || game.frameCount() < *options.frames)) {
        if (autoplayer && !autoplayer->finished().empty()) {
            game.log().info("Autoplay finished on \"{}\" after {} frames: {}", game.scene()->name(), game.frameCount(),
                            autoplayer->finished());
            break;
        }
        online::OnlineMatch* match = onlineMatch(game);
        if (match && match->endedEarly() && options.headless) return 1;
        if (match && options.headless && !match->lobbyHasNews(kWaitMilliseconds)) continue;
        waiting = match && !match->mayStep(waiting ? kWaitMilliseconds : 0);
        if (waiting) continue;
        if (!options.headless) {
            std::this_thread::sleep_until(due);
            due = std::max(due + kFrame, WallClock::now() - kMostCatchUp);
        }
        game.frame(kFrameSeconds);
        if (match) match->afterFrame();
    }
    leaveOnlineMatch(game);
    return 0;
}

void leaveOnlineMatch(Game& game) {
    if (online::OnlineMatch* match = onlineMatch(game)) match->leave();
}

}  // namespace tarvenia
