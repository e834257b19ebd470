#pragma once
// A value made by its maker on first use, once even when threads ask at the same time.
#include <functional>
#include <mutex>
#include <utility>

namespace tarvenia {

template <class T>
class MadeOnce {
public:
    explicit MadeOnce(std::function<T()> make) : make_(std::move(make)) {}
    explicit MadeOnce(T value) : value_(std::move(value)) {}

    const T& get() {
        std::call_once(once_, [this] {
            if (make_) value_ = make_();
            make_ = nullptr;
        });
        return value_;
    }

private:
    std::function<T()> make_;
    std::once_flag once_;
    T value_;
};

}  // namespace tarvenia
