#pragma once
// A scene: its objects in creation order, camera, physics world and frame tasks.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/physics.h"
#include "platform/task.h"
#include "platform/type_slot.h"

namespace tarvenia {

class Game;

struct RayHit {
    GameObject* object = nullptr;
    Vec3 point;
    float distance = 0;
};

class Scene {
public:
    Scene(Game& game, std::string name, int buildIndex, std::unique_ptr<PhysicsWorld> physics);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Game& game() const { return game_; }
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }
    double time() const { return time_; }  // scaled seconds since the scene loaded
    PhysicsWorld* physics() const { return physics_.get(); }  // null in a scene without physics

    GameObject& create(std::string name, GameObject* parent = nullptr);
    // A copy of `source` and its children (transform and parts, not behaviours or bodies).
    GameObject& instantiate(const GameObject& source, Vec3 position, Vec3 eulerDegrees);
    // Destroyed at the end of this frame, or once `delaySeconds` of game time have passed.
    void destroy(GameObject& object, double delaySeconds = 0);
    PhysicsBody& addBody(GameObject& object, BodyDef def);

    // Look-ups over active objects, in creation order.
    GameObject* find(const std::string& name) const;
    GameObject* findWithTag(const std::string& tag) const;
    std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
    // Any object by name, active or not (for builders and tests).
    GameObject* findAny(const std::string& name) const;
    // Every live object of that name, active or not, in creation order. The list stays in place
    // and up to date for the scene's life, so a controller that asks every frame keeps it.
    const std::vector<GameObject*>& named(const std::string& name);
    // The first active object of such a list, as find() would give it.
    static GameObject* firstActive(const std::vector<GameObject*>& objects);
    const std::vector<GameObject*>& objects() const { return order_; }
    // Every behaviour of type T on the scene's live objects, active or not, in creation order;
    // `visit(T&, Behaviour&)` gets each with the behaviour it is, and attaches none. Found once
    // while the scene's behaviours stay the same, so a frame may ask.
    template <class T, class Visit>
    void forEachBehaviourOf(Visit visit) const {
        auto cast = [](Behaviour& b) -> void* { return dynamic_cast<T*>(&b); };
        for (const TypedBehaviour& found : behavioursOf(typeSlot<T>(), cast))
            visit(*static_cast<T*>(found.cast), *found.behaviour);
    }

    // Nearest enabled collider of an active object along the ray.
    std::optional<RayHit> raycast(const Ray& ray) const;

    // Engine side, called by the game loop.
    void load();
    void beginFrame(double scaledDelta);
    void stepPhysics(float seconds);
    void dispatchPointer(bool down, bool held, bool up, Vec2 pointer);
    void update();
    void runTasks();
    void lateUpdate();
    void endFrame();
    TaskHandle addTask(GameObject& owner, Task task);
    void endTasksOf(const GameObject& owner);
    bool taskRunning(std::uint64_t id) const;
    void cancelTask(std::uint64_t id);
    void activeChanged(GameObject& object, bool nowActive);
    void behaviourAttached(Behaviour& behaviour);
    void colliderAdded(GameObject& object);
    void nameChanged(GameObject& object, const std::string& oldName);
    void tagChanged(GameObject& object, const std::string& oldTag);
    std::int64_t frame() const { return frame_; }
    std::size_t taskCount() const { return tasks_.size(); }

private:
    struct TaskEntry {
        Task task;
        GameObject* owner;
        std::uint64_t id;
        bool cancelled = false;
        bool ended() const { return cancelled || task.done(); }
    };
    struct PendingDestroy {
        GameObject* object;
        double at;
    };
    struct TypedBehaviour {
        void* cast;  // the behaviour as the type asked for
        Behaviour* behaviour;
    };
    struct TypedList {
        std::uint64_t generation = 0;  // 0: never found
        std::vector<TypedBehaviour> found;
    };
    // Objects of one name or one tag, in creation order.
    using Index = std::unordered_map<std::string, std::vector<GameObject*>>;
    static bool createdBefore(const GameObject* a, const GameObject* b);
    static bool visitedBefore(const Behaviour* a, const Behaviour* b);
    static void addToIndex(Index& index, const std::string& key, GameObject& object);
    static void removeFromIndex(Index& index, const std::string& key, const GameObject& object);
    const std::vector<TypedBehaviour>& behavioursOf(std::size_t slot, void* (*cast)(Behaviour&)) const;
    void startBehaviour(Behaviour& b);
    template <void (Behaviour::*Hook)(), bool Behaviour::*Has>
    void runEachFrame(std::vector<Behaviour*>& runners);
    void armWait(TaskWait& wait) const;
    bool isDue(const TaskWait& wait) const;
    void deliverPhysicsEvents();
    void destroyNow(GameObject& object);
    void copyChildren(const GameObject& from, GameObject& to);
    void syncBodies();
    void loadBehaviour(Behaviour& b);
    void releaseFinishedTasks();

    Game& game_;
    std::string name_;
    int buildIndex_;
    Camera camera_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::vector<std::unique_ptr<GameObject>> storage_;  // every object until the scene ends
    std::vector<GameObject*> order_;                    // live objects in creation order
    std::uint64_t lastSerial_ = 0;
    Index byName_;
    Index byTag_;
    std::vector<GameObject*> bodied_;     // live objects with a body, in creation order
    std::vector<GameObject*> collidered_;  // live objects with a collider, in creation order
    // Started behaviours with a per-frame hook, in creation order of their objects.
    std::vector<Behaviour*> updaters_;
    std::vector<Behaviour*> lateUpdaters_;
    std::uint64_t behaviourGeneration_ = 1;  // moves on whenever a behaviour comes or goes
    mutable std::deque<TypedList> typed_;    // by type slot; a deque, so a visit may ask of another type
    std::vector<TaskEntry> tasks_;
    std::uint64_t lastTaskId_ = 0;
    // Task handles hold it weakly, so they can tell once the scene is gone.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    std::vector<PendingDestroy> destroys_;
    std::vector<Behaviour*> pendingStart_;
    GameObject* pressed_ = nullptr;
    double time_ = 0;
    std::int64_t frame_ = 0;
    bool loaded_ = false;
};

}  // namespace tarvenia
