#pragma once
// Game objects: a name, a tag, an active flag, a place in the hierarchy, a transform and
// optional parts (collider, rigid body, renderer, text, audio source, behaviours).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/picture.h"
#include "platform/sound.h"
#include "platform/task.h"

namespace tarvenia {

class Scene;
class Behaviour;
class PhysicsBody;
class Audio;

// A shape for ray picking, in the object's local space.
struct Collider {
    enum class Shape { Box, Disc, Sphere } shape = Shape::Box;
    Vec3 size{1, 1, 1};  // Box: full size; Disc (local x–y plane) and Sphere: size.x is the diameter
    bool enabled = true;
    bool trigger = false;
};

// Quads are unit squares and discs unit-diameter circles in the local x–y plane. A sphere is
// drawn as a disc of the object's width that always faces the camera, its picture turning
// with the object's spin, so a rolling ball never shows its edge.
struct Renderer {
    enum class Shape { Quad, Disc, Sphere } shape = Shape::Quad;
    std::string picture;  // name in the picture library; empty draws the colour alone
    Color color{};        // tints the picture
    bool visible = true;
    int order = 0;  // breaks ties between pieces at the same view depth
};

struct Text {
    enum class Align { Left, Center, Right } align = Align::Center;
    std::string text;  // UTF-8, with <b>, <i>, <color=#rrggbb>, <size=N> and line breaks
    float size = 1;    // line height in world units
    Color color{};
    bool visible = true;
};

// One sound channel of an object; a clip is played only when the channel is idle.
class AudioSource {
public:
    AudioSource(Audio& audio);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void setClip(const SoundClip* clip) { clip_ = clip; }
    const SoundClip* clip() const { return clip_; }
    void play();
    void stop();
    bool isPlaying() const;
    // The game's usual sound rule: make it the current clip, start it if idle.
    void playIfIdle(const SoundClip* clip);

private:
    Audio& audio_;
    ChannelId channel_;
    const SoundClip* clip_ = nullptr;
};

class GameObject {
public:
    // A standalone object (no scene), for tests of parts that only need an owner.
    explicit GameObject(std::string name);
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    Scene* scene() const { return scene_; }
    bool destroyed() const { return destroyed_; }

    // Active only if this object and every parent are. Kept up to date as flags and parents
    // change, so asking costs nothing.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInTree_ && !destroyed_; }
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void setParent(GameObject* parent);

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Vec3 localEuler() const { return localEuler_; }
    void setLocalEuler(Vec3 degrees) { localEuler_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    Mat4 worldMatrix() const;
    Vec3 position() const;
    void setPosition(Vec3 world);
    // Turns the object further by these Euler angles.
    void rotate(Vec3 degrees) { localEuler_ += degrees; }
    Vec3 right() const;
    Vec3 up() const;
    Vec3 forward() const;

    Collider* collider() { return collider_ ? &*collider_ : nullptr; }
    const Collider* collider() const { return collider_ ? &*collider_ : nullptr; }
    Collider& addCollider(Collider c = {});
    // Enables or disables picking and the body's collisions together.
    void setColliderEnabled(bool enabled);
    bool colliderEnabled() const;

    Renderer* renderer() { return renderer_ ? &*renderer_ : nullptr; }
    const Renderer* renderer() const { return renderer_ ? &*renderer_ : nullptr; }
    Renderer& addRenderer(Renderer r = {});
    Text* text() { return text_ ? &*text_ : nullptr; }
    const Text* text() const { return text_ ? &*text_ : nullptr; }
    Text& addText(Text t = {});
    AudioSource* audio() { return audio_.get(); }
    AudioSource& addAudioSource();
    PhysicsBody* body() const { return body_; }

    template <class T, class... Args>
    T& addBehaviour(Args&&... args) {
        auto b = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *b;
        attach(std::move(b));
        return ref;
    }
    template <class T>
    T* getBehaviour() const {
        for (auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

    // Runs a frame task owned by this object (its first step has already run). The handle
    // is empty when the task ended in that step.
    TaskHandle startTask(Task task);

private:
    friend class Scene;
    void attach(std::unique_ptr<Behaviour> behaviour);
    void applyActiveChange(bool wasActive);
    void refreshActiveInTree();
    void syncBodyEnabled();

    Scene* scene_ = nullptr;
    std::uint64_t serial_ = 0;  // creation order within the scene
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInTree_ = true;  // this object's flag and every parent's
    bool destroyed_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    std::optional<Collider> collider_;
    std::optional<Renderer> renderer_;
    std::optional<Text> text_;
    std::unique_ptr<AudioSource> audio_;
    PhysicsBody* body_ = nullptr;
    bool bodyEnabled_ = true;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

// For the objects a builder may leave out: with no object, nothing happens.
inline void setShown(GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}
inline void showText(GameObject* label, const std::string& text) {
    if (label && label->text()) label->text()->text = text;
}

}  // namespace tarvenia
