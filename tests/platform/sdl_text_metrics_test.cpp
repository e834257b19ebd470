// Text measured by the label font itself, so that a caption is fitted as wide as it is drawn.
#include "platform/sdl/sdl_text_metrics.h"

#include <spdlog/sinks/ostream_sink.h>
#include <stdlib.h>

#include <sstream>

#include "platform/sdl/sdl_text_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl_text_metrics_fixture.h"

namespace tarvenia {
namespace {

constexpr int kLine = 40;

class SdlTextMetricsTest : public LabelFontMetricsTest {
protected:
    float width(const std::string& text, bool bold = false, float line = kLine) {
        return metrics_->measure(text, line, bold).x;
    }
};

// The width SDL_ttf gives the regular file opened at `points`, and that size's line height.
std::pair<int, int> sizeInFile(const FontFiles& files, const std::string& text, int points) {
    TTF_Init();
    TTF_Font* font = TTF_OpenFont(files.regular.c_str(), points);
    int width = 0, height = 0;
    if (font) TTF_SizeUTF8(font, text.c_str(), &width, &height);
    int line = font ? TTF_FontLineSkip(font) : 0;
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    return {width, line};
}

TEST_F(SdlTextMetricsTest, MeasuresAsTheFontFileSetsTheText) {
    const std::string text = "Championnat terminé";
    auto [fileWidth, fileLine] = sizeInFile(files_, text, 64);
    ASSERT_GT(fileWidth, 0);
    EXPECT_FLOAT_EQ(width(text, false, float(fileLine)), float(fileWidth));
    EXPECT_FLOAT_EQ(metrics_->measure(text, float(fileLine), false).y, float(fileLine));
    EXPECT_FLOAT_EQ(width(text, false, 2.0f * float(fileLine)), 2.0f * float(fileWidth)) << "sizes scale";
}

TEST_F(SdlTextMetricsTest, WideLettersTakeMoreRoomThanNarrowOnes) {
    // DejaVu Sans advances: W 2025, i 569 units of 2048; a line is 2384 units high.
    EXPECT_NEAR(width("WWWW"), 4 * 2025.0f / 2384 * kLine, 0.01f * 4 * 2025 / 2384 * kLine);
    EXPECT_NEAR(width("iiii"), 4 * 569.0f / 2384 * kLine, 0.01f * 4 * 569 / 2384 * kLine);
}

TEST_F(SdlTextMetricsTest, TagsTakeNoRoomAndStylesAreMeasuredInTheirOwnFace) {
    EXPECT_FLOAT_EQ(width("<color=#ff0000>Elfmeter</color>"), width("Elfmeter"));
    EXPECT_FLOAT_EQ(width("<b>Elfmeter</b>"), width("Elfmeter", true));
    EXPECT_GT(width("Elfmeter", true), width("Elfmeter") * 1.05f) << "the bold face is wider";
    EXPECT_NEAR(width("<size=200>Elfmeter</size>"), 2 * width("Elfmeter"), 1);
}

TEST_F(SdlTextMetricsTest, SeveralLinesAreAsWideAsTheWidestAndStackTheirHeights) {
    Vec2 two = metrics_->measure("Tor\nElfmeterschießen", kLine, false);
    EXPECT_FLOAT_EQ(two.x, width("Elfmeterschießen"));
    EXPECT_NEAR(two.y, 2 * kLine, 0.5f);
    EXPECT_NEAR(metrics_->measure("Tor\n\nTor", kLine, false).y, 3 * kLine, 0.5f) << "a blank line counts";
    EXPECT_NEAR(metrics_->measure("<size=150>Tor</size>\nTor", kLine, false).y, 2.5f * kLine, 1);
}

// The metrics and the renderer set a caption alike: measured at one size and scaled, it is as
// wide as drawn at the size asked for, give or take a pixel or two of a glyph's overhang.
TEST_F(SdlTextMetricsTest, AMeasuredCaptionIsAsWideAsTheRendererDrawsIt) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    auto window = SdlWindow::open(log_, error);
    ASSERT_TRUE(window) << error;
    TextureAtlas atlas(window->renderer());
    TextRenderer renderer(atlas, log_);
    for (const char* text : {"Elfmeterschießen gewonnen", "WWWW", "iiii", "<b>Championnat</b> terminé", "Tor\nTor"})
        for (int line : {10, 17, 28, 60}) {
            const RenderedText* drawn = renderer.render({Text::Align::Center, text, 1, Color{}, true}, line);
            ASSERT_TRUE(drawn) << text;
            Vec2 measured = metrics_->measure(text, float(line), false);
            EXPECT_NEAR(measured.x, float(drawn->width), 2 + 0.005f * float(drawn->width)) << text << " at " << line;
            EXPECT_NEAR(measured.y, float(drawn->height), 0.5f) << text << " at " << line;
        }
}

TEST(SdlTextMetricsFallbackTest, WithoutAFontFileThereAreNoMetricsAndTheLogSaysWhy) {
    std::ostringstream logText;
    spdlog::logger log("test", std::make_shared<spdlog::sinks::ostream_sink_st>(logText));
    EXPECT_FALSE(SdlTextMetrics::open(FontFiles{}, log));
    EXPECT_FALSE(SdlTextMetrics::open({"/no/such/DejaVuSans.ttf", {}}, log));
    EXPECT_NE(logText.str().find("The font /no/such/DejaVuSans.ttf could not be opened"), std::string::npos);
    EXPECT_NE(logText.str().find("text cannot be measured by its font"), std::string::npos) << logText.str();
}

}  // namespace
}  // namespace tarvenia
