// Engine frame costs: an empty scene, and a scene with 11 moving bodies (a match's pieces).
#include <benchmark/benchmark.h>

#include "support/scenario.h"

namespace tarvenia {
namespace {

// Turns gameScenes off; each benchmark adds and starts a scene of its own.
ScenarioOptions engineOnly() {
    ScenarioOptions o;
    o.gameScenes = false;
    return o;
}

void BM_EmptySceneFrame(benchmark::State& state) {
    // Building and starting the scene stay outside the loop, so only the frames are timed.
    Scenario s(engineOnly());
    s.addScene("Empty", [](Scene&) {});
    s.start("Empty");
    for (auto _ : state) s.frames(1);
}
BENCHMARK(BM_EmptySceneFrame);

// Eleven discs bouncing inside four walls, kept moving by a kick whenever they settle.
void buildBodies(Scene& scene) {
    GameObject& walls = scene.create("Walls");
    BodyDef wallDef;
    wallDef.kind = BodyKind::Static;
    ShapeDef loop = ShapeDef::makeChain({{-15, -10}, {15, -10}, {15, 8}, {-15, 8}}, true);
    loop.restitution = 0.9f;
    wallDef.shapes.push_back(loop);
    scene.addBody(walls, wallDef);
    for (int i = 0; i < 11; ++i) {
        GameObject& disc = scene.create("Disc" + std::to_string(i));
        // The discs stand 2.4 apart from x = -12 to 12, in rows at y = -3, 0 and 3. With a radius
        // of 0.8 they start clear of each other and of the walls.
        disc.setLocalPosition({-12.0f + 2.4f * float(i), float(i % 3) * 3 - 3, -0.5f});
        BodyDef def;
        ShapeDef circle = ShapeDef::makeCircle(0.8f);
        circle.restitution = 0.8f;
        def.shapes.push_back(circle);
        def.mass = 2;
        def.linearDamping = 0.2f;
        // Even discs are pushed left and odd ones right: (i % 2) * 2 - 1 is -1 for disc 0 and 1
        // for disc 1.
        scene.addBody(disc, def).applyImpulse({30.0f * float((i % 2) * 2 - 1), 20.0f});
    }
}

void BM_ElevenMovingBodiesFrame(benchmark::State& state) {
    Scenario s(engineOnly());
    s.addScene("Bodies", buildBodies);
    s.start("Bodies");
    std::int64_t frame = 0;
    for (auto _ : state) {
        // The kick comes on every 300th frame, with the clock stopped so that the walk over the
        // objects is not measured.
        if (++frame % 300 == 0) {
            state.PauseTiming();
            // The walls have a body too, so they are left out by name.
            for (GameObject* o : s.scene().objects())
                if (o->body() && o->name() != "Walls") o->body()->applyImpulse({25, -15});
            state.ResumeTiming();
        }
        s.frames(1);
    }
}
BENCHMARK(BM_ElevenMovingBodiesFrame);

}  // namespace
}  // namespace tarvenia

BENCHMARK_MAIN();
