#pragma once
// Space on an atlas page: rectangles are cut from free areas (best short-side fit, guillotine
// split) and handed back when their picture or label goes, merging with free neighbours.
#include <optional>
#include <vector>

namespace tarvenia {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class AtlasPacker {
public:
    AtlasPacker(int width, int height);
    std::optional<PixelRect> allocate(int width, int height);
    void release(const PixelRect& rect);
    // Free area in texels, for tests and diagnostics.
    long long freeArea() const;

private:
    void mergeFreeNeighbours();

    std::vector<PixelRect> free_;
};

}  // namespace tarvenia
