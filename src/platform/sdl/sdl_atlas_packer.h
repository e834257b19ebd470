#pragma once
// Space on an atlas page, in shelves: rows as high as the pictures placed in them, each with
// its free stretches. A released picture gives its stretch back to the shelf; empty shelves at
// the bottom give their rows back to the page, so a page that empties is whole again.
#include <optional>
#include <vector>

namespace tarvenia {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class AtlasPacker {
public:
    AtlasPacker(int width, int height) : width_(width), height_(height) {}
    std::optional<PixelRect> allocate(int width, int height);
    void release(const PixelRect& rect);
    // Texels not yet handed out, for tests and diagnostics.
    long long freeArea() const;

private:
    struct Span {
        int x, width;
    };
    struct Shelf {
        int y, height;
        std::vector<Span> free;
        int used = 0;  // pictures on the shelf
    };
    std::optional<PixelRect> takeFrom(Shelf& shelf, int width, int height);
    Shelf* bestShelf(int width, int height, bool strict);
    Shelf* openShelf(int height);

    int width_, height_;
    std::vector<Shelf> shelves_;  // top to bottom
};

}  // namespace tarvenia
