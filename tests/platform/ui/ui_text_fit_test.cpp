// Captions shrink to their boxes by the width the label font gives them, in any language.
#include "platform/sdl_text_metrics_fixture.h"
#include "platform/ui/ui_text.h"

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

}  // namespace
}  // namespace tarvenia
