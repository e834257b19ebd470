// The desktop backend end to end on SDL's dummy video and audio drivers: a real renderer
// (software), real fonts, real mixer, no window on screen and no sound device needed.
#include "platform/sdl/sdl_backend.h"

#include <gtest/gtest.h>
#include <SDL_image.h>
#include <spdlog/sinks/null_sink.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

#include "platform/game.h"

namespace tarvenia {
namespace {

// Leaves room for rounding in tints and blends: half of 255 is 127.5, which may come out as 127 or
// 128.
constexpr int kColourTolerance = 3;
constexpr int kBrightText = 200;

struct Rgb {
    int r, g, b;
};

void expectColour(Rgb actual, Rgb expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, kColourTolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, kColourTolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, kColourTolerance) << what;
}

// A screenshot read back from its PNG file.
class Shot {
public:
    // Converting to RGBA32 fixes the byte order as red, green, blue, alpha whatever the PNG held,
    // which is what at() relies on. If loading fails the surface stays null, and loaded() must be
    // checked before the other accessors are used.
    explicit Shot(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return;
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~Shot() { SDL_FreeSurface(surface_); }
    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // Rows are stepped by the pitch, in bytes, because a row may be padded beyond four bytes a
    // pixel. Coordinates are truncated to whole pixels and must lie inside the picture.
    Rgb at(float x, float y) const {
        auto* p = static_cast<const Uint8*>(surface_->pixels) + int(y) * surface_->pitch + int(x) * 4;
        return {p[0], p[1], p[2]};
    }
    // Horizontal extent of bright pixels in rows y0..y1; {-1, -1} when there are none.
    std::pair<int, int> brightSpan(int y0, int y1) const {
        // Keeps the smallest and largest x over all the rows, so the result spans the whole text
        // and not one row of it. A pixel counts only if all three channels are bright, which
        // leaves out coloured pieces.
        int first = -1, last = -1;
        for (int y = y0; y <= y1; ++y)
            for (int x = 0; x < width(); ++x)
                if (Rgb c = at(x, y); c.r > kBrightText && c.g > kBrightText && c.b > kBrightText) {
                    if (first < 0 || x < first) first = x;
                    last = std::max(last, x);
                }
        return {first, last};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// Builds a whole game on the real backend for each test. A test calls show() to start a scene and
// draw one frame, then inspects a screenshot or pushes SDL events and runs further frames. Derived
// fixtures change the video driver or supply the input source.
class DesktopBackendTest : public testing::Test {
protected:
    // With the default camera one field unit at depth 10 spans this many logical pixels.
    static constexpr float kUnit = 720 / (2 * 10 * 0.57735027f);

    void SetUp() override {
        // Both drivers are chosen before the backend is created, since SDL reads these variables
        // when it starts up.
        setenv("SDL_VIDEODRIVER", videoDriver(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto log = std::make_shared<spdlog::logger>("test", std::make_shared<spdlog::sinks::null_sink_mt>());
        std::string error;
        // The input source is null unless a derived fixture filled it before calling this, and it
        // is moved away here.
        DesktopBackend backend = createDesktopBackend(*log, std::move(scripted_), error);
        ASSERT_TRUE(backend.display) << error;
        GameServices services;
        services.display = std::move(backend.display);
        services.audio = std::move(backend.audio);
        services.input = std::move(backend.input);
        game_ = std::make_unique<Game>(std::move(services), log, 1);
        // The process id keeps test processes running side by side from overwriting each other's
        // screenshot.
        shotPath_ = (std::filesystem::temp_directory_path() / ("tarvenia-shot-" + std::to_string(getpid()) + ".png")).string();
    }
    void TearDown() override { std::filesystem::remove(shotPath_); }

    // The scene has been built and drawn once when this returns, so a screenshot can follow
    // directly.
    void show(SceneBuilder builder) {
        game_->catalog().add("test", std::move(builder));
        ASSERT_TRUE(game_->start("test"));
        game_->frame(1.0 / 60);
    }

    Shot screenshot() {
        // A fatal assertion cannot be used in a function that returns a value, so callers go on to
        // assert loaded() themselves.
        EXPECT_TRUE(game_->display()->saveScreenshot(shotPath_));
        return Shot(shotPath_);
    }

    // Maps a field position to logical pixels with the centre at 640, 360 and y pointing up. With
    // about 62.35 pixels a unit, (-4, 2) lands near (390.6, 235.3). This holds only at z = 0,
    // which is depth 10 from the camera; nearer pieces appear larger and further out.
    static Vec2 screenOf(float x, float y) { return {640 + x * kUnit, 360 - y * kUnit}; }

    // The scene owns the object; the reference is for further changes while the scene is being
    // built. A size of 2 on a disc makes its radius one unit.
    static GameObject& piece(Scene& scene, const std::string& name, Renderer renderer, Vec3 at, float size) {
        GameObject& object = scene.create(name);
        object.setLocalPosition(at);
        object.setLocalScale({size, size, 1});
        object.addRenderer(std::move(renderer));
        return object;
    }

    // Called from SetUp and not from a constructor, so a derived fixture's override takes effect.
    virtual const char* videoDriver() const { return "dummy"; }

    // Has to be filled before the base SetUp runs.
    std::unique_ptr<InputSource> scripted_;
    std::unique_ptr<Game> game_;
    std::string shotPath_;
};

TEST_F(DesktopBackendTest, PaintsPiecesBackToFrontInTheirPicturesAndColours) {
    // The upper row becomes green and the lower stays white, so a picture drawn upside down would
    // be noticed.
    Image greenOverWhite(2, 2, Image::pack(Color::rgb(255, 255, 255)));
    greenOverWhite.at(0, 0) = greenOverWhite.at(1, 0) = Image::pack(Color::rgb(0, 255, 0));
    game_->pictures().add("greenOverWhite", greenOverWhite);
    // Too wide to share the atlas page, so it gets a texture of its own.
    game_->pictures().add("wideOrange", Image(1500, 4, Image::pack(Color::rgb(255, 128, 0))));
    show([](Scene& scene) {
        // Created first but nearer the camera, so it must still cover the blue square.
        piece(scene, "front", {Renderer::Shape::Quad, "", Color::rgb(255, 0, 0), true, 0}, {1, 0, -1}, 1);
        piece(scene, "back", {Renderer::Shape::Quad, "", Color::rgb(0, 0, 255), true, 0}, {0, 0, 0}, 4);
        // The tint multiplies the picture: green (0, 255, 0) becomes (0, 128, 0) and white becomes
        // (255, 128, 255).
        piece(scene, "tinted", {Renderer::Shape::Quad, "greenOverWhite", {1, 0.5f, 1, 1}, true, 0}, {-4, 2, 0}, 2);
        piece(scene, "disc", {Renderer::Shape::Disc, "", Color::rgb(255, 255, 0), true, 0}, {4, -2, 0}, 2);
        piece(scene, "unknownPicture", {Renderer::Shape::Quad, "missing", Color::rgb(0, 255, 255), true, 0}, {4, 2, 0}, 1);
        piece(scene, "glass", {Renderer::Shape::Quad, "", {1, 1, 1, 0.5f}, true, 0}, {-4, -2, 0}, 1);
        piece(scene, "hidden", {Renderer::Shape::Quad, "", Color::rgb(255, 0, 255), false, 0}, {0, 4, 0}, 1);
        piece(scene, "wide", {Renderer::Shape::Quad, "wideOrange", Color{}, true, 0}, {-4, 4, 0}, 1);
    });
    Shot shot = screenshot();
    ASSERT_TRUE(shot.loaded());
    EXPECT_EQ(shot.width(), 1280);
    EXPECT_EQ(shot.height(), 720);
    // No piece reaches this corner, so it gives the background colour without fixing what that is.
    Rgb background = shot.at(5, 5);
    // At z = -1 the depth is 9, so a unit spans about 69.3 pixels and the square's centre is near
    // x = 709. The blue square reaches to about 765, so red here proves the drawing order.
    expectColour(shot.at(640 + 1 * (720 / (2 * 9 * 0.57735027f)), 360), {255, 0, 0}, "front");
    expectColour(shot.at(640, 360), {0, 0, 255}, "back");
    Vec2 tinted = screenOf(-4, 2);
    // Sampled near the picture's edges, clear of the filtered seam between its two rows.
    expectColour(shot.at(tinted.x, tinted.y - kUnit * 0.8f), {0, 128, 0}, "picture top, tinted");
    expectColour(shot.at(tinted.x, tinted.y + kUnit * 0.8f), {255, 128, 255}, "picture bottom, tinted");
    Vec2 disc = screenOf(4, -2);
    expectColour(shot.at(disc.x, disc.y), {255, 255, 0}, "disc");
    // 0.9 across and 0.9 down is about 1.27 units from the centre: outside the radius of 1 but
    // inside the square around it, so a disc drawn as a quad would fail.
    expectColour(shot.at(disc.x + 0.9f * kUnit, disc.y + 0.9f * kUnit), background, "outside the disc's circle");
    Vec2 unknown = screenOf(4, 2);
    expectColour(shot.at(unknown.x, unknown.y), {0, 255, 255}, "an unknown picture draws its colour");
    Vec2 glass = screenOf(-4, -2);
    // Half-transparent white over the background is the average of the two.
    Rgb half{(255 + background.r) / 2, (255 + background.g) / 2, (255 + background.b) / 2};
    expectColour(shot.at(glass.x, glass.y), half, "half transparent");
    Vec2 wide = screenOf(-4, 4);
    expectColour(shot.at(wide.x, wide.y), {255, 128, 0}, "a picture on a texture of its own");
    Vec2 hidden = screenOf(0, 4);
    expectColour(shot.at(hidden.x, hidden.y), background, "hidden");
}

TEST_F(DesktopBackendTest, ASphereFacesTheCameraHoweverItIsTurned) {
    show([](Scene& scene) {
        for (auto [name, shape, x] : {std::tuple{"ball", Renderer::Shape::Sphere, -3.0f},
                                      std::tuple{"coin", Renderer::Shape::Disc, 3.0f}}) {
            GameObject& o = piece(scene, name, {shape, "", Color::rgb(255, 255, 0), true, 0}, {x, 0, 0}, 2);
            // Turning by 85 degrees about x flattens the disc to less than a tenth of its height,
            // so 0.8 units above its centre there is only background. The sphere gets the same
            // turn and must not flatten.
            o.setLocalEuler({85, 30, 0});
        }
    });
    Shot shot = screenshot();
    ASSERT_TRUE(shot.loaded());
    Rgb background = shot.at(5, 5);
    Vec2 ball = screenOf(-3, 0), coin = screenOf(3, 0);
    expectColour(shot.at(ball.x, ball.y - 0.8f * kUnit), {255, 255, 0}, "the turned sphere keeps its full height");
    expectColour(shot.at(coin.x, coin.y - 0.8f * kUnit), background, "a disc turned edge-on does not");
}

TEST_F(DesktopBackendTest, LabelsAreAlignedOnTheirObjects) {
    show([](Scene& scene) {
        auto label = [&](const char* name, Text::Align align, float x, float y) {
            GameObject& object = scene.create(name);
            object.setLocalPosition({x, y, 0});
            object.addText({align, "<b>Label</b> text", 0.5f, Color::rgb(255, 255, 255)});
        };
        label("centred", Text::Align::Center, 0, 3);
        label("left", Text::Align::Left, 0, 0);
        label("right", Text::Align::Right, 0, -3);
    });
    Shot shot = screenshot();
    ASSERT_TRUE(shot.loaded());
    // A band of about 20 pixels around the label's height, enough to cross the letters without
    // reaching the labels 3 units away. For y = 3 that is rows 162 to 182.
    auto rows = [](float y) { return std::pair{int(360 - y * kUnit - 10), int(360 - y * kUnit + 10)}; };
    auto [centreFirst, centreLast] = shot.brightSpan(rows(3).first, rows(3).second);
    auto [leftFirst, leftLast] = shot.brightSpan(rows(0).first, rows(0).second);
    auto [rightFirst, rightLast] = shot.brightSpan(rows(-3).first, rows(-3).second);
    ASSERT_GE(centreFirst, 0) << "the label is drawn";
    EXPECT_NEAR((centreFirst + centreLast) / 2.0, 640, 6);
    EXPECT_GT(centreLast - centreFirst, 60) << "about a line of 31 pixels, ten letters wide";
    // The object sits at x = 640, so left-aligned text begins there and right-aligned text ends
    // there.
    EXPECT_NEAR(leftFirst, 640, 6);
    EXPECT_NEAR(rightLast, 640, 6);
    // The text is the same in all three, so alignment may shift it but not change its width.
    EXPECT_NEAR(leftLast - leftFirst, centreLast - centreFirst, 3);
    EXPECT_NEAR(rightLast - rightFirst, centreLast - centreFirst, 3);
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with a macro, while Clang answers through __has_feature;
// with neither, the check is taken as off.
constexpr bool kLeaksChecked = true;
#elif defined(__has_feature)
constexpr bool kLeaksChecked = __has_feature(address_sanitizer);
#else
constexpr bool kLeaksChecked = false;
#endif

// SDL's off-screen driver draws through OpenGL (EGL and Mesa) with no display: the renderer the
// game has in a window, where the software renderer above may take other paths.
class OffscreenGlBackendTest : public DesktopBackendTest {
protected:
    void SetUp() override {
        // Mesa's driver is unloaded at exit, and the leak checker then reports what it held.
        if (kLeaksChecked) GTEST_SKIP() << "OpenGL is left to the plain build, whose exit is not leak-checked";
        DesktopBackendTest::SetUp();
    }
    const char* videoDriver() const override { return "offscreen"; }
    // A file that cannot be opened gives an empty string and no error, so callers must check for
    // that.
    std::string fileBytes(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

// The first frame paints plain pieces through the atlas's white spot, later ones as plain
// triangles: the same pixels, opaque or half clear.
TEST_F(OffscreenGlBackendTest, PlainPiecesLookTheSameOnTheFirstFrameAsLater) {
    show([](Scene& scene) {
        // The fractional positions and sizes put edges between pixels, where two ways of drawing
        // are most likely to differ.
        piece(scene, "opaque", {Renderer::Shape::Quad, "", Color::rgb(200, 100, 50), true, 0}, {-0.3f, 0.2f, 0}, 3.3f);
        piece(scene, "glass", {Renderer::Shape::Quad, "", {0.2f, 0.9f, 0.6f, 0.4f}, true, 0}, {0.9f, -0.7f, -1}, 2.1f);
    });
    // No current OpenGL context means that SDL chose another renderer, which this comparison is
    // not about.
    if (!SDL_GL_GetCurrentContext()) GTEST_SKIP() << "no OpenGL renderer on SDL's off-screen driver here";
    ASSERT_TRUE(game_->display()->saveScreenshot(shotPath_));
    // Read now because the second screenshot is written to the same path.
    const std::string first = fileBytes(shotPath_);
    game_->frame(1.0 / 60);
    ASSERT_TRUE(game_->display()->saveScreenshot(shotPath_));
    // Two unreadable files would compare as equal, so the first must be shown to hold something.
    EXPECT_FALSE(first.empty());
    // Compared inside a boolean so that a failure does not print the bytes of both PNG files.
    EXPECT_TRUE(first == fileBytes(shotPath_)) << "the first frame's pixels differ from the second's";
}

TEST_F(DesktopBackendTest, ScreenshotToAnUnwritablePlaceFails) {
    show([](Scene&) {});
    EXPECT_FALSE(game_->display()->saveScreenshot("/nonexistent-folder/shot.png"));
}

TEST_F(DesktopBackendTest, ClosingTheWindowQuits) {
    show([](Scene&) {});
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // A pushed event only waits in SDL's queue; the request shows once the next frame has polled
    // it.
    EXPECT_FALSE(game_->quitRequested());
    game_->frame(1.0 / 60);
    EXPECT_TRUE(game_->quitRequested());
}

// The backend's window: the only one open while a test runs.
SDL_Window* openWindow() {
    // The id is not known here and depends on the windows opened earlier in the process, so ids
    // are tried upwards from 1.
    constexpr Uint32 kIdsToTry = 1000;
    for (Uint32 id = 1; id < kIdsToTry; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
}

// A mouse event as the window sends it, in window pixels.
void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    // An ordinary mouse, as opposed to the special id SDL gives to mouse events it makes up from
    // touches.
    e.button.which = 0;
    e.button.windowID = SDL_GetWindowID(openWindow());
    SDL_PushEvent(&e);
}

// SDL gives finger positions as fractions of the window, so 0.5 and 0.25 become 640 and 180 on the
// 1280 by 720 picture.
void pushFinger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 3;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

TEST_F(DesktopBackendTest, MouseAndFingerDriveThePointer) {
    show([](Scene&) {});
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    game_->frame(1.0 / 60);
    EXPECT_TRUE(game_->input().primaryDown);
    EXPECT_EQ(game_->input().pointer.x, 100);
    // The button is released before the finger lands, so the press seen later can only come from
    // the finger.
    pushMouse(SDL_MOUSEBUTTONUP, 110, 210);
    game_->frame(1.0 / 60);
    EXPECT_TRUE(game_->input().primaryUp);

    pushFinger(SDL_FINGERDOWN, 0.5f, 0.25f);
    game_->frame(1.0 / 60);
    ASSERT_EQ(game_->input().touches.size(), 1u);
    EXPECT_EQ(game_->input().touches[0].position.x, 640);
    EXPECT_EQ(game_->input().touches[0].position.y, 180);
    EXPECT_TRUE(game_->input().primaryDown) << "the first finger presses like a mouse button";
}

TEST_F(DesktopBackendTest, AResizedWindowIsLetterboxedForDrawingPointingAndScreenshots) {
    show([](Scene& scene) {
        // Far larger than the view, so any pixel that is not red belongs to a bar.
        piece(scene, "cover", {Renderer::Shape::Quad, "", Color::rgb(255, 0, 0), true, 0}, {0, 0, 0}, 40);
    });
    SDL_Window* window = openWindow();
    ASSERT_NE(window, nullptr);
    // 648 / 1280 of the logical size across, so 364.5 pixels of picture high, with bars above and below.
    SDL_SetWindowSize(window, 648, 470);
    // Lets the game take in the new size and redraw before the screenshot is saved, which has the
    // window's size and not the logical one.
    game_->frame(1.0 / 60);
    Shot shot = screenshot();
    ASSERT_TRUE(shot.loaded());
    EXPECT_EQ(shot.width(), 648);
    EXPECT_EQ(shot.height(), 470);
    expectColour(shot.at(324, 235), {255, 0, 0}, "the picture, in the middle");
    // The bars are (470 - 364.5) / 2 = 52.75 pixels high, so rows 40 and 430 fall in them and row
    // 60 in the picture. They are compared with a corner, which leaves their colour open.
    for (float y : {40.0f, 430.0f}) expectColour(shot.at(324, y), shot.at(2, 2), "a bar");
    expectColour(shot.at(324, 60), {255, 0, 0}, "the top bar is about 53 pixels high");

    pushMouse(SDL_MOUSEBUTTONDOWN, 324, 235);
    game_->frame(1.0 / 60);
    // The window's centre must map to the logical centre. One window pixel covers almost two
    // logical ones here, hence the tolerance.
    EXPECT_NEAR(game_->input().pointer.x, 640, 2);
    EXPECT_NEAR(game_->input().pointer.y, 360, 2);
}

// F11 and the display's own switch (the options panel's) act on the same window.
TEST_F(DesktopBackendTest, F11AndTheDisplaysSwitchToggleFullscreen) {
    show([](Scene&) {});
    SDL_Window* window = openWindow();
    ASSERT_NE(window, nullptr);
    // The desktop mode's flag includes the plain full-screen bit, so a non-zero result accepts
    // either mode.
    auto fullscreen = [&] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
    ASSERT_FALSE(fullscreen());
    // The first press turns full screen on and the second turns it off; after each, the display
    // must report the window's actual state.
    for (bool expected : {true, false}) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&key);
        game_->frame(1.0 / 60);
        EXPECT_EQ(fullscreen(), expected);
        EXPECT_EQ(game_->display()->fullScreen(), expected);
    }
    // Takes effect within the call, with no frame in between, unlike the key.
    game_->display()->setFullScreen(true);
    EXPECT_TRUE(fullscreen());
    game_->display()->setFullScreen(false);
    EXPECT_FALSE(fullscreen());
}

// Presses at a fixed point on its first frame, as a script would.
class PressOnce : public InputSource {
public:
    // Presses on the first poll and never releases, so the button stays held for the rest of the
    // test.
    void poll(InputState& state, double, const Scene&) override {
        if (!pressed_) state.pressPrimary({7, 9});
        pressed_ = true;
    }

private:
    bool pressed_ = false;
};

class ScriptedDesktopBackendTest : public DesktopBackendTest {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which hands the source to the backend.
        scripted_ = std::make_unique<PressOnce>();
        DesktopBackendTest::SetUp();
    }
};

TEST_F(ScriptedDesktopBackendTest, TheScriptDrivesThePointerButTheWindowStillCloses) {
    show([](Scene&) {});
    // show() has already run the first frame, so the scripted press has happened.
    EXPECT_EQ(game_->input().pointer.x, 7);
    // If real mouse events were read, this release would end the scripted press; the quit event in
    // the same queue must still be honoured.
    pushMouse(SDL_MOUSEBUTTONUP, 500, 500);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    game_->frame(1.0 / 60);
    EXPECT_TRUE(game_->input().primaryHeld) << "the real mouse is ignored";
    EXPECT_TRUE(game_->quitRequested());
}

}  // namespace
}  // namespace tarvenia
