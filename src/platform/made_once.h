#pragma once
// A value made by its maker on first use, once even when threads ask at the same time.
#include <atomic>
#include <functional>
#include <mutex>
#include <utility>

namespace tarvenia {

template <class T>
class MadeOnce {
public:
    explicit MadeOnce(std::function<T()> make) : make_(std::move(make)) {}
    explicit MadeOnce(T value) : value_(std::move(value)), made_(true) {}

    const T& get() {
        std::call_once(once_, [this] {
            if (make_) value_ = make_();
            make_ = nullptr;
            made_ = true;
        });
        return value_;
    }
    // Whether the value exists yet; asking makes nothing.
    bool made() const { return made_; }

private:
    std::function<T()> make_;
    std::once_flag once_;
    T value_;
    std::atomic<bool> made_ = false;
};

}  // namespace tarvenia
