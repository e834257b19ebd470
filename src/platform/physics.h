#pragma once
// The physics service: one world per scene, on the field plane (x–y), no gravity.
// Bodies belong to game objects; events are collected during a step and read after it.
#include <functional>
#include <memory>
#include <vector>

#include "platform/math.h"

namespace tarvenia {

class GameObject;

enum class BodyKind { Static, Dynamic };

struct CircleShape {
    float radius = 0.5f;
    Vec2 offset{};
};
struct BoxShape {
    Vec2 halfExtents{0.5f, 0.5f};
    Vec2 offset{};
    float angleDegrees = 0;
};
// A chain of segments; closed when `loop` is set.
struct ChainShape {
    std::vector<Vec2> points;
    bool loop = false;
};

struct ShapeDef {
    enum class Kind { Circle, Box, Chain } kind = Kind::Circle;
    CircleShape circle{};
    BoxShape box{};
    ChainShape chain{};
    bool sensor = false;
    float density = 1.0f;
    float friction = 0.2f;
    float restitution = 0.0f;

    static ShapeDef makeCircle(float radius) {
        ShapeDef s;
        s.kind = Kind::Circle;
        s.circle.radius = radius;
        return s;
    }
    static ShapeDef makeBox(Vec2 halfExtents, Vec2 offset = {}, float angleDegrees = 0) {
        ShapeDef s;
        s.kind = Kind::Box;
        s.box = {halfExtents, offset, angleDegrees};
        return s;
    }
    static ShapeDef makeChain(std::vector<Vec2> points, bool loop) {
        ShapeDef s;
        s.kind = Kind::Chain;
        s.chain = {std::move(points), loop};
        return s;
    }
};

struct BodyDef {
    BodyKind kind = BodyKind::Dynamic;
    Vec2 position{};
    float angleDegrees = 0;
    std::vector<ShapeDef> shapes;
    // When above 0 the body's mass is set to exactly this, whatever the shapes' density.
    float mass = 0;
    float linearDamping = 0;
    float angularDamping = 0;
    bool bullet = false;
    bool fixedRotation = false;
};

// A round piece (unit, ball, post): one circle. Above 0, `mass` is the body's exact mass.
struct DiscDef {
    BodyKind kind = BodyKind::Dynamic;
    float radius = 0.5f;
    float mass = 0;
    float restitution = 0;
    float friction = 0.2f;
    float linearDamping = 0;
    float angularDamping = 0;
    bool bullet = false;

    BodyDef body() const {
        BodyDef def;
        def.kind = kind;
        ShapeDef circle = ShapeDef::makeCircle(radius);
        circle.restitution = restitution;
        circle.friction = friction;
        def.shapes.push_back(circle);
        def.mass = mass;
        def.linearDamping = linearDamping;
        def.angularDamping = angularDamping;
        def.bullet = bullet;
        return def;
    }
};

// A static wall along a chain of points, closed when `loop` is set.
struct WallDef {
    std::vector<Vec2> points;
    bool loop = false;
    float restitution = 0;
    float friction = 0.2f;

    BodyDef body() const {
        BodyDef def;
        def.kind = BodyKind::Static;
        ShapeDef chain = ShapeDef::makeChain(points, loop);
        chain.restitution = restitution;
        chain.friction = friction;
        def.shapes.push_back(chain);
        return def;
    }
};

class PhysicsBody {
public:
    virtual ~PhysicsBody() = default;
    virtual GameObject& owner() const = 0;

    // Instantaneous change of momentum: velocity changes by impulse / mass.
    virtual void applyImpulse(Vec2 impulse) = 0;
    // Continuous force, applied over the next step.
    virtual void applyForce(Vec2 force) = 0;
    virtual Vec2 velocity() const = 0;
    virtual void setVelocity(Vec2 v) = 0;
    virtual float angularVelocity() const = 0;  // degrees per second
    virtual void setAngularVelocity(float degreesPerSecond) = 0;
    virtual float linearDamping() const = 0;
    virtual void setLinearDamping(float damping) = 0;
    virtual float mass() const = 0;
    virtual Vec2 position() const = 0;
    // Moves the body at once, with no sweep.
    virtual void teleport(Vec2 position) = 0;
    // A disabled body takes no part in collisions or sensing.
    virtual void setEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;
    virtual bool awake() const = 0;
};

struct PhysicsEvent {
    enum class Kind { ContactBegin, TriggerEnter } kind = Kind::ContactBegin;
    // For a contact both are bodies; for a trigger `a` entered the sensor `b`.
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

class PhysicsWorld {
public:
    virtual ~PhysicsWorld() = default;
    virtual PhysicsBody& createBody(GameObject& owner, const BodyDef& def) = 0;
    virtual void destroyBody(PhysicsBody& body) = 0;
    virtual void step(float seconds) = 0;
    // Events since the last call, in the order they happened.
    virtual std::vector<PhysicsEvent> takeEvents() = 0;

    // A scratch world for looking ahead: every body of this one in the order they were made, with
    // its shapes, place, velocities, damping and enabled and awake states. Its bodies name the same
    // owners, but stepping it changes nothing here. Null where the backend cannot copy a world.
    virtual std::unique_ptr<PhysicsWorld> copy() const { return nullptr; }
    // The body this world holds for `owner`, or null.
    virtual PhysicsBody* bodyOf(const GameObject& owner) const {
        (void)owner;
        return nullptr;
    }
};

using PhysicsFactory = std::function<std::unique_ptr<PhysicsWorld>()>;

}  // namespace tarvenia
