#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine {

/// What a routine can wait for; see the functions below. Each waiter waits the whole duration by itself.
class Wait {
public:
    enum class Kind { GameTime, RealTime, PhysicsStep, EndOfFrame };

    constexpr explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}

    constexpr Kind WaitsFor() const { return kind; }
    constexpr float Duration() const { return seconds; }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}

private:
    Kind kind;
    float seconds;
};

/// Game time: it stands still in a paused game. Like every timed wait it lasts at least until the next frame.
constexpr Wait Seconds(float seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}
constexpr Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}
constexpr Wait NextFrame() {
    return RealSeconds(0);
}

/// Resumes after the solver and the contact hooks.
constexpr Wait NextPhysicsStep() {
    return Wait(Wait::Kind::PhysicsStep);
}

/// Resumes once the frame is drawn.
constexpr Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

/// Names a started routine. The default value names none.
enum class RoutineId : std::uint64_t {};

/// A coroutine for `Component::StartRoutine`. It can `co_await` a `Wait` or another routine.
/// Take parameters by value, and hold `Ref`s rather than pointers across a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) noexcept {
                return finished.promise().Caller;
            }
        };

        std::coroutine_handle<> Caller = std::noop_coroutine();
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        frame.promise().Caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().Failure) std::rethrow_exception(frame.promise().Failure);
    }

private:
    friend class RoutineScheduler;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

}  // namespace Engine
