#pragma once
// The scenario harness: a real game (real scenes, Box2D, SQLite in a temporary folder) on
// the headless backend, driven frame by frame with taps, drags and keys like a player.
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/game.h"
#include "platform/headless/silent_audio.h"
#include "support/recording_services.h"
#include "support/screen_record.h"

namespace tarvenia {

// Input queued by the test, applied one step per frame.
class ManualInput : public InputSource {
public:
    using Step = std::function<void(InputState&, const Scene&)>;
    void poll(InputState& state, double, const Scene& scene) override;
    void queue(Step step) { steps_.push_back(std::move(step)); }
    bool idle() const { return steps_.empty(); }

private:
    std::deque<Step> steps_;
};

struct ScenarioOptions {
    std::vector<std::pair<std::string, int>> intPrefs;  // written before the first scene loads
    std::vector<std::pair<std::string, std::string>> stringPrefs;
    std::uint64_t seed = 1;
    bool gameScenes = true;                 // register the game's own scenes
    // Game scenes left out, so that a test can see one asked for ("does not exist" in the log)
    // and stay on the scene it is looking at.
    std::vector<std::string> withoutScenes;
    bool autoplay = false;                  // the built-in player drives the input instead of the test
    std::filesystem::path dataDir;          // empty: a fresh temporary folder
    // The desktop's own ad and consent layers, drawn into the scenes, in place of the recording
    // ones: reach them through game().ads() and game().consent(), not ads() and consent().
    bool desktopAdLayers = false;
    PhysicsFactory physics;  // empty: Box2D
};

// A game with none of its own scenes, for scenes built by the test.
inline ScenarioOptions withoutGameScenes() {
    ScenarioOptions options;
    options.gameScenes = false;
    return options;
}

// A returning player's store: the consent pop-up was offered on an earlier run, so the main
// menu opens without it in the way of its buttons.
inline ScenarioOptions consentPopUpSeen(ScenarioOptions options = {}) {
    options.intPrefs.emplace_back("opened", 1);
    return options;
}

// The keys of the store's file in the order they were last written (deleted keys are gone),
// as committed at the end of the last frame.
std::vector<std::string> keysInWriteOrder(const std::filesystem::path& dataDir);
// The same keys with every key not in `wanted` left out.
std::vector<std::string> keysInWriteOrder(const std::filesystem::path& dataDir,
                                          const std::vector<std::string>& wanted);

class Scenario {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit Scenario(ScenarioOptions options = {});
    ~Scenario();

    void addScene(const std::string& name, SceneBuilder builder);
    // Loads the scene now; fails the test when it does not exist.
    void start(const std::string& name);

    Game& game() { return *game_; }
    Scene& scene() { return *game_->scene(); }
    Prefs& prefs() { return game_->prefs(); }
    SilentAudio& audio() { return *audio_; }
    RecordingAds& ads() { return *ads_; }
    RecordingConsent& consent() { return *consent_; }
    RecordingPush& push() { return *push_; }
    RecordingShell& shell() { return *shell_; }
    // Wall time stands still unless the test sets or advances it.
    ManualClock& clock() { return *clock_; }
    Http& http() { return game_->http(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void frames(int n = 1);
    void seconds(double s);
    // Runs frames until `done` or the time runs out; returns whether `done` came true.
    bool runUntil(const std::function<bool()>& done, double maxSeconds);

    // Input, each taking the frames it needs (a tap presses in one frame and lifts in the next).
    Vec2 screenPointOf(Vec3 world) const;
    void tapScreen(Vec2 point);
    // Press and release within one frame, as a quick mouse click can.
    void click(Vec2 point);
    void tapObject(const std::string& name);
    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    // Presses the object, pulls by (dx, dy) field units over `seconds` and lets go.
    void drag(const std::string& name, float dx, float dy, double seconds);
    void holdDrag(const std::string& name, float dx, float dy, double seconds);  // no release
    void touch(int id, Vec2 point, TouchPhase phase);
    void key(KeyCode key);  // pressed and released in one frame
    void keyDown(KeyCode key);
    void keyUp(KeyCode key);

    // A click (press and release in one frame) on the object's middle.
    void clickObject(const std::string& name);

    GameObject& object(const std::string& name) const;
    // The object's effective state, its text and its picture.
    bool shown(const std::string& name) const;
    std::string text(const std::string& name) const;
    std::string picture(const std::string& name) const;

    // What the screens asked of the game since the scenario began.
    const ScreenRecord& record() const { return record_; }
    int interstitials() const { return record_.interstitials(); }
    // Runs frames until `done`; the game seconds that took, or -1 when `done` stayed false.
    double secondsUntil(const std::function<bool()>& done, double maxSeconds);
    double secondsUntilAsked(const std::string& scene, double maxSeconds = 3);
    // The object's x scale now and after each of the next `frames` frames.
    std::vector<float> xScaleOverFrames(const std::string& name, int frames);
    // The keys of the store file in row order, which is the order of their last write.
    std::vector<std::string> storedKeysInWriteOrder() const;
    // Writes a key of the harness's own to the file now; the keys after it are those written since.
    void markStore();
    std::vector<std::string> storedKeysSinceMark() const;
    std::vector<std::string> logLines() const;
    bool logged(const std::string& text) const;
    int countLogged(const std::string& text) const;

private:
    void queueAndRun(ManualInput::Step step);
    void registerScenes(const std::vector<std::string>& without);

    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    std::shared_ptr<std::vector<std::string>> lines_;
    ManualInput* input_ = nullptr;
    std::unique_ptr<ManualInput> manualInput_;  // kept when the built-in player drives instead
    SilentAudio* audio_ = nullptr;
    RecordingAds* ads_ = nullptr;
    RecordingConsent* consent_ = nullptr;
    RecordingPush* push_ = nullptr;
    RecordingShell* shell_ = nullptr;
    ManualClock* clock_ = nullptr;
    ScreenRecord record_;  // outlives the game it follows
    std::unique_ptr<Game> game_;
};

}  // namespace tarvenia
