#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gloomers {

/// Steps a World's routines and timers, each kind in the order they were started.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock(clock) {}

    /// `owner` is null for a routine that belongs to no object.
    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineId id) const;

    void AddTimer(Component& owner, std::string name, float delay, std::optional<float> interval,
                  std::function<void()> action);
    bool HasTimer(const Component& owner, std::string_view name) const;
    /// Without a name, all of the owner's timers.
    void CancelTimers(const Component& owner, std::optional<std::string_view> name);

    void RunTimers();
    void ResumeAfterFixedStep();
    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();
    /// Frees what has ended. Never called from inside a routine, so one may stop itself.
    void Sweep();
    void Clear();

private:
    struct Task {
        RoutineId id;
        Component* owner;
        Routine routine;
        RoutineWait wait{};
        double wakeAt = 0;
        std::uint64_t pausedInFrame = 0;
        bool ended = false;
    };

    struct Timer {
        Ref<Component> owner; ///< Emptied when the timer ends.
        std::string name;
        double dueAt;
        std::optional<float> interval;
        std::function<void()> action;
    };

    template <class Predicate>
    void ResumeWhere(Predicate isDue);
    bool IsDueAfterUpdate(const Task& task) const;
    void Step(Task& task);
    static void Fail(Task& task);
    Task* FindTask(RoutineId id) const;

    const Clock& clock;
    std::vector<std::unique_ptr<Task>> tasks; ///< Sorted by id.
    std::vector<std::unique_ptr<Timer>> timers;
    std::uint64_t lastId = 0;
};

} // namespace gloomers
