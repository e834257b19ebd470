#pragma once
// Frame tasks: C++20 coroutines that run across frames. A task starts eagerly (its first
// step runs inside the call), is owned by a game object and ends with it or its scene.
// A task may await another task, its child: the child's waits drive the scheduling and the
// parent goes on in the same frame the child ends. Waits are plain data read by the
// scheduler, so a wait costs no allocation.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace tarvenia {

class Scene;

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
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // A finished child hands control straight back to the parent that awaits it.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            if (auto parent = h.promise().parent) return parent;
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        TaskWait wait;
        Handle child;                    // the task this one awaits, owned by the awaiting expression
        std::coroutine_handle<> parent;  // resumed when this task ends
        Task get_return_object() { return Task{Handle::from_promise(*this)}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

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
    // The wait of the innermost task this one is awaiting: the one the scheduler resumes.
    TaskWait& wait() { return innermost().promise().wait; }
    void resume() { innermost().resume(); }
    // Ends the task where it stands; the destructors of its locals run, a child's first.
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    // `co_await child()`: resumes when the child ends (at once if it ended in its first step).
    auto operator co_await() && noexcept {
        struct ChildAwaiter {
            Task child;
            Handle parent;
            bool await_ready() const noexcept { return child.done(); }
            void await_suspend(Handle h) noexcept {
                parent = h;
                h.promise().child = child.handle_;
                child.handle_.promise().parent = h;
            }
            void await_resume() noexcept {
                if (parent) parent.promise().child = {};
            }
        };
        return ChildAwaiter{std::move(*this), {}};
    }

private:
    Handle innermost() const {
        Handle h = handle_;
        while (h.promise().child) h = h.promise().child;
        return h;
    }

    Handle handle_;
};

// Ends one task on request. Harmless once the task, its owner or its scene has ended.
class TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(std::weak_ptr<const bool> sceneAlive, Scene* scene, std::uint64_t id)
        : sceneAlive_(std::move(sceneAlive)), scene_(scene), id_(id) {}
    bool running() const;
    // The task never resumes again (if it cancels itself, it runs on to its next wait); its
    // locals unwind before the frame ends.
    void cancel();

private:
    std::weak_ptr<const bool> sceneAlive_;
    Scene* scene_ = nullptr;
    std::uint64_t id_ = 0;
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

namespace detail {
template <class Predicate>
struct UntilAwaiter {
    Predicate predicate;
    bool await_ready() { return predicate(); }
    void await_suspend(Task::Handle h) noexcept {
        auto& w = h.promise().wait;
        w = {};
        w.kind = TaskWait::Kind::Until;
        w.ready = [](const void* p) { return (*static_cast<Predicate*>(const_cast<void*>(p)))(); };
        w.readyArg = &predicate;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the first task phase in which `predicate` holds (goes on at once if it holds
// now). Polled once a frame, also while the time scale is 0: a predicate over game time
// stands still then by itself. The predicate lives in the task's frame.
template <class Predicate>
detail::UntilAwaiter<Predicate> waitUntil(Predicate predicate) {
    return {std::move(predicate)};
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
