/*
 * Holds the parts of a game object that need its scene, parent or sound channel. Setters change
 * the object's own fields first, then tell the scene, so the scene sees the new state and receives
 * the old name or tag beside it. Activity is cached in each object: a change of flag or parent
 * refreshes the cache down the tree, and a second walk then reports the objects whose effective
 * state differs. World positions are computed on demand from the parent chain.
 */
#include "platform/game_object.h"

#include <algorithm>
#include <utility>

#include "platform/behaviour.h"
#include "platform/game.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace tarvenia {

AudioSource::AudioSource(Audio& audio) : audio_(audio), channel_(audio.openChannel()) {}
AudioSource::~AudioSource() { audio_.closeChannel(channel_); }

void AudioSource::play() {
    if (clip_) audio_.play(channel_, *clip_);
}
void AudioSource::stop() { audio_.stop(channel_); }
bool AudioSource::isPlaying() const { return audio_.isPlaying(channel_); }

// While the channel is busy the new clip is only remembered: the current sound runs on, and the
// new clip is heard at a later play().
void AudioSource::playIfIdle(const SoundClip* clip) {
    clip_ = clip;
    if (!isPlaying()) play();
}

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}
GameObject::~GameObject() = default;

void GameObject::setName(std::string name) {
    std::string old = std::exchange(name_, std::move(name));
    if (scene_) scene_->nameChanged(*this, old);
}

void GameObject::setTag(std::string tag) {
    std::string old = std::exchange(tag_, std::move(tag));
    if (scene_) scene_->tagChanged(*this, old);
}

// Only the subtree under a change can change; below an object whose state held, nothing does.
void GameObject::refreshActiveInTree() {
    bool now = activeSelf_ && (!parent_ || parent_->activeInTree_);
    // Children derive their state from this value alone, so an unchanged value ends the walk here.
    if (now == activeInTree_) return;
    activeInTree_ = now;
    for (GameObject* child : children_) child->refreshActiveInTree();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    // The old state must be read before the flag changes, and the tree refreshed before the scene
    // is told. Switching on a child of an inactive parent informs the observer, but
    // activeInHierarchy() stays false and the scene hears nothing.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    refreshActiveInTree();
    if (GameObserver* observer = scene_ ? scene_->game().observer() : nullptr) observer->activeSet(*this, active);
    applyActiveChange(was);
}

// Tells this object and its children that their effective state changed.
void GameObject::applyActiveChange(bool wasActive) {
    bool now = activeInHierarchy();
    if (now == wasActive) return;
    if (scene_) scene_->activeChanged(*this, now);
    // A child with its own flag off was inactive before and stays so, which holds for its whole
    // subtree.
    for (GameObject* child : children_)
        if (child->activeSelf_) child->applyActiveChange(wasActive);
}

void GameObject::setParent(GameObject* parent) {
    bool was = activeInHierarchy();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // The local transform is kept, so the object's world position may move with its new parent.
    refreshActiveInTree();
    applyActiveChange(was);
}

void GameObject::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    if (body_) body_->teleport({position().x, position().y});
}

Mat4 GameObject::worldMatrix() const {
    Mat4 local = Mat4::trs(localPosition_, localEuler_, localScale_);
    return parent_ ? parent_->worldMatrix() * local : local;
}

Vec3 GameObject::position() const {
    return parent_ ? parent_->worldMatrix().transformPoint(localPosition_) : localPosition_;
}

void GameObject::setPosition(Vec3 world) {
    // Goes through setLocalPosition so that the body follows. With an unrotated, unscaled parent
    // at x = 2, world x = 5 becomes local x = 3.
    setLocalPosition(parent_ ? parent_->worldMatrix().inverse().transformPoint(world) : world);
}

Vec3 GameObject::right() const { return normalized(worldMatrix().transformVector({1, 0, 0})); }
Vec3 GameObject::up() const { return normalized(worldMatrix().transformVector({0, 1, 0})); }
Vec3 GameObject::forward() const { return normalized(worldMatrix().transformVector({0, 0, 1})); }

Collider& GameObject::addCollider(Collider c) {
    // The scene is told only of the first collider, before it exists; a later call replaces the
    // shape in place.
    if (scene_ && !collider_) scene_->colliderAdded(*this);
    return collider_.emplace(c);
}

void GameObject::setColliderEnabled(bool enabled) {
    if (collider_) collider_->enabled = enabled;
    // Remembered even without a body, because syncBodyEnabled combines it with the active state
    // later.
    bodyEnabled_ = enabled;
    syncBodyEnabled();
}

bool GameObject::colliderEnabled() const {
    if (collider_) return collider_->enabled;
    return body_ && bodyEnabled_;
}

// A body collides only while its object is active and its collider is switched on.
void GameObject::syncBodyEnabled() {
    if (body_) body_->setEnabled(bodyEnabled_ && activeInHierarchy());
}

Renderer& GameObject::addRenderer(Renderer r) { return renderer_.emplace(std::move(r)); }
Text& GameObject::addText(Text t) { return text_.emplace(std::move(t)); }

AudioSource& GameObject::addAudioSource() {
    audio_ = std::make_unique<AudioSource>(scene_->game().audio());
    return *audio_;
}

TaskHandle GameObject::startTask(Task task) {
    // A finished task needs no scene; one still running does.
    if (task.done()) return {};
    return scene_->addTask(*this, std::move(task));
}

void GameObject::attach(std::unique_ptr<Behaviour> behaviour) {
    behaviour->object_ = this;
    behaviour->attachIndex_ = behaviours_.size();
    // The reference stays valid after the move because the vector owns a pointer, not the
    // behaviour itself.
    Behaviour& b = *behaviour;
    behaviours_.push_back(std::move(behaviour));
    if (scene_) scene_->behaviourAttached(b);
}

}  // namespace tarvenia
