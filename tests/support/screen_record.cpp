/*
 * Gathers what a screen asks for into one list in order of arrival, and answers each question by
 * scanning that list afresh. Scene requests and shown changes come in through the observer calls
 * once a game is followed, while interstitials and pages are reported by direct calls. All four go
 * through add(), which stamps the frame. Nothing removes an event, so the answers cover the
 * record's whole life.
 */
#include "support/screen_record.h"

#include <algorithm>

namespace tarvenia {

// Call this before the screen acts: events added earlier carry frame 0. Following a second game
// keeps the events of the first.
void ScreenRecord::follow(Game& game) {
    game_ = &game;
    game.setObserver(this);
}

void ScreenRecord::add(ScreenEvent::Kind kind, const std::string& name, bool flag) {
    events_.push_back({kind, name, flag, game_ ? game_->frameCount() : 0});
}

void ScreenRecord::sceneRequested(const std::string& name, bool taken) { add(ScreenEvent::Kind::SceneAsked, name, taken); }

void ScreenRecord::activeSet(const GameObject& object, bool active) {
    add(ScreenEvent::Kind::ShownSet, object.name(), active);
}

void ScreenRecord::interstitial() { add(ScreenEvent::Kind::Interstitial, "", true); }

void ScreenRecord::pageOpened(const std::string& address, bool taken) {
    add(ScreenEvent::Kind::PageOpened, address, taken);
}

std::vector<std::string> ScreenRecord::scenesAsked() const {
    std::vector<std::string> scenes;
    for (const ScreenEvent& e : events_)
        if (e.kind == ScreenEvent::Kind::SceneAsked) scenes.push_back(e.name);
    return scenes;
}

// Whole names are compared, and a request the game refused counts as well.
bool ScreenRecord::asked(const std::string& scene) const {
    const std::vector<std::string> scenes = scenesAsked();
    return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

std::string ScreenRecord::lastSceneAsked() const {
    const std::vector<std::string> scenes = scenesAsked();
    return scenes.empty() ? "" : scenes.back();
}

int ScreenRecord::interstitials() const {
    return int(std::count_if(events_.begin(), events_.end(),
                             [](const ScreenEvent& e) { return e.kind == ScreenEvent::Kind::Interstitial; }));
}

std::vector<std::string> ScreenRecord::pagesOpened() const {
    std::vector<std::string> pages;
    // A page the browser refused is left out here, though requests() still lists it.
    for (const ScreenEvent& e : events_)
        if (e.kind == ScreenEvent::Kind::PageOpened && e.flag) pages.push_back(e.name);
    return pages;
}

std::vector<bool> ScreenRecord::shownChanges(const std::string& object) const {
    std::vector<bool> changes;
    for (const ScreenEvent& e : events_)
        if (e.kind == ScreenEvent::Kind::ShownSet && e.name == object) changes.push_back(e.flag);
    return changes;
}

// Shown changes are skipped, and the taken flag is not written, so refused and accepted requests
// read alike.
std::vector<std::string> ScreenRecord::requests() const {
    std::vector<std::string> lines;
    for (const ScreenEvent& e : events_) {
        if (e.kind == ScreenEvent::Kind::SceneAsked) lines.push_back("scene " + e.name);
        if (e.kind == ScreenEvent::Kind::Interstitial) lines.push_back("interstitial");
        if (e.kind == ScreenEvent::Kind::PageOpened) lines.push_back("page " + e.name);
    }
    return lines;
}

}  // namespace tarvenia
