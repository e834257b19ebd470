#pragma once
// Frame tasks: C++20 coroutines that run across frames. A task starts eagerly (its first
// step runs inside the call), is owned by a game object and ends with it or its scene.
// Waits are plain data read by the scheduler, so a wait costs no allocation.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace tarvenia {

struct TaskWait {
    enum class Kind { None, Frames, Seconds, Until } kind = Kind::None;
    double seconds = 0;  // Seconds: how long, in scaled game time
    bool armed = false;  // the scheduler has turned `seconds`/frames into a deadline
    double deadline = 0;
    std::int64_t frame = 0;
    bool (*ready)(const void*) = nullptr;  // Until: polled once per frame
    const void* readyArg = nullptr;
};

class Task {
public:
    struct promise_type {
        TaskWait wait;
        Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    TaskWait& wait() { return handle_.promise().wait; }
    void resume() { handle_.resume(); }
    // Ends the task where it stands; the destructors of its locals run.
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

private:
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    TaskWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) noexcept { h.promise().wait = wait; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes once `seconds` of scaled game time have passed; never while the time scale is 0.
inline detail::WaitAwaiter waitSeconds(double seconds) {
    TaskWait w;
    w.kind = TaskWait::Kind::Seconds;
    w.seconds = seconds;
    return {w};
}

// Resumes in the next frame's task phase.
inline detail::WaitAwaiter nextFrame() {
    TaskWait w;
    w.kind = TaskWait::Kind::Frames;
    return {w};
}

// A result delivered later by a service (an HTTP reply, the end of a rewarded video).
template <class T>
class Pending {
public:
    Pending() : state_(std::make_shared<State>()) {}
    void resolve(T value) {
        state_->value = std::move(value);
        state_->ready = true;
    }
    bool ready() const { return state_->ready; }
    const T& value() const { return state_->value; }

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return state->ready; }
            void await_suspend(Task::Handle h) noexcept {
                auto& w = h.promise().wait;
                w = {};
                w.kind = TaskWait::Kind::Until;
                w.ready = [](const void* s) { return static_cast<const State*>(s)->ready; };
                w.readyArg = state.get();
            }
            T await_resume() const { return state->value; }
        };
        return Awaiter{state_};
    }

private:
    struct State {
        bool ready = false;
        T value{};
    };
    std::shared_ptr<State> state_;
};

}  // namespace tarvenia
