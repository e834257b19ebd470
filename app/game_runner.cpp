#include "game_runner.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <set>
#include <thread>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "online/online_match.h"
#include "online_runner.h"
#include "platform/box2d/box2d_physics.h"
#include "platform/clock.h"
#include "platform/curl/curl_http.h"
#include "platform/data_dir.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_consent.h"
#include "platform/desktop/desktop_push.h"
#include "platform/desktop/desktop_shell.h"
#include "platform/desktop/settings_defaults.h"
#include "platform/dump.h"
#include "platform/enet/enet_net.h"
#include "platform/game.h"
#include "platform/headless/logging_services.h"
#include "platform/headless/null_services.h"
#include "platform/headless/scripted_input.h"
#include "platform/headless/silent_audio.h"
#include "platform/log_text.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_text_metrics.h"
#include "platform/sqlite/sqlite_prefs.h"
#include "platform/text_resources.h"
#include "play/autoplay.h"
#include "scenes/game_assets.h"
#include "scenes/online_lobby_scene.h"
#include "scenes/scene_catalog.h"

namespace tarvenia {

namespace {
constexpr double kHeadlessFrame = 1.0 / 60.0;
constexpr double kLongestFrame = 0.1;  // a stalled window must not fling the physics
constexpr std::size_t kUnsavedKeysNamed = 8;  // the rest of a long list is only counted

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

// Headless runs report their slowest frame at debug level, for the soak and monkey tools. A
// run of the built-in player ends once the player has nothing left to take.
void runHeadless(Game& game, const Options& options, spdlog::logger& log, const AutoPlayer* autoplayer) {
    using Clock = std::chrono::steady_clock;
    Clock::duration longest{};
    std::int64_t longestFrame = 0;
    while (!game.quitRequested() && (!options.frames || game.frameCount() < *options.frames)) {
        if (autoplayer && !autoplayer->finished().empty()) {
            log.info("Autoplay finished on \"{}\" after {} frames: {}", game.scene() ? game.scene()->name() : "",
                     game.frameCount(), autoplayer->finished());
            break;
        }
        const auto start = Clock::now();
        if (runOnlineFrame(game, true)) continue;
        game.frame(kHeadlessFrame);
        if (Clock::now() - start > longest) {
            longest = Clock::now() - start;
            longestFrame = game.frameCount();
        }
    }
    log.debug("Longest frame: {:.1f} ms (frame {})", std::chrono::duration<double, std::milli>(longest).count(),
              longestFrame);
}

void runWindowed(Game& game, const Options& options) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!game.quitRequested() && (!options.frames || game.frameCount() < *options.frames)) {
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (runOnlineFrame(game, false)) continue;
        game.frame(std::min(dt, kLongestFrame));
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

// Built-in values, then the environment, then the command line, which wins.
void applySettings(Settings& settings, const Options& options, spdlog::logger& log) {
    addDefaultSettings(settings);
    applyEnvironmentOverrides(settings);
    for (const auto& [name, value] : options.settings) {
        if (!settings.known(name))
            log.warn("--set {}: no such setting; it is kept but nothing reads it", quotedForLog(name));
        settings.set(name, value);
    }
    if (options.dev) settings.set(setting::kDeveloperMode, "1");
}

// The scripted player: an input script, or the built-in player of --autoplay.
std::unique_ptr<InputSource> makeScriptedInput(const Options& options, std::uint64_t seed, spdlog::logger& log,
                                               bool& ok) {
    ok = true;
    if (options.autoplay) {
        if (options.inputScript) log.warn("--autoplay plays the game; the input script is not used");
        return std::make_unique<AutoPlayer>(seed);
    }
    if (!options.inputScript) return nullptr;
    InputScriptResult script = loadInputScript(*options.inputScript);
    if (!script.ok()) {
        log.error("Input script: {}", script.error);
        ok = false;
        return nullptr;
    }
    return std::make_unique<ScriptedInput>(std::move(script.events));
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
}  // namespace

int runGame(const Options& options) {
    if (options.listScenes) {
        printSceneNames();
        return 0;
    }
    auto log = makeLogger(options.logLevel);
    std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    bool scriptOk = true;
    auto scripted = makeScriptedInput(options, seed, *log, scriptOk);
    if (!scriptOk) return 2;
    auto* autoplayer = dynamic_cast<AutoPlayer*>(scripted.get());
    // Every argument is checked before the data folder is touched, so a mistyped scene stores
    // none of the --pref values given with it.
    if (options.scene && !gameScenes().find(*options.scene)) {
        log->error("Scene {} does not exist; --list-scenes names every scene", quotedForLog(*options.scene));
        return 2;
    }

    std::string error;
    auto dataDir = options.dataDir ? std::filesystem::path(*options.dataDir) : defaultDataDir();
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
    services.textResources = std::make_unique<FileTextResources>(TARVENIA_ASSET_DIR, *log);
    services.textMetrics = SdlTextMetrics::open(findFontFiles(defaultFontFolders()), *log);
    services.clock = std::make_unique<SystemClock>();
    services.http = std::make_unique<CurlHttp>(*log);
    services.net = makeEnetNet(*log);
    DesktopAds* desktopAds = nullptr;
    DesktopConsent* desktopConsent = nullptr;
    if (options.headless) {
        services.ads = std::make_unique<LoggingAds>(*log);
        services.consent = std::make_unique<LoggingConsent>(*log);
        services.audio = std::make_unique<SilentAudio>();
        services.input = std::move(scripted);
    } else {
        auto ads = std::make_unique<DesktopAds>(*log, !options.noAds);
        desktopAds = ads.get();
        services.ads = std::move(ads);
        auto consent = std::make_unique<DesktopConsent>(*log);
        desktopConsent = consent.get();
        services.consent = std::move(consent);
        DesktopBackend desktop = createDesktopBackend(*log, std::move(scripted), error);
        if (!desktop.display) {
            log->error("Cannot open the game window: {}", error);
            return 1;
        }
        services.display = std::move(desktop.display);
        services.audio = std::move(desktop.audio);
        services.input = std::move(desktop.input);
    }

    auto assets = makeGameAssets(error);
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
    makeEveryClip(game.sounds());
    std::jthread drawing;
    if (!options.headless) drawing = drawEveryPictureMeanwhile(game.pictures());
    applySettings(game.settings(), options, *log);
    if (desktopAds) desktopAds->attach(game);
    if (desktopConsent) desktopConsent->attach(game);
    registerGameScenes(game.catalog());
    applyPrefOverrides(game.prefs(), options.prefs, *log);

    std::string first = options.scene ? *options.scene : game.catalog().nameAt(0).value_or("");
    if (options.online) {
        if (!startOnlineFromCommandLine(game, *options.online, seed, autoplayer)) return 1;
        first = kOnlineLobbyScene;
    }
    if (!game.start(first)) return 2;
    int exitCode = 0;
    if (options.online)
        exitCode = runOnline(game, options, autoplayer);
    else if (options.headless)
        runHeadless(game, options, *log, autoplayer);
    else
        runWindowed(game, options);
    leaveOnlineMatch(game);

    if (!game.prefs().flush()) {
        log->error("The last preference changes could not be saved and are lost: {}",
                   describeKeys(game.prefs().unsavedKeys()));
        exitCode = 1;
    }
    if (options.dump && !writeDump(game, *options.dump)) exitCode = 1;
    if (options.screenshot) {
        if (!game.display())
            log->warn("--screenshot needs the window; nothing was saved");
        else if (!game.display()->saveScreenshot(*options.screenshot))
            exitCode = 1;
    }
    return exitCode;
}

}  // namespace tarvenia
