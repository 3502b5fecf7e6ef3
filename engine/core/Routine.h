#pragma once
// Step routines as C++20 coroutines. A routine runs at once up to its first wait, then the scene
// resumes it in the routine phase of each frame once its wait is over:
//
//   Routine Fade() {
//       while (source->volume > 0) { source->volume -= 0.01f; co_await WaitForSecondsRealtime{0.01f}; }
//   }
//   StartRoutine(Fade());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace velmora {

class Clock;

using RoutineId = uint64_t;

enum class WaitKind { None, GameTime, RealTime, NextFrame, Until };

struct RoutinePromiseBase {
    const Clock* clock = nullptr;
    WaitKind wait = WaitKind::None;
    double until = 0;        // game or real seconds
    int64_t resumeFrame = 0;  // for NextFrame
    bool (*predicate)(const void*) = nullptr;
    const void* predicateState = nullptr;
    void SetWaitSeconds(double seconds, bool realtime);
    void SetWaitFrame();
};

class Routine {
public:
    struct promise_type : RoutinePromiseBase {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().SetWaitSeconds(seconds, false); }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().SetWaitSeconds(seconds, true); }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().SetWaitFrame(); }
    void await_resume() const noexcept {}
};

// Waits until the predicate holds; it is tested once per frame. The predicate lives in the
// coroutine frame for the whole wait, so nothing is allocated.
template <class F>
struct WaitUntil {
    F predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wait = WaitKind::Until;
        p.predicate = [](const void* state) { return (*static_cast<const F*>(state))(); };
        p.predicateState = &predicate;
    }
    void await_resume() const noexcept {}
};
template <class F>
WaitUntil(F) -> WaitUntil<F>;

}  // namespace velmora
