/*
 * Keeps pictures by name behind shared entries that draw themselves on first use. Both ways of
 * adding go through put, which replaces the name's entry and raises the version; find runs the
 * maker if the picture is not made yet.
 */
#include "platform/picture.h"

#include <algorithm>

#include "platform/made_once.h"

namespace tarvenia {

// Adding 0.5 rounds to the nearest step: 0.5 becomes 128.0 and packs as 128.
std::uint32_t Image::pack(Color c) {
    auto byte = [](float v) { return std::uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

struct PictureLibrary::Entry : MadeOnce<Image> {
    using MadeOnce<Image>::MadeOnce;
};

void PictureLibrary::add(const std::string& name, Image image) { put(name, std::make_shared<Entry>(std::move(image))); }

void PictureLibrary::addMaker(const std::string& name, std::function<Image()> draw) {
    put(name, std::make_shared<Entry>(std::move(draw)));
}

void PictureLibrary::put(const std::string& name, std::shared_ptr<Entry> entry) {
    images_[name] = std::move(entry);
    ++version_;
}

std::vector<std::string> PictureLibrary::names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : images_) names.push_back(name);
    return names;
}

std::vector<std::string> PictureLibrary::drawn() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : images_)
        if (entry->made()) names.push_back(name);
    return names;
}

// Null means an unknown name. The pointer leads into the shared entry, so it lasts only while some
// library still holds that entry.
const Image* PictureLibrary::find(const std::string& name) const {
    auto it = images_.find(name);
    return it == images_.end() ? nullptr : &it->second->get();
}

}  // namespace tarvenia
