#include "platform/sdl/sdl_text_renderer.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/null_sink.h>
#include <stdlib.h>

#include "platform/sdl/sdl_window.h"

namespace tarvenia {
namespace {

constexpr int kLine = 40;

class TextRendererTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window_ = SdlWindow::open(log_, error);
        ASSERT_TRUE(window_) << error;
        text_ = std::make_unique<TextRenderer>(window_->renderer(), log_);
    }
    void TearDown() override { text_.reset(); }

    RenderedText render(const std::string& content, Color colour = Color{}, int line = kLine) {
        const RenderedText* r = text_->render({Text::Align::Center, content, 1, colour, true}, line);
        return r ? *r : RenderedText{};
    }

    spdlog::logger log_{"test", std::make_shared<spdlog::sinks::null_sink_mt>()};
    std::shared_ptr<SdlWindow> window_;
    std::unique_ptr<TextRenderer> text_;
};

TEST_F(TextRendererTest, LinesAreAsHighAsAsked) {
    RenderedText one = render("Score");
    ASSERT_TRUE(one.texture) << "DejaVu Sans must be installed";
    EXPECT_NEAR(one.height, kLine, 1);
    EXPECT_NEAR(render("Score\nBoard").height, 2 * kLine, 2);
    EXPECT_NEAR(render("<size=200>Score</size>").height, 2 * kLine, 2);
    EXPECT_NEAR(render("<size=50>x</size> Score").height, kLine, 1) << "the tallest run sets the line";
    EXPECT_GT(render("<b>Score</b>").width, one.width) << "bold is wider";
}

TEST_F(TextRendererTest, ReRendersOnlyWhenTextColourOrSizeChange) {
    SDL_Texture* first = render("Goal!").texture;
    ASSERT_TRUE(first);
    text_->beginFrame();
    EXPECT_EQ(render("Goal!").texture, first);
    EXPECT_EQ(render("Goal!", {1, 1, 1, 0.3f}).texture, first) << "alpha is applied when drawing";
    EXPECT_NE(render("Goal!!").texture, first);
    EXPECT_NE(render("Goal!", Color::rgb(255, 0, 0)).texture, first);
    EXPECT_NE(render("Goal!", Color{}, kLine + 1).texture, first);
}

TEST_F(TextRendererTest, NothingToDrawForEmptyOrTinyText) {
    EXPECT_FALSE(render("").texture);
    EXPECT_FALSE(render("\n").texture) << "blank lines only";
    EXPECT_FALSE(render("Score", Color{}, 0).texture);
}

}  // namespace
}  // namespace tarvenia
