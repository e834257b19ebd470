#pragma once
// The physics service on Box2D: a zero-gravity world on the field plane.
//
// Events are collected while a step runs and handed out by takeEvents(); the engine
// takes them right after each step. Destroying a body drops the collected events that
// name its owner, so none of them can point at an object that is going away.
#include <memory>

#include "platform/physics.h"

namespace tarvenia {

std::unique_ptr<PhysicsWorld> makeBox2dWorld();

}  // namespace tarvenia
