#include "platform/game.h"

#include <algorithm>

#include "platform/headless/null_services.h"
#include "platform/log_text.h"

namespace tarvenia {

void SceneCatalog::add(const std::string& name, SceneBuilder builder) {
    for (auto& e : entries_)
        if (e.name == name) {
            e.builder = std::move(builder);
            return;
        }
    entries_.push_back({name, std::move(builder)});
}

const SceneBuilder* SceneCatalog::find(const std::string& name) const {
    for (auto& e : entries_)
        if (e.name == name) return &e.builder;
    return nullptr;
}

std::optional<std::string> SceneCatalog::nameAt(int index) const {
    if (index < 0 || std::size_t(index) >= entries_.size()) return std::nullopt;
    return entries_[std::size_t(index)].name;
}

int SceneCatalog::indexOf(const std::string& name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return int(i);
    return -1;
}

// A service the runner did not give is a logging null one, so no call needs a check.
void Game::fillMissingServices() {
    auto& log = *log_;
    if (!services_.prefs) {
        log.warn("No preference store: values are kept for this run only");
        services_.prefs = std::make_unique<Prefs>();
    }
    if (!services_.audio) services_.audio = std::make_unique<NullAudio>(log);
    if (!services_.input) services_.input = std::make_unique<NullInput>(log);
    if (!services_.ads) services_.ads = std::make_unique<NullAds>(log);
    if (!services_.consent) services_.consent = std::make_unique<NullConsent>(log);
    if (!services_.push) services_.push = std::make_unique<NullPush>(log);
    if (!services_.shell) services_.shell = std::make_unique<NullShell>(log);
    if (!services_.textResources) services_.textResources = std::make_unique<NullTextResources>(log);
    if (!services_.textMetrics) services_.textMetrics = std::make_unique<EstimatedTextMetrics>(log);
    if (!services_.http) services_.http = std::make_unique<NullHttp>(log);
    if (!services_.net) services_.net = std::make_unique<NullNet>(log);
    // Without a clock of its own the game reads the device's: there is no sensible "no time".
    if (!services_.clock) services_.clock = std::make_unique<SystemClock>();
}

Game::Game(GameServices services, std::shared_ptr<spdlog::logger> log, std::uint64_t seed)
    : services_(std::move(services)), log_(std::move(log)), random_(seed) {
    fillMissingServices();
}

Game::~Game() {
    scene_.reset();
    services_.prefs->commit();
    // Services may log as they shut down, so they go while the log is still here.
    services_ = GameServices{};
}

bool Game::start(const std::string& name) {
    if (!catalog_.find(name)) {
        log_->error("Scene {} does not exist", quotedForLog(name));
        return false;
    }
    switchScene(name);
    return true;
}

bool Game::loadScene(const std::string& name) {
    const bool exists = catalog_.find(name) != nullptr;
    if (observer_) observer_->sceneRequested(name, exists);
    if (!exists) {
        log_->error("Scene {} does not exist; staying in \"{}\"", quotedForLog(name), scene_ ? scene_->name() : "");
        return false;
    }
    requestedScene_ = name;
    return true;
}

bool Game::loadScene(int buildIndex) {
    auto name = catalog_.nameAt(buildIndex);
    if (observer_) observer_->sceneRequested(name ? *name : "#" + std::to_string(buildIndex), bool(name));
    if (!name) {
        log_->error("Scene number {} does not exist", buildIndex);
        return false;
    }
    requestedScene_ = *name;
    return true;
}

void Game::setTargetFrameRate(int fps) {
    targetFrameRate_ = fps;
    if (services_.display) services_.display->setTargetFrameRate(fps);
}

void Game::attachDisplay(std::unique_ptr<Display> display) {
    services_.display = std::move(display);
    if (services_.display && targetFrameRate_) services_.display->setTargetFrameRate(*targetFrameRate_);
}

void Game::switchScene(const std::string& name) {
    // The old scene's tasks and objects end before the new scene is built.
    scene_.reset();
    physicsAccumulator_ = 0;
    auto physics = services_.physics ? services_.physics() : nullptr;
    scene_ = std::make_unique<Scene>(*this, name, catalog_.indexOf(name), std::move(physics));
    (*catalog_.find(name))(*scene_);
    log_->info("Scene \"{}\" loaded", name);  // the road a run took, read by tests and tools
    scene_->load();
}

// Fixed steps of scaled time, with a cap so a slow frame does not snowball.
void Game::runPhysics() {
    // A frame of no game time steps nothing, even with a step left over from a slow frame.
    if (deltaTime_ <= 0) return;
    physicsAccumulator_ += deltaTime_;
    int steps = 0;
    while (physicsAccumulator_ + 1e-9 >= fixedStep_ && steps < kMaxPhysicsStepsPerFrame) {
        scene_->stepPhysics(float(fixedStep_));
        physicsAccumulator_ -= fixedStep_;
        ++steps;
    }
    if (steps == kMaxPhysicsStepsPerFrame) physicsAccumulator_ = std::min(physicsAccumulator_, fixedStep_);
}

void Game::frame(double unscaledSeconds) {
    if (!scene_) return;
    unscaledDeltaTime_ = unscaledSeconds;
    deltaTime_ = unscaledSeconds * timeScale_;
    runTime_ += unscaledSeconds;
    ++frameCount_;

    input_.beginFrame();
    services_.input->poll(input_, runTime_, *scene_);
    services_.consent->takeInput(input_);
    services_.ads->takeInput(input_);
    services_.http->poll(runTime_);
    scene_->beginFrame(deltaTime_);
    scene_->dispatchPointer(input_.primaryDown, input_.primaryHeld, input_.primaryUp, input_.pointer);
    runPhysics();
    scene_->update();
    scene_->runTasks();
    scene_->lateUpdate();
    scene_->endFrame();

    services_.prefs->commit();
    services_.audio->advance(unscaledSeconds);
    if (requestedScene_) {
        std::string next = std::move(*requestedScene_);
        requestedScene_.reset();
        switchScene(next);
    }
    // After the switch, so what the layers have on show is already in the scene drawn next.
    services_.ads->advance(unscaledSeconds);
    services_.consent->advance(unscaledSeconds);
    if (services_.display) services_.display->draw(*scene_, pictures_);
}

}  // namespace tarvenia
