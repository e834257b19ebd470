#pragma once
// What a screen asked of the game, in order: scene changes (also those the game refused),
// interstitials, pages handed to the browser and every object shown or hidden. Screen tests
// assert on this record rather than on log lines.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/game.h"

namespace tarvenia {

struct ScreenEvent {
    enum class Kind { SceneAsked, Interstitial, PageOpened, ShownSet };
    Kind kind;
    std::string name;  // the scene, the page address or the object; empty for an interstitial
    bool flag = true;  // SceneAsked, PageOpened: the game or the browser took it; ShownSet: shown
    std::int64_t frame = 0;
};

class ScreenRecord : public GameObserver {
public:
    void follow(Game& game);
    void sceneRequested(const std::string& name, bool taken) override;
    void activeSet(const GameObject& object, bool active) override;
    void interstitial();
    void pageOpened(const std::string& address, bool taken);

    const std::vector<ScreenEvent>& events() const { return events_; }
    // Every scene asked for, in order, whether it exists or not.
    std::vector<std::string> scenesAsked() const;
    bool asked(const std::string& scene) const;
    // The latest scene asked for; empty when none was.
    std::string lastSceneAsked() const;
    int interstitials() const;
    // The pages the browser took, in order.
    std::vector<std::string> pagesOpened() const;
    // Each shown (true) or hidden (false) of the object, in order.
    std::vector<bool> shownChanges(const std::string& object) const;
    // Scene requests, interstitials and pages as one line each ("scene Menu", "interstitial",
    // "page https://..."), in the order they came, for checks on what came first.
    std::vector<std::string> requests() const;

private:
    void add(ScreenEvent::Kind kind, const std::string& name, bool flag);

    const Game* game_ = nullptr;
    std::vector<ScreenEvent> events_;
};

}  // namespace tarvenia
