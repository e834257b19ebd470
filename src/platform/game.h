#pragma once
// The running game: the scene catalogue, the active scene, time, input, services and the
// state that outlives scenes. One frame runs in a fixed order (see Game::frame).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <spdlog/logger.h>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/net.h"
#include "platform/physics.h"
#include "platform/picture.h"
#include "platform/prefs.h"
#include "platform/process_state.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/text_metrics.h"
#include "platform/text_resources.h"

namespace tarvenia {

using SceneBuilder = std::function<void(Scene&)>;

// Follows what a run asks of the game, for tools that trace or check a run. Nobody follows by
// default, and then it costs one pointer test.
class GameObserver {
public:
    virtual ~GameObserver() = default;
    // Every scene change asked for, by name, whether the game takes it or not.
    virtual void sceneRequested(const std::string& name, bool taken) = 0;
    // Every change of an object's own active flag.
    virtual void activeSet(const GameObject& object, bool active) = 0;
};

// Scenes by name; the order of registration is the build order (index 0 first).
class SceneCatalog {
public:
    void add(const std::string& name, SceneBuilder builder);
    const SceneBuilder* find(const std::string& name) const;
    std::optional<std::string> nameAt(int index) const;
    int indexOf(const std::string& name) const;
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    std::vector<Entry> entries_;
};

struct GameServices {
    std::unique_ptr<Prefs> prefs;
    std::unique_ptr<Audio> audio;
    PhysicsFactory physics;
    std::unique_ptr<InputSource> input;
    std::unique_ptr<Ads> ads;
    std::unique_ptr<Consent> consent;
    std::unique_ptr<Push> push;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<TextResources> textResources;
    std::unique_ptr<TextMetrics> textMetrics;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Http> http;
    std::unique_ptr<Display> display;  // empty when headless
    std::unique_ptr<Net> net;
};

class Game {
public:
    static constexpr double kDefaultFixedStep = 0.02;
    static constexpr double kNominalFrame = 1.0 / 60.0;
    static constexpr int kMaxPhysicsStepsPerFrame = 5;

    Game(GameServices services, std::shared_ptr<spdlog::logger> log, std::uint64_t seed);
    ~Game();

    SceneCatalog& catalog() { return catalog_; }
    // Loads a scene now (at start-up); false when the name is unknown.
    bool start(const std::string& name);
    // Requests a scene change at the end of this frame; unknown names are logged and ignored.
    bool loadScene(const std::string& name);
    bool loadScene(int buildIndex);
    Scene* scene() const { return scene_.get(); }
    void quit() { quitRequested_ = true; }
    // One observer at most; nullptr stops following.
    void setObserver(GameObserver* observer) { observer_ = observer; }
    GameObserver* observer() const { return observer_; }
    bool quitRequested() const { return quitRequested_; }

    // One frame of `unscaledSeconds` of wall time.
    void frame(double unscaledSeconds);
    std::int64_t frameCount() const { return frameCount_; }

    double deltaTime() const { return deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double runTime() const { return runTime_; }  // unscaled seconds since start
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    double fixedStep() const { return fixedStep_; }
    void setFixedStep(double seconds) { fixedStep_ = seconds > 0 ? seconds : kDefaultFixedStep; }
    void setTargetFrameRate(int fps);

    InputState& input() { return input_; }
    const InputState& input() const { return input_; }
    Prefs& prefs() { return *services_.prefs; }
    Audio& audio() { return *services_.audio; }
    Ads& ads() { return *services_.ads; }
    Consent& consent() { return *services_.consent; }
    Push& push() { return *services_.push; }
    Shell& shell() { return *services_.shell; }
    TextResources& textResources() { return *services_.textResources; }
    TextMetrics& textMetrics() { return *services_.textMetrics; }
    const Clock& clock() const { return *services_.clock; }
    Http& http() { return *services_.http; }
    Display* display() { return services_.display.get(); }
    // A window that opens once the first scene has started: it takes the frame rate asked for so far.
    void attachDisplay(std::unique_ptr<Display> display);
    Net& net() { return *services_.net; }
    PictureLibrary& pictures() { return pictures_; }
    SoundBank& sounds() { return sounds_; }
    Settings& settings() { return settings_; }
    Random& random() { return random_; }
    spdlog::logger& log() { return *log_; }
    template <class T>
    T& state() {
        return processState_.get<T>();
    }

private:
    void fillMissingServices();
    void switchScene(const std::string& name);
    void runPhysics();

    GameServices services_;
    std::shared_ptr<spdlog::logger> log_;
    Random random_;
    SceneCatalog catalog_;
    ProcessState processState_;
    PictureLibrary pictures_;
    SoundBank sounds_;
    Settings settings_;
    InputState input_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::string> requestedScene_;
    bool quitRequested_ = false;
    GameObserver* observer_ = nullptr;
    std::int64_t frameCount_ = 0;
    // Before the first frame, what is started in the first scene's load sees one nominal frame.
    double deltaTime_ = kNominalFrame;
    double unscaledDeltaTime_ = kNominalFrame;
    double runTime_ = 0;
    double timeScale_ = 1;
    double fixedStep_ = kDefaultFixedStep;
    double physicsAccumulator_ = 0;
    std::optional<int> targetFrameRate_;
};

}  // namespace tarvenia
