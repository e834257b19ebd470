// The language file format, and loading the stored language into the table.
#include "i18n/language_file.h"

#include <gtest/gtest.h>

#include <spdlog/spdlog.h>

#include <map>

#include "i18n/game_multi_lang.h"
#include "platform/ui/ui_text.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

using Table = std::map<std::string, std::string>;

// Copies the entries into an ordered map, so tests compare contents whatever order the parser
// holds them in. A std::map built from a range drops a later entry with an equal key, so a
// duplicate would not show here; repeated keys are checked through repeatedKeys instead.
Table tableOf(std::string_view text) {
    LanguageFile file = parseLanguageFile(text);
    return Table(file.entries.begin(), file.entries.end());
}

// Each row gives a file's text and the exact table it must produce. The literals are C++ escaped:
// "\\n" is a backslash followed by the letter n, while "\n" is a real line end.
TEST(LanguageFileTest, EveryLineRuleOfTheFormat) {
    struct Case {
        const char* what;
        std::string text;
        Table table;
    } cases[] = {
        {"the value runs past further signs", "title=Hello=World", {{"title", "Hello=World"}}},
        {"a comment holds a sign", "#x=1\ny=2", {{"y", "2"}}},
        {"a line without a sign", "just words\na=1", {{"a", "1"}}},
        {"backslash n is a line break", "two=first\\nsecond", {{"two", "first\nsecond"}}},
        {"a backslash alone stays", "path=a\\b\\", {{"path", "a\\b\\"}}},
        {"CR LF ends lines like LF", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
        {"a lone CR stays in the line", "a=1\rb=2\nc=3", {{"a", "1\rb=2"}, {"c", "3"}}},
        {"nothing is trimmed", "key = value", {{"key ", " value"}}},
        {"an empty value and an empty key", "blank=\n=nameless", {{"blank", ""}, {"", "nameless"}}},
        {"keys differ by letter case", "Play=1\nplay=2", {{"Play", "1"}, {"play", "2"}}},
        {"a repeated key keeps its first text and the rest is read", "a=1\nb=2\na=3\nc=4",
         {{"a", "1"}, {"b", "2"}, {"c", "4"}}},
        {"nothing at all", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tableOf(c.text), c.table);
    }
    // There is one item per repetition, in file order: the third line repeats a, the fourth b and
    // the fifth a again, which gives a, b, a.
    EXPECT_EQ(parseLanguageFile("a=1\nb=2\na=3\nb=4\na=5").repeatedKeys, (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_TRUE(parseLanguageFile("a=1\nb=2").repeatedKeys.empty());
    EXPECT_EQ(tableOf("a=x\nb=y\n"), tableOf("a=x\r\nb=y\r\n"));
}

// Hands out the files it holds and remembers what was asked for.
class FakeTextResources : public TextResources {
public:
    // Keyed by resource name, such as "Languages/en"; a name not held here acts as a file that
    // cannot be loaded.
    std::map<std::string, std::string> files;
    std::vector<std::string> asked;
    std::optional<std::string> load(const std::string& name) override {
        // Recorded before the lookup, so requests for missing files are remembered too.
        asked.push_back(name);
        auto it = files.find(name);
        return it == files.end() ? std::nullopt : std::optional(it->second);
    }
};

// Runs loadLanguage against in-memory files, with preferences, table and log taken from a Scenario
// of its own.
class LoadLanguageTest : public testing::Test {
protected:
    LoadLanguageTest() : run(withoutGameScenes()) {
        // The French file has no Title on purpose: a Title still in the table after switching to
        // French must be left over from English.
        resources.files = {{"Languages/en", "Play=Play\nTitle=Tarvenia\n"}, {"Languages/fr", "Play=Jouer\n"}};
    }
    Table table() {
        auto& entries = run.game().state<TextTable>().entries;
        return Table(entries.begin(), entries.end());
    }
    FakeTextResources resources;
    Scenario run;
};

// No language is stored here, so the code passed as the last argument decides which file is read.
TEST_F(LoadLanguageTest, AFirstStartLoadsEnglishAndStoresIndexZero) {
    loadLanguage(run.game(), resources, "en");
    EXPECT_EQ(resources.asked, std::vector<std::string>{"Languages/en"});
    // The fallback of -1 tells a stored 0 from a preference that was never written.
    EXPECT_EQ(run.prefs().getInt("_language_index", -1), 0);
    EXPECT_EQ(table(), (Table{{"Play", "Play"}, {"Title", "Tarvenia"}}));
    EXPECT_EQ(GetTraduction(run.game(), "Title"), "Tarvenia");
}

// Loads twice: the first call puts the English Title into the table and the second must take it
// out again, not merge the two files.
TEST_F(LoadLanguageTest, TheStoredLanguageReplacesTheWholeTable) {
    loadLanguage(run.game(), resources, "en");
    run.prefs().setString("_language", "fr");
    // Any index other than 0 would do; it shows that a load with a stored language leaves the
    // index alone.
    run.prefs().setInt("_language_index", 3);
    loadLanguage(run.game(), resources, "en");
    EXPECT_EQ(table(), (Table{{"Play", "Jouer"}}));
    EXPECT_EQ(run.prefs().getInt("_language_index", -1), 3);
    // A key the table lacks gives an empty text and a log line, not the key itself.
    EXPECT_EQ(GetTraduction(run.game(), "Title"), "");
    EXPECT_TRUE(run.logged("There is no key with name: [Title] in your text files"));
}

// A stored code names a file only when the game ships it; anything else, a path included, and a
// shipped code whose file is missing give English, with one warning and no label left without text.
TEST_F(LoadLanguageTest, ACodeThatIsNotShippedOrHasNoFileGivesEnglishWithOneWarning) {
    // "EN" shows that codes are matched by letter case. "de" passes the check of the code but has
    // no file among the fake resources, so it takes the other route to English and has its own
    // warning.
    struct Case {
        std::string code;
        std::string warning;
    } cases[] = {
        {"../x", "The stored language \"../x\" is not one of the game's languages; English is shown"},
        {"/etc/passwd", "The stored language \"/etc/passwd\" is not one of the game's languages; English is shown"},
        {"xx", "The stored language \"xx\" is not one of the game's languages; English is shown"},
        {"EN", "The stored language \"EN\" is not one of the game's languages; English is shown"},
        {"de", "The language file \"Languages/de\" could not be loaded; English is shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A fresh scenario for each row starts with an empty log, so the counts below belong to
        // this code alone.
        Scenario fresh(withoutGameScenes());
        FakeTextResources files = resources;
        fresh.prefs().setString("_language", c.code);
        loadLanguage(fresh.game(), files, "en");
        auto& entries = fresh.game().state<TextTable>().entries;
        EXPECT_EQ(Table(entries.begin(), entries.end()), (Table{{"Play", "Play"}, {"Title", "Tarvenia"}}));
        // Only the last request is compared, because a shipped code may ask for its own file
        // before falling back.
        EXPECT_EQ(files.asked.back(), "Languages/en");
        EXPECT_EQ(fresh.countLogged(c.warning), 1);
        EXPECT_EQ(fresh.logLines().size(), 1u);
    }
}

// A stored code of any size and bytes reaches the log cut short and escaped.
TEST_F(LoadLanguageTest, AHugeOrRawStoredCodeIsLoggedShortAndEscaped) {
    // The explicit length of 5 keeps the zero byte, where a plain C string would end. With 2 << 20
    // = 2097152 letters after it, the code is 2097157 bytes long, the size the warning must
    // report.
    run.prefs().setString("_language", std::string("\x1b[2J\0", 5) + std::string(2 << 20, 'x'));
    loadLanguage(run.game(), resources, "en");
    EXPECT_TRUE(run.logged("The stored language \"\\x1b[2J\\x00xxxx"));
    EXPECT_TRUE(run.logged("\u2026\" (2097157 bytes) is not one of the game's languages"));
    EXPECT_EQ(resources.asked, std::vector<std::string>{"Languages/en"});
    // Adds up all lines, so the code cannot reach the log at length through some other message
    // either.
    std::size_t logged = 0;
    for (const std::string& line : run.logLines()) logged += line.size();
    EXPECT_LT(logged, 1000u);
}

// The repeated line is dropped by itself: the Title after it must still arrive.
TEST_F(LoadLanguageTest, ARepeatedKeyKeepsTheRestOfTheFileWithAWarning) {
    resources.files["Languages/fr"] = "Play=Jouer\nPlay=Rejouer\nTitle=Tarvénie\n";
    run.prefs().setString("_language", "fr");
    loadLanguage(run.game(), resources, "en");
    EXPECT_EQ(table(), (Table{{"Play", "Jouer"}, {"Title", "Tarvénie"}}));
    EXPECT_EQ(run.countLogged("A language file holds the key \"Play\" more than once; its first text is kept"), 1);
}

// Reads the real asset, not the fake one, so a key entered twice in the shipped file fails here.
TEST(EnglishFileTest, TheShippedEnglishFileReadsWithoutARepeatedKey) {
    FileTextResources files(TARVENIA_ASSET_DIR, *spdlog::default_logger_raw());
    std::optional<std::string> text = files.load("Languages/en");
    ASSERT_TRUE(text);
    LanguageFile file = parseLanguageFile(*text);
    EXPECT_TRUE(file.repeatedKeys.empty());
    EXPECT_FALSE(file.entries.empty());
}

}  // namespace
}  // namespace tarvenia
