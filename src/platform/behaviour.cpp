#include "platform/behaviour.h"

#include "platform/game_object.h"
#include "platform/scene.h"

namespace tarvenia {

Scene& Behaviour::scene() const { return *object_->scene(); }
Game& Behaviour::game() const { return object_->scene()->game(); }
TaskHandle Behaviour::startTask(Task task) { return object_->startTask(std::move(task)); }

}  // namespace tarvenia
