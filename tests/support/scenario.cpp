/*
 * Builds a game from real storage, physics, text and HTTP layers plus recording or headless ones,
 * and steps it in frames of a sixtieth of a second. The constructor hands the services to the game
 * but keeps raw pointers to the ones tests inspect, so those pointers are good only while the game
 * lives. Input helpers queue one step and run one frame, which applies it. Results are read back
 * from scene objects, the captured log, the screen record or the preferences file, which is opened
 * separately through SQLite.
 */
#include "support/scenario.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_consent.h"
#include "platform/box2d/box2d_physics.h"
#include "platform/curl/curl_http.h"
#include "platform/sdl/sdl_text_metrics.h"
#include "platform/sqlite/sqlite_prefs.h"
#include "platform/text_resources.h"
#include "play/autoplay.h"
#include "scenes/game_assets.h"
#include "scenes/scene_catalog.h"

namespace tarvenia {

namespace {
// Keeps every formatted log line for the test to read.
class CapturingSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit CapturingSink(std::shared_ptr<std::vector<std::string>> lines) : lines_(std::move(lines)) {}

protected:
    // The payload is the message with its arguments filled in, without time or level, so tests
    // match on the plain text. The base class holds its mutex during this call.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        lines_->emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}

private:
    std::shared_ptr<std::vector<std::string>> lines_;
};

constexpr const char* kStoreMark = "scenario.storeMark";

// Drawing the art takes a while; every scenario of a test run shares one copy.
const GameAssets& sharedAssets() {
    // The static is initialised once per process. If the art cannot be made, the failure lands on
    // the test that asked first, and an empty set takes its place so that the reference stays
    // valid.
    static const std::unique_ptr<GameAssets> assets = [] {
        std::string error;
        auto made = makeGameAssets(error);
        if (!made) ADD_FAILURE() << error;
        return made ? std::move(made) : std::make_unique<GameAssets>();
    }();
    return *assets;
}

std::filesystem::path makeTempDir() {
    // mkdtemp needs the six trailing X's and overwrites them in place, so the same string
    // afterwards holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvenia-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a temporary folder";
    return pattern;
}
}  // namespace

void ManualInput::poll(InputState& state, double, const Scene& scene) {
    if (steps_.empty()) return;
    // The step is taken off the queue before it runs, so it is applied once and the next one waits
    // for the next poll.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    step(state, scene);
}

Scenario::Scenario(ScenarioOptions options) : lines_(std::make_shared<std::vector<std::string>>()) {
    dataDir_ = options.dataDir;
    if (dataDir_.empty()) {
        dataDir_ = makeTempDir();
        ownsDataDir_ = true;
    }
    auto log = std::make_shared<spdlog::logger>("scenario", std::make_shared<CapturingSink>(lines_));
    log->set_level(spdlog::level::debug);

    std::string error;
    auto backend = SqlitePrefsBackend::open(dataDir_, *log, error);
    EXPECT_TRUE(backend) << error;

    GameServices services;
    // Without a backend the test has already failed, and preferences with no file behind them let
    // the construction go on.
    services.prefs = backend ? std::make_unique<Prefs>(std::move(backend), log.get()) : std::make_unique<Prefs>();
    services.physics = options.physics ? options.physics : [] { return makeBox2dWorld(); };
    auto input = std::make_unique<ManualInput>();
    input_ = input.get();
    if (options.autoplay)
        services.input = std::make_unique<AutoPlayer>(options.seed);
    else
        services.input = std::move(input);
    // After the manual branch `input` is null and the game owns the object. With autoplay it is
    // still full and is kept here, so `input_` points at a live queue either way, though steps put
    // in it never reach the game.
    manualInput_ = std::move(input);
    auto audio = std::make_unique<SilentAudio>();
    audio_ = audio.get();
    services.audio = std::move(audio);
    // With the desktop layers, `ads_` and `consent_` stay null.
    if (options.desktopAdLayers) {
        services.ads = std::make_unique<DesktopAds>(*log, true);
        services.consent = std::make_unique<DesktopConsent>(*log);
    } else {
        auto ads = std::make_unique<RecordingAds>();
        ads_ = ads.get();
        ads_->record = &record_;
        services.ads = std::move(ads);
        auto consent = std::make_unique<RecordingConsent>();
        consent_ = consent.get();
        services.consent = std::move(consent);
    }
    auto push = std::make_unique<RecordingPush>();
    push_ = push.get();
    services.push = std::move(push);
    auto shell = std::make_unique<RecordingShell>();
    shell_ = shell.get();
    shell_->record = &record_;
    services.shell = std::move(shell);
    services.textResources = std::make_unique<FileTextResources>(TARVENIA_ASSET_DIR, *log);
    services.textMetrics = SdlTextMetrics::open(findFontFiles(defaultFontFolders()), *log);
    auto clock = std::make_unique<ManualClock>();
    clock_ = clock.get();
    services.clock = std::move(clock);
    // Tests only talk to servers they start on 127.0.0.1, never through a proxy.
    services.http = std::make_unique<CurlHttp>(*log, CurlHttpOptions{.useEnvironmentProxy = false});

    game_ = std::make_unique<Game>(std::move(services), log, options.seed);
    record_.follow(*game_);
    // The desktop layers need the finished game, so they are attached only now. The casts hold
    // because the same option chose these types above.
    if (options.desktopAdLayers) {
        static_cast<DesktopAds&>(game_->ads()).attach(*game_);
        static_cast<DesktopConsent&>(game_->consent()).attach(*game_);
    }
    installGameAssets(*game_, sharedAssets());
    if (options.gameScenes) registerScenes(options.withoutScenes);
    // Preferences are stored and committed before any scene can start, so scenes read them at
    // load. In a reused data folder they overwrite the values of the same keys.
    for (const auto& [key, value] : options.intPrefs) game_->prefs().setInt(key, value);
    for (const auto& [key, value] : options.stringPrefs) game_->prefs().setString(key, value);
    game_->prefs().commit();
}

Scenario::~Scenario() {
    // The game goes first, since it holds the store whose folder is about to be removed. A folder
    // passed in by the test is left in place, which lets a later scenario open it again.
    game_.reset();
    if (ownsDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

// Fills a separate catalog with all the game's scenes and copies over those not named in
// `without`. A name there that matches no scene has no effect.
void Scenario::registerScenes(const std::vector<std::string>& without) {
    SceneCatalog all;
    registerGameScenes(all);
    for (std::size_t i = 0; i < all.size(); ++i) {
        std::string name = *all.nameAt(int(i));
        if (std::find(without.begin(), without.end(), name) == without.end()) addScene(name, *all.find(name));
    }
}

void Scenario::addScene(const std::string& name, SceneBuilder builder) { game_->catalog().add(name, std::move(builder)); }

// A failed ASSERT returns from this function only, so the calling test runs on unless it checks
// for the failure.
void Scenario::start(const std::string& name) { ASSERT_TRUE(game_->start(name)) << "no scene " << name; }

void Scenario::frames(int n) {
    for (int i = 0; i < n; ++i) game_->frame(kFrame);
}

// Rounds to the nearest whole frame: 0.5 s runs 30 frames, and anything under half a frame runs
// none.
void Scenario::seconds(double s) { frames(int(std::lround(s / kFrame))); }

// The condition is tested before each frame, so one that already holds gives 0 and one that comes
// true after 30 frames gives 0.5.
double Scenario::secondsUntil(const std::function<bool()>& done, double maxSeconds) {
    for (int i = 0; i <= int(maxSeconds / kFrame); ++i) {
        if (done()) return i * kFrame;
        frames(1);
    }
    return -1;
}

double Scenario::secondsUntilAsked(const std::string& scene, double maxSeconds) {
    return secondsUntil([&] { return record_.asked(scene); }, maxSeconds);
}

// Returns n + 1 values, the first taken before any frame runs. The object is looked up by name
// each time, so it has to exist throughout.
std::vector<float> Scenario::xScaleOverFrames(const std::string& name, int n) {
    std::vector<float> scales{object(name).localScale().x};
    for (int i = 0; i < n; ++i) {
        frames(1);
        scales.push_back(object(name).localScale().x);
    }
    return scales;
}

// Tests before each frame and once more after the last, so a condition met by the final frame
// still counts.
bool Scenario::runUntil(const std::function<bool()>& done, double maxSeconds) {
    for (int i = 0; i < int(maxSeconds / kFrame); ++i) {
        if (done()) return true;
        frames(1);
    }
    return done();
}

// A point the camera cannot project becomes (-1, -1).
Vec2 Scenario::screenPointOf(Vec3 world) const {
    auto s = game_->scene()->camera().worldToScreen(world);
    return s ? Vec2{s->x, s->y} : Vec2{-1, -1};
}

// The queue is empty between calls, so the frame run here applies this very step.
void Scenario::queueAndRun(ManualInput::Step step) {
    input_->queue(std::move(step));
    frames(1);
}

void Scenario::press(Vec2 p) {
    queueAndRun([p](InputState& s, const Scene&) { s.pressPrimary(p); });
}
void Scenario::move(Vec2 p) {
    queueAndRun([p](InputState& s, const Scene&) { s.movePointer(p); });
}
void Scenario::release(Vec2 p) {
    queueAndRun([p](InputState& s, const Scene&) { s.releasePrimary(p); });
}

void Scenario::tapScreen(Vec2 p) {
    press(p);
    release(p);
}

void Scenario::click(Vec2 p) {
    queueAndRun([p](InputState& s, const Scene&) {
        s.pressPrimary(p);
        s.releasePrimary(p);
    });
}

void Scenario::tapObject(const std::string& name) { tapScreen(screenPointOf(object(name).position())); }

void Scenario::clickObject(const std::string& name) { click(screenPointOf(object(name).position())); }

// The path is measured from where the object stood before the press, so an object that follows the
// pointer doesn't shift its own target. A pull of 0.1 s makes 6 moves, the first a sixth of the
// way and the last at the full distance, after one frame for the press. A zero duration still
// makes one move.
void Scenario::holdDrag(const std::string& name, float dx, float dy, double seconds) {
    Vec3 start = object(name).position();
    press(screenPointOf(start));
    int steps = std::max(1, int(std::lround(seconds / kFrame)));
    for (int i = 1; i <= steps; ++i) {
        float t = float(i) / float(steps);
        move(screenPointOf(start + Vec3{dx * t, dy * t, 0}));
    }
}

void Scenario::drag(const std::string& name, float dx, float dy, double seconds) {
    // The end point is fixed before the pull, because the object may have moved by the time of the
    // release.
    Vec3 end = object(name).position() + Vec3{dx, dy, 0};
    holdDrag(name, dx, dy, seconds);
    release(screenPointOf(end));
}

void Scenario::touch(int id, Vec2 p, TouchPhase phase) {
    queueAndRun([=](InputState& s, const Scene&) { s.touch(id, p, phase); });
}

void Scenario::key(KeyCode k) {
    queueAndRun([k](InputState& s, const Scene&) {
        s.pressKey(k);
        s.releaseKey(k);
    });
}

void Scenario::keyDown(KeyCode k) {
    queueAndRun([k](InputState& s, const Scene&) { s.pressKey(k); });
}

void Scenario::keyUp(KeyCode k) {
    queueAndRun([k](InputState& s, const Scene&) { s.releaseKey(k); });
}

GameObject& Scenario::object(const std::string& name) const {
    GameObject* o = game_->scene()->findAny(name);
    // GoogleTest reports the exception as a failure of the test that asked.
    if (!o) throw std::runtime_error("no object named " + name);
    return *o;
}

// Takes the parents into account: an active object under an inactive parent is not shown.
bool Scenario::shown(const std::string& name) const { return object(name).activeInHierarchy(); }

std::string Scenario::text(const std::string& name) const {
    const Text* text = object(name).text();
    if (!text) throw std::runtime_error(name + " has no text");
    return text->text;
}

std::string Scenario::picture(const std::string& name) const {
    const Renderer* renderer = object(name).renderer();
    if (!renderer) throw std::runtime_error(name + " has no picture");
    return renderer->picture;
}

std::vector<std::string> keysInWriteOrder(const std::filesystem::path& dataDir) {
    std::vector<std::string> keys;
    const std::filesystem::path file = dataDir / SqlitePrefsBackend::kFileName;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db);
        // SQLite can hand back a handle even when opening fails, so it is closed here too, after
        // its message has been read.
        sqlite3_close(db);
        return keys;
    }
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key FROM prefs ORDER BY rowid", -1, &rows, nullptr) == SQLITE_OK) {
        while (sqlite3_step(rows) == SQLITE_ROW)
            keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
    } else {
        ADD_FAILURE() << "cannot read the rows of " << file << ": " << sqlite3_errmsg(db);
    }
    // The statement has to be finalized before the close, which would otherwise be refused. After
    // a failed prepare it is null, and finalizing null does nothing.
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return keys;
}

std::vector<std::string> keysInWriteOrder(const std::filesystem::path& dataDir,
                                          const std::vector<std::string>& wanted) {
    std::vector<std::string> keys = keysInWriteOrder(dataDir);
    std::erase_if(keys, [&](const std::string& key) {
        return std::find(wanted.begin(), wanted.end(), key) == wanted.end();
    });
    return keys;
}

std::vector<std::string> Scenario::storedKeysInWriteOrder() const { return keysInWriteOrder(dataDir_); }

void Scenario::markStore() {
    // Counting up gives each mark a new value, and the write moves the mark's row behind the keys
    // stored so far.
    prefs().setInt(kStoreMark, prefs().getInt(kStoreMark) + 1);
    prefs().commit();
}

std::vector<std::string> Scenario::storedKeysSinceMark() const {
    std::vector<std::string> keys = storedKeysInWriteOrder();
    const auto mark = std::find(keys.begin(), keys.end(), kStoreMark);
    if (mark == keys.end()) {
        ADD_FAILURE() << "the store was not marked";
        return keys;
    }
    // The mark itself is left out: rows a, mark, b, c give b and c. A key written both before and
    // after the mark appears here, as its row moved.
    return {mark + 1, keys.end()};
}

std::vector<std::string> Scenario::logLines() const { return *lines_; }

bool Scenario::logged(const std::string& text) const { return countLogged(text) > 0; }

// Counts lines, not occurrences: a line that holds the text twice adds one. The match is
// case-sensitive.
int Scenario::countLogged(const std::string& text) const {
    int n = 0;
    for (const auto& l : *lines_)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace tarvenia
