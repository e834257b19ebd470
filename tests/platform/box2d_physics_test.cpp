/*
 * Runs the Box2D physics world through its public interface and checks what game code relies on:
 * masses, pushes, sleep, contact and sensor events, chain walls, teleporting, copying and
 * repeatable results. Tests place bodies through the fixture's helpers, advance the world in fixed
 * steps, then read body state or drain the event queue. Bodies keep their velocity unless
 * something acts on them, so expected positions follow from simple arithmetic. Bounces and
 * approximate decay get tolerances, while the copy and determinism tests demand identical bits.
 */
#include "platform/box2d/box2d_physics.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/game_object.h"

namespace tarvenia {
namespace {

constexpr float kStep = 0.02f;
constexpr float kRadius = 0.5f;

// Rounds, because the float quotient can fall just below a whole number and a plain cast would
// then lose a step; 0.5 seconds gives 25 steps.
int stepsFor(float seconds) { return static_cast<int>(std::lround(seconds / kStep)); }

// Accepts the pair either way round, so contact tests do not depend on which body is reported
// first.
bool joins(const PhysicsEvent& e, const GameObject& x, const GameObject& y) {
    return (e.a == &x && e.b == &y) || (e.a == &y && e.b == &x);
}

bool mentions(const PhysicsEvent& e, const GameObject& x) { return e.a == &x || e.b == &x; }

class Box2dPhysicsTest : public testing::Test {
protected:
    // A mass of 0 leaves the mass to the shape's density. With the default restitution of 0 the
    // disc adds no bounce of its own.
    PhysicsBody& disc(GameObject& owner, Vec2 at, float mass = 1, float restitution = 0, bool sensor = false) {
        ShapeDef shape = ShapeDef::makeCircle(kRadius);
        shape.restitution = restitution;
        shape.sensor = sensor;
        BodyDef def;
        def.position = at;
        def.mass = mass;
        def.shapes = {shape};
        return world->createBody(owner, def);
    }

    PhysicsBody& staticShape(GameObject& owner, ShapeDef shape, Vec2 at = {}) {
        BodyDef def;
        def.kind = BodyKind::Static;
        def.position = at;
        def.shapes = {std::move(shape)};
        return world->createBody(owner, def);
    }

    void run(float seconds) {
        for (int i = 0; i < stepsFor(seconds); ++i) world->step(kStep);
    }

    GameObject wall{"wall"};
    GameObject gate{"gate"};
    GameObject ball{"ball"};
    GameObject unit{"unit"};
    // Declared after the game objects so that it is destroyed before them, as its bodies were
    // created with references to these owners.
    std::unique_ptr<PhysicsWorld> world = makeBox2dWorld();
};

TEST_F(Box2dPhysicsTest, ImpulseChangesVelocityByImpulseOverTheSetMass) {
    const Vec2 impulse{3.0f, -4.0f};
    for (float mass : {0.25f, 1.0f, 3.5f, 40.0f}) {
        SCOPED_TRACE(mass);
        GameObject owner{"unit"};
        PhysicsBody& body = disc(owner, {0, 10 * mass}, mass);
        EXPECT_FLOAT_EQ(body.mass(), mass);
        // The world is never stepped in this test, so the impulse has to show in the velocity at
        // once, not at the next step.
        body.applyImpulse(impulse);
        EXPECT_FLOAT_EQ(body.velocity().x, impulse.x / mass);
        EXPECT_FLOAT_EQ(body.velocity().y, impulse.y / mass);
    }
}

TEST_F(Box2dPhysicsTest, WithoutASetMassTheDensityDecides) {
    PhysicsBody& body = disc(ball, {}, 0);
    const float expected = std::numbers::pi_v<float> * kRadius * kRadius;  // density 1
    EXPECT_FLOAT_EQ(body.mass(), expected);
    body.applyImpulse({2, 0});
    EXPECT_FLOAT_EQ(body.velocity().x, 2 / expected);
}

// Against a static wall only the ratio of inertia to mass shapes the spin a glancing
// hit gives, so a set mass must scale the inertia with it.
TEST_F(Box2dPhysicsTest, SetMassKeepsTheSpinOfAGlancingHit) {
    // The box takes half extents, so its top is at y = 0.5 and a disc touches it with its centre
    // at y = 1. Falling from 3 at 10 units a second takes 0.2 seconds, well within the run, and
    // the discs start 20 units apart so that they never meet.
    staticShape(wall, ShapeDef::makeBox({50, 0.5f}));
    PhysicsBody& natural = disc(ball, {-10, 3}, 0, 1.0f);
    PhysicsBody& heavy = disc(unit, {10, 3}, 9.0f, 1.0f);
    natural.setVelocity({10, -10});
    heavy.setVelocity({10, -10});

    run(0.5f);

    // Without this floor two discs that did not spin at all would agree and pass the comparison
    // below.
    ASSERT_GT(std::abs(natural.angularVelocity()), 10.0f);
    EXPECT_NEAR(heavy.angularVelocity(), natural.angularVelocity(), 0.01f * std::abs(natural.angularVelocity()));
}

TEST_F(Box2dPhysicsTest, ForceActsForOneStepOnly) {
    PhysicsBody& body = disc(ball, {}, 2);
    body.applyForce({10, 0});
    world->step(kStep);
    // 10 / 2 * 0.02 gives 0.1 after the first step. The second step must leave it there, which
    // shows that the force was cleared and not applied again.
    EXPECT_FLOAT_EQ(body.velocity().x, 10.0f / 2 * kStep);
    world->step(kStep);
    EXPECT_FLOAT_EQ(body.velocity().x, 10.0f / 2 * kStep);
}

TEST_F(Box2dPhysicsTest, RestingBodySleepsAndEveryPushWakesIt) {
    const std::vector<std::pair<std::string, std::function<void(PhysicsBody&)>>> pushes = {
        {"impulse", [](PhysicsBody& b) { b.applyImpulse({1, 0}); }},
        {"force", [](PhysicsBody& b) { b.applyForce({1, 0}); }},
        {"velocity", [](PhysicsBody& b) { b.setVelocity({1, 0}); }},
    };
    for (const auto& [name, push] : pushes) {
        SCOPED_TRACE(name);
        GameObject owner{name};
        PhysicsBody& body = disc(owner, {0, 0});
        // One idle second has to outlast the engine's time to sleep, or the check after the push
        // would prove nothing.
        run(1.0f);
        ASSERT_FALSE(body.awake());
        push(body);
        EXPECT_TRUE(body.awake());
        world->step(kStep);
        EXPECT_GT(body.position().x, 0.0f);
        // The owner goes out of scope at the end of this round, and the next disc starts in the
        // same place, so the body must go first.
        world->destroyBody(body);
    }
}

TEST_F(Box2dPhysicsTest, LinearDampingSlowsABodyAtItsRatePerSecond) {
    PhysicsBody& free = disc(ball, {0, 0});
    PhysicsBody& damped = disc(unit, {0, 5});
    damped.setLinearDamping(1.5f);
    EXPECT_FLOAT_EQ(damped.linearDamping(), 1.5f);
    free.applyImpulse({10, 0});
    damped.applyImpulse({10, 0});

    run(1.0f);

    EXPECT_FLOAT_EQ(free.velocity().x, 10.0f);
    // The exact decay gives about 2.23. The engine damps in discrete steps and only comes near
    // that, hence the wide tolerance.
    EXPECT_NEAR(damped.velocity().x, 10.0f * std::exp(-1.5f), 0.1f);
    EXPECT_LT(damped.position().x, free.position().x);
}

TEST_F(Box2dPhysicsTest, FastDiscBouncesOffAWallWithOneContact) {
    staticShape(wall, ShapeDef::makeBox({0.1f, 5}), {10, 0});
    PhysicsBody& body = disc(ball, {0, 0}, 1, 1.0f);
    body.setVelocity({90, 0});  // 1.8 units a step against a wall 0.2 thick

    run(0.4f);

    // The disc meets the wall after about 0.1 seconds and then flies off, so the whole run holds
    // one touch. Taking the events also empties the queue, as the last line checks.
    auto events = world->takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, PhysicsEvent::Kind::ContactBegin);
    EXPECT_TRUE(joins(events[0], ball, wall));
    EXPECT_LT(body.position().x, 10.0f);
    EXPECT_NEAR(body.velocity().x, -90.0f, 1.0f);
    EXPECT_TRUE(world->takeEvents().empty());
}

TEST_F(Box2dPhysicsTest, SolidDiscEntersASensorOnceAndASensorDiscNever) {
    ShapeDef goal = ShapeDef::makeBox({1, 3});
    goal.sensor = true;
    staticShape(gate, goal);
    // The discs travel in separate lanes, at y = -1 and y = 1, both inside the gate's height of -3
    // to 3. They can't touch each other, so any second event would come from the sensor disc.
    PhysicsBody& solid = disc(ball, {-4, -1});
    PhysicsBody& ghost = disc(unit, {-4, 1}, 1, 0, true);
    solid.setVelocity({20, 0});
    ghost.setVelocity({20, 0});

    run(0.5f);

    auto events = world->takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, PhysicsEvent::Kind::TriggerEnter);
    // Unlike in a contact, the order is fixed here: a is the body that enters and b the sensor.
    EXPECT_EQ(events[0].a, &ball);
    EXPECT_EQ(events[0].b, &gate);
    // At 20 units a second the disc covers 10 units, from -4 to 6, and its unchanged speed shows
    // that a sensor does not slow it.
    EXPECT_GT(solid.position().x, 4.0f);
    EXPECT_FLOAT_EQ(solid.velocity().x, 20.0f);
}

TEST_F(Box2dPhysicsTest, DisabledBodyIsNotSensedUntilEnabled) {
    ShapeDef goal = ShapeDef::makeBox({1, 1});
    goal.sensor = true;
    staticShape(gate, goal);
    PhysicsBody& body = disc(ball, {0, 0});
    body.setEnabled(false);
    EXPECT_FALSE(body.enabled());

    run(0.2f);
    EXPECT_TRUE(world->takeEvents().empty());

    // The disc has been inside the gate all along, so enabling it must count as entering on the
    // next step, although it never crossed the edge.
    body.setEnabled(true);
    EXPECT_TRUE(body.enabled());
    world->step(kStep);
    auto events = world->takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].a, &ball);
    EXPECT_EQ(events[0].b, &gate);
}

TEST_F(Box2dPhysicsTest, DisabledBodyDoesNotBlock) {
    // Lies straight in the path: an enabled disc here would stop the other one with its centre
    // near x = 2.
    PhysicsBody& blocker = disc(unit, {3, 0});
    blocker.setEnabled(false);
    PhysicsBody& body = disc(ball, {0, 0});
    body.setVelocity({20, 0});

    run(0.5f);

    EXPECT_TRUE(world->takeEvents().empty());
    EXPECT_GT(body.position().x, 6.0f);
}

struct ChainCase {
    std::string name;
    std::vector<Vec2> points;
    bool loop;
    Vec2 start;
    Vec2 velocity;
    Vec2 low;  // the disc's centre must stay within low..high
    Vec2 high;
};

// Google Test finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.name; }

class Box2dChainTest : public Box2dPhysicsTest, public testing::WithParamInterface<ChainCase> {};

// The disc bounces for a while; its centre may never leave the walled area.
TEST_P(Box2dChainTest, ChainWallHoldsADiscOnItsSide) {
    const ChainCase& c = GetParam();
    staticShape(wall, ShapeDef::makeChain(c.points, c.loop));
    PhysicsBody& body = disc(ball, c.start, 1, 0.9f);
    body.setVelocity(c.velocity);

    for (int i = 0; i < stepsFor(3.0f); ++i) {
        world->step(kStep);
        Vec2 p = body.position();
        // The limits are the chain's own lines, not drawn in by the radius, so the disc may sink
        // in a little but its centre may not cross. Checking after every step catches an escape
        // even if the disc would come back.
        ASSERT_TRUE(p.x >= c.low.x && p.x <= c.high.x && p.y >= c.low.y && p.y <= c.high.y)
            << "escaped at step " << i << ": " << p.x << ", " << p.y;
    }
    // Staying inside proves nothing if the disc never reached the wall, so at least one contact is
    // required.
    EXPECT_FALSE(world->takeEvents().empty());
}

// The same field in both windings. Box2D chains can collide on one side only, with the point order
// choosing the side, and callers should not have to care about that.
const std::vector<Vec2> kFieldCounterClockwise = {{-8, -5}, {8, -5}, {8, 5}, {-8, 5}};
const std::vector<Vec2> kFieldClockwise = {{-8, -5}, {-8, 5}, {8, 5}, {8, -5}};
// An open line has no inside, so it is approached from both sides. The limits of 1e4 in those
// cases stand for no limit.
const std::vector<Vec2> kSideline = {{0, -20}, {0, 20}};

INSTANTIATE_TEST_SUITE_P(
    Walls, Box2dChainTest,
    testing::Values(
        ChainCase{"LoopCounterClockwise", kFieldCounterClockwise, true, {0, 0}, {60, 37}, {-8, -5}, {8, 5}},
        ChainCase{"LoopClockwise", kFieldClockwise, true, {0, 0}, {60, 37}, {-8, -5}, {8, 5}},
        ChainCase{"OpenChainFromTheLeft", kSideline, false, {-3, 0}, {50, 5}, {-1e4f, -1e4f}, {0, 1e4f}},
        ChainCase{"OpenChainFromTheRight", kSideline, false, {3, 0}, {-50, 5}, {0, -1e4f}, {1e4f, 1e4f}}),
    [](const testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

TEST_F(Box2dPhysicsTest, DiscInAChainCornerMakesOneContact) {
    staticShape(wall, ShapeDef::makeChain(kFieldCounterClockwise, true));
    PhysicsBody& body = disc(ball, {5, 2});
    // Both sides are reached at the same moment: the centre has 2.5 units to go to x = 7.5 and
    // also 2.5 to y = 4.5. The two segments belong to one body, so they must be reported as one
    // contact.
    body.setVelocity({30, 30});  // straight into the corner at (8, 5), touching both sides

    run(0.5f);

    auto events = world->takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(joins(events[0], ball, wall));
}

TEST_F(Box2dPhysicsTest, TeleportMovesAtOnceWithoutSweeping) {
    staticShape(wall, ShapeDef::makeBox({0.1f, 5}));
    PhysicsBody& body = disc(ball, {-2, 0});

    // The wall lies between the two places, so moving the disc along the way would have hit it and
    // left an event.
    body.teleport({2, 1});
    EXPECT_FLOAT_EQ(body.position().x, 2.0f);
    EXPECT_FLOAT_EQ(body.position().y, 1.0f);

    run(0.1f);
    EXPECT_TRUE(world->takeEvents().empty());
    EXPECT_FLOAT_EQ(body.position().x, 2.0f);
}

// With the disc off the body's origin, the origin circles the centre of mass, which
// shows the turn rate Box2D really integrates.
TEST_F(Box2dPhysicsTest, AngularVelocityIsInDegreesPerSecond) {
    ShapeDef offCentre = ShapeDef::makeCircle(kRadius);
    // Puts the centre of mass at (1, 0), with the body's origin one unit to its left.
    offCentre.circle.offset = {1, 0};
    BodyDef def;
    def.shapes = {offCentre};
    PhysicsBody& body = world->createBody(unit, def);

    body.setAngularVelocity(90);
    EXPECT_FLOAT_EQ(body.angularVelocity(), 90.0f);
    run(1.0f);

    // A quarter turn counter-clockwise takes the origin from the left of the centre to below it,
    // from (0, 0) to (1, -1). A rate passed on as radians would end elsewhere.
    EXPECT_NEAR(body.position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(body.position().y, -1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(body.angularVelocity(), 90.0f);
}

TEST_F(Box2dPhysicsTest, DestroyedBodyLeavesNoEventsAndNoStaleContact) {
    staticShape(wall, ShapeDef::makeBox({0.5f, 5}));
    // The disc overlaps the wall's face by 0.001, so the very first step begins a contact without
    // any movement.
    const Vec2 againstWall{-0.5f - kRadius + 0.001f, 0};
    PhysicsBody& first = disc(ball, againstWall);
    world->step(kStep);
    // The contact event from the step above is still waiting in the queue here. It has to go with
    // the body, or it would name an object that no longer has one.
    world->destroyBody(first);
    EXPECT_TRUE(world->takeEvents().empty());

    // A new body in the same place, likely in the same memory, starts a fresh contact.
    disc(unit, againstWall);
    world->step(kStep);
    auto events = world->takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(joins(events[0], unit, wall));
    for (const auto& e : events) EXPECT_FALSE(mentions(e, ball));
}

// A kick-off and an optional second shot among units, ball and a walled field; returns
// a hash of every piece's final position and velocity.
std::uint64_t hashOfScriptedShot(bool secondShot) {
    // Uses a world of its own, not a fixture's, so each call starts from nothing and no earlier
    // run can influence the hash.
    auto world = makeBox2dWorld();
    GameObject walls{"walls"};
    std::vector<std::unique_ptr<GameObject>> owners;
    std::vector<PhysicsBody*> pieces;

    BodyDef field;
    field.kind = BodyKind::Static;
    field.shapes = {ShapeDef::makeChain(kFieldCounterClockwise, true)};
    world->createBody(walls, field);
    // Piece 0 is smaller and lighter than the rest. The row runs from x = -6 to 6 in steps of 2,
    // with y cycling through -1, 0 and 1.
    for (int i = 0; i < 7; ++i) {
        owners.push_back(std::make_unique<GameObject>("piece" + std::to_string(i)));
        ShapeDef shape = ShapeDef::makeCircle(i == 0 ? 0.3f : kRadius);
        shape.restitution = 0.8f;
        BodyDef def;
        def.position = {-6.0f + 2.0f * i, (i % 3) - 1.0f};
        def.mass = i == 0 ? 0.5f : 2.0f;
        def.linearDamping = 0.6f;
        def.shapes = {shape};
        pieces.push_back(&world->createBody(*owners.back(), def));
    }

    pieces[1]->applyImpulse({55, 7});
    for (int i = 0; i < 400; ++i) {
        if (secondShot && i == 150) pieces[4]->applyImpulse({-30, 21});
        world->step(kStep);
        // Events are dropped here, as only the final state goes into the hash; this keeps the
        // queue from growing over 400 steps.
        world->takeEvents();
    }

    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const PhysicsBody* piece : pieces) {
        for (float f : {piece->position().x, piece->position().y, piece->velocity().x, piece->velocity().y}) {
            // Hashes the bits of each float, so even a difference in the last digit, or between 0
            // and -0, changes the result.
            hash = (hash ^ std::bit_cast<std::uint32_t>(f)) * 1099511628211ull;
        }
    }
    return hash;
}

// A copy taken mid-run, a body still moving and one asleep, goes on exactly as the original does,
// and stepping it leaves the original where it was.
TEST_F(Box2dPhysicsTest, ACopyStepsBitwiseLikeTheOriginalAndApart) {
    BodyDef box;
    box.kind = BodyKind::Static;
    box.shapes = {ShapeDef::makeChain({{-4, -4}, {4, -4}, {4, 4}, {-4, 4}}, true)};
    world->createBody(wall, box);
    PhysicsBody& rolling = disc(ball, {-3, 0}, 0.6f, 0.8f);
    rolling.setLinearDamping(0.9f);
    PhysicsBody& resting = disc(unit, {2, 0.3f}, 2, 0.5f);
    disc(gate, {0, 3}, 1, 0, true);
    rolling.applyImpulse({3, 0.1f});
    // Leaves the ball short of the resting disc: it sets off at 3 / 0.6 = 5 units a second and
    // gets to about x = -0.15. The collision therefore comes after the copy is taken and has to be
    // worked out in both worlds.
    run(0.8f);
    ASSERT_FALSE(resting.awake());

    std::unique_ptr<PhysicsWorld> copy = world->copy();
    ASSERT_NE(copy, nullptr);
    // The copy has bodies of its own but knows them by the same game objects, so the original's
    // owners serve to look them up. An object without a body gives null.
    PhysicsBody* copiedBall = copy->bodyOf(ball);
    PhysicsBody* copiedUnit = copy->bodyOf(unit);
    ASSERT_TRUE(copiedBall && copiedUnit);
    EXPECT_EQ(copy->bodyOf(GameObject("stranger")), nullptr);
    EXPECT_EQ(copiedUnit->mass(), 2);
    EXPECT_EQ(copiedBall->linearDamping(), 0.9f);
    EXPECT_FALSE(copiedUnit->awake());

    const Vec2 originalBefore = rolling.position();
    // The copy runs first while the original waits, so any state shared between the two would show
    // as movement in the original.
    for (int i = 0; i < stepsFor(1.5f); ++i) copy->step(kStep);
    EXPECT_EQ(rolling.position().x, originalBefore.x);
    EXPECT_EQ(rolling.position().y, originalBefore.y);
    run(1.5f);
    for (auto [original, copied] : {std::pair{&rolling, copiedBall}, std::pair{&resting, copiedUnit}}) {
        // Compares with EXPECT_EQ and not EXPECT_FLOAT_EQ, because the copy must match exactly and
        // not just closely.
        EXPECT_EQ(original->position().x, copied->position().x);
        EXPECT_EQ(original->position().y, copied->position().y);
        EXPECT_EQ(original->velocity().x, copied->velocity().x);
    }
    // Makes sure that the runs included the hit that wakes the resting disc; without it the
    // comparison would cover only a ball rolling freely.
    EXPECT_NE(resting.position().x, 2) << "the ball reached the resting disc";
}

TEST(Box2dDeterminismTest, SameScriptedShotGivesBitwiseSameState) {
    const std::uint64_t once = hashOfScriptedShot(true);
    EXPECT_EQ(once, hashOfScriptedShot(true));
    // Leaving out the second shot must change the hash, which shows that it reacts to the motion
    // and that the match above means something.
    EXPECT_NE(once, hashOfScriptedShot(false));
}

}  // namespace
}  // namespace tarvenia
