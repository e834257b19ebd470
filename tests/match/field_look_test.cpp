// The field look of a match: the stored choice, the nearest look for a stored index the match
// has no look for, and a random look in a tournament.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "match/soccer_field_bg_controller.h"
#include "support/match_scenario.h"

namespace tarvenia {
namespace {

std::string pitchPicture(MatchScenario& m) { return m.s.object("Pitch").renderer()->picture; }

struct StoredFieldCase {
    IntPrefs ints;
    StringPrefs strings;
    const char* shown;
    bool warned;  // the stored index is not among the looks
};

TEST(FieldLook, TheStoredFieldIsShownAndABadIndexShowsTheNearestLook) {
    const StoredFieldCase cases[] = {
        {{}, {}, "pitch", false},
        {{{"GameField", 0}}, {}, "pitch", false},
        {{{"GameField", 1}}, {}, "pitch_chequered", false},
        {{{"GameField", 2}}, {}, "pitch_indoor", false},
        {{{"GameField", 3}}, {}, "pitch_indoor", true},
        {{{"GameField", 2147483647}}, {}, "pitch_indoor", true},
        {{{"GameField", -1}}, {}, "pitch", true},
        {{}, {{"GameField", "indoor"}}, "pitch", false},
    };
    for (const StoredFieldCase& c : cases) {
        MatchScenario m(matchOptions(c.ints, c.strings));
        m.load();
        const std::string what = c.ints.empty() ? (c.strings.empty() ? "absent" : "text")
                                                : std::to_string(c.ints[0].second);
        EXPECT_EQ(pitchPicture(m), c.shown) << what;
        EXPECT_EQ(m.s.logged("is not among the 3 field looks"), c.warned) << what;
        if (!c.ints.empty()) {
            EXPECT_EQ(m.s.prefs().getInt("GameField"), c.ints[0].second) << what << " stays stored";
        }
    }
}

// A tournament match ignores the stored field and draws one of the three looks.
TEST(FieldLook, ATournamentMatchPlaysOnARandomLook) {
    const char* const kLooksInOrder[] = {"pitch", "pitch_chequered", "pitch_indoor"};
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        MatchScenario m(matchOptions({{"IsTournament", 2}, {"TournamentType", 1}, {"GameField", 1}}, {}, seed));
        m.load();
        auto* field = m.s.object("Pitch").getBehaviour<SoccerFieldBgController>();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->selectedFieldId, 1);
        ASSERT_GE(field->randomFieldId, 0);
        ASSERT_LT(field->randomFieldId, 3);
        EXPECT_EQ(pitchPicture(m), kLooksInOrder[field->randomFieldId]);
        seen.insert(pitchPicture(m));
    }
    EXPECT_GT(seen.size(), 1u) << "the look changes from match to match";
}

}  // namespace
}  // namespace tarvenia
