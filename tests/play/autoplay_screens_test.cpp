// The built-in player on screens: it taps the button a screen's controller names as the way
// on, through the input layer, and leaves the match to its shots while there is none.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "match/global_game_manager.h"
#include "match/match_state.h"
#include "platform/behaviour.h"
#include "platform/ui/screen_controller.h"
#include "platform/ui/tap_routing.h"
#include "support/match_scenario.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

// A lobby whose one routed button, "Go", loads the scene "Next"; its main path is that button
// while `offerGo` holds.
class LobbyScreen : public Behaviour, public ScreenController {
public:
    bool offerGo = true;
    int taps = 0;

    void update() override;
    std::vector<std::string> tapButtonNames() const override;
    std::optional<std::string> mainPath() const override {
        return offerGo ? std::optional<std::string>("Go") : std::nullopt;
    }
};

void LobbyScreen::update() {
    if (GameObject* button = tappedObject(scene(), TapForm::Release); button && button->name() == "Go") {
        ++taps;
        game().loadScene("Next");
    }
}
std::vector<std::string> LobbyScreen::tapButtonNames() const { return {"Go"}; }

void buildLobby(Scene& scene) {
    scene.camera().orthographic = true;
    scene.camera().position = {0, 0, -10};
    GameObject& go = scene.create("Go");
    go.setLocalPosition({4, -2, 0});
    go.setLocalScale({2, 1, 0.5f});
    go.addCollider();
    scene.create("Lobby").addBehaviour<LobbyScreen>();
}

struct LobbyRun {
    explicit LobbyRun(std::uint64_t seed = 1) : s(options(seed)) {
        s.addScene("Lobby", buildLobby);
        s.addScene("Next", [](Scene&) {});
        s.start("Lobby");
    }
    static ScenarioOptions options(std::uint64_t seed) {
        ScenarioOptions o = withoutGameScenes();
        o.seed = seed;
        o.autoplay = true;
        return o;
    }
    LobbyScreen& lobby() { return *s.object("Lobby").getBehaviour<LobbyScreen>(); }
    // Frames until the lobby is left, or -1.
    int framesToLeave(int limit) {
        for (int f = 1; f <= limit; ++f) {
            s.frames(1);
            if (s.scene().name() == "Next") return f;
        }
        return -1;
    }
    Scenario s;
};

TEST(AutoPlayerOnScreens, TapsTheMainPathAfterAMomentAndTheSceneMovesOn) {
    LobbyRun run;
    int frames = run.framesToLeave(180);
    ASSERT_GT(frames, 0) << "the lobby was never left";
    // A person looks first and lifts the finger a few frames after pressing: never at once.
    EXPECT_GT(frames, 10);
    EXPECT_EQ(run.s.record().scenesAsked(), std::vector<std::string>{"Next"});
}

TEST(AutoPlayerOnScreens, TheThinkingTimeComesFromTheSeed) {
    int first = LobbyRun(1).framesToLeave(180);
    EXPECT_EQ(LobbyRun(1).framesToLeave(180), first);
    std::vector<int> others;
    for (std::uint64_t seed : {2, 3, 4, 5}) others.push_back(LobbyRun(seed).framesToLeave(180));
    EXPECT_NE(std::count(others.begin(), others.end(), first), int(others.size()));
}

TEST(AutoPlayerOnScreens, NoMainPathNoTap) {
    LobbyRun run;
    run.lobby().offerGo = false;
    run.s.frames(300);
    EXPECT_TRUE(run.s.record().scenesAsked().empty());
    EXPECT_EQ(run.lobby().taps, 0);
}

// At the end of a lost tournament match the continue button is the way on: the built-in
// player taps it and the match is left for the bracket.
TEST(AutoPlayerOnScreens, LeavesAFinishedTournamentMatchByItsContinueButton) {
    ScenarioOptions o = matchOptions({{"IsTournament", 2}, {"TournamentType", 2}, {"GameMode", 0}});
    o.autoplay = true;
    MatchScenario m(o);
    m.s.addScene("TournamentLeague_2", [](Scene&) {});  // the bracket itself is not under test
    m.load(2);
    m.s.frames(1);
    EXPECT_EQ(mainPathOf(m.s.scene()), std::nullopt);  // nothing moves on during play
    m.quietComputer();
    m.finishAt(0, 3);
    EXPECT_EQ(mainPathOf(m.s.scene()), "ContinueTournamentBtnLeague_2");
    m.s.seconds(3);
    EXPECT_EQ(m.s.scene().name(), "TournamentLeague_2");
    EXPECT_EQ(m.s.prefs().getInt("khsertlmatch_2", -1), 1);  // the lost match was left by its button
    EXPECT_EQ(m.s.record().requests(), (std::vector<std::string>{"interstitial", "scene TournamentLeague_2"}))
        << "left once";
}

}  // namespace
}  // namespace tarvenia
