/*
 * Runs a table of tagged strings through the rich text parser and compares the whole result: a
 * list of lines, each a list of runs with their style. The three groups cover tags that are
 * understood, line breaks, and input that is kept as literal text. A new rule needs only a new row
 * in one of them.
 */
#include "platform/sdl/sdl_rich_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tarvenia {

// GoogleTest finds this by the namespace of TextRun, so it stands outside the unnamed one. A run
// without a colour prints rgb=-1, which no real colour gives, so it can be told from black.
void PrintTo(const TextRun& run, std::ostream* out) {
    *out << '"' << run.text << "\" bold=" << run.style.bold << " italic=" << run.style.italic
         << " rgb=" << (run.style.rgb ? int(*run.style.rgb) : -1) << " scale=" << run.style.scale;
}

namespace {

TextStyle bold() { return {true, false, std::nullopt, 1}; }
TextStyle italic() { return {false, true, std::nullopt, 1}; }
TextStyle colour(std::uint32_t rgb) { return {false, false, rgb, 1}; }
TextStyle sized(float scale) { return {false, false, std::nullopt, scale}; }

struct Case {
    const char* text;
    std::vector<TextLine> expected;
};

// Names each case by its text (escaped, so line breaks stay on the test's one line).
void PrintTo(const Case& c, std::ostream* out) { *out << testing::PrintToString(std::string(c.text)); }

class RichText : public testing::TestWithParam<Case> {};

TEST_P(RichText, SplitsIntoStyledRunsPerLine) {
    EXPECT_EQ(parseRichText(GetParam().text), GetParam().expected) << GetParam().text;
}

// Sizes are percentages, so 150 becomes a scale of 1.5, with or without the % sign, and 100000 is
// held at 10. Closing an inner colour brings the outer one back. Empty text still gives one line,
// with no runs in it.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichText,
    testing::Values(
        Case{"plain", {{{"plain", {}}}}},
        Case{"", {{}}},
        Case{"a <b>bold</b> word", {{{"a ", {}}, {"bold", bold()}, {" word", {}}}}},
        Case{"<i>it</i><b>bo</b>", {{{"it", italic()}, {"bo", bold()}}}},
        Case{"<b><i>both</i></b>", {{{"both", {true, true, std::nullopt, 1}}}}},
        Case{"<color=#FF8000>warm</color>", {{{"warm", colour(0xFF8000)}}}},
        Case{"<color=#112233><color=#445566>in</color>out</color>",
             {{{"in", colour(0x445566)}, {"out", colour(0x112233)}}}},
        Case{"<size=150>big</size><size=50%>small</size>", {{{"big", sized(1.5f)}, {"small", sized(0.5f)}}}},
        // Nested sizes are relative to the label, not to the enclosing size.
        Case{"<size=200><size=50>x</size></size>", {{{"x", sized(0.5f)}}}},
        Case{"<size=100000>x</size>", {{{"x", sized(10)}}}}));

// A break at the end opens one more, empty line, and \r\n counts as a single break with no \r left
// in the text.
INSTANTIATE_TEST_SUITE_P(
    LineBreaks, RichText,
    testing::Values(Case{"one\ntwo", {{{"one", {}}}, {{"two", {}}}}},
                    Case{"one\r\ntwo", {{{"one", {}}}, {{"two", {}}}}},
                    Case{"a\n\nb", {{{"a", {}}}, {}, {{"b", {}}}}},
                    Case{"end\n", {{{"end", {}}}, {}}},
                    // A style carries over a line break.
                    Case{"<b>x\ny</b>", {{{"x", bold()}}, {{"y", bold()}}}}));

// A tag that is unknown, unfinished, badly valued or closes nothing stays in the text and changes
// no style. In <b>x</i> the opening tag still works, so the stray </i> is itself shown in bold.
INSTANTIATE_TEST_SUITE_P(
    ShownAsWritten, RichText,
    testing::Values(Case{"1 < 2", {{{"1 < 2", {}}}}},
                    Case{"<u>x</u>", {{{"<u>x</u>", {}}}}},
                    Case{"x</b>", {{{"x</b>", {}}}}},
                    Case{"<b>x</i>", {{{"x</i>", bold()}}}},
                    Case{"<color=#12345>x", {{{"<color=#12345>x", {}}}}},
                    Case{"<color=#12345g>x", {{{"<color=#12345g>x", {}}}}},
                    Case{"<color=red>x", {{{"<color=red>x", {}}}}},
                    Case{"<size=0>x", {{{"<size=0>x", {}}}}},
                    Case{"<size=-5>x", {{{"<size=-5>x", {}}}}},
                    Case{"<size=big>x", {{{"<size=big>x", {}}}}},
                    Case{"<b", {{{"<b", {}}}}}));

}  // namespace
}  // namespace tarvenia
