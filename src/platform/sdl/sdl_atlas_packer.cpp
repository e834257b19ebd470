/*
 * Packs rectangles into a fixed page by cutting them from rows stacked top to bottom. allocate
 * first tries a row of nearly the right height, then starts a new row, and only then settles for a
 * much taller one; takeFrom does the cutting. release finds the row and the place in it by the
 * rectangle's y and x, so it needs the very rectangle allocate returned, and only once.
 */
#include "platform/sdl/sdl_atlas_packer.h"

#include <algorithm>

namespace tarvenia {

namespace {
// A picture goes on a shelf at most this much higher than itself (unless nothing else fits),
// so small labels do not waste tall rows.
constexpr float kShelfSlack = 1.5f;
constexpr int kShelfStep = 4;

int roundUp(int value, int step) { return (value + step - 1) / step * step; }

}  // namespace

std::optional<PixelRect> AtlasPacker::allocate(int width, int height) {
    if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
    // The pointer is used at once and not kept: a later push_back in openShelf may move the
    // shelves.
    Shelf* shelf = bestShelf(width, height, true);
    if (!shelf) shelf = openShelf(height);
    if (!shelf) shelf = bestShelf(width, height, false);
    return shelf ? takeFrom(*shelf, width, height) : std::nullopt;
}

// The lowest shelf that can take the picture; `strict` also keeps the wasted height small.
AtlasPacker::Shelf* AtlasPacker::bestShelf(int width, int height, bool strict) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        bool fits = shelf.height >= height &&
                    std::any_of(shelf.free.begin(), shelf.free.end(), [&](const Span& s) { return s.width >= width; });
        bool snug = shelf.height <= height * kShelfSlack;
        if (fits && (snug || !strict) && (!best || shelf.height < best->height)) best = &shelf;
    }
    return best;
}

// Null when too few rows are left. On a page 64 high with shelves down to 54, a picture 10 high
// would round up to 12 but gets the last 10 rows; from 55 it no longer fits.
AtlasPacker::Shelf* AtlasPacker::openShelf(int height) {
    int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    int shelfHeight = std::min(roundUp(height, kShelfStep), height_ - top);
    if (shelfHeight < height) return nullptr;
    shelves_.push_back({top, shelfHeight, {{0, width_}}});
    return &shelves_.back();
}

std::optional<PixelRect> AtlasPacker::takeFrom(Shelf& shelf, int width, int height) {
    // The narrowest stretch that fits, so wide stretches stay for wide pictures.
    auto span = shelf.free.end();
    for (auto it = shelf.free.begin(); it != shelf.free.end(); ++it)
        if (it->width >= width && (span == shelf.free.end() || it->width < span->width)) span = it;
    if (span == shelf.free.end()) return std::nullopt;
    PixelRect rect{span->x, shelf.y, width, height};
    span->x += width;
    span->width -= width;
    if (span->width == 0) shelf.free.erase(span);
    ++shelf.used;
    return rect;
}

void AtlasPacker::release(const PixelRect& rect) {
    auto shelf = std::find_if(shelves_.begin(), shelves_.end(), [&](const Shelf& s) { return s.y == rect.y; });
    if (shelf == shelves_.end()) return;
    auto& spans = shelf->free;
    auto at = std::lower_bound(spans.begin(), spans.end(), rect.x, [](const Span& s, int x) { return s.x < x; });
    // Stretches stay sorted by x, and touching ones are joined so that wide pictures fit again.
    // With {0, 10} and {30, 20} free, releasing x 10, width 20 first gives {10, 40}, then {0, 50}.
    at = spans.insert(at, {rect.x, rect.width});
    if (auto next = at + 1; next != spans.end() && at->x + at->width == next->x) {
        at->width += next->width;
        spans.erase(next);
    }
    if (at != spans.begin() && (at - 1)->x + (at - 1)->width == at->x) {
        (at - 1)->width += at->width;
        spans.erase(at);
    }
    --shelf->used;
    while (!shelves_.empty() && shelves_.back().used == 0) shelves_.pop_back();
}

// A picture uses up its shelf's full height: 20 by 10 on a shelf 12 high lowers this by 240, not
// 200.
long long AtlasPacker::freeArea() const {
    long long area = (long long)width_ * height_;
    for (const Shelf& shelf : shelves_) {
        area -= (long long)width_ * shelf.height;
        for (const Span& span : shelf.free) area += (long long)span.width * shelf.height;
    }
    return area;
}

}  // namespace tarvenia
