#include "platform/sdl/sdl_atlas_packer.h"

#include <algorithm>
#include <limits>

namespace tarvenia {

namespace {
// Two free rectangles that share a whole edge, as one; empty when they do not.
std::optional<PixelRect> joined(const PixelRect& a, const PixelRect& b) {
    if (a.y == b.y && a.height == b.height && (a.x + a.width == b.x || b.x + b.width == a.x))
        return PixelRect{std::min(a.x, b.x), a.y, a.width + b.width, a.height};
    if (a.x == b.x && a.width == b.width && (a.y + a.height == b.y || b.y + b.height == a.y))
        return PixelRect{a.x, std::min(a.y, b.y), a.width, a.height + b.height};
    return std::nullopt;
}
}  // namespace

AtlasPacker::AtlasPacker(int width, int height) : free_{{0, 0, width, height}} {}

std::optional<PixelRect> AtlasPacker::allocate(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    auto best = free_.end();
    int bestShortSide = std::numeric_limits<int>::max();
    for (auto it = free_.begin(); it != free_.end(); ++it) {
        if (it->width < width || it->height < height) continue;
        int shortSide = std::min(it->width - width, it->height - height);
        if (shortSide < bestShortSide) {
            bestShortSide = shortSide;
            best = it;
        }
    }
    if (best == free_.end()) return std::nullopt;
    PixelRect area = *best;
    free_.erase(best);
    // The larger leftover keeps the area's full width or height, so big free spaces stay whole.
    int rightWidth = area.width - width, belowHeight = area.height - height;
    bool cutAcross = rightWidth <= belowHeight;
    PixelRect right{area.x + width, area.y, rightWidth, cutAcross ? height : area.height};
    PixelRect below{area.x, area.y + height, cutAcross ? area.width : width, belowHeight};
    if (right.width > 0 && right.height > 0) free_.push_back(right);
    if (below.width > 0 && below.height > 0) free_.push_back(below);
    return PixelRect{area.x, area.y, width, height};
}

void AtlasPacker::release(const PixelRect& rect) {
    free_.push_back(rect);
    mergeFreeNeighbours();
}

void AtlasPacker::mergeFreeNeighbours() {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < free_.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < free_.size() && !merged; ++j)
                if (auto whole = joined(free_[i], free_[j])) {
                    free_[i] = *whole;
                    free_.erase(free_.begin() + long(j));
                    merged = true;
                }
    }
}

long long AtlasPacker::freeArea() const {
    long long area = 0;
    for (const PixelRect& r : free_) area += (long long)r.width * r.height;
    return area;
}

}  // namespace tarvenia
