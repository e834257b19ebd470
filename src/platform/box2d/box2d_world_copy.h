#pragma once
// Copying Box2D bodies into another world, for the scratch worlds that look ahead.
#include <box2d/box2d.h>

namespace tarvenia {

// A body like `from` in `into` (read only; Box2D hands out user data through non-const calls): its fixtures in their order, mass, place, velocities, damping,
// flags and owner. Contacts are not copied: the scratch world finds them on its first step.
b2Body& copyBody(b2Body& from, b2World& into);

}  // namespace tarvenia
