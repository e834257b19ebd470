// The shipped languages against the screens: every file holds the English file's keys, every
// scene shows only texts of its language's table (or data: numbers and names), and no fixed text
// needs more room than its label has, measured with the label font.
#include <gtest/gtest.h>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>
#include <set>

#include "art/team_list.h"
#include "i18n/game_multi_lang.h"
#include "i18n/language_file.h"
#include "match/pref_keys.h"
#include "menus/pause_menu.h"
#include "platform/ui/ui_text.h"
#include "support/match_scenario.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

using Table = std::map<std::string, std::string>;

// Returns an empty table when the file cannot be loaded, so a caller that needs texts has to check
// for that itself.
Table shippedTable(const std::string& code) {
    FileTextResources files(TARVENIA_ASSET_DIR, *spdlog::default_logger_raw());
    std::optional<std::string> text = files.load(kLanguageFolder + code);
    if (!text) return {};
    LanguageFile file = parseLanguageFile(*text);
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(file.repeatedKeys.empty()) << code << ": " << file.repeatedKeys.front();
    return Table(file.entries.begin(), file.entries.end());
}

// Only lower-case letters and underscores count, so "{}", "{0}" and "{Name}" are ordinary text.
bool isPlaceholderName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
}

// The text between its placeholders (such as "{name}"): one piece more than it has placeholders.
std::vector<std::string> piecesBetweenPlaceholders(const std::string& text) {
    // Starts with one empty piece, so a text that opens with a placeholder still has a piece
    // before it. "Hi {name}!" gives "Hi " and "!", and "{a}{b}" gives three empty pieces.
    std::vector<std::string> pieces{""};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
        // A brace that opens no valid placeholder falls through and is kept as a plain character.
        if (close != std::string::npos && isPlaceholderName(std::string_view(text).substr(i + 1, close - i - 1))) {
            pieces.emplace_back();
            // Jumps to the closing brace; the loop's own step then moves past it.
            i = close;
        } else {
            pieces.back() += text[i];
        }
    }
    return pieces;
}

// A multiset ignores order but keeps counts: a translation may move its placeholders around, but
// may not drop one or use it twice.
std::multiset<std::string> placeholdersOf(const std::string& text) {
    std::multiset<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close != std::string::npos && isPlaceholderName(std::string_view(text).substr(open + 1, close - open - 1)))
            found.insert(text.substr(open, close - open + 1));
    }
    return found;
}

// The map hands out its keys sorted, so two tables with the same keys give equal lists, and a
// failed comparison prints both lists.
std::vector<std::string> keysOf(const Table& table) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : table) keys.push_back(key);
    return keys;
}

class LanguageFileKeysTest : public testing::TestWithParam<const char*> {};

TEST_P(LanguageFileKeysTest, HoldsExactlyTheEnglishKeysWithTheirPlaceholders) {
    const Table english = shippedTable("en");
    const Table table = shippedTable(GetParam());
    // Without this, two files that both failed to load would compare as equal.
    ASSERT_FALSE(english.empty());
    EXPECT_EQ(keysOf(table), keysOf(english));
    for (const auto& [key, value] : english) {
        auto it = table.find(key);
        // A missing key was already reported by the comparison of key lists; skipping it keeps the
        // end iterator from being dereferenced.
        if (it == table.end()) continue;
        EXPECT_EQ(placeholdersOf(it->second), placeholdersOf(value)) << key;
        EXPECT_FALSE(it->second.empty()) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageFileKeysTest, testing::ValuesIn(kShippedLanguages));

// The text a label shows without its rich-text tags.
std::string withoutTags(const std::string& text) {
    // Entries ending in "=" match by their beginning, since a value follows, as in "<size=20>";
    // the others must match the whole tag. Any other text in angle brackets stays in the result.
    static const std::string_view tags[] = {"b", "/b", "i", "/i", "/color", "/size", "color=", "size="};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = text[i] == '<' ? text.find('>', i) : std::string::npos;
        const std::string_view inside = close == std::string::npos ? "" : std::string_view(text).substr(i + 1, close - i - 1);
        const bool isTag = std::ranges::any_of(tags, [&](std::string_view tag) {
            return tag.ends_with('=') ? inside.starts_with(tag) : inside == tag;
        });
        // Skips to the closing bracket, so "<b>Español</b>" becomes "Español".
        if (isTag)
            i = close;
        else
            out += text[i];
    }
    return out;
}

// Whether `text` is the pieces in order with something in every hole between them.
bool fillsTheHoles(std::string_view text, const std::vector<std::string>& pieces) {
    // Needs at least one piece, which piecesBetweenPlaceholders guarantees. Passing this line also
    // means the text is no shorter than the last piece, so the subtraction for lastStart cannot
    // wrap around.
    if (!text.starts_with(pieces.front()) || !text.ends_with(pieces.back())) return false;
    std::size_t at = pieces.front().size();
    const std::size_t lastStart = text.size() - pieces.back().size();
    for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
        // Searching from at + 1 leaves at least one character for the hole. Taking the earliest
        // match leaves the most room for the pieces still to come.
        const std::size_t found = text.find(pieces[i], at + 1);
        if (found == std::string_view::npos || found + pieces[i].size() > lastStart) return false;
        at = found + pieces[i].size();
    }
    // The last hole must hold something too. With the pieces "Hi " and "!", the text "Hi Bo!" has
    // at = 3 and lastStart = 5 and passes, while "Hi !" has 3 and 3 and fails. A first and last
    // piece that overlap in a short text fail in the same way.
    return lastStart > at;
}

// Accepts a text made only of these characters, such as "4-3-3" or "2:1". An empty text passes as
// well, so a label that shows nothing is not reported.
bool isData(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return std::string_view("0123456789 +-:.,/()x").find(c) != std::string_view::npos; });
}

// What a screen may show: a text of the table, with its placeholders filled by anything; a
// number, a score, a clock or a formation; a team's or a player's name.
class ShownTexts {
public:
    ShownTexts(const Table& table, const std::vector<std::string>& names) : names_(names.begin(), names.end()) {
        for (const auto& [key, value] : table) {
            values_.insert(value);
            // Only texts with placeholders become patterns; a fixed text has to match exactly.
            if (!placeholdersOf(value).empty()) patterns_.push_back(piecesBetweenPlaceholders(value));
        }
    }
    // Expects the text without its rich-text tags, as expectShownTextsFromTable passes it. Exact
    // matches are tried before the search through the patterns.
    bool allowed(const std::string& text) const {
        if (values_.contains(text) || names_.contains(text) || isData(text)) return true;
        return std::ranges::any_of(patterns_, [&](const auto& pieces) { return fillsTheHoles(text, pieces); });
    }

private:
    std::set<std::string> values_;
    std::set<std::string> names_;
    // One list of pieces for each table text with placeholders, in the form fillsTheHoles expects.
    std::vector<std::vector<std::string>> patterns_;
};

// Names that come from data and not from a language file, so they are allowed in every language.
std::vector<std::string> teamAndPlayerNames() {
    std::vector<std::string> names{keys::defaultPlayer1Name, "Player_2", "CPU"};
    for (const TeamInfo& team : loadTeamList(assetDir() / "teams.txt").teams) names.push_back(team.name);
    return names;
}

std::vector<std::string> sceneNames() {
    // Built only for its scene catalog; no scene is started. The names are copied out because the
    // scenario ends with this function.
    Scenario catalogOnly;
    std::vector<std::string> names;
    for (int i = 0; i < int(catalogOnly.game().catalog().size()); ++i) names.push_back(*catalogOnly.game().catalog().nameAt(i));
    return names;
}

// A padded box keeps this share of its width for text, as the labels do.
constexpr float kTextRoomShare = 1 - 2 * 0.08f;

// Three sweeps over the objects of the current scene. They differ in what they cover: the fit
// check also measures hidden objects, while the other two look only at objects active in the
// hierarchy.
class ScreenTextsTest : public testing::TestWithParam<const char*> {
protected:
    // Every label with a key: its text fits its box whole, at a third of its height or more.
    void expectKeyedLabelsFit(Scenario& run, const Table& table) {
        TextMetrics& metrics = run.game().textMetrics();
        for (GameObject* object : run.scene().objects()) {
            for (const auto& behaviour : object->behaviours()) {
                auto* label = dynamic_cast<TextTranslator*>(behaviour.get());
                // Labels without a key have no table entry to measure; expectShownLabelsUncut
                // covers them once they show a text.
                if (!label || label->key().empty()) continue;
                auto value = table.find(label->key());
                // A fatal failure leaves only this helper, so the rest of the calling test still
                // runs.
                ASSERT_NE(value, table.end()) << object->name() << " shows the missing key " << label->key();
                FittedLabel fitted = fitLabel(metrics, value->second, label->lineHeight(), label->box(), label->bold());
                // fitLabel returns the text as it would be drawn, so any difference from the
                // table's text means it was shortened.
                EXPECT_EQ(fitted.text, value->second) << object->name() << " cuts its text";
                // Width is measured at the line height the fitting chose. The room is 0.84 of the
                // box, so a box 200 wide leaves 168; the 0.01 absorbs float rounding.
                EXPECT_LE(metrics.measure(fitted.text, fitted.lineHeight, label->bold()).x,
                          label->box().x * kTextRoomShare + 0.01f)
                    << object->name() << ": " << fitted.text;
            }
        }
    }
    // Every shown label, whatever set its text, shows it whole.
    void expectShownLabelsUncut(Scenario& run) {
        for (GameObject* object : run.scene().objects()) {
            auto* label = object->getBehaviour<TextTranslator>();
            if (!label || !object->activeInHierarchy() || !label->source()) continue;
            // The ellipsis is taken as the mark of a shortened text, so a shown text may not
            // contain one of its own.
            EXPECT_EQ(object->text()->text.find("\u2026"), std::string::npos) << object->name() << ": " << *label->source();
        }
    }
    void expectShownTextsFromTable(Scenario& run, const ShownTexts& allowed) {
        for (GameObject* object : run.scene().objects()) {
            if (!object->activeInHierarchy() || !object->text() || !object->text()->visible) continue;
            // Tags are removed first, because the allowed texts are compared by what the player
            // reads.
            const std::string shown = withoutTags(object->text()->text);
            EXPECT_TRUE(allowed.allowed(shown)) << run.scene().name() << ": " << object->name() << " shows \"" << shown << "\"";
        }
    }
};

TEST_P(ScreenTextsTest, EverySceneShowsItsLanguagesTextsAndEveryFixedTextFitsItsLabel) {
    const Table table = shippedTable(GetParam());
    ASSERT_FALSE(table.empty());
    const ShownTexts allowed(table, teamAndPlayerNames());
    // Each scene gets a new scenario with the language stored before it starts, so no scene
    // inherits a table or a log from the one before.
    for (const std::string& scene : sceneNames()) {
        SCOPED_TRACE(scene);
        ScenarioOptions options;
        options.stringPrefs = {{keys::language, GetParam()}};
        Scenario run(options);
        run.start(scene);
        run.frames(3);
        // Also catches keys that code looks up by itself, which the check of keyed labels cannot
        // see.
        EXPECT_FALSE(run.logged("in your text files")) << "a label asks for a key its file lacks";
        expectShownTextsFromTable(run, allowed);
        expectKeyedLabelsFit(run, table);
    }
}

// What shows only once a match has run: the result panel after a win, a draw and a loss, with
// its headline and summary, a shoot-out's panel with its coins, and the pause panel.
TEST_P(ScreenTextsTest, TheResultAndPausePanelsShowTheirLanguageWhole) {
    const Table table = shippedTable(GetParam());
    const ShownTexts allowed(table, teamAndPlayerNames());
    // The goal pairs are a win, a draw and a loss for the player, so that each outcome's texts get
    // shown.
    for (auto [playerGoals, opponentGoals] : {std::pair{3, 1}, std::pair{2, 2}, std::pair{0, 4}}) {
        SCOPED_TRACE(testing::Message() << playerGoals << "-" << opponentGoals);
        MatchScenario m(matchOptions({{"GameMode", 0}, {"IsTournament", 2}}, {{keys::language, GetParam()}}));
        m.loadToKickOff();
        m.finishAt(playerGoals, opponentGoals);
        m.s.frames(2);
        expectShownTextsFromTable(m.s, allowed);
        expectShownLabelsUncut(m.s);
    }
    {
        // The block ends this trace before the pause part, so a later failure is not labelled as
        // the shoot-out.
        SCOPED_TRACE("a shoot-out won, with its coins");
        MatchScenario shootOut(matchOptions({{"GameMode", 0}, {"IsPenalty", 1}}, {{keys::language, GetParam()}}));
        shootOut.loadShootOut(1);
        shootOut.s.frames(1);
        shootOut.finishAt(3, 1);
        shootOut.s.frames(2);
        // The sweeps pass over hidden objects, so without this a panel lacking its coins would go
        // through unchecked.
        ASSERT_TRUE(shootOut.s.shown("SummaryCoinsWon"));
        expectShownTextsFromTable(shootOut.s, allowed);
        expectShownLabelsUncut(shootOut.s);
    }
    MatchScenario m(matchOptions({{"GameMode", 0}}, {{keys::language, GetParam()}}));
    m.loadToKickOff();
    m.s.tapObject(pause_button::kPause);
    m.s.frames(2);
    // Makes sure the pause panel is really open; otherwise the sweeps would only test the pitch
    // behind it.
    ASSERT_TRUE(m.s.shown("PausePlaneTitle"));
    expectShownTextsFromTable(m.s, allowed);
    expectShownLabelsUncut(m.s);
    EXPECT_FALSE(m.s.logged("in your text files"));
}

// The options panel, open on the menu with the easy computer chosen, and over a paused match.
TEST_P(ScreenTextsTest, TheOptionsPanelShowsItsLanguageWhole) {
    const Table table = shippedTable(GetParam());
    const ShownTexts allowed(table, teamAndPlayerNames());
    ScenarioOptions options = consentPopUpSeen();
    options.stringPrefs = {{keys::language, GetParam()}};
    // Appended, not assigned, so that integer preferences already in the options from
    // consentPopUpSeen are kept.
    options.intPrefs.emplace_back("options.computer-skill", 1);
    Scenario menu(options);
    menu.start("Menu");
    menu.seconds(1.05);
    menu.tapObject("OptionsGearBtn");
    // Stops here if the tap did not open the panel, since the checks below would then pass on the
    // menu alone.
    ASSERT_TRUE(menu.shown("OptionsPanel"));
    expectShownTextsFromTable(menu, allowed);
    expectShownLabelsUncut(menu);

    MatchScenario m(matchOptions({{"GameMode", 0}}, {{keys::language, GetParam()}}));
    m.loadToKickOff();
    // The order matters: the options are reached through the paused match, so the pause button is
    // tapped first.
    m.s.tapObject(pause_button::kPause);
    m.s.tapObject(pause_button::kOptions);
    ASSERT_TRUE(m.s.shown("OptionsPanel"));
    expectShownTextsFromTable(m.s, allowed);
    expectShownLabelsUncut(m.s);
}

// Runs each of the tests above once for every shipped language code.
INSTANTIATE_TEST_SUITE_P(Shipped, ScreenTextsTest, testing::ValuesIn(kShippedLanguages));

}  // namespace
}  // namespace tarvenia
