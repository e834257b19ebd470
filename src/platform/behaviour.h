#pragma once
// A controller attached to a game object. The scene calls its hooks in the frame order:
// pointer hooks, physics events, update, tasks, lateUpdate.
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
    virtual void update() {}
    virtual void lateUpdate() {}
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
    bool loaded_ = false;
    bool started_ = false;
};

}  // namespace tarvenia
