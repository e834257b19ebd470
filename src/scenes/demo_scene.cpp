/*
 * Builds a small scene in which four coloured discs bounce about a walled field, with a counting
 * text and an ad button above it. buildDemoScene sets the camera, then creates walls, discs,
 * button and ticker. The discs get one impulse each while the scene is built and are left to the
 * physics after that. Ticker and button each run a frame task of their own and share no state. The
 * camera stands at z -10, so a smaller z is nearer to the viewer.
 */
#include "scenes/demo_scene.h"

#include <string>

#include "i18n/game_multi_lang.h"
#include "names/game_tags.h"
#include "platform/behaviour.h"
#include "platform/game.h"
#include "platform/ui/ui_text.h"

namespace tarvenia {

namespace {
constexpr float kHalfWidth = 12.0f;  // the walled area, in field units
constexpr float kHalfHeight = 6.5f;
constexpr float kDiscDiameter = 1.6f;
constexpr float kKick = 14.0f;  // impulse per disc at start: a lively but readable speed
constexpr Vec2 kTickerBox{6, 1.2f};
constexpr Vec2 kButtonSize{4, 1.1f};

// Counts seconds on its text, from a frame task.
class DemoTicker : public Behaviour {
public:
    void onStart() override {
        // Shows 0 at once, because the task writes its first number only after a second.
        show(0);
        startTask(tick());
    }

private:
    // The text is looked up anew on each call, and the number takes the place of "{count}".
    void show(int ticks) { showLabelText(&object(), filledIn(lookUpText(game(), "demo_ticks"), "{count}", std::to_string(ticks))); }
    Task tick() {
        // The loop has no end condition and counts on for as long as the task is run.
        for (int n = 1;; ++n) {
            co_await waitSeconds(1.0);
            show(n);
            game().log().info("Demo tick {}", n);
        }
    }
};

// A button that asks for an interstitial and pulses when it is released over; the scene
// shows a banner from the start.
class DemoButton : public Behaviour {
public:
    void onStart() override { game().ads().showBanner(BannerPosition::Bottom); }
    void onPointerUp() override {
        game().ads().showInterstitial();
        game().log().info("Demo button pressed");
        startTask(pulse());
    }

private:
    Task pulse() {
        Vec3 rest = object().localScale();
        // t gains 4 per second, so the pulse lasts about a quarter of a second at any frame rate.
        for (float t = 0; t <= 1; t += float(game().deltaTime()) * 4) {
            // k climbs from 1 at t = 0 to 1.15 at t = 0.5 and falls back to 1 at t = 1.
            float k = 1 + 0.15f * (1 - std::abs(2 * t - 1));
            object().setLocalScale({rest.x * k, rest.y * k, rest.z});
            co_await nextFrame();
        }
        // Frames seldom land exactly on t = 1, so the starting size is put back here.
        object().setLocalScale(rest);
    }
};

void addWalls(Scene& scene) {
    GameObject& walls = scene.create("DemoWalls");
    BodyDef def;
    def.kind = BodyKind::Static;
    ShapeDef chain = ShapeDef::makeChain(
        {{-kHalfWidth, -kHalfHeight}, {kHalfWidth, -kHalfHeight}, {kHalfWidth, kHalfHeight}, {-kHalfWidth, kHalfHeight}},
        true);
    chain.restitution = 0.9f;
    def.shapes.push_back(chain);
    scene.addBody(walls, def);
    GameObject& floor = scene.create("DemoFloor");
    // Behind the discs, which lie at z -0.5.
    floor.setLocalPosition({0, 0, 0.1f});
    floor.setLocalScale({kHalfWidth * 2, kHalfHeight * 2, 1});
    floor.addRenderer({Renderer::Shape::Quad, "", Color::rgb(34, 120, 60)});
}

void addDiscs(Scene& scene) {
    const Color colors[] = {Color::rgb(220, 60, 50), Color::rgb(40, 110, 220), Color::rgb(240, 200, 40),
                            Color::rgb(250, 250, 250)};
    for (int i = 0; i < 4; ++i) {
        GameObject& disc = scene.create("DemoDisc-" + std::to_string(i + 1));
        disc.setTag(tag::kDemoDisc);
        // The discs stand at x -6, -2, 2 and 6, with y alternating between -2 and 2, so none
        // overlap at the start.
        disc.setLocalPosition({-6.0f + 4.0f * i, (i % 2 ? 2.0f : -2.0f), -0.5f});
        disc.setLocalScale({kDiscDiameter, kDiscDiameter, kDiscDiameter});
        disc.addRenderer({Renderer::Shape::Disc, "", colors[i]});
        disc.addCollider({Collider::Shape::Disc, {1, 1, 1}});
        BodyDef def;
        ShapeDef circle = ShapeDef::makeCircle(kDiscDiameter / 2);
        circle.restitution = 0.9f;
        def.shapes.push_back(circle);
        def.mass = 1;
        // Together with a restitution below 1 this lets the discs slow down over time.
        def.linearDamping = 0.3f;
        PhysicsBody& body = scene.addBody(disc, def);
        // With mass 1 the impulse equals the starting velocity: (11.2, 7), (-8.4, 7), (11.2, -9.8)
        // and (-8.4, -9.8) for the four discs.
        body.applyImpulse({kKick * (i % 2 ? -0.6f : 0.8f), kKick * (i < 2 ? 0.5f : -0.7f)});
    }
}
}  // namespace

void buildDemoScene(Scene& scene) {
    scene.camera().orthographic = true;
    scene.camera().orthographicSize = 8;
    scene.camera().position = {0, 0, -10};
    addLanguageHolder(scene);
    addWalls(scene);
    addDiscs(scene);

    GameObject& button = scene.create("DemoButton");
    // The button's lower edge is at 7.2 - 0.55 = 6.65, just above the top wall at 6.5.
    button.setLocalPosition({9, 7.2f, -1});
    button.setLocalScale({kButtonSize.x, kButtonSize.y, 1});
    button.addRenderer({Renderer::Shape::Quad, "", Color::rgb(250, 170, 30)});
    button.addCollider({Collider::Shape::Box});
    button.addBehaviour<DemoButton>();
    GameObject& label = scene.create("DemoButtonLabel", &button);
    // A child's position is relative to its parent, so this puts the label slightly in front of
    // the button.
    label.setLocalPosition({0, 0, -0.1f});
    label.addText({Text::Align::Center, "", 0.6f, Color::rgb(20, 20, 20)});
    translateText(label, "demo_show_ad", kButtonSize);

    GameObject& ticker = scene.create("DemoTicker");
    ticker.setLocalPosition({-6, 7.2f, -1});
    ticker.addText({Text::Align::Center, "", 0.8f, Color::rgb(255, 255, 255)});
    translateText(ticker, "", kTickerBox);
    // DemoTicker writes to the text of its own object, so that text must exist before the
    // behaviour starts.
    ticker.addBehaviour<DemoTicker>();
}

}  // namespace tarvenia
