/*
 * Runs one scene: it owns the objects, keeps lists of them in creation order, and drives
 * behaviours, tasks, physics events and pointer hooks through a frame. load() wakes the active
 * objects already there; behaviours attached or shown later are loaded at once and wait in
 * pendingStart_ until update() starts them. beginFrame() moves the clock that task waits and
 * delayed destroys are measured against, so it comes before the other phases. Cancelled tasks and
 * objects to destroy are only noted at first and torn down by a later phase.
 */
#include "platform/scene.h"

#include <algorithm>
#include <cmath>

#include "platform/behaviour.h"
#include "platform/game.h"

namespace tarvenia {

namespace {
// Game time is a sum of frame times; this keeps a 0.5 s wait from slipping a frame.
constexpr double kWaitEpsilon = 1e-6;

// Tests in the object's own space, where the shape is centred and unrotated. The local direction
// is not renormalised, so t means the same in both spaces. A box of size 1 scaled by 2, hit from z
// = -5 along +z: local origin -2.5, direction 0.5, t = (-0.5 + 2.5) / 0.5 = 4, and the world
// distance is 4 too.
std::optional<float> hitCollider(const GameObject& o, const Collider& c, const Ray& ray) {
    Mat4 world = o.worldMatrix();
    Mat4 toLocal = world.inverse();
    Vec3 lo = toLocal.transformPoint(ray.origin);
    Vec3 ld = toLocal.transformVector(ray.direction);
    std::optional<float> tHit;
    if (c.shape == Collider::Shape::Box) {
        float tMin = -1e30f, tMax = 1e30f;
        const float half[3] = {c.size.x * 0.5f, c.size.y * 0.5f, c.size.z * 0.5f};
        const float org[3] = {lo.x, lo.y, lo.z};
        const float dir[3] = {ld.x, ld.y, ld.z};
        for (int i = 0; i < 3; ++i) {
            // Parallel to this pair of faces: dividing would blow up, and the ray either stays
            // between them all the way or misses the box.
            if (std::fabs(dir[i]) < 1e-12f) {
                if (org[i] < -half[i] || org[i] > half[i]) return std::nullopt;
                continue;
            }
            float t1 = (-half[i] - org[i]) / dir[i], t2 = (half[i] - org[i]) / dir[i];
            if (t1 > t2) std::swap(t1, t2);
            tMin = std::max(tMin, t1);
            tMax = std::min(tMax, t2);
            if (tMin > tMax) return std::nullopt;
        }
        if (tMax < 0) return std::nullopt;
        // A negative tMin means the ray starts inside, so the exit face counts as the hit: from
        // the centre of a box of size 2 along x, tMin = -1, tMax = 1, giving 1.
        tHit = tMin >= 0 ? tMin : tMax;
    } else if (c.shape == Collider::Shape::Disc) {
        // The disc lies in the local z = 0 plane with size.x as its diameter; a ray running along
        // that plane never hits it.
        if (std::fabs(ld.z) < 1e-12f) return std::nullopt;
        float t = -lo.z / ld.z;
        if (t < 0) return std::nullopt;
        Vec3 p = lo + ld * t;
        float r = c.size.x * 0.5f;
        if (p.x * p.x + p.y * p.y > r * r) return std::nullopt;
        tHit = t;
    } else {
        // Any other shape is tested as a sphere of diameter size.x, by solving |lo + t * ld| = r
        // for t.
        float r = c.size.x * 0.5f;
        float a = dot(ld, ld), b = 2 * dot(lo, ld), cc = dot(lo, lo) - r * r;
        float disc = b * b - 4 * a * cc;
        if (disc < 0 || a < 1e-12f) return std::nullopt;
        float sq = std::sqrt(disc);
        float t = (-b - sq) / (2 * a);
        // The nearer crossing lies behind the origin; the farther one is ahead only when the ray
        // starts inside the sphere.
        if (t < 0) t = (-b + sq) / (2 * a);
        if (t < 0) return std::nullopt;
        tHit = t;
    }
    Vec3 worldHit = world.transformPoint(lo + ld * *tHit);
    return distance(worldHit, ray.origin);
}

template <class T, class Before>
void insertInOrder(std::vector<T*>& list, T* item, Before before) {
    // upper_bound needs the list already sorted by the same `before`. An item appended in creation
    // order lands at the end; one that joins late is still slotted into its place.
    list.insert(std::upper_bound(list.begin(), list.end(), item, before), item);
}
}  // namespace

bool Scene::createdBefore(const GameObject* a, const GameObject* b) { return a->serial_ < b->serial_; }

// Behaviours in the order a frame visits them: by object, then as attached.
bool Scene::visitedBefore(const Behaviour* a, const Behaviour* b) {
    if (&a->object() != &b->object()) return createdBefore(&a->object(), &b->object());
    return a->attachIndex_ < b->attachIndex_;
}

Scene::Scene(Game& game, std::string name, int buildIndex, std::unique_ptr<PhysicsWorld> physics)
    : game_(game), name_(std::move(name)), buildIndex_(buildIndex), physics_(std::move(physics)) {}

Scene::~Scene() {
    // Expires the task handles first, so a destructor that asks one during the teardown does not
    // reach into the half-gone scene. Tasks go before the objects they run for, and the physics
    // world outlasts both.
    alive_.reset();
    tasks_.clear();
    storage_.clear();
    physics_.reset();
}

GameObject& Scene::create(std::string name, GameObject* parent) {
    storage_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *storage_.back();
    o.serial_ = ++lastSerial_;
    order_.push_back(&o);
    addToIndex(byName_, o.name(), o);
    addToIndex(byTag_, o.tag(), o);
    // Parented last, when the object already has its serial and is in the order list and both
    // indexes.
    if (parent) o.setParent(parent);
    return o;
}

// The source's own position and rotation are not taken over. The copy has no parent, so the given
// position is in world space.
GameObject& Scene::instantiate(const GameObject& source, Vec3 position, Vec3 eulerDegrees) {
    GameObject& copy = create(source.name(), nullptr);
    copy.setTag(source.tag());
    copy.setLocalScale(source.localScale());
    copy.setLocalEuler(eulerDegrees);
    copy.setLocalPosition(position);
    if (auto* c = source.collider()) copy.addCollider(*c);
    if (auto* r = source.renderer()) copy.addRenderer(*r);
    if (auto* t = source.text()) copy.addText(*t);
    copyChildren(source, copy);
    // A hidden source still gives a shown copy; its children, in contrast, keep their own active
    // flags.
    copy.setActive(true);
    return copy;
}

// `to` must not lie below `from`, or the child list would grow while it is being walked.
// instantiate() passes a fresh root.
void Scene::copyChildren(const GameObject& from, GameObject& to) {
    for (const GameObject* child : from.children()) {
        GameObject& c = create(child->name(), &to);
        c.setTag(child->tag());
        c.setLocalPosition(child->localPosition());
        c.setLocalEuler(child->localEuler());
        c.setLocalScale(child->localScale());
        c.setActive(child->activeSelf());
        if (auto* col = child->collider()) c.addCollider(*col);
        if (auto* r = child->renderer()) c.addRenderer(*r);
        if (auto* t = child->text()) c.addText(*t);
        copyChildren(*child, c);
    }
}

// Only notes the request; endFrame() carries it out. A negative delay counts as zero, and asking
// twice does no harm because the second entry finds the object already destroyed.
void Scene::destroy(GameObject& object, double delaySeconds) {
    destroys_.push_back({&object, time_ + std::max(0.0, delaySeconds)});
}

// Only for a scene made with a physics world. Whatever position `def` holds is replaced by the
// object's own x and y.
PhysicsBody& Scene::addBody(GameObject& object, BodyDef def) {
    Vec3 p = object.position();
    def.position = {p.x, p.y};
    PhysicsBody& body = physics_->createBody(object, def);
    // Tested before body_ is set, so an object given a second body is not listed twice.
    if (!object.body_) insertInOrder(bodied_, &object, createdBefore);
    object.body_ = &body;
    object.syncBodyEnabled();
    return body;
}

void Scene::addToIndex(Index& index, const std::string& key, GameObject& object) {
    insertInOrder(index[key], &object, createdBefore);
}

void Scene::removeFromIndex(Index& index, const std::string& key, const GameObject& object) {
    auto it = index.find(key);
    if (it == index.end()) return;
    // The emptied list stays: named() hands out lists that must outlive their objects.
    std::erase(it->second, &object);
}

GameObject* Scene::firstActive(const std::vector<GameObject*>& objects) {
    for (GameObject* o : objects)
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

// An unknown name gets an empty list here, so a caller can keep the reference before the first
// such object exists. unordered_map does not move its elements when it grows.
const std::vector<GameObject*>& Scene::named(const std::string& name) { return byName_[name]; }

void Scene::nameChanged(GameObject& object, const std::string& oldName) {
    // A destroyed object has already left the index; adding it under the new name would let
    // look-ups find it again.
    if (object.destroyed()) return;
    removeFromIndex(byName_, oldName, object);
    addToIndex(byName_, object.name(), object);
}

void Scene::tagChanged(GameObject& object, const std::string& oldTag) {
    if (object.destroyed()) return;
    removeFromIndex(byTag_, oldTag, object);
    addToIndex(byTag_, object.tag(), object);
}

GameObject* Scene::find(const std::string& name) const {
    // Uses find() rather than [], so asking for an unknown name adds no list.
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : firstActive(it->second);
}

GameObject* Scene::findWithTag(const std::string& tag) const {
    auto it = byTag_.find(tag);
    return it == byTag_.end() ? nullptr : firstActive(it->second);
}

std::vector<GameObject*> Scene::findAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> found;
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return found;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy()) found.push_back(o);
    return found;
}

GameObject* Scene::findAny(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() || it->second.empty() ? nullptr : it->second.front();
}

// Rebuilt only after a behaviour came or went since the last look.
const std::vector<Scene::TypedBehaviour>& Scene::behavioursOf(std::size_t slot, void* (*cast)(Behaviour&)) const {
    if (slot >= typed_.size()) typed_.resize(slot + 1);
    TypedList& list = typed_[slot];
    // Generations start at 1 and a fresh list holds 0, so the first request for a type always
    // searches.
    if (list.generation == behaviourGeneration_) return list.found;
    list.found.clear();
    for (GameObject* o : order_)
        for (const auto& b : o->behaviours_)
            if (void* as = cast(*b)) list.found.push_back({as, b.get()});
    list.generation = behaviourGeneration_;
    return list.found;
}

void Scene::colliderAdded(GameObject& object) {
    if (!object.destroyed()) insertInOrder(collidered_, &object, createdBefore);
}

std::optional<RayHit> Scene::raycast(const Ray& ray) const {
    std::optional<RayHit> best;
    for (GameObject* o : collidered_) {
        const Collider* c = o->collider();
        if (!c || !c->enabled || !o->activeInHierarchy()) continue;
        auto d = hitCollider(*o, *c, ray);
        // The strict comparison gives a tie to the object created first. The hit point is exact
        // for a ray direction of length 1, as the distance is in world units.
        if (d && (!best || *d < best->distance)) best = RayHit{o, ray.origin + ray.direction * *d, *d};
    }
    return best;
}

// Two passes, so every onStart sees every object already loaded.
void Scene::load() {
    // Set before any hook runs, so behaviours attached by an onLoad to an active object are loaded
    // by behaviourAttached() straight away.
    loaded_ = true;
    std::vector<Behaviour*> loadedNow;
    // A copy, since an onLoad may create objects and grow order_. Behaviours on those new objects
    // arrive through pendingStart_ instead.
    for (GameObject* o : std::vector<GameObject*>(order_)) {
        if (!o->activeInHierarchy()) continue;
        // By index: an onLoad may attach further behaviours to its own object.
        for (std::size_t i = 0; i < o->behaviours_.size(); ++i) {
            Behaviour* b = o->behaviours_[i].get();
            if (b->loaded_) continue;
            loadBehaviour(*b);
            loadedNow.push_back(b);
        }
    }
    // Behaviours woken during the load (an onLoad that shows an object) start with the rest.
    loadedNow.insert(loadedNow.end(), pendingStart_.begin(), pendingStart_.end());
    // Emptied before the starts begin, so whatever an onStart attaches or shows is queued for the
    // next update().
    pendingStart_.clear();
    for (std::size_t i = 0; i < loadedNow.size(); ++i) {
        Behaviour* b = loadedNow[i];
        // A behaviour can be queued twice by hiding and showing its object. One hidden now is
        // skipped, and activeChanged() queues it again when it is shown.
        if (b->started_ || !b->object().activeInHierarchy()) continue;
        startBehaviour(*b);
    }
}

void Scene::startBehaviour(Behaviour& b) {
    // Set ahead of onStart, so a hook that hides and shows its own object does not queue itself
    // for a second start.
    b.started_ = true;
    if (b.hasUpdate_) insertInOrder(updaters_, &b, visitedBefore);
    if (b.hasLateUpdate_) insertInOrder(lateUpdaters_, &b, visitedBefore);
    b.onStart();
}

void Scene::loadBehaviour(Behaviour& b) {
    b.loaded_ = true;
    b.onLoad();
    // onLoad may have hidden the object, in which case onEnable waits until it is shown.
    if (b.object().activeInHierarchy()) b.onEnable();
}

void Scene::behaviourAttached(Behaviour& b) {
    ++behaviourGeneration_;
    // Nothing is lost by returning here: load() or activeChanged() loads the behaviour once the
    // scene is loaded and the object active.
    if (!loaded_ || !b.object().activeInHierarchy()) return;
    loadBehaviour(b);
    pendingStart_.push_back(&b);
}

void Scene::activeChanged(GameObject& object, bool nowActive) {
    object.syncBodyEnabled();
    if (!nowActive) {
        if (pressed_ == &object) pressed_ = nullptr;
        // Marks the tasks without freeing them, because the hiding may come from inside a step of
        // one of these very tasks.
        endTasksOf(object);
    }
    if (!loaded_) return;
    // Behaviours attached by these hooks are loaded and enabled as they attach.
    const std::size_t count = object.behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = object.behaviours_[i].get();
        if (nowActive) {
            if (!b->loaded_) {
                loadBehaviour(*b);
            } else {
                b->onEnable();
            }
            if (!b->started_) pendingStart_.push_back(b);
        } else if (b->loaded_) {
            b->onDisable();
        }
    }
}

void Scene::beginFrame(double scaledDelta) {
    time_ += scaledDelta;
    // Counts on even when scaledDelta is 0, so waits in frames still end while game time stands
    // still.
    ++frame_;
}

void Scene::stepPhysics(float seconds) {
    if (!physics_) return;
    physics_->step(seconds);
    // Objects are moved before the events go out, so contact hooks see positions from after the
    // step.
    syncBodies();
    deliverPhysicsEvents();
}

// Bodies lead during a step; their objects follow in x and y and keep their depth.
void Scene::syncBodies() {
    for (GameObject* o : bodied_) {
        if (!o->body_->awake()) continue;
        Vec2 p = o->body_->position();
        Vec3 world{p.x, p.y, o->position().z};
        // Turns the world position into the parent's space: under an unrotated, unscaled parent at
        // (10, 0), a body at (12, 3) gives local (2, 3).
        o->localPosition_ = o->parent_ ? o->parent_->worldMatrix().inverse().transformPoint(world) : world;
    }
}

void Scene::deliverPhysicsEvents() {
    for (const PhysicsEvent& e : physics_->takeEvents()) {
        if (!e.a || !e.b || e.a->destroyed() || e.b->destroyed()) continue;
        auto tell = [&](GameObject& self, GameObject& other) {
            // Checked for each side as its turn comes: a hidden object hears nothing, though its
            // partner still does, and the first side's hooks may have hidden the second.
            if (!self.activeInHierarchy()) return;
            for (std::size_t i = 0; i < self.behaviours_.size(); ++i) {
                Behaviour& b = *self.behaviours_[i];
                if (e.kind == PhysicsEvent::Kind::ContactBegin)
                    b.onContact(other);
                else
                    b.onTriggerEnter(other);
            }
        };
        tell(*e.a, *e.b);
        tell(*e.b, *e.a);
    }
}

void Scene::dispatchPointer(bool down, bool held, bool up, Vec2 pointer) {
    auto each = [](GameObject* o, void (Behaviour::*hook)()) {
        for (std::size_t i = 0; i < o->behaviours_.size(); ++i) (o->behaviours_[i].get()->*hook)();
    };
    if (down) {
        auto hit = raycast(camera_.screenPointToRay(pointer.x, pointer.y));
        // The object under the press keeps receiving drags and the release, wherever the pointer
        // goes. A press on nothing clears it.
        pressed_ = hit ? hit->object : nullptr;
        if (pressed_) each(pressed_, &Behaviour::onPointerDown);
    }
    // pressed_ is tested again because an onPointerDown that hides the object has cleared it
    // through activeChanged().
    if (pressed_ && held) each(pressed_, &Behaviour::onPointerDrag);
    if (pressed_ && up) {
        GameObject* released = pressed_;
        pressed_ = nullptr;
        each(released, &Behaviour::onPointerUp);
    }
}

void Scene::update() {
    // Taken out of the member first, so behaviours queued by an onStart wait for the next frame
    // instead of growing the list being walked.
    auto starting = std::move(pendingStart_);
    pendingStart_.clear();
    for (Behaviour* b : starting) {
        if (b->started_ || !b->object().activeInHierarchy()) continue;
        startBehaviour(*b);
    }
    // Comes after the starts, so a behaviour started above gets its first update in the same
    // frame.
    runEachFrame<&Behaviour::update, &Behaviour::hasUpdate_>(updaters_);
}

void Scene::lateUpdate() { runEachFrame<&Behaviour::lateUpdate, &Behaviour::hasLateUpdate_>(lateUpdaters_); }

// No behaviour starts or goes while a pass runs, so the list holds still. An object's state is
// read once as the pass reaches it: all its behaviours run, even if the first one hides it.
// Behaviours whose hook turned out to be the empty default leave the list afterwards.
template <void (Behaviour::*Hook)(), bool Behaviour::*Has>
void Scene::runEachFrame(std::vector<Behaviour*>& runners) {
    const GameObject* current = nullptr;
    bool active = false;
    bool emptyFound = false;
    for (std::size_t i = 0; i < runners.size(); ++i) {
        Behaviour& b = *runners[i];
        if (&b.object() != current) {
            current = &b.object();
            active = current->activeInHierarchy();
        }
        if (!active) continue;
        (b.*Hook)();
        emptyFound = emptyFound || !(b.*Has);
    }
    if (emptyFound) std::erase_if(runners, [](const Behaviour* b) { return !(b->*Has); });
}

TaskHandle Scene::addTask(GameObject& owner, Task task) {
    // An owner that is hidden or gone (the task's first step may have hidden it) ends the task
    // now, as it would have had the task been running then.
    if (!owner.activeInHierarchy()) return {};
    // Armed on arrival, so the wait counts from now: a 0.5 s wait added at time 3.0 is due at 3.5.
    armWait(task.wait());
    tasks_.push_back({std::move(task), &owner, ++lastTaskId_});
    return {alive_, this, lastTaskId_};
}

bool Scene::taskRunning(std::uint64_t id) const {
    // Ids are not reused, so a task already released is simply not found and counts as not
    // running.
    for (const TaskEntry& e : tasks_)
        if (e.id == id) return !e.ended();
    return false;
}

// Like the end of its owner: the task is skipped from now on and torn down with the ended ones.
void Scene::cancelTask(std::uint64_t id) {
    for (TaskEntry& e : tasks_)
        if (e.id == id) e.cancelled = true;
}

// The weak pointer is asked first; scene_ may be followed only while the scene lives.
bool TaskHandle::running() const { return !sceneAlive_.expired() && scene_->taskRunning(id_); }

void TaskHandle::cancel() {
    if (!sceneAlive_.expired()) scene_->cancelTask(id_);
}

void Scene::armWait(TaskWait& w) const {
    // Arming again would push the deadline back.
    if (w.armed) return;
    w.armed = true;
    if (w.kind == TaskWait::Kind::Seconds) w.deadline = time_ + w.seconds;
    // Both kinds resume no earlier than the next frame: armed in frame 7, due in frame 8.
    if (w.kind == TaskWait::Kind::Frames || w.kind == TaskWait::Kind::None) w.frame = frame_ + 1;
}

bool Scene::isDue(const TaskWait& w) const {
    switch (w.kind) {
        case TaskWait::Kind::Seconds:
            // At time scale 0 even a deadline already reached is held back until game time runs
            // again.
            return game_.timeScale() > 0 && time_ + kWaitEpsilon >= w.deadline;
        case TaskWait::Kind::Until:
            return w.ready(w.readyArg);
        default:
            return frame_ >= w.frame;
    }
}

// Tasks started during this phase already ran their first step and wait for a later frame.
void Scene::runTasks() {
    std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (tasks_[i].ended() || !isDue(tasks_[i].task.wait())) continue;
        tasks_[i].task.resume();
        // Looked up by index again, as the step may have added tasks and moved the entries.
        if (!tasks_[i].task.done()) armWait(tasks_[i].task.wait());
    }
    releaseFinishedTasks();
}

// The list is whole again before any ended task unwinds, so a local's destructor may start
// or cancel tasks.
void Scene::releaseFinishedTasks() {
    std::vector<Task> ended;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        if (tasks_[i].ended()) {
            ended.push_back(std::move(tasks_[i].task));
            continue;
        }
        // Closes the gaps in order: with A ended and B, C running, B moves to slot 0, C to slot 1,
        // and the erase below drops the third slot.
        if (kept != i) tasks_[kept] = std::move(tasks_[i]);
        ++kept;
    }
    tasks_.erase(tasks_.begin() + std::ptrdiff_t(kept), tasks_.end());
}

void Scene::endTasksOf(const GameObject& owner) {
    for (auto& e : tasks_)
        if (e.owner == &owner) e.cancelled = true;
}

void Scene::endFrame() {
    // Collected first and destroyed afterwards, because an onDisable may call destroy() and so add
    // to destroys_ while it is being filtered.
    std::vector<GameObject*> due;
    std::erase_if(destroys_, [&](const PendingDestroy& d) {
        if (time_ + kWaitEpsilon < d.at) return false;
        due.push_back(d.object);
        return true;
    });
    // An object may be due twice, or may have gone already with its parent earlier in this loop.
    for (GameObject* o : due)
        if (!o->destroyed()) destroyNow(*o);
    releaseFinishedTasks();
}

void Scene::destroyNow(GameObject& object) {
    // Children go first, from a copy, since each one removes itself from children_ as it is
    // destroyed.
    for (GameObject* child : std::vector<GameObject*>(object.children_)) destroyNow(*child);
    if (object.activeInHierarchy() && loaded_) {
        const std::size_t count = object.behaviours_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (Behaviour* b = object.behaviours_[i].get(); b->loaded_) b->onDisable();
    }
    endTasksOf(object);
    // Unwound here, while the object and its behaviours still exist for the destructors of the
    // tasks' locals to use.
    releaseFinishedTasks();
    if (pressed_ == &object) pressed_ = nullptr;
    if (object.body_) physics_->destroyBody(*object.body_);
    object.body_ = nullptr;
    // The memory stays in storage_ until the scene ends, so pointers left in destroys_ or in
    // physics events can still be checked for this flag.
    object.destroyed_ = true;
    auto onObject = [&](const Behaviour* b) { return &b->object() == &object; };
    // These lists are filtered before the behaviours are freed below, as the test reads each
    // behaviour's object.
    std::erase_if(pendingStart_, onObject);
    std::erase_if(updaters_, onObject);
    std::erase_if(lateUpdaters_, onObject);
    // Makes behavioursOf() search afresh; its cached lists would otherwise keep pointers to the
    // freed behaviours.
    if (!object.behaviours_.empty()) ++behaviourGeneration_;
    object.behaviours_.clear();
    object.audio_.reset();
    if (object.parent_) std::erase(object.parent_->children_, &object);
    object.parent_ = nullptr;
    std::erase(order_, &object);
    std::erase(bodied_, &object);
    std::erase(collidered_, &object);
    removeFromIndex(byName_, object.name(), object);
    removeFromIndex(byTag_, object.tag(), object);
}

}  // namespace tarvenia
