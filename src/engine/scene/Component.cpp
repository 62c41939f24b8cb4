/*
 * Drives a component's life cycle hooks and forwards its routines and timers to the current
 * World's Scheduler. SyncHooks compares the wanted state with the recorded one and runs the hooks
 * that close the gap. What a hook throws is caught and logged here, so it doesn't reach the
 * caller.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace gloomers {
namespace {

Scheduler& TheScheduler() {
    return World::Current().GetScheduler();
}

} // namespace

bool Component::CompareTag(std::string_view tag) const {
    return ownerObject->CompareTag(tag);
}

// Before OnCreate the choice is only recorded; SyncHooks takes it into account later.
void Component::SetEnabled(bool enabled) {
    enabledSelf = enabled;
    if (hookState.created)
        SyncHooks();
}

void Component::SyncHooks() {
    const auto isAwake = [this] { return ownerObject->IsLive() && !hookState.dying; };
    if (!hookState.created && isAwake()) {
        // Set before the hook runs, so a call to SetEnabled inside OnCreate doesn't run OnCreate
        // again. If the hook throws, it isn't retried.
        hookState.created = true;
        RunHook("OnCreate", &Component::OnCreate);
    }
    // The state is asked for again, as OnCreate may have hidden or destroyed the object.
    const bool shouldRun = enabledSelf && isAwake();
    if (shouldRun == hookState.running)
        return;
    // Recorded before the hook, so OnEnable may disable its own component: the nested call sees it
    // running and runs OnDisable at once.
    hookState.running = shouldRun;
    if (!shouldRun) {
        RunHook("OnDisable", &Component::OnDisable);
        return;
    }
    if (!hookState.started)
        World::Current().Objects().QueueStart(*this);
    RunHook("OnEnable", &Component::OnEnable);
}

void Component::RunHook(std::string_view hookName, void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        ReportFailure(hookName);
    }
}

void Component::Notify(std::string_view hookName, const std::function<void(Component&)>& hook) {
    try {
        hook(*this);
    } catch (...) {
        ReportFailure(hookName);
    }
}

// Call this from a catch block, since it logs the exception being handled. The type named is the
// derived one.
void Component::ReportFailure(std::string_view hookName) const {
    Log::CurrentException(fmt::format("{} of {} on \"{}\"", hookName, TypeName(typeid(*this)), ownerObject->Name()));
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!ownerObject->IsActiveInHierarchy() || hookState.dying)
        return RoutineId::None;
    // Set before Start, because the routine runs to its first wait in there and may itself call
    // StopAllRoutines, which does nothing without this flag.
    hookState.hasRoutines = true;
    return TheScheduler().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId routine) {
    TheScheduler().Stop(routine);
}

void Component::StopAllRoutines() {
    if (std::exchange(hookState.hasRoutines, false))
        TheScheduler().StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineId routine) const {
    return TheScheduler().IsRunning(routine);
}

// Unlike StartRoutine, this doesn't check whether the object is hidden. The empty interval makes
// the timer fire once.
void Component::Invoke(std::string name, float delay, std::function<void()> action) {
    TheScheduler().AddTimer(*this, std::move(name), delay, std::nullopt, std::move(action));
}

void Component::InvokeRepeating(std::string name, float delay, float interval, std::function<void()> action) {
    TheScheduler().AddTimer(*this, std::move(name), delay, interval, std::move(action));
}

bool Component::IsInvoking(std::string_view name) const {
    return TheScheduler().HasTimer(*this, name);
}

void Component::CancelInvoke(std::string_view name) {
    TheScheduler().CancelTimers(*this, name);
}

void Component::CancelAllInvokes() {
    // No name stands for every timer of this component.
    TheScheduler().CancelTimers(*this, std::nullopt);
}

} // namespace gloomers
