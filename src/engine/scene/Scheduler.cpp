/*
 * Runs routines and timers in rounds, where each round takes those that are due. Start runs a
 * routine to its first pause at once, and the Resume methods continue it when its kind of wait is
 * over. Stopping only marks: a task gets its ended flag and a timer loses its owner, because
 * either may be running at that moment. Sweep frees them later. Tasks and timers live on the heap,
 * so references to them hold while the lists grow during a round.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace gloomers {
namespace {

using Kind = RoutineWait::Kind;

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double RoundingAllowance = 1e-5;

} // namespace

RoutineId Scheduler::Start(Component* owner, Routine routine) {
    const RoutineId id{++lastId};
    // The task is in the list before its first step, so a StopAll from inside that step reaches
    // it. If the routine finishes at once, the returned id is simply no longer running.
    Step(*tasks.emplace_back(std::make_unique<Task>(Task{id, owner, std::move(routine)})));
    return id;
}

void Scheduler::Stop(RoutineId id) {
    if (Task* task = FindTask(id))
        task->ended = true;
}

void Scheduler::StopAll(const Component& owner) {
    for (const auto& task : tasks)
        task->ended = task->ended || task->owner == &owner;
}

bool Scheduler::IsRunning(RoutineId id) const {
    const Task* task = FindTask(id);
    return task && !task->ended;
}

Scheduler::Task* Scheduler::FindTask(RoutineId id) const {
    // The binary search works because ids only rise, new tasks go to the end and Sweep keeps the
    // order.
    const auto found = std::ranges::lower_bound(tasks, id, {}, [](const auto& task) { return task->id; });
    return found != tasks.end() && (*found)->id == id ? found->get() : nullptr;
}

void Scheduler::Step(Task& task) {
    try {
        if (!task.routine.Step(task.wait))
            task.ended = true;
    } catch (...) {
        Fail(task);
    }
    // Counted from the moment of pausing: a wait of 2 seconds begun at 10 wakes at 12. Only the
    // two timed kinds read it.
    task.wakeAt = (task.wait.kind == Kind::RealTime ? clock.RealNow() : clock.Now()) + task.wait.seconds;
    task.pausedInFrame = clock.FrameCount();
}

// Neither reporter is handed the exception, so call this only from a catch block, where it is
// still current.
void Scheduler::Fail(Task& task) {
    task.ended = true;
    if (task.owner)
        task.owner->ReportFailure("a routine");
    else
        Log::CurrentException("a routine");
}

template <class Predicate>
void Scheduler::ResumeWhere(Predicate isDue) {
    const std::size_t count = tasks.size(); // Routines started in this round have just run.
    for (std::size_t i = 0; i < count; ++i) {
        Task& task = *tasks[i];
        // Step catches what the routine throws. This block is for isDue, which may run a caller's
        // condition; a throw there ends that routine and the round goes on.
        try {
            if (!task.ended && isDue(task))
                Step(task);
        } catch (...) {
            Fail(task);
        }
    }
}

void Scheduler::ResumeAfterFixedStep() {
    ResumeWhere([](const Task& task) { return task.wait.kind == Kind::FixedStep; });
}

void Scheduler::ResumeAfterUpdate() {
    // Without the frame check, a routine that paused earlier in this frame with a Frame wait would
    // resume in the same frame.
    ResumeWhere(
        [this](const Task& task) { return task.pausedInFrame != clock.FrameCount() && IsDueAfterUpdate(task); });
}

void Scheduler::ResumeAtEndOfFrame() {
    ResumeWhere([](const Task& task) { return task.wait.kind == Kind::EndOfFrame; });
}

bool Scheduler::IsDueAfterUpdate(const Task& task) const {
    switch (task.wait.kind) {
    case Kind::Frame:
        return true;
    case Kind::GameTime:
        return clock.Now() + RoundingAllowance >= task.wakeAt;
    case Kind::RealTime:
        return clock.RealNow() + RoundingAllowance >= task.wakeAt;
    case Kind::Condition:
        return task.wait.condition();
    default:
        return false;
    }
}

void Scheduler::AddTimer(Component& owner, std::string name, float delay, std::optional<float> interval,
                         std::function<void()> action) {
    // A delay of 0 comes due in the next round of RunTimers, not inside this call. A name already
    // in use adds a second timer and leaves the first.
    timers.push_back(
        std::make_unique<Timer>(Timer{owner, std::move(name), clock.Now() + delay, interval, std::move(action)}));
}

bool Scheduler::HasTimer(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(timers,
                               [&](const auto& timer) { return timer->owner == &owner && timer->name == name; });
}

void Scheduler::CancelTimers(const Component& owner, std::optional<std::string_view> name) {
    for (const auto& timer : timers)
        if (timer->owner == &owner && (!name || timer->name == *name))
            timer->owner = nullptr;
}

void Scheduler::RunTimers() {
    const std::size_t count = timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer& timer = *timers[i];
        Component* owner = timer.owner.Get();
        if (!owner || clock.Now() + RoundingAllowance < timer.dueAt)
            continue;
        if (timer.interval)
            timer.dueAt = std::max(timer.dueAt + *timer.interval, clock.Now());
        else
            timer.owner = nullptr;
        owner->Notify(timer.name, [&timer](Component&) { timer.action(); });
    }
}

void Scheduler::Sweep() {
    std::erase_if(timers, [](const auto& timer) { return !timer->owner; });

    // A routine's locals are destroyed with it and may call back in, so the list is made whole first.
    std::vector<std::unique_ptr<Task>> ended;
    for (auto& task : tasks)
        if (task->ended)
            ended.push_back(std::move(task));
    // FindTask reads the id of the entries it probes, so no null may be left when the ended
    // routines are destroyed at the closing brace.
    std::erase(tasks, nullptr);
}

void Scheduler::Clear() {
    timers.clear();
    for (const auto& task : tasks)
        task->ended = true;
    // Clearing the list directly would destroy routines while it is being emptied, and their
    // locals may call back in.
    Sweep();
}

} // namespace gloomers
