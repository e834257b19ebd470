/*
 * Checks the pictures that the text renderer makes of labels and keeps in the atlas. A label is
 * rasterised when first asked for and found again in later frames; its place on the atlas shows
 * which of the two happened. Starting frames ages labels that nobody asks for, until their space
 * is free for others.
 */
#include "platform/sdl/sdl_text_renderer.h"

#include <gtest/gtest.h>

#include "sdl_atlas_fixture.h"

namespace tarvenia {
namespace {

constexpr int kLine = 40;

class TextRendererTest : public AtlasFixture {
protected:
    void SetUp() override {
        AtlasFixture::SetUp();
        // A fatal failure in the base SetUp does not stop this function by itself, and atlas_ may
        // then be null.
        if (!HasFatalFailure()) text_ = std::make_unique<TextRenderer>(*atlas_, log_);
    }
    void TearDown() override {
        // The renderer works on the atlas by reference, so it has to go first.
        text_.reset();
        atlas_.reset();
    }

    // Returns a copy, so a test can hold an earlier result against a later one. A null result
    // becomes an empty one, seen by its missing texture.
    RenderedText render(const std::string& content, Color colour = Color{}, int line = kLine) {
        const RenderedText* r = text_->render({Text::Align::Center, content, 1, colour, true}, line);
        return r ? *r : RenderedText{};
    }

    std::unique_ptr<TextRenderer> text_;
};

TEST_F(TextRendererTest, LinesAreAsHighAsAsked) {
    RenderedText one = render("Score");
    ASSERT_TRUE(one.region.texture) << "DejaVu Sans must be installed";
    EXPECT_NEAR(one.height, kLine, 1);
    EXPECT_NEAR(render("Score\nBoard").height, 2 * kLine, 2);
    EXPECT_NEAR(render("<size=200>Score</size>").height, 2 * kLine, 2);
    // The small run alone would give half a line; the plain one beside it brings the height back
    // to 40.
    EXPECT_NEAR(render("<size=50>x</size> Score").height, kLine, 1) << "the tallest run sets the line";
    EXPECT_GT(render("<b>Score</b>").width, one.width) << "bold is wider";
}

// Where on the atlas a label's picture lies: a new picture means the label was rasterised again.
std::pair<float, float> placeOf(const RenderedText& text) { return {text.region.uv.x, text.region.uv.y}; }

TEST_F(TextRendererTest, ReRendersOnlyWhenTextColourOrSizeChange) {
    RenderedText first = render("Goal!");
    ASSERT_TRUE(first.region.texture);
    text_->beginFrame();
    EXPECT_EQ(placeOf(render("Goal!")), placeOf(first));
    EXPECT_EQ(placeOf(render("Goal!", {1, 1, 1, 0.3f})), placeOf(first)) << "alpha is applied when drawing";
    EXPECT_NE(placeOf(render("Goal!!")), placeOf(first));
    EXPECT_NE(placeOf(render("Goal!", Color::rgb(255, 0, 0))), placeOf(first));
    EXPECT_NE(placeOf(render("Goal!", Color{}, kLine + 1)), placeOf(first));
}

TEST_F(TextRendererTest, UnusedLabelsGiveTheirSpaceBack) {
    RenderedText clock = render("12:00");
    // Nothing asks for the label during these frames, so it counts as unused and is dropped. The
    // new text has as many digits, and so fits the same place.
    for (int frame = 0; frame < 200; ++frame) text_->beginFrame();
    RenderedText later = render("12:01");
    EXPECT_EQ(placeOf(later), placeOf(clock)) << "the next label of that size takes the freed place";
}

TEST_F(TextRendererTest, NothingToDrawForEmptyOrTinyText) {
    EXPECT_FALSE(render("").region.texture);
    EXPECT_FALSE(render("\n").region.texture) << "blank lines only";
    EXPECT_FALSE(render("Score", Color{}, 0).region.texture);
}

}  // namespace
}  // namespace tarvenia
