#pragma once
// A small number for each type asked about, for tables indexed by type that a frame reads
// often: cheaper than hashing the type's name on every look-up.
#include <atomic>
#include <cstddef>

namespace tarvenia {

namespace detail {
inline std::size_t nextTypeSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}
}  // namespace detail

template <class T>
std::size_t typeSlot() {
    static const std::size_t slot = detail::nextTypeSlot();
    return slot;
}

}  // namespace tarvenia
