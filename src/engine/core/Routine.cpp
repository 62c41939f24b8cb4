/*
 * Drives nested coroutines through one shared RoutineWait. Awaiting a timing value fills it in and
 * suspends, awaiting a Routine jumps into that routine, and a finished routine jumps back to its
 * caller.
 */
#include "engine/core/Routine.h"

namespace gloomers {

Routine::Handle Routine::Call::await_suspend(Handle caller) const noexcept {
    nested.promise().wait = caller.promise().wait;
    nested.promise().caller = caller;
    return nested;
}

void Routine::Call::await_resume() const {
    // The nested routine's failure surfaces here, inside the caller, which can catch it like any
    // other exception.
    if (nested.promise().failure)
        std::rethrow_exception(nested.promise().failure);
}

std::coroutine_handle<> Routine::Return::await_suspend(Handle finished) const noexcept {
    const std::coroutine_handle<> caller = finished.promise().caller;
    // An outermost routine has no caller, so the no-op coroutine returns control to Step.
    return caller ? caller : std::noop_coroutine();
}

Routine::Pause Routine::promise_type::await_transform(const Until& until) const {
    if (until.condition())
        return {};
    wait->condition = until.condition;
    return PauseFor(RoutineWait::Kind::Condition);
}

Routine::Pause Routine::promise_type::PauseFor(RoutineWait::Kind kind, float seconds) const {
    wait->kind = kind;
    wait->seconds = seconds;
    return {wait};
}

Routine::~Routine() {
    if (handle)
        handle.destroy();
}

bool Routine::Step(RoutineWait& wait) {
    if (!handle.promise().wait) {
        handle.promise().wait = &wait;
        wait.resumeAt = handle;
    }
    // This is the innermost paused routine, not necessarily `handle`.
    wait.resumeAt.resume();
    if (handle.promise().failure)
        std::rethrow_exception(handle.promise().failure);
    return !handle.done();
}

} // namespace gloomers
