#include "platform/picture.h"

#include <algorithm>

namespace tarvenia {

std::uint32_t Image::pack(Color c) {
    auto byte = [](float v) { return std::uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

void PictureLibrary::add(const std::string& name, Image image) {
    images_[name] = std::move(image);
    ++version_;
}

const Image* PictureLibrary::find(const std::string& name) const {
    auto it = images_.find(name);
    return it == images_.end() ? nullptr : &it->second;
}

}  // namespace tarvenia
