#pragma once
// The physics floor of a match: everything a match asks of its physics worlds (the bodies it
// builds, every push, move and switch, every step) is written down while it plays, then done
// again on fresh Box2D worlds with nothing of the game around them. What that costs is the
// least a match can cost.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/box2d/box2d_physics.h"
#include "platform/game_object.h"
#include "platform/physics.h"
#include "support/scenario.h"

namespace tarvenia::physics_floor {

// One call that changes a world, and the body it concerns (by creation number).
struct PhysicsCall {
    enum class Kind { Create, Destroy, Step, Impulse, Force, Velocity, Spin, Damping, Teleport, Enable } kind;
    std::size_t body = 0;
    Vec2 vector{};
    float number = 0;
    bool flag = false;
};

struct WorldScript {
    std::vector<BodyDef> bodies;  // in creation order
    std::vector<PhysicsCall> calls;
};

struct PhysicsScript {
    std::deque<WorldScript> worlds;  // one for each scene loaded; a deque keeps each in place
    // Where the timed part starts: what came before is the scene's building.
    std::size_t timedWorld = 0;
    std::size_t timedCall = 0;
    std::vector<Vec2> finalPositions;  // of the last world's bodies, as the match left them

    void markTimedStart() {
        timedWorld = worlds.empty() ? 0 : worlds.size() - 1;
        timedCall = worlds.empty() ? 0 : worlds.back().calls.size();
    }
    int steps() const {
        int count = 0;
        for (const WorldScript& w : worlds)
            for (const PhysicsCall& c : w.calls) count += c.kind == PhysicsCall::Kind::Step;
        return count;
    }
};

class RecordingBody final : public PhysicsBody {
public:
    using Kind = PhysicsCall::Kind;
    RecordingBody(PhysicsBody& real, WorldScript& script, std::size_t number)
        : real_(real), script_(script), number_(number) {}
    PhysicsBody& real() const { return real_; }
    std::size_t number() const { return number_; }

    GameObject& owner() const override { return real_.owner(); }
    void applyImpulse(Vec2 impulse) override {
        note({Kind::Impulse, number_, impulse});
        real_.applyImpulse(impulse);
    }
    void applyForce(Vec2 force) override {
        note({Kind::Force, number_, force});
        real_.applyForce(force);
    }
    Vec2 velocity() const override { return real_.velocity(); }
    void setVelocity(Vec2 v) override {
        note({Kind::Velocity, number_, v});
        real_.setVelocity(v);
    }
    float angularVelocity() const override { return real_.angularVelocity(); }
    void setAngularVelocity(float degrees) override {
        note({Kind::Spin, number_, {}, degrees});
        real_.setAngularVelocity(degrees);
    }
    float linearDamping() const override { return real_.linearDamping(); }
    void setLinearDamping(float damping) override {
        note({Kind::Damping, number_, {}, damping});
        real_.setLinearDamping(damping);
    }
    float mass() const override { return real_.mass(); }
    Vec2 position() const override { return real_.position(); }
    void teleport(Vec2 at) override {
        note({Kind::Teleport, number_, at});
        real_.teleport(at);
    }
    void setEnabled(bool on) override {
        note({Kind::Enable, number_, {}, 0, on});
        real_.setEnabled(on);
    }
    bool enabled() const override { return real_.enabled(); }
    bool awake() const override { return real_.awake(); }

private:
    void note(PhysicsCall call) { script_.calls.push_back(call); }
    PhysicsBody& real_;
    WorldScript& script_;
    std::size_t number_;
};

class RecordingWorld final : public PhysicsWorld {
public:
    explicit RecordingWorld(PhysicsScript& script) : script_(script), world_(script.worlds.emplace_back()) {}
    ~RecordingWorld() override {
        if (&world_ != &script_.worlds.back()) return;
        script_.finalPositions.clear();
        for (const auto& body : bodies_) script_.finalPositions.push_back(body->position());
    }

    PhysicsBody& createBody(GameObject& owner, const BodyDef& def) override {
        PhysicsBody& real = real_->createBody(owner, def);
        std::size_t number = world_.bodies.size();
        world_.bodies.push_back(def);
        world_.calls.push_back({PhysicsCall::Kind::Create, number});
        bodies_.push_back(std::make_unique<RecordingBody>(real, world_, number));
        return *bodies_.back();
    }
    void destroyBody(PhysicsBody& body) override {
        auto& recorded = static_cast<RecordingBody&>(body);
        world_.calls.push_back({PhysicsCall::Kind::Destroy, recorded.number()});
        real_->destroyBody(recorded.real());
        std::erase_if(bodies_, [&](const auto& held) { return held.get() == &recorded; });
    }
    void step(float seconds) override {
        world_.calls.push_back({PhysicsCall::Kind::Step, 0, {}, seconds});
        real_->step(seconds);
    }
    std::vector<PhysicsEvent> takeEvents() override { return real_->takeEvents(); }

private:
    PhysicsScript& script_;
    WorldScript& world_;
    std::unique_ptr<PhysicsWorld> real_ = makeBox2dWorld();
    std::vector<std::unique_ptr<RecordingBody>> bodies_;
};

inline PhysicsFactory recordingInto(PhysicsScript& script) {
    return [&script] { return std::make_unique<RecordingWorld>(script); };
}

// Bodies are made of their definitions alone; the events of each step are taken and dropped,
// as a scene takes them.
inline void perform(PhysicsWorld& world, std::vector<PhysicsBody*>& bodies, const WorldScript& script,
                    const PhysicsCall& c, GameObject& owner) {
    using Kind = PhysicsCall::Kind;
    switch (c.kind) {
        case Kind::Create: bodies[c.body] = &world.createBody(owner, script.bodies[c.body]); break;
        case Kind::Destroy:
            world.destroyBody(*bodies[c.body]);
            bodies[c.body] = nullptr;
            break;
        case Kind::Step:
            world.step(c.number);
            world.takeEvents();
            break;
        case Kind::Impulse: bodies[c.body]->applyImpulse(c.vector); break;
        case Kind::Force: bodies[c.body]->applyForce(c.vector); break;
        case Kind::Velocity: bodies[c.body]->setVelocity(c.vector); break;
        case Kind::Spin: bodies[c.body]->setAngularVelocity(c.number); break;
        case Kind::Damping: bodies[c.body]->setLinearDamping(c.number); break;
        case Kind::Teleport: bodies[c.body]->teleport(c.vector); break;
        case Kind::Enable: bodies[c.body]->setEnabled(c.flag); break;
    }
}

struct Replay {
    double timedSeconds = 0;  // from the timed start to the end
    bool sameEnd = false;     // the last world's bodies ended where the match's did
};

inline bool samePlaces(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](Vec2 p, Vec2 q) { return p.x == q.x && p.y == q.y; });
}

inline Replay replay(const PhysicsScript& script) {
    GameObject owner("piece");
    std::optional<std::chrono::steady_clock::time_point> begin;
    std::vector<Vec2> finalPositions;
    for (std::size_t w = 0; w < script.worlds.size(); ++w) {
        const WorldScript& world = script.worlds[w];
        auto physics = makeBox2dWorld();
        std::vector<PhysicsBody*> bodies(world.bodies.size(), nullptr);
        for (std::size_t i = 0; i < world.calls.size(); ++i) {
            if (!begin && (w > script.timedWorld || (w == script.timedWorld && i >= script.timedCall))) begin = std::chrono::steady_clock::now();
            perform(*physics, bodies, world, world.calls[i], owner);
        }
        if (w + 1 < script.worlds.size()) continue;
        for (PhysicsBody* body : bodies)
            if (body) finalPositions.push_back(body->position());
    }
    auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(end - begin.value_or(end)).count(),
            samePlaces(finalPositions, script.finalPositions)};
}

// A whole three-minute match, the built-in player against the computer, from the first league.
constexpr int kMatchFrames = 11400;
constexpr const char* kMatchScene = "GameLeague_1";

inline ScenarioOptions autoplayMatch(std::uint64_t seed, PhysicsFactory physics = {}) {
    ScenarioOptions o;
    o.seed = seed;
    o.autoplay = true;
    o.physics = std::move(physics);
    return o;
}

// What the match of `seed` asks of its physics, written down as it plays.
inline PhysicsScript recordMatch(std::uint64_t seed) {
    PhysicsScript script;
    {
        Scenario s(autoplayMatch(seed, recordingInto(script)));
        s.start(kMatchScene);
        script.markTimedStart();
        s.frames(kMatchFrames);
    }
    return script;
}

}  // namespace tarvenia::physics_floor
