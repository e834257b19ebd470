#pragma once
// Pictures drawn from code: RGBA pixels kept by name, turned into textures by the display.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarvenia {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color, Color) = default;
    static Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b, float a = 1.0f) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a};
    }
};

struct Image {
    int width = 0;
    int height = 0;
    // Row-major from the top-left, one 0xAABBGGRR word per pixel (bytes R, G, B, A in memory).
    std::vector<std::uint32_t> pixels;

    Image() = default;
    Image(int w, int h, std::uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    std::uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    static std::uint32_t pack(Color c);
};

// Pictures by name, each given whole or as the maker that draws it on its first find. Copies of a
// library share what their makers drew.
class PictureLibrary {
public:
    void add(const std::string& name, Image image);
    void addMaker(const std::string& name, std::function<Image()> draw);
    const Image* find(const std::string& name) const;
    bool contains(const std::string& name) const { return images_.count(name) != 0; }
    std::vector<std::string> names() const;
    // The pictures drawn or given so far, by name; asking draws nothing.
    std::vector<std::string> drawn() const;
    // Bumped on every add, so a display can tell when to refresh its textures; drawing a picture
    // on its first find changes no name's pixels and leaves it.
    int version() const { return version_; }

private:
    struct Entry;
    void put(const std::string& name, std::shared_ptr<Entry> entry);

    std::map<std::string, std::shared_ptr<Entry>> images_;
    int version_ = 0;
};

}  // namespace tarvenia
