// The configuration document's reader: which bodies are documents, members read or left empty,
// and the readings of its numbers and switches.
#include <gtest/gtest.h>

#include "services/remote_document.h"

namespace tarvenia {
namespace {

TEST(RemoteDocument, ReadsTheNineMembersAndLeavesMissingOnesEmpty) {
    const ParsedDocument parsed = parseRemoteDocument(R"({"Crashapp":"No","CrashTarveniaSoccer":"no",
        "ShowTarveniaSoccerUpdate":"YES","TarveniaSoccerAppVersion":"1.3","ConnexionCheck":"Yes",
        "DateClose":"2030","CourrentYear":"2026","TournamentYearTarvenia":"Season \u00e9 2026","Extra":"kept aside"})");
    ASSERT_TRUE(parsed.data) << parsed.error;
    Data expected;
    expected.Crashapp = "No";
    expected.CrashTarveniaSoccer = "no";
    expected.ShowTarveniaSoccerUpdate = "YES";
    expected.TarveniaSoccerAppVersion = "1.3";
    expected.ConnexionCheck = "Yes";
    expected.DateClose = "2030";
    expected.CourrentYear = "2026";
    expected.TournamentYearTarvenia = "Season \xc3\xa9 2026";
    // The whole struct is compared, so the unknown member Extra must be ignored and ShowAds,
    // absent from the body, must keep its default.
    EXPECT_EQ(*parsed.data, expected) << "ShowAds stays empty";
}

TEST(RemoteDocument, AnythingButAnObjectOfStringsIsRefusedWithAReason) {
    // One bad member refuses the whole document: the number in DateClose also costs the good
    // Crashapp beside it. The last body is well-formed except for the byte ff, which is not valid
    // UTF-8.
    const char* refused[] = {
        "", "Crashapp", "[\"Crashapp\"]", "\"Crashapp\"", R"({"Crashapp":"No")", R"({"Crashapp":true})",
        R"({"Crashapp":"No","DateClose":2030})", R"({"Crashapp":null})", R"({"Crashapp":"No"} trailing)",
        "{\"Crashapp\":\"\xff\"}",
    };
    for (const char* body : refused) {
        const ParsedDocument parsed = parseRemoteDocument(body);
        EXPECT_FALSE(parsed.data) << body;
        EXPECT_FALSE(parsed.error.empty()) << body;
    }
}

TEST(RemoteDocument, OnlyABodyThatNamesTheStopSwitchIsWorthParsing) {
    EXPECT_TRUE(looksLikeRemoteDocument(R"({"Crashapp":"No"})"));
    // The check only looks for the name in the text, with its exact letter case. This body passes
    // here, although the full parser would refuse it.
    EXPECT_TRUE(looksLikeRemoteDocument("not json but Crashapp"));
    for (const char* body : {"", " \t\r\n", R"({"crashapp":"No"})", R"({"CrashApp":"No"})", "{}"})
        EXPECT_FALSE(looksLikeRemoteDocument(body)) << body;
}

TEST(RemoteDocument, DecimalNumbersArePlain) {
    // An empty optional means the text is refused as a whole: "1.3b" gives nothing, not 1.3.
    // Blanks around the number and one sign are accepted; exponents, inf and nan are not.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"1.5", 1.5},     {" 1.3 ", 1.3},   {"2", 2.0},   {"+1.2", 1.2},      {"-0.5", -0.5},    {".5", 0.5},
        {"1.", 1.0},      {"1.2.3", {}},    {"0.1.0", {}}, {"1,5", {}},        {"1e3", {}},       {"", {}},
        {"abc", {}},      {"1.3b", {}},     {".", {}},    {"inf", {}},        {"nan", {}},       {"+-1", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseDecimal(text), expected) << '"' << text << '"';
}

TEST(RemoteDocument, WholeNumbersFitThirtyTwoBits) {
    // 2147483647 is the largest 32-bit value; one more must give nothing instead of wrapping or
    // clamping.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"2027", 2027},  {" 2026\n", 2026}, {"+7", 7},           {"-12", -12},  {"2147483647", 2147483647},
        {"2147483648", {}}, {"2026.0", {}}, {"20x6", {}},         {"", {}},      {"+", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseWholeNumber(text), expected) << '"' << text << '"';
}

TEST(RemoteDocument, YesInAnyLetterCaseIsTheOnlyYes) {
    for (const char* yes : {"Yes", "YES", "yes", "yEs"}) EXPECT_TRUE(isYes(std::string(yes))) << yes;
    // Unlike the number readers, this one trims nothing, so "Yes " with its trailing blank is not
    // a yes.
    for (const char* no : {"No", "Y", "Yes ", "yess", "", "true"}) EXPECT_FALSE(isYes(std::string(no))) << no;
    EXPECT_FALSE(isYes(std::nullopt));
}

}  // namespace
}  // namespace tarvenia
