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

Table tableOf(std::string_view text) {
    LanguageFile file = parseLanguageFile(text);
    return Table(file.entries.begin(), file.entries.end());
}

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
        {"a repeated key ends the reading", "a=1\nb=2\na=3\nc=4", {{"a", "1"}, {"b", "2"}}},
        {"nothing at all", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tableOf(c.text), c.table);
    }
    EXPECT_EQ(parseLanguageFile("a=1\nb=2\na=3").repeatedKey, "a");
    EXPECT_FALSE(parseLanguageFile("a=1\nb=2").repeatedKey);
    EXPECT_EQ(tableOf("a=x\nb=y\n"), tableOf("a=x\r\nb=y\r\n"));
}

// Hands out the files it holds and remembers what was asked for.
class FakeTextResources : public TextResources {
public:
    std::map<std::string, std::string> files;
    std::vector<std::string> asked;
    std::optional<std::string> load(const std::string& name) override {
        asked.push_back(name);
        auto it = files.find(name);
        return it == files.end() ? std::nullopt : std::optional(it->second);
    }
};

class LoadLanguageTest : public testing::Test {
protected:
    LoadLanguageTest() : run(withoutGameScenes()) {
        resources.files = {{"Languages/en", "Play=Play\nTitle=Tarvenia\n"}, {"Languages/fr", "Play=Jouer\n"}};
    }
    Table table() {
        auto& entries = run.game().state<TextTable>().entries;
        return Table(entries.begin(), entries.end());
    }
    FakeTextResources resources;
    Scenario run;
};

TEST_F(LoadLanguageTest, AFirstStartLoadsEnglishAndStoresIndexZero) {
    loadLanguage(run.game(), resources, "en");
    EXPECT_EQ(resources.asked, std::vector<std::string>{"Languages/en"});
    EXPECT_EQ(run.prefs().getInt("_language_index", -1), 0);
    EXPECT_EQ(table(), (Table{{"Play", "Play"}, {"Title", "Tarvenia"}}));
    EXPECT_EQ(getTraduction(run.game(), "Title"), "Tarvenia");
}

TEST_F(LoadLanguageTest, TheStoredLanguageReplacesTheWholeTable) {
    loadLanguage(run.game(), resources, "en");
    run.prefs().setString("_language", "fr");
    run.prefs().setInt("_language_index", 3);
    loadLanguage(run.game(), resources, "en");
    EXPECT_EQ(table(), (Table{{"Play", "Jouer"}}));
    EXPECT_EQ(run.prefs().getInt("_language_index", -1), 3);
    EXPECT_EQ(getTraduction(run.game(), "Title"), "");
    EXPECT_TRUE(run.logged("There is no key with name: [Title] in your text files"));
}

// A stored code of any size and bytes reaches the log cut short and escaped.
TEST_F(LoadLanguageTest, AHugeOrRawStoredCodeIsLoggedShortAndEscaped) {
    run.prefs().setString("_language", std::string("\x1b[2J\0", 5) + std::string(2 << 20, 'x'));
    loadLanguage(run.game(), resources, "en");
    EXPECT_TRUE(run.logged("The language file \"Languages/\\x1b[2J\\x00xxxx"));
    EXPECT_TRUE(run.logged("\u2026\" (2097167 bytes) could not be loaded"));
    std::size_t logged = 0;
    for (const std::string& line : run.logLines()) logged += line.size();
    EXPECT_LT(logged, 1000u);
}

TEST_F(LoadLanguageTest, AMissingFileLeavesTheTableEmpty) {
    loadLanguage(run.game(), resources, "en");
    run.prefs().setString("_language", "xx");
    loadLanguage(run.game(), resources, "en");
    EXPECT_TRUE(table().empty());
    EXPECT_TRUE(run.logged("The language file \"Languages/xx\" could not be loaded"));
}

TEST(EnglishFileTest, TheShippedEnglishFileReadsWithoutARepeatedKey) {
    FileTextResources files(TARVENIA_ASSET_DIR, *spdlog::default_logger_raw());
    std::optional<std::string> text = files.load("Languages/en");
    ASSERT_TRUE(text);
    LanguageFile file = parseLanguageFile(*text);
    EXPECT_FALSE(file.repeatedKey) << *file.repeatedKey;
    EXPECT_FALSE(file.entries.empty());
}

}  // namespace
}  // namespace tarvenia
