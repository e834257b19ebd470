#pragma once
// A controller attached to a game object. The scene calls its hooks in the frame order:
// pointer hooks, physics events, update, tasks, lateUpdate.
#include <cstddef>

#include "platform/scene.h"
#include "platform/task.h"

namespace tarvenia {

class GameObject;
class Scene;
class Game;

class Behaviour {
public:
    virtual ~Behaviour() = default;

    // Every object of a scene, in creation order, when it loads (or when first activated).
    virtual void onLoad() {}
    // After every object's onLoad, before this behaviour's first update.
    virtual void onStart() {}
    // Left as they are, these mark the behaviour as having nothing to do each frame, and the
    // scene stops calling them.
    virtual void update() { hasUpdate_ = false; }
    virtual void lateUpdate() { hasLateUpdate_ = false; }
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onContact(GameObject& other) { (void)other; }
    virtual void onTriggerEnter(GameObject& other) { (void)other; }
    // The object's collider was pressed; drag runs every frame while held; up on release.
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}

    GameObject& object() const { return *object_; }
    Scene& scene() const;
    Game& game() const;
    TaskHandle startTask(Task task);

private:
    friend class GameObject;
    friend class Scene;
    GameObject* object_ = nullptr;
    std::size_t attachIndex_ = 0;  // its place among its object's behaviours
    bool loaded_ = false;
    bool started_ = false;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
};

// Inline: controllers reach their game several times a frame.
inline Scene& Behaviour::scene() const { return *object_->scene(); }
inline Game& Behaviour::game() const { return object_->scene()->game(); }

}  // namespace tarvenia
