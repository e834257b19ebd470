#include "game_runner.h"

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <set>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "platform/asset_dir.h"
#include "online/online_match.h"
#include "online_runner.h"
#include "platform/box2d/box2d_physics.h"
#include "platform/clock.h"
#include "platform/curl/curl_http.h"
#include "platform/data_dir.h"
#include "platform/deferred_audio.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_consent.h"
#include "platform/desktop/desktop_push.h"
#include "platform/desktop/desktop_shell.h"
#include "platform/desktop/settings_defaults.h"
#include "platform/dump.h"
#include "platform/enet/enet_net.h"
#include "platform/game.h"
#include "platform/headless/logging_services.h"
#include "platform/headless/recorded_input.h"
#include "platform/headless/null_services.h"
#include "platform/headless/scripted_input.h"
#include "platform/headless/silent_audio.h"
#include "platform/input_recorder.h"
#include "platform/log_text.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_first_frame.h"
#include "platform/sdl/sdl_hud.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_text_metrics.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sqlite/sqlite_prefs.h"
#include "platform/text_resources.h"
#include "platform/window_placement.h"
#include "play/autoplay.h"
#include "scenes/game_assets.h"
#include "scenes/online_lobby_scene.h"
#include "scenes/scene_catalog.h"
#include "bug_report.h"
#include "replay_window.h"
#include "run_recording.h"
#include "window_keys.h"

namespace tarvenia {

namespace {
constexpr double kHeadlessFrame = 1.0 / 60.0;
constexpr double kLongestFrame = 0.1;  // a stalled window must not fling the physics
constexpr std::size_t kUnsavedKeysNamed = 8;  // the rest of a long list is only counted
// Taken while the program's statics are made, before main: the start of the run as near as it knows.
const auto kProcessStart = std::chrono::steady_clock::now();

using AfterFirstFrame = std::function<void()>;

void logStartTime(spdlog::logger& log) {
    log.debug("First frame after {:.1f} ms",
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart).count());
}

std::shared_ptr<spdlog::logger> makeLogger(const std::string& level) {
    auto log = std::make_shared<spdlog::logger>("tarvenia", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    log->set_pattern("[%l] %v");
    log->set_level(spdlog::level::from_str(level));
    log->flush_on(spdlog::level::trace);
    return log;
}

void applyPrefOverrides(Prefs& prefs, const std::vector<PrefOverride>& overrides, spdlog::logger& log) {
    for (const auto& p : overrides) {
        if (!p.warning.empty()) log.warn("{}", p.warning);
        if (p.isInteger)
            prefs.setInt(p.key, p.intValue);
        else
            prefs.setString(p.key, p.value);
    }
    prefs.commit();
}

// A replay ends with its recording, or where it leaves the recorded road.
bool moreFrames(const Game& game, const Options& options, const RecordedInput* replay) {
    if (replay && game.frameCount() >= replay->lastFrame()) return false;
    return !game.quitRequested() && (!options.frames || game.frameCount() < *options.frames);
}

// Headless runs report their slowest frame at debug level, for the soak and monkey tools. A
// run of the built-in player ends once the player has nothing left to take.
void runHeadless(Game& game, const Options& options, spdlog::logger& log, const AutoPlayer* autoplayer,
                 const RecordedInput* replay, const AfterFirstFrame& afterFirstFrame) {
    using Clock = std::chrono::steady_clock;
    Clock::duration longest{};
    std::int64_t longestFrame = 0;
    while (moreFrames(game, options, replay)) {
        if (autoplayer && !autoplayer->finished().empty()) {
            log.info("Autoplay finished on \"{}\" after {} frames: {}", game.scene() ? game.scene()->name() : "",
                     game.frameCount(), autoplayer->finished());
            break;
        }
        const auto start = Clock::now();
        if (runOnlineFrame(game, true)) continue;
        game.frame(replay ? replay->stepOf(game.frameCount() + 1) : kHeadlessFrame);
        if (game.frameCount() == 1) afterFirstFrame();
        if (Clock::now() - start > longest) {
            longest = Clock::now() - start;
            longestFrame = game.frameCount();
        }
    }
    log.debug("Longest frame: {:.1f} ms (frame {})", std::chrono::duration<double, std::milli>(longest).count(),
              longestFrame);
}

void runWindowed(Game& game, const Options& options, const RecordedInput* replay,
                 const AfterFirstFrame& afterFirstFrame) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (moreFrames(game, options, replay)) {
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (runOnlineFrame(game, false)) continue;
        game.frame(replay ? replay->stepOf(game.frameCount() + 1) : std::min(dt, kLongestFrame));
        if (game.frameCount() == 1) afterFirstFrame();
    }
}

// The keys a failing store could not save, the first few by name.
std::string describeKeys(const std::set<std::string>& keys) {
    std::string text;
    std::size_t named = 0;
    for (const std::string& key : keys) {
        if (named++ == kUnsavedKeysNamed) break;
        text += (text.empty() ? "\"" : ", \"") + key + "\"";
    }
    if (keys.size() > kUnsavedKeysNamed) text += fmt::format(" and {} more", keys.size() - kUnsavedKeysNamed);
    return text;
}

// False, naming the keys, when the last changes could not be saved.
bool savePrefs(Prefs& prefs, spdlog::logger& log) {
    if (prefs.flush()) return true;
    log.error("The last preference changes could not be saved and are lost: {}", describeKeys(prefs.unsavedKeys()));
    return false;
}

// Built-in values, then the environment, then the command line, which wins.
void applySettings(Settings& settings, const Options& options, spdlog::logger& log, bool fromEnvironment) {
    addDefaultSettings(settings);
    if (fromEnvironment) applyEnvironmentOverrides(settings);
    for (const auto& [name, value] : options.settings) {
        if (!settings.known(name))
            log.warn("--set {}: no such setting; it is kept but nothing reads it", quotedForLog(name));
        settings.set(name, value);
    }
    if (options.dev) settings.set(setting::kDeveloperMode, "1");
}

// The scripted player: an input script, a recording, or the built-in player of --autoplay.
std::unique_ptr<InputSource> makeScriptedInput(const Options& options, std::uint64_t seed, RunInput input,
                                               ManualClock& clock, spdlog::logger& log) {
    if (input.recording) return std::make_unique<RecordedInput>(std::move(*input.recording), clock);
    if (options.autoplay) {
        if (options.inputScript) log.warn("--autoplay plays the game; the input script is not used");
        return std::make_unique<AutoPlayer>(seed);
    }
    if (input.script) return std::make_unique<ScriptedInput>(std::move(*input.script));
    return nullptr;
}

SceneCatalog gameScenes() {
    SceneCatalog catalog;
    registerGameScenes(catalog);
    return catalog;
}

void printSceneNames() {
    const SceneCatalog catalog = gameScenes();
    for (int i = 0; i < int(catalog.size()); ++i) std::printf("%s\n", catalog.nameAt(i)->c_str());
}
// The ads and consent layers: the window's stand-ins or the headless logging ones. A replay
// takes the ones its recording had, so that it sees the same answers.
void addLayers(GameServices& services, bool window, bool adsShown, spdlog::logger& log, DesktopAds*& desktopAds,
               DesktopConsent*& desktopConsent) {
    if (!window) {
        services.ads = std::make_unique<LoggingAds>(log);
        services.consent = std::make_unique<LoggingConsent>(log);
        return;
    }
    auto ads = std::make_unique<DesktopAds>(log, adsShown);
    desktopAds = ads.get();
    services.ads = std::move(ads);
    auto consent = std::make_unique<DesktopConsent>(log);
    desktopConsent = consent.get();
    services.consent = std::move(consent);
}

// What the window adds over the game: its notes, and its keys.
struct WindowParts {
    SdlInput& input;
    std::unique_ptr<SdlHud> hud;
};

// The remote check's answers come from the network and are not in a recording.
void warnOfUnrecordedReplies(const Settings& settings, spdlog::logger& log) {
    if (settings.get(setting::kRemoteDocumentUrl).empty() && settings.get(setting::kConnectivityCheckUrl).empty())
        return;
    log.warn("--record: the remote check's answers are not recorded, so a replay may differ from this run");
}

// The window keeps the log's last lines, for a bug report.
std::shared_ptr<RecentLogLines> keepRecentLogLines(spdlog::logger& log) {
    auto lines = std::make_shared<RecentLogLines>(kBugReportLogLines);
    lines->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    log.sinks().push_back(lines);
    return lines;
}

// A replay starts from the recorded store, in a folder of its own; else the chosen or usual folder.
std::optional<std::filesystem::path> chooseDataDir(const Options& options, bool replaying,
                                                   std::unique_ptr<TemporaryFolder>& replayFolder, std::string& error) {
    if (!replaying) return options.dataDir ? std::filesystem::path(*options.dataDir) : defaultDataDir();
    replayFolder = std::make_unique<TemporaryFolder>(error);
    if (replayFolder->path().empty()) return std::nullopt;
    return replayFolder->path();
}

// The window's first step, before the game: SDL's video (a display must answer), the sound and the
// window's input go into the services.
bool startWindow(GameServices& services, std::unique_ptr<InputSource> scripted, spdlog::logger& log,
                 std::optional<DesktopStart>& desktop, std::string& error) {
    desktop = startDesktopBackend(log, std::move(scripted), error);
    if (!desktop) return false;
    services.audio = std::move(desktop->backend.audio);
    services.input = std::move(desktop->backend.input);
    return true;
}

// The second, while the first frame is made ahead: the window opens, its notes draw over every
// frame, and a replay's viewer wraps the display. False, with the reason in `error`, when it
// cannot open.
bool openWindow(Game& game, DesktopStart& desktop, const std::optional<WindowPlacement>& placement,
                FirstFramePreparation& firstFrame, const Options& options, spdlog::logger& log,
                std::optional<WindowParts>& window, ReplayControls& replayControls, ReplayDisplay*& replayDisplay,
                std::string& error) {
    if (!openDesktopWindow(desktop, log, error, placement, &firstFrame)) return false;
    DesktopBackend& backend = desktop.backend;
    window.emplace(WindowParts{*backend.sdlInput, std::make_unique<SdlHud>(log)});
    backend.sdlDisplay->setOverlay([hud = window->hud.get()](SDL_Renderer* renderer) { hud->draw(renderer); });
    if (options.replay) {
        auto viewer = std::make_unique<ReplayDisplay>(std::move(backend.display), replayControls);
        replayDisplay = viewer.get();
        backend.display = std::move(viewer);
    }
    game.attachDisplay(std::move(backend.display));
    return true;
}

// What a run leaves behind: the store saved, the dump, the window's place, the screenshot. The
// window's place belongs to this desktop, not to the run: it is stored after the dump, so a run and
// its replay in another window (or none) end with the same snapshot.
int finishRun(Game& game, const Options& options, bool replaying, spdlog::logger& log, int exitCode) {
    if (!savePrefs(game.prefs(), log)) exitCode = 1;
    if (options.dump && !writeDump(game, *options.dump)) exitCode = 1;
    if (!replaying && game.display())
        if (auto placement = game.display()->windowPlacement()) {
            storeWindowPlacement(game.prefs(), *placement);
            if (!savePrefs(game.prefs(), log)) exitCode = 1;
        }
    if (options.screenshot) {
        if (!game.display())
            log.warn("--screenshot needs the window; nothing was saved");
        else if (!game.display()->saveScreenshot(*options.screenshot))
            exitCode = 1;
    }
    return exitCode;
}

void reportReplayEnd(const RecordedInput& replay, const Game& game, spdlog::logger& log) {
    if (replay.derailed()) return;
    if (replay.cutShort())
        log.warn("Replay: the recording has no end line (it was cut short); the replay stopped at its last frame, {}",
                 game.frameCount());
    else if (game.frameCount() >= replay.lastFrame())
        log.info("Replay: the recording ended at frame {}", game.frameCount());
}
}  // namespace

int runGame(const Options& given) {
    if (given.listScenes) {
        printSceneNames();
        return 0;
    }
    auto log = makeLogger(given.logLevel);
    // The window keeps the log's last lines and records its run in memory, for a bug report.
    std::shared_ptr<RecentLogLines> logLines;
    if (!given.headless) logLines = keepRecentLogLines(*log);
    // Record and replay: a recording decides how its replay starts; the game reads the wall
    // clock through a clock the recorder or the replay sets.
    RunInput input;
    if (!loadRunInput(given, input, *log)) return 2;
    const Options options = input.recording ? replayOptions(given, input.recording->header, *log) : given;
    const bool windowLayers =
        input.recording ? input.recording->header.layers == RecordedLayers::Window : !options.headless;
    if (input.recording && options.record) log->warn("--record is not used while a recording plays");
    const bool recording = (options.record || !options.headless) && !input.recording;
    const bool ownClock = recording || input.recording;
    auto recordedClock = std::make_unique<ManualClock>();
    ManualClock& gameClock = *recordedClock;

    std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    const std::map<std::string, PrefValue> replayPrefs = input.recording ? input.recording->header.prefs
                                                                         : std::map<std::string, PrefValue>{};
    auto scripted = makeScriptedInput(options, seed, std::move(input), gameClock, *log);
    auto* autoplayer = dynamic_cast<AutoPlayer*>(scripted.get());
    const auto* replay = dynamic_cast<const RecordedInput*>(scripted.get());
    // Every argument is checked before the data folder is touched, so a mistyped scene stores
    // none of the --pref values given with it.
    if (options.scene && !gameScenes().find(*options.scene)) {
        log->error("Scene {} does not exist; --list-scenes names every scene", quotedForLog(*options.scene));
        return 2;
    }

    std::string error;
    const std::optional<std::filesystem::path> assetFolder =
        findAssetDir(assetDirCandidates(options.assets, executableDir()), error);
    if (!assetFolder) {
        log->error("Cannot find the game's data: {}", error);
        return 1;
    }
    log->debug("Data files from {}", assetFolder->string());
    std::unique_ptr<TemporaryFolder> replayFolder;
    const std::optional<std::filesystem::path> chosenDataDir = chooseDataDir(options, replay, replayFolder, error);
    if (!chosenDataDir) {
        log->error("Cannot use the data folder: {}", error);
        return 1;
    }
    const std::filesystem::path dataDir = *chosenDataDir;
    auto backend = SqlitePrefsBackend::open(dataDir, *log, error);
    if (!backend) {
        log->error("Cannot use the data folder: {}", error);
        return 1;
    }

    GameServices services;
    services.prefs = std::make_unique<Prefs>(std::move(backend), log.get());
    services.physics = [] { return makeBox2dWorld(); };
    services.push = std::make_unique<DesktopPush>(*log);
    services.shell = std::make_unique<DesktopShell>(*log);
    services.textResources = std::make_unique<FileTextResources>(*assetFolder, *log);
    services.textMetrics = SdlTextMetrics::open(findFontFiles(defaultFontFolders()), *log);
    services.clock = ownClock ? std::unique_ptr<Clock>(std::move(recordedClock)) : std::make_unique<SystemClock>();
    services.http = std::make_unique<CurlHttp>(*log);
    std::optional<WindowParts> window;
    ReplayControls replayControls;
    ReplayDisplay* replayDisplay = nullptr;
    services.net = makeEnetNet(*log);
    DesktopAds* desktopAds = nullptr;
    DesktopConsent* desktopConsent = nullptr;
    addLayers(services, windowLayers, !options.noAds, *log, desktopAds, desktopConsent);
    // The window opens in two steps: the second, the window itself, once the first scene has started.
    std::optional<DesktopStart> desktop;
    // Read before any --pref or recorded value is stored: where this desktop left the window.
    const std::optional<WindowPlacement> placement =
        options.headless ? std::nullopt : readWindowPlacement(*services.prefs);
    if (options.headless) {
        services.audio = std::make_unique<SilentAudio>();
        services.input = std::move(scripted);
    } else if (!startWindow(services, std::move(scripted), *log, desktop, error)) {
        log->error("Cannot open the game window: {}", error);
        return 1;
    }
    InputRecorder* recorder = nullptr;
    if (recording) {
        auto wrapped = InputRecorder::open(options.record, std::move(services.input), gameClock,
                                           std::make_unique<SystemClock>(), error);
        if (!wrapped) {
            log->error("Cannot record: {}", error);
            return 1;
        }
        recorder = wrapped.get();
        services.input = std::move(wrapped);
    }

    auto assets = makeGameAssets(error, *assetFolder);
    if (!assets) {
        log->error("Cannot load the game's data: {}", error);
        return 1;
    }
    // Without a player of its own the game still reads (and says it has) no input.
    if (!services.input) services.input = std::make_unique<NullInput>(*log);
    services.input = std::make_unique<online::OnlineInput>(std::move(services.input));
    Game game(std::move(services), log, seed);
    game.state<online::OnlineMatchHolder>().reportFolder = dataDir;
    installGameAssets(game, *assets);
    assets.reset();
    // Art is made when it is shown or played, so a headless run makes none; a window's first frame is
    // made while the window opens, and workers make the rest once that scene is on screen.
    std::optional<ArtWorkers> artWorkers;
    auto afterFirstFrame = [&] {
        // What the start drew with and freed (canvases, the helper's fonts, copies readied for the
        // first frame) lies in the helper's heap; its pages go back to the system.
        if (!options.headless) malloc_trim(0);
        logStartTime(*log);
        // The sound library loads and the sound server is reached only once the window shows something.
        if (desktop) desktop->backend.deferredAudio->open();
        if (!options.headless) artWorkers.emplace(game.pictures(), game.sounds());
    };
    applySettings(game.settings(), options, *log, !replay);
    if (desktopAds) desktopAds->attach(game);
    if (desktopConsent) desktopConsent->attach(game);
    registerGameScenes(game.catalog());
    if (replay)
        restorePrefs(game.prefs(), replayPrefs);
    else
        applyPrefOverrides(game.prefs(), options.prefs, *log);

    std::string first = options.scene ? *options.scene : game.catalog().nameAt(0).value_or("");
    if (options.online) {
        if (!startOnlineFromCommandLine(game, *options.online, seed, autoplayer)) return 1;
        first = kOnlineLobbyScene;
    }
    if (recorder && options.record) warnOfUnrecordedReplies(game.settings(), *log);
    if (recorder && !recorder->begin(recordingHeader(seed, first, windowLayers, !options.noAds, game.settings(),
                                                     game.prefs()),
                                     error)) {
        log->error("Cannot record: {}", error);
        return 1;
    }
    if (!game.start(first)) return 2;
    if (desktop) {
        FirstFramePreparation firstFrame(*game.scene(), game.pictures(), SdlWindow::expectedPixelScale(placement));
        if (!openWindow(game, *desktop, placement, firstFrame, options, *log, window, replayControls, replayDisplay,
                        error)) {
            log->error("Cannot open the game window: {}", error);
            return 1;
        }
        attachWindowKeys(window->input, game, {recorder, logLines.get(), dataDir}, *window->hud,
                         replayDisplay ? &replayControls : nullptr);
    }
    int exitCode = 0;
    if (options.online)
        exitCode = runOnline(game, options, autoplayer);
    else if (options.headless)
        runHeadless(game, options, *log, autoplayer, replay, afterFirstFrame);
    else if (replayDisplay)
        runReplayWindow(game, {*replay, replayControls, *replayDisplay, window->input, *window->hud},
                        [&] { return moreFrames(game, options, replay); }, !options.frames);
    else
        runWindowed(game, options, replay, afterFirstFrame);
    leaveOnlineMatch(game);
    if (recorder) recorder->finish(game.frameCount());
    if (replay) reportReplayEnd(*replay, game, *log);

    return finishRun(game, options, replay, *log, exitCode);
}

}  // namespace tarvenia
