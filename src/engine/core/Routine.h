#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace gloomers {

// What a routine can `co_await`, besides another Routine.

/// Until the next frame, after its updates.
struct NextFrame {};
/// Game seconds, which stand still at time scale 0. Lasts at least until the next frame.
struct Seconds {
    float seconds = 0;
};
/// Seconds that ignore the time scale. Lasts at least until the next frame.
struct RealSeconds {
    float seconds = 0;
};
/// Until after the next physics step.
struct FixedStep {};
/// Until this frame has been drawn.
struct EndOfFrame {};
/// Until the condition holds, tested now and then once a frame.
struct Until {
    std::function<bool()> condition;
};

/// Where a running routine stands and what it waits for; shared by the routines nested in it.
struct RoutineWait {
    enum class Kind { Frame, GameTime, RealTime, FixedStep, EndOfFrame, Condition };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
    std::coroutine_handle<> resumeAt;
};

/// A coroutine stepped by the frame loop. Nothing runs until it is given to StartRoutine or awaited.
///
/// Take parameters by value, and make it a member or free function: a lambda's captures are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Suspends a routine whose RoutineWait has just been filled in.
    struct Pause {
        RoutineWait* wait = nullptr; ///< Null when there is nothing to wait for.

        bool await_ready() const noexcept { return !wait; }
        void await_suspend(std::coroutine_handle<> routine) const noexcept { wait->resumeAt = routine; }
        void await_resume() const noexcept {}
    };

    /// Runs a nested routine, and passes on what it throws.
    struct Call {
        Handle nested;

        bool await_ready() const noexcept { return false; }
        Handle await_suspend(Handle caller) const noexcept;
        void await_resume() const;
    };

    /// Hands control back to the routine that awaited this one, if any.
    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineWait* wait = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }

        Pause await_transform(NextFrame) const { return PauseFor(RoutineWait::Kind::Frame); }
        Pause await_transform(Seconds time) const { return PauseFor(RoutineWait::Kind::GameTime, time.seconds); }
        Pause await_transform(RealSeconds time) const { return PauseFor(RoutineWait::Kind::RealTime, time.seconds); }
        Pause await_transform(FixedStep) const { return PauseFor(RoutineWait::Kind::FixedStep); }
        Pause await_transform(EndOfFrame) const { return PauseFor(RoutineWait::Kind::EndOfFrame); }
        Pause await_transform(const Until& until) const;
        Call await_transform(Routine&& nested) const { return {nested.handle}; }

    private:
        Pause PauseFor(RoutineWait::Kind kind, float seconds = 0) const;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine();

    /// Runs up to the next wait, which it describes in `wait`; pass the same `wait` every time. Returns false once the
    /// routine has ended, and throws what it threw.
    bool Step(RoutineWait& wait);

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

} // namespace gloomers
