/*
 * Builds a body's twin in another world from what the getters report: a body definition, then one
 * definition per fixture, then the mass. The twin carries the same user data, so both bodies lead
 * to the same owner.
 */
#include <vector>

#include "platform/box2d/box2d_world_copy.h"

namespace tarvenia {

namespace {

b2BodyDef definitionOf(b2Body& from) {
    b2BodyDef def;
    def.type = from.GetType();
    def.position = from.GetPosition();
    def.angle = from.GetAngle();
    def.linearVelocity = from.GetLinearVelocity();
    def.angularVelocity = from.GetAngularVelocity();
    def.linearDamping = from.GetLinearDamping();
    def.angularDamping = from.GetAngularDamping();
    def.allowSleep = from.IsSleepingAllowed();
    def.awake = from.IsAwake();
    def.fixedRotation = from.IsFixedRotation();
    def.bullet = from.IsBullet();
    def.enabled = from.IsEnabled();
    def.gravityScale = from.GetGravityScale();
    def.userData = from.GetUserData();
    return def;
}

b2FixtureDef definitionOf(b2Fixture& from) {
    b2FixtureDef def;
    // Borrows the source's shape for the call; CreateFixture clones it, so the two fixtures share
    // no geometry.
    def.shape = from.GetShape();
    def.density = from.GetDensity();
    def.friction = from.GetFriction();
    def.restitution = from.GetRestitution();
    def.restitutionThreshold = from.GetRestitutionThreshold();
    def.isSensor = from.IsSensor();
    def.filter = from.GetFilterData();
    def.userData = from.GetUserData();
    return def;
}

}  // namespace

b2Body& copyBody(b2Body& from, b2World& into) {
    b2BodyDef bodyDef = definitionOf(from);
    b2Body& body = *into.CreateBody(&bodyDef);
    // A body lists its newest fixture first: made oldest first, the copy lists them alike.
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* f = from.GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
    // Fixtures made as 1, 2, 3 are listed 3, 2, 1; walking that backwards makes 1, 2, 3 again.
    for (auto f = fixtures.rbegin(); f != fixtures.rend(); ++f) {
        b2FixtureDef fixtureDef = definitionOf(**f);
        body.CreateFixture(&fixtureDef);
    }
    // Creating a fixture with density recomputes the body's mass from its shapes, so a mass set by
    // hand has to be put back after the last fixture.
    if (from.GetType() == b2_dynamicBody) {
        b2MassData mass;
        from.GetMassData(&mass);
        body.SetMassData(&mass);
    }
    return body;
}

}  // namespace tarvenia
