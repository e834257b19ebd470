// A window's first frame made ahead while the window opens: what it readies is what the frame
// shows, made off the calling thread, and a window that takes it in draws the very frame it would
// have drawn without it, using what was made ahead rather than making it again.
#include "platform/sdl/sdl_first_frame.h"

#include <gtest/gtest.h>
#include <SDL_image.h>
#include <spdlog/sinks/null_sink.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/game.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_picture_textures.h"
#include "platform/sdl/sdl_window.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

constexpr std::uint32_t kBlue = 0xFFFF0000u;  // Image::pack order: r, g, b, a from the low byte
constexpr std::uint32_t kClearRed = 0x000000FFu;

Image blueWithAClearCorner() {
    Image image(4, 4, kBlue);
    image.at(0, 0) = kClearRed;
    return image;
}

GameObject& piece(Scene& scene, const std::string& name, Renderer renderer, Vec3 at = {}) {
    GameObject& object = scene.create(name);
    object.setLocalPosition(at);
    object.addRenderer(std::move(renderer));
    return object;
}

GameObject& label(Scene& scene, const std::string& name, const std::string& text, float size, Vec3 at = {}) {
    GameObject& object = scene.create(name);
    object.setLocalPosition(at);
    Text shown;
    shown.text = text;
    shown.size = size;
    object.addText(shown);
    return object;
}

TEST(FirstFrame, ReadiesTheShownPicturesAsTheDisplayWouldQuadsAndDiscsApart) {
    Scenario s(withoutGameScenes());
    for (const char* name : {"shown", "round", "hidden", "inactive", "clear", "unused"})
        s.game().pictures().addMaker(name, blueWithAClearCorner);
    s.addScene("Pictures", [](Scene& scene) {
        piece(scene, "shown", {Renderer::Shape::Quad, "shown"});
        piece(scene, "round", {Renderer::Shape::Disc, "round"});
        piece(scene, "hidden", {Renderer::Shape::Quad, "hidden"}).renderer()->visible = false;
        piece(scene, "inactive", {Renderer::Shape::Quad, "inactive"}).setActive(false);
        piece(scene, "clear", {Renderer::Shape::Quad, "clear", Color{1, 1, 1, 0}});
    });
    s.start("Pictures");
    PreparedFrame frame = FirstFramePreparation(s.scene(), s.game().pictures(), 1).finish();

    ASSERT_EQ(frame.quads.size(), 1u);
    ASSERT_EQ(frame.discs.size(), 1u);
    EXPECT_EQ(frame.quads.at("shown").pixels, bleedIntoTransparent(blueWithAClearCorner()).pixels);
    EXPECT_EQ(frame.discs.at("round").pixels, cutToDisc(bleedIntoTransparent(blueWithAClearCorner())).pixels);
    EXPECT_EQ(s.game().pictures().drawn(), (std::vector<std::string>{"round", "shown"}));
    EXPECT_EQ(frame.libraryVersion, s.game().pictures().version());
}

// The caller gets on with something else (here it waits): the picture is drawn on another thread
// before `finish` is called.
TEST(FirstFrame, IsMadeOffTheCallingThread) {
    Scenario s(withoutGameScenes());
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> drawnByTheCaller{true};
    s.game().pictures().addMaker("shown", [&] {
        drawnByTheCaller = std::this_thread::get_id() == caller;
        return Image(1, 1);
    });
    s.addScene("Pictures", [](Scene& scene) { piece(scene, "shown", {Renderer::Shape::Quad, "shown"}); });
    s.start("Pictures");
    FirstFramePreparation preparation(s.scene(), s.game().pictures(), 1);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (s.game().pictures().drawn().empty() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(s.game().pictures().drawn(), std::vector<std::string>{"shown"});
    EXPECT_FALSE(drawnByTheCaller);
    EXPECT_EQ(preparation.finish().quads.size(), 1u);
}

// With the default camera a field unit at depth 10 spans 720 / (2 · 10 · tan 30°) = 62.35 logical
// pixels: a label half a unit high has lines of 31.18 of them, 46.77 device pixels at a scale of 1.5.
TEST(FirstFrame, RasterisesTheLabelsAtTheExpectedPixelScale) {
    Scenario s(withoutGameScenes());
    s.addScene("Labels", [](Scene& scene) {
        label(scene, "score", "2 : 1", 0.5f);
        label(scene, "clear", "gone", 0.5f).text()->color = Color{1, 1, 1, 0};
    });
    s.start("Labels");
    PreparedFrame frame = FirstFramePreparation(s.scene(), s.game().pictures(), 1.5f).finish();

    ASSERT_EQ(frame.labels.size(), 1u);
    EXPECT_EQ(frame.labels[0].text.text, "2 : 1");
    EXPECT_EQ(frame.labels[0].linePixels, 47);
    EXPECT_TRUE(frame.labels[0].block) << "DejaVu Sans must be installed";
}

// The window opened in two steps on SDL's dummy drivers (a software renderer, 1280×720).
class FirstFrameWindowTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override { std::filesystem::remove(shotPath_); }

    // The scene's first frame, drawn with what `ahead` makes of it (or nothing made ahead); its
    // screenshot's bytes.
    std::string firstFrame(const SceneBuilder& builder, const std::function<void(PreparedFrame&)>& ahead) {
        std::string error;
        std::optional<DesktopStart> start = startDesktopBackend(*log_, nullptr, error);
        EXPECT_TRUE(start) << error;
        if (!start) return {};
        GameServices services;
        services.audio = std::move(start->backend.audio);
        services.input = std::move(start->backend.input);
        Game game(std::move(services), log_, 1);
        game.pictures().addMaker("blue", blueWithAClearCorner);
        game.catalog().add("test", builder);
        EXPECT_TRUE(game.start("test"));
        std::optional<FirstFramePreparation> preparation;
        if (ahead) preparation.emplace(*game.scene(), game.pictures(), SdlWindow::expectedPixelScale(std::nullopt));
        EXPECT_TRUE(openDesktopWindow(*start, *log_, error, std::nullopt)) << error;
        if (preparation) {
            PreparedFrame frame = preparation->finish();
            ahead(frame);
            start->backend.sdlDisplay->adopt(std::move(frame));
        }
        game.attachDisplay(std::move(start->backend.display));
        game.frame(1.0 / 60);
        EXPECT_TRUE(game.display()->saveScreenshot(shotPath_));
        std::ifstream file(shotPath_, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // The colour in the middle of the last screenshot.
    SDL_Color middle() const {
        SDL_Surface* loaded = IMG_Load(shotPath_.c_str());
        SDL_Surface* shot = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(loaded);
        SDL_Color colour{};
        if (!shot) return colour;
        const auto* p = static_cast<const Uint8*>(shot->pixels) + (shot->h / 2) * shot->pitch + (shot->w / 2) * 4;
        colour = {p[0], p[1], p[2], p[3]};
        SDL_FreeSurface(shot);
        return colour;
    }

    std::shared_ptr<spdlog::logger> log_ =
        std::make_shared<spdlog::logger>("test", std::make_shared<spdlog::sinks::null_sink_mt>());
    std::string shotPath_ =
        (std::filesystem::temp_directory_path() / ("tarvenia-first-" + std::to_string(getpid()) + ".png")).string();
};

// A solid red stand-in for a label's rasterised lines.
TextSurface redBlock(int linePixels) {
    TextSurface red(SDL_CreateRGBSurfaceWithFormat(0, 600, linePixels, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    SDL_FillRect(red.get(), nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
    return red;
}

SceneBuilder pictureAndLabels() {
    return [](Scene& scene) {
        piece(scene, "quad", {Renderer::Shape::Quad, "blue"}, {-3, 0, 0}).setLocalScale({3, 3, 1});
        piece(scene, "disc", {Renderer::Shape::Disc, "blue"}, {3, 0, 0}).setLocalScale({3, 3, 1});
        label(scene, "title", "<b>Tarvenia</b> Soccer", 0.8f, {0, 3, 0});
        label(scene, "score", "2 : 1", 0.5f, {0, -3, 0});
    };
}

TEST_F(FirstFrameWindowTest, TakingTheFrameMadeAheadDrawsTheSamePixels) {
    const std::string drawnInTheFrame = firstFrame(pictureAndLabels(), nullptr);
    const std::string madeAhead = firstFrame(pictureAndLabels(), [](PreparedFrame& frame) {
        EXPECT_EQ(frame.quads.size(), 1u);
        EXPECT_EQ(frame.discs.size(), 1u);
        EXPECT_EQ(frame.labels.size(), 2u);
    });
    ASSERT_FALSE(drawnInTheFrame.empty());
    EXPECT_TRUE(drawnInTheFrame == madeAhead);
}

// What was made ahead is drawn as it is: a readied picture of another colour, or a label's block
// replaced by a red one, shows on screen instead of what the library or the font would give.
TEST_F(FirstFrameWindowTest, TheFrameDrawsWhatWasMadeAheadInsteadOfMakingItAgain) {
    auto middleLabel = [](Scene& scene) { label(scene, "score", "WWWW", 2.0f); };
    firstFrame(middleLabel, [](PreparedFrame& frame) {
        ASSERT_EQ(frame.labels.size(), 1u);
        frame.labels[0].block = redBlock(frame.labels[0].linePixels);
    });
    SDL_Color labelled = middle();
    EXPECT_EQ(labelled.r, 255);
    EXPECT_EQ(labelled.g, 0);
    EXPECT_EQ(labelled.b, 0);

    auto middleQuad = [](Scene& scene) {
        piece(scene, "quad", {Renderer::Shape::Quad, "blue"}).setLocalScale({4, 4, 1});
    };
    firstFrame(middleQuad, [](PreparedFrame& frame) {
        ASSERT_EQ(frame.quads.size(), 1u);
        frame.quads.at("blue") = Image(4, 4, Image::pack(Color::rgb(0, 255, 0)));
    });
    SDL_Color pictured = middle();
    EXPECT_EQ(pictured.r, 0);
    EXPECT_EQ(pictured.g, 255);
    EXPECT_EQ(pictured.b, 0);
}

// A label made at another size (as for a window of another pixel scale) is not taken; the frame
// makes its own.
TEST_F(FirstFrameWindowTest, ALabelMadeAtAnotherSizeIsLeftOut) {
    auto middleLabel = [](Scene& scene) { label(scene, "score", "WWWW", 2.0f); };
    firstFrame(middleLabel, [](PreparedFrame& frame) {
        ASSERT_EQ(frame.labels.size(), 1u);
        frame.labels[0].linePixels += 1;
        frame.labels[0].block = redBlock(frame.labels[0].linePixels);
    });
    EXPECT_NE(middle().g, 0) << "the font's own white text, not the red block";
}

}  // namespace
}  // namespace tarvenia
