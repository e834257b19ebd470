// The formation panel in a real match scene: the tick on the stored formation, the choice
// stored for the side that asked, and the side taking it up at the next goal reset.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "match/global_game_manager.h"
#include "match/match_state.h"
#include "menus/pause_menu.h"
#include "names/game_names.h"
#include "support/match_scenario.h"
#include "teams/formation_manager.h"
#include "teams/ingame_formation.h"

namespace tarvenia {
namespace {

constexpr double kGoalSequenceSeconds = 6;

struct FormationMatch : MatchScenario {
    explicit FormationMatch(IntPrefs prefs) : MatchScenario(matchOptions(std::move(prefs))) {
        loadToKickOff();
        quietComputer();
    }
    GameObject& tick() { return s.object("FormationTick"); }
    Vec3 buttonAt(int formation) { return s.object(formationButtonName(formation)).position(); }
    int& requestID() { return s.game().state<FormationChangeRequest>().formationChangeRequestID; }
    int pref(const char* key) { return s.prefs().getInt(key, -1); }
};

TEST(IngameFormation, TheSecondSidesChoiceIsStoredForItAloneAndTakenUpAfterTheNextGoal) {
    FormationMatch m({{"GameMode", 1}, {"PlayerFormation", 1}, {"Player2Formation", 2}});
    std::vector<GameObject*> second = m.s.game().scene()->findAllWithTag(side::kPlayer2);
    ASSERT_TRUE(standsInFormation(second, 2, -1));

    m.s.tapObject("P2-newFormationButton");
    EXPECT_EQ(m.text("FormationRequestLabel"), "(Player 2)");
    ASSERT_TRUE(m.tick().activeInHierarchy());
    Vec3 marked = m.buttonAt(2);
    EXPECT_EQ(m.tick().position().x, marked.x);
    EXPECT_EQ(m.tick().position().y, marked.y);
    EXPECT_FLOAT_EQ(m.tick().position().z, marked.z - 1) << "one unit nearer the camera than its button";

    m.s.tapObject("BtnFormation-04");
    EXPECT_EQ(m.pref("Player2Formation"), 3);
    EXPECT_EQ(m.pref("PlayerFormation"), 1);
    EXPECT_EQ(m.tick().position().x, m.buttonAt(3).x);
    EXPECT_TRUE(m.s.logged("New formation setting has been saved for Player 2 | Formation ID: 3"));

    m.s.tapObject(pause_button::kFormationDone);
    m.s.seconds(1);
    EXPECT_TRUE(standsInFormation(second, 2, -1)) << "no move before the next goal";
    m.manager().managePostGoal(side::kPlayer, m.ball());
    bool betweenFormations = false;  // a glide, not a jump
    ASSERT_TRUE(m.s.runUntil(
        [&] {
            betweenFormations |= !standsInFormation(second, 2, -1) && !standsInFormation(second, 3, -1);
            return standsInFormation(second, 3, -1);
        },
        kGoalSequenceSeconds));
    EXPECT_TRUE(betweenFormations);
    EXPECT_TRUE(standsInFormation(m.manager().playerUnits, 1, 1));
}

// Each button's picture shows the side that opened the panel, the second side's mirrored onto
// the right-hand half where it plays, with as many units as the match fields. With fewer than
// five units the HUD offers no formation button, so those panels are opened by the pause.
TEST(IngameFormation, ThePicturesShowTheSideThatAskedWithTheUnitsOfTheMatch) {
    struct Case {
        int side;
        int teamSizeCode;
        float keeperSide;  // -1: the keeper's dot left of its pitch's centre
        int units;
    };
    const Case cases[] = {{1, 0, -1, 5}, {2, 0, 1, 5}, {1, 1, -1, 4}, {2, 2, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << ", team size code " << c.teamSizeCode);
        FormationMatch m({{"GameMode", 1}, {"GamePlayersNumber", c.teamSizeCode}});
        m.s.object("PauseController").getBehaviour<PauseController>()->freezeForFormation(c.side);
        m.s.frames(1);
        for (int formation = 0; formation < FormationManager::formations; ++formation) {
            const std::string button = formationButtonName(formation);
            const float pitchX = m.s.object(button + "Pitch").position().x;
            const float keeperX = m.s.object(button + "Unit1").position().x;
            EXPECT_GT((keeperX - pitchX) * c.keeperSide, 0) << button;
            for (int unit = 1; unit <= FormationManager::unitsPerFormation; ++unit)
                EXPECT_EQ(m.s.shown(button + "Unit" + std::to_string(unit)), unit <= c.units) << button << unit;
        }
    }
}

// Each of the five buttons stores its own formation, 0 to 4, for the side that opened the panel
// and for that side alone.
TEST(IngameFormation, EveryButtonStoresItsFormationForTheSideThatAsked) {
    struct Side {
        const char* openedBy;
        const char* key;
        const char* otherKey;
    };
    const Side sides[] = {{"P1-newFormationButton", "PlayerFormation", "Player2Formation"},
                          {"P2-newFormationButton", "Player2Formation", "PlayerFormation"}};
    for (const Side& side : sides) {
        SCOPED_TRACE(side.openedBy);
        FormationMatch m({{"GameMode", 1}, {"PlayerFormation", 2}, {"Player2Formation", 2}});
        m.s.tapObject(side.openedBy);
        const std::pair<const char*, int> buttons[] = {
            {"BtnFormation-05", 4}, {"BtnFormation-01", 0}, {"BtnFormation-04", 3},
            {"BtnFormation-02", 1}, {"BtnFormation-03", 2}};
        for (auto [button, formation] : buttons) {
            m.s.tapObject(button);
            EXPECT_EQ(m.pref(side.key), formation) << button;
            EXPECT_EQ(m.pref(side.otherKey), 2);
            EXPECT_EQ(m.tick().position().x, m.s.object(button).position().x);
        }
    }
}

// A panel shown with no side asking names side 0, marks nothing and stores nothing.
TEST(IngameFormation, WithNoSideAskingATapMovesTheTickButStoresNothing) {
    FormationMatch m({{"PlayerFormation", 4}});
    m.requestID() = 0;
    m.s.object("FormationPlane").setActive(true);
    m.s.frames(1);
    EXPECT_EQ(m.text("FormationRequestLabel"), "(Player 0)");
    EXPECT_FALSE(m.tick().activeSelf());

    m.s.tapObject("BtnFormation-02");
    EXPECT_TRUE(m.tick().activeSelf());
    EXPECT_EQ(m.tick().position().x, m.buttonAt(1).x);
    EXPECT_EQ(m.pref("PlayerFormation"), 4);
    EXPECT_FALSE(m.s.prefs().has("Player2Formation"));
    EXPECT_TRUE(m.s.logged("New formation setting has been saved for Player 0 | Formation ID: 1"));
}

// Only where the press ends counts, and it must end on a button.
TEST(IngameFormation, APressThatEndsOffTheButtonsChangesNothing) {
    FormationMatch m({{"PlayerFormation", 0}});
    m.s.tapObject("P1-newFormationButton");
    m.s.press(m.s.screenPointOf(m.buttonAt(4)));
    m.s.release(m.s.screenPointOf(m.s.object("FormationPlaneBackground").position() + Vec3{0, 6, 0}));
    EXPECT_EQ(m.pref("PlayerFormation"), 0);
    EXPECT_EQ(m.tick().position().x, m.buttonAt(0).x);
}

}  // namespace
}  // namespace tarvenia
