/*
 * Starts a behaviour's task on the object it is attached to.
 */
#include "platform/behaviour.h"

#include "platform/game_object.h"
#include "platform/scene.h"

namespace tarvenia {

TaskHandle Behaviour::startTask(Task task) { return object_->startTask(std::move(task)); }

}  // namespace tarvenia
