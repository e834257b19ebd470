#include "online_runner.h"

#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <spdlog/logger.h>

#include "match/match_state.h"
#include "names/game_names.h"
#include "online/online_hash.h"
#include "online/online_play.h"
#include "online/online_session.h"
#include "online/online_settings.h"
#include "platform/game.h"
#include "platform/log_text.h"
#include "play/autoplay.h"

namespace tarvenia {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
// While there is nothing to step, the loop waits this long on the network for the peer.
constexpr int kWaitMilliseconds = 1;
constexpr const char* kReportFile = "online-match-report.txt";

online::Owner ownerOf(const MatchState& match) {
    if (match.gameIsFinished) return online::Owner::Free;
    return match.playersTurn ? online::Owner::Host : online::Owner::Guest;
}

// The game's input source in a networked match: this copy's own player is read every frame,
// and the frame gets the input of the side to play, this copy's or the peer's.
class LockstepInput : public InputSource {
public:
    LockstepInput(std::unique_ptr<InputSource> local, online::Lockstep& lockstep)
        : local_(std::move(local)), lockstep_(lockstep) {}
    void poll(InputState& state, double runSeconds, const Scene& scene) override {
        own_.beginFrame();
        if (local_) local_->poll(own_, runSeconds, scene);
        const bool own = lockstep_.takeInput(std::uint32_t(scene.game().frameCount()), own_, state);
        scene.game().state<OnlinePlay>().ownInput = own;
    }

private:
    std::unique_ptr<InputSource> local_;
    online::Lockstep& lockstep_;
    InputState own_;
};

std::string describe(const online::MatchSettings& s) {
    return fmt::format("league {}, teams {} and {}, formations {} and {}, clock code {}, team size code {}, field {}",
                       s.league, s.playerFlag, s.player2Flag, s.playerFormation, s.player2Formation, s.gameTime,
                       s.playersNumber, s.gameField);
}

class CommandLineOnlineRun : public OnlineRun {
public:
    CommandLineOnlineRun(Net& net, const Clock& clock, spdlog::logger& log, online::Role role,
                         const std::filesystem::path& dataDir)
        : log_(log),
          role_(role),
          link_(net, clock, log),
          lockstep_(link_, role, [this] { return game_ ? ownerOf(game_->state<MatchState>()) : online::Owner::Host; },
                    dataDir / kReportFile) {}

    bool agree(const OnlineOptions& online, std::uint64_t seed, const Prefs& prefs) {
        std::string error;
        Net& net = link_.net();
        std::optional<online::MatchSettings> offer;
        if (online.hosting) {
            offer = online::settingsFromPrefs(prefs, seed);
            if (!net.listen(online.port, error)) return failed(error);
            log_.info("Hosting a friendly on port {}; the friend joins {}:{}", online.port, net.localAddress(),
                      online.port);
        } else if (!net.connect(online.host, online.port, error)) {
            return failed(error);
        }
        online::Handshake handshake(link_, role_, TARVENIA_VERSION, offer);
        while (!handshake.done() && link_.ending() == online::Ending::None) {
            handshake.poll(kWaitMilliseconds);
            if (handshake.awaitingAnswer()) {
                // Joining from the command line is the guest's yes to whatever the host chose.
                log_.info("Joining the friendly: {}", describe(*handshake.settings()));
                handshake.answer(true);
            }
        }
        if (!handshake.done()) return false;
        settings_ = *handshake.settings();
        log_.info("Online match agreed with {}: seed {}", quotedForLog(net.peerAddress()), settings_.seed);
        return true;
    }

    void wrapInput(GameServices& services) {
        services.input = std::make_unique<LockstepInput>(std::move(services.input), lockstep_);
    }

    std::uint64_t seed() const override {
#ifdef TARVENIA_TEST_GUEST_SEED_OFFSET
        // Only in a test build: the guest plays another seed than agreed, so the copies part.
        if (role_ == online::Role::Guest) return settings_.seed + TARVENIA_TEST_GUEST_SEED_OFFSET;
#endif
        return settings_.seed;
    }

    std::string install(Game& game) override {
        game_ = &game;
        game.state<OnlinePlay>().active = true;
        online::storeSettings(settings_, game.prefs());
        game.prefs().commit();
        return online::matchSceneOf(settings_);
    }

    int run(Game& game, const Options& options, const AutoPlayer* autoplayer) override {
        using Clock = std::chrono::steady_clock;
        auto due = Clock::now();
        bool waiting = false;
        while (!game.quitRequested() && (!options.frames || game.frameCount() < *options.frames)) {
            if (autoplayer && !autoplayer->finished().empty()) {
                log_.info("Autoplay finished on \"{}\" after {} frames: {}", game.scene()->name(), game.frameCount(),
                          autoplayer->finished());
                break;
            }
            lockstep_.poll(waiting ? kWaitMilliseconds : 0);
            if (ended() && !endingShown_) {
                if (options.headless) return 1;
                showEnding(game);
            }
            const auto next = std::uint32_t(game.frameCount() + 1);
            waiting = !lockstep_.ready(next);
            if (waiting) continue;
            if (!options.headless) {
                // A window shows the frames at their own pace; both copies step 1/60 s a frame.
                std::this_thread::sleep_until(due);
                due = std::max(due + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds)),
                               Clock::now() - std::chrono::milliseconds(100));
            }
            game.frame(kFrameSeconds);
            afterFrame(game, next);
            if (game.state<OnlinePlay>().leaveAsked) leaveMatch(game);
        }
        lockstep_.leave();
        return 0;
    }

private:
    bool failed(const std::string& error) {
        log_.error("No online match: {}", error);
        return false;
    }

    bool ended() const {
        const online::Ending ending = link_.ending();
        if (ending == online::Ending::None) return false;
        // After the final whistle the peer may go as it likes; only a late desync still counts.
        return !lockstep_.free() || ending == online::Ending::Desync;
    }

    void afterFrame(Game& game, std::uint32_t frame) {
        const MatchState& match = game.state<MatchState>();
        lockstep_.afterFrame(frame, match.round, match.gameIsFinished,
                             [&] { return online::piecesHash(*game.scene(), match, game.random().peek()); });
        // After the final whistle the copies part ways: what follows is this player's alone.
        if (lockstep_.free()) game.state<OnlinePlay>().active = false;
    }

    // The window shows why over the match, with the way back to the menu; this copy goes on alone.
    void showEnding(Game& game) {
        OnlinePlay& online = game.state<OnlinePlay>();
        online.endingKey = online::endingTextKey(link_.ending());
        online.active = false;
        lockstep_.goAlone();
        endingShown_ = true;
    }

    void leaveMatch(Game& game) {
        log_.info("Leaving the online match");
        lockstep_.leave();
        game.state<OnlinePlay>() = OnlinePlay{};
        game.loadScene(scene_name::kMenu);
    }

    spdlog::logger& log_;
    online::Role role_;
    online::Link link_;
    online::Lockstep lockstep_;
    online::MatchSettings settings_;
    Game* game_ = nullptr;
    bool endingShown_ = false;
};
}  // namespace

std::unique_ptr<OnlineRun> OnlineRun::connect(const OnlineOptions& online, GameServices& services, std::uint64_t seed,
                                              const std::filesystem::path& dataDir, spdlog::logger& log,
                                              AutoPlayer* autoplayer) {
    const online::Role role = online.hosting ? online::Role::Host : online::Role::Guest;
    if (autoplayer) autoplayer->playOnlySide(online.hosting ? side::kPlayer : side::kPlayer2);
    auto run = std::make_unique<CommandLineOnlineRun>(*services.net, *services.clock, log, role, dataDir);
    if (!run->agree(online, seed, *services.prefs)) return nullptr;
    run->wrapInput(services);
    return run;
}

}  // namespace tarvenia
