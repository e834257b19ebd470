#include "platform/box2d/box2d_physics.h"

#include <box2d/box2d.h>

#include "platform/box2d/box2d_world_copy.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tarvenia {
namespace {

// Box2D's usual solver effort for games; more buys nothing visible on a flat field.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// The engine speaks degrees, Box2D radians.
constexpr float kRadiansPerDegree = b2_pi / 180.0f;
constexpr float kDegreesPerRadian = 180.0f / b2_pi;
// Box2D cannot build shorter chains: an open one needs a segment, a loop a triangle.
constexpr std::size_t kMinOpenChainPoints = 2;
constexpr std::size_t kMinLoopPoints = 3;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

GameObject* ownerOf(b2Body& body) {
    return reinterpret_cast<GameObject*>(body.GetUserData().pointer);
}

class Box2dBody final : public PhysicsBody {
public:
    Box2dBody(GameObject& owner, b2Body& body) : owner_(owner), body_(body) {}

    GameObject& owner() const override { return owner_; }
    b2Body& handle() const { return body_; }

    void applyImpulse(Vec2 impulse) override { body_.ApplyLinearImpulseToCenter(toB2(impulse), true); }
    void applyForce(Vec2 force) override { body_.ApplyForceToCenter(toB2(force), true); }
    Vec2 velocity() const override { return fromB2(body_.GetLinearVelocity()); }
    void setVelocity(Vec2 v) override { body_.SetLinearVelocity(toB2(v)); }
    float angularVelocity() const override { return body_.GetAngularVelocity() * kDegreesPerRadian; }
    void setAngularVelocity(float degreesPerSecond) override {
        body_.SetAngularVelocity(degreesPerSecond * kRadiansPerDegree);
    }
    float linearDamping() const override { return body_.GetLinearDamping(); }
    void setLinearDamping(float damping) override { body_.SetLinearDamping(damping); }
    float mass() const override { return body_.GetMass(); }
    Vec2 position() const override { return fromB2(body_.GetPosition()); }
    // A moved body is woken so that it is sensed and collides where it now stands.
    void teleport(Vec2 position) override {
        body_.SetTransform(toB2(position), body_.GetAngle());
        if (body_.GetType() != b2_staticBody) body_.SetAwake(true);
    }
    void setEnabled(bool enabled) override { body_.SetEnabled(enabled); }
    bool enabled() const override { return body_.IsEnabled(); }
    bool awake() const override { return body_.IsAwake(); }

private:
    GameObject& owner_;
    b2Body& body_;
};

// Turns Box2D's per-fixture callbacks into one event per pair of bodies that starts
// touching: a disc in a wall corner touches two chain segments at once, and a body with
// several fixtures touches through each of them. Only records; never acts in a callback.
class ContactCollector final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        auto pair = classify(*contact);
        if (pair && touching_[pair->key]++ == 0) events_.push_back(pair->event);
    }

    void EndContact(b2Contact* contact) override {
        auto pair = classify(*contact);
        if (!pair) return;
        auto it = touching_.find(pair->key);
        if (it != touching_.end() && --it->second <= 0) touching_.erase(it);
    }

    std::vector<PhysicsEvent> take() { return std::exchange(events_, {}); }

    // Drops collected events that name an owner whose body is going away.
    void forget(const GameObject* owner) {
        std::erase_if(events_, [owner](const PhysicsEvent& e) { return e.a == owner || e.b == owner; });
    }

private:
    struct PairKey {
        PhysicsEvent::Kind kind;
        std::uintptr_t first;
        std::uintptr_t second;
        friend auto operator<=>(const PairKey&, const PairKey&) = default;
    };
    struct Pair {
        PairKey key;
        PhysicsEvent event;
    };

    static std::uintptr_t id(const b2Body* body) { return reinterpret_cast<std::uintptr_t>(body); }

    // Two sensors sense nothing; a sensor and a solid fixture make a trigger entry with
    // the solid side first; two solid fixtures make a contact, keyed without order.
    static std::optional<Pair> classify(b2Contact& contact) {
        b2Fixture* fa = contact.GetFixtureA();
        b2Fixture* fb = contact.GetFixtureB();
        if (fa->IsSensor() && fb->IsSensor()) return std::nullopt;
        if (fa->IsSensor() || fb->IsSensor()) {
            b2Body* sensor = (fa->IsSensor() ? fa : fb)->GetBody();
            b2Body* entering = (fa->IsSensor() ? fb : fa)->GetBody();
            return Pair{{PhysicsEvent::Kind::TriggerEnter, id(entering), id(sensor)},
                        {PhysicsEvent::Kind::TriggerEnter, ownerOf(*entering), ownerOf(*sensor)}};
        }
        b2Body* a = fa->GetBody();
        b2Body* b = fb->GetBody();
        std::uintptr_t idA = id(a);
        std::uintptr_t idB = id(b);
        return Pair{{PhysicsEvent::Kind::ContactBegin, std::min(idA, idB), std::max(idA, idB)},
                    {PhysicsEvent::Kind::ContactBegin, ownerOf(*a), ownerOf(*b)}};
    }

    std::map<PairKey, int> touching_;
    std::vector<PhysicsEvent> events_;
};

b2FixtureDef fixtureDefFor(const ShapeDef& shape) {
    b2FixtureDef def;
    def.density = shape.density;
    def.friction = shape.friction;
    def.restitution = shape.restitution;
    def.isSensor = shape.sensor;
    return def;
}

void addCircle(b2Body& body, b2FixtureDef def, const CircleShape& circle) {
    b2CircleShape shape;
    shape.m_radius = circle.radius;
    shape.m_p = toB2(circle.offset);
    def.shape = &shape;
    body.CreateFixture(&def);
}

void addBox(b2Body& body, b2FixtureDef def, const BoxShape& box) {
    b2PolygonShape shape;
    shape.SetAsBox(box.halfExtents.x, box.halfExtents.y, toB2(box.offset),
                   box.angleDegrees * kRadiansPerDegree);
    def.shape = &shape;
    body.CreateFixture(&def);
}

// An open chain ends as if its first and last segments went straight on.
void addChainFixture(b2Body& body, b2FixtureDef def, const std::vector<b2Vec2>& points, bool loop) {
    b2ChainShape shape;
    auto count = static_cast<int32>(points.size());
    if (loop) {
        shape.CreateLoop(points.data(), count);
    } else {
        b2Vec2 before = 2.0f * points[0] - points[1];
        b2Vec2 after = 2.0f * points[count - 1] - points[count - 2];
        shape.CreateChain(points.data(), count, before, after);
    }
    def.shape = &shape;
    body.CreateFixture(&def);
}

// Box2D chains collide only from one side of each segment, chosen by the winding.
// A wall must stop a ball from either side, so the chain goes in once each way round.
void addChain(b2Body& body, const b2FixtureDef& def, const ChainShape& chain) {
    if (chain.points.size() < (chain.loop ? kMinLoopPoints : kMinOpenChainPoints)) return;
    std::vector<b2Vec2> points;
    points.reserve(chain.points.size());
    for (Vec2 p : chain.points) points.push_back(toB2(p));
    addChainFixture(body, def, points, chain.loop);
    std::reverse(points.begin(), points.end());
    addChainFixture(body, def, points, chain.loop);
}

void addShape(b2Body& body, const ShapeDef& shape) {
    b2FixtureDef def = fixtureDefFor(shape);
    switch (shape.kind) {
        case ShapeDef::Kind::Circle: addCircle(body, def, shape.circle); break;
        case ShapeDef::Kind::Box: addBox(body, def, shape.box); break;
        case ShapeDef::Kind::Chain: addChain(body, def, shape.chain); break;
    }
}

// Sets the total mass and scales the rotational inertia with it, so the shapes keep
// their mass distribution while an impulse J changes the velocity by J / mass.
void setExactMass(b2Body& body, float mass) {
    b2MassData data;
    body.GetMassData(&data);
    data.I *= mass / data.mass;
    data.mass = mass;
    body.SetMassData(&data);
}

b2BodyDef b2DefFor(const BodyDef& def) {
    b2BodyDef out;
    out.type = def.kind == BodyKind::Dynamic ? b2_dynamicBody : b2_staticBody;
    out.position = toB2(def.position);
    out.angle = def.angleDegrees * kRadiansPerDegree;
    out.linearDamping = def.linearDamping;
    out.angularDamping = def.angularDamping;
    out.bullet = def.bullet;
    out.fixedRotation = def.fixedRotation;
    return out;
}

class Box2dWorld final : public PhysicsWorld {
public:
    Box2dWorld() {
        world_.SetContactListener(&collector_);
        world_.SetAllowSleeping(true);
    }

    PhysicsBody& createBody(GameObject& owner, const BodyDef& def) override {
        b2BodyDef b2Def = b2DefFor(def);
        b2Def.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner);
        b2Body* body = world_.CreateBody(&b2Def);
        for (const ShapeDef& shape : def.shapes) addShape(*body, shape);
        if (def.kind == BodyKind::Dynamic && def.mass > 0) setExactMass(*body, def.mass);
        bodies_.push_back(std::make_unique<Box2dBody>(owner, *body));
        return *bodies_.back();
    }

    // A body that is not (or no longer) in this world is left alone.
    void destroyBody(PhysicsBody& body) override {
        auto it = std::find_if(bodies_.begin(), bodies_.end(),
                               [&body](const auto& held) { return held.get() == &body; });
        if (it == bodies_.end()) return;
        world_.DestroyBody(&(*it)->handle());
        collector_.forget(&(*it)->owner());
        bodies_.erase(it);
    }

    void step(float seconds) override { world_.Step(seconds, kVelocityIterations, kPositionIterations); }

    std::vector<PhysicsEvent> takeEvents() override { return collector_.take(); }

    std::unique_ptr<PhysicsWorld> copy() const override {
        auto scratch = std::make_unique<Box2dWorld>();
        for (const auto& held : bodies_)
            scratch->bodies_.push_back(
                std::make_unique<Box2dBody>(held->owner(), copyBody(held->handle(), scratch->world_)));
        return scratch;
    }

    PhysicsBody* bodyOf(const GameObject& owner) const override {
        for (const auto& held : bodies_)
            if (&held->owner() == &owner) return held.get();
        return nullptr;
    }

private:
    // Declared before the world so that it outlives it.
    ContactCollector collector_;
    b2World world_{b2Vec2(0.0f, 0.0f)};
    std::vector<std::unique_ptr<Box2dBody>> bodies_;
};

}  // namespace

std::unique_ptr<PhysicsWorld> makeBox2dWorld() { return std::make_unique<Box2dWorld>(); }

}  // namespace tarvenia
