// Captions shrink to their boxes by the width the label font gives them, in any language.
#include "platform/sdl_text_metrics_fixture.h"
#include "platform/ui/ui_text.h"

#include <algorithm>
#include <string>

namespace tarvenia {
namespace {

constexpr float kLineHeight = 28;

class TextFitTest : public LabelFontMetricsTest {
protected:
    float fitted(const std::string& text, Vec2 box, bool bold = false) {
        return fittedLineHeight(*metrics_, text, kLineHeight, box, bold);
    }
};

// A caption keeps 8% of its box's width free at each side: 200 px leave 168 px of text.
TEST_F(TextFitTest, ALongCaptionShrinksUntilItsMeasuredWidthFillsThePaddedBox) {
    struct Case {
        const char* text;
        float boxWidth;
        bool bold;
        float room;
    };
    for (const Case& c : {Case{"Elfmeterschießen gewonnen", 200, false, 168},
                          Case{"Le championnat est terminé", 200, true, 168},
                          Case{"WWWWWWWWWWWW", 100, false, 84}, Case{"iiiiiiiiiiii", 50, false, 42}}) {
        float height = fitted(c.text, {c.boxWidth, 60}, c.bold);
        EXPECT_LT(height, kLineHeight) << c.text;
        float width = metrics_->measure(c.text, height, c.bold).x;
        EXPECT_LE(width, c.room * 1.0001f) << c.text;
        EXPECT_NEAR(width, c.room, 0.01f * c.room) << c.text;
    }
}

TEST_F(TextFitTest, WideLettersShrinkMoreThanNarrowOnesOfTheSameLength) {
    // W is 2025 units of 2048 wide, i 569, and a line 2384 high: at 28 px twelve W's are 285 px
    // wide and twelve i's 80 px. In 50 px (42 px of text) the W's shrink to 3.6 times smaller.
    float wide = fitted("WWWWWWWWWWWW", {50, 60});
    float narrow = fitted("iiiiiiiiiiii", {50, 60});
    EXPECT_NEAR(narrow / wide, 2025.0f / 569, 0.04f * 2025 / 569);
    EXPECT_NEAR(narrow, 42.0f / (12 * 569.0f / 2384), 0.02f * narrow);
    EXPECT_FLOAT_EQ(fitted("iiiiiiiiiiii", {100, 60}), kLineHeight) << "in 100 px they fit at full size";
}

TEST_F(TextFitTest, ACaptionThatFitsKeepsItsHeightAndSeveralLinesFitTheBoxHeight) {
    EXPECT_FLOAT_EQ(fitted("OK", {200, 60}), kLineHeight);
    EXPECT_FLOAT_EQ(fitted("Tor", {200, 28}), kLineHeight) << "one line as high as its box fits";
    // Three lines of 28 need 84 px: in a 60 px box each line is 20 high.
    EXPECT_NEAR(fitted("Tor\nTor\nTor", {200, 60}), 20, 0.1f);
}

// A label shrinks to a third of its line height at most; a text that does not fit even then is cut
// where it meets the box's padded width and ends in "…". Here 168 px of a 200 px box.
TEST_F(TextFitTest, ATextTooLongForAThirdOfItsHeightIsCutToTheBoxAndEndsInAnEllipsis) {
    for (std::size_t length : {600u, 20000u}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'n');
        FittedLabel label = fitLabel(*metrics_, name, kLineHeight, {200, 40}, false);
        EXPECT_FLOAT_EQ(label.lineHeight, kLineHeight / 3);
        ASSERT_TRUE(label.text.ends_with("\u2026"));
        const std::string kept = label.text.substr(0, label.text.size() - 3);
        EXPECT_EQ(kept, std::string(kept.size(), 'n'));
        EXPECT_LE(metrics_->measure(label.text, label.lineHeight, false).x, 168);
        EXPECT_GT(metrics_->measure(kept + "n\u2026", label.lineHeight, false).x, 168) << "the longest start that fits";
    }
}

TEST_F(TextFitTest, ATextThatFitsAtAThirdOfItsHeightIsShrunkWhole) {
    // Twenty W's are 475.7 px at 28 px: in 200 px (168 of text) they shrink to 9.9 px, just
    // above a third of 28.
    const std::string wide(20, 'W');
    FittedLabel label = fitLabel(*metrics_, wide, kLineHeight, {200, 60}, false);
    EXPECT_EQ(label.text, wide);
    EXPECT_NEAR(label.lineHeight, kLineHeight * 168 / 475.7f, 0.01f * kLineHeight);
    EXPECT_GT(label.lineHeight, kLineHeight / 3);
}

// Cut between letters, never inside one; lines past the box's height go, and the last line kept
// says the text goes on. Three lines of 9.3 px fit a 30 px box.
TEST_F(TextFitTest, ACutKeepsWholeLettersAndTheLinesThatFitTheBoxHeight) {
    std::string accented;
    for (int i = 0; i < 300; ++i) accented += "\u00e9";
    FittedLabel cut = fitLabel(*metrics_, accented, kLineHeight, {200, 40}, false);
    ASSERT_TRUE(cut.text.ends_with("\u2026"));
    const std::string letters = cut.text.substr(0, cut.text.size() - 3);
    EXPECT_EQ(letters, accented.substr(0, letters.size())) << "only whole letters";
    EXPECT_EQ(letters.size() % 2, 0u);
    EXPECT_GT(letters.size(), 0u);

    const std::string lines = std::string(120, 'a') + "\nsecond\nthird\nfourth\nfifth";
    FittedLabel kept = fitLabel(*metrics_, lines, kLineHeight, {200, 30}, false);
    EXPECT_FLOAT_EQ(kept.lineHeight, kLineHeight / 3);
    ASSERT_EQ(std::count(kept.text.begin(), kept.text.end(), '\n'), 2) << kept.text;
    EXPECT_TRUE(kept.text.ends_with("\nsecond\nthird\u2026")) << kept.text;
    EXPECT_TRUE(kept.text.substr(0, kept.text.find('\n')).ends_with("a\u2026"));
}

}  // namespace
}  // namespace tarvenia
