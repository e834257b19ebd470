#include "platform/glide.h"

namespace tarvenia {

namespace {
// Progress is a sum of frame times: this keeps a glide from slipping a frame on rounding.
constexpr double kNearOneEpsilon = 1e-6;

float blend(float from, float to, float s) { return from * (1 - s) + to * s; }
}  // namespace

float GlideProgress::advance(double frameTime, Ease ease) {
    if (end_ == GlideEnd::NearOne) {
        precise_ += frameTime * speed_;
        return arrived() ? 1 : ease(clamp01(float(precise_)));
    }
    single_ += float(frameTime) * speed_;
    return arrived() ? 1 : ease(clamp01(single_));
}

bool GlideProgress::arrived() const {
    switch (end_) {
        case GlideEnd::NearOne:
            return precise_ + kNearOneEpsilon >= 1;
        case GlideEnd::AtOne:
            return single_ >= 1;
        default:
            return single_ > 1;
    }
}

// The object forms glide the fraction itself (0 to 1 gives s exactly) and blend each axis.
Task glide(GameObject& object, Vec2 to, float speed, GlideEnd end, Ease ease) {
    const Vec3 start = object.position();
    auto place = [&object, start, to](float s) {
        object.setPosition({blend(start.x, to.x, s), blend(start.y, to.y, s), start.z});
    };
    return glide(object.scene()->game(), 0, 1, speed, place, end, ease);
}

Task glideScale(GameObject& object, Vec2 from, Vec2 to, float speed, GlideEnd end, Ease ease) {
    auto scale = [&object, from, to](float s) {
        object.setLocalScale({blend(from.x, to.x, s), blend(from.y, to.y, s), object.localScale().z});
    };
    return glide(object.scene()->game(), 0, 1, speed, scale, end, ease);
}

}  // namespace tarvenia
