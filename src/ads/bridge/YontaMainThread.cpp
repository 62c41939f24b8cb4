/*
 * Keeps one job queue component in a slot of the current world. wkr() finds or creates it, jobs
 * gather in its shared queue, OnUpdate takes out one per frame, and OnDestroy runs the rest before
 * it closes the queue.
 */
#include "ads/bridge/YontaMainThread.h"

#include "ads/bridge/AdLog.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <exception>

namespace gloomers::KEVO {
namespace {

struct QueueSlot {
    Ref<YontaMainThread> _wkr;
};

Ref<YontaMainThread>& Stored() {
    return World::Current().Slot<QueueSlot>()._wkr;
}

// Follows nested exceptions down to the deepest one: if A wraps B and B wraps C, the log shows C's
// text.
std::string InnermostCause(const std::exception& failure) {
    try {
        std::rethrow_if_nested(failure);
    } catch (const std::exception& cause) {
        return InnermostCause(cause);
    }
    return failure.what();
}

void Run(const Job& job) {
    try {
        if (job)
            job();
    } catch (const std::exception& failure) {
        AdLog::Error("==>: {}<==", InnermostCause(failure));
    }
}

} // namespace

YontaMainThread& YontaMainThread::wkr() {
    Ref<YontaMainThread>& queue = Stored();
    if (!queue && !World::Current().IsTearingDown()) {
        AdLog::Warning("==> Create YontamaintThread obj<==");
        queue = SceneObject::Create("YontaMainTHread").AddComponent<YontaMainThread>();
    }
    return *queue;
}

void YontaMainThread::Post(const Tracked& owner, Job job) {
    wkr().AddJob([lifetime = owner.GetLifetime(), job = std::move(job)] {
        if (lifetime.IsAlive())
            job();
    });
}

void YontaMainThread::OnCreate() {
    // The first instance claims the slot, and a later one finds another there and destroys itself.
    // The comparison with `this` spares an instance that is already stored.
    if (Ref<YontaMainThread>& queue = Stored(); queue && queue.Get() != this)
        Destroy(*this);
    else
        queue = this;
    DontDestroyOnLoad(GetObject());
}

void YontaMainThread::OnUpdate() {
    if (const std::optional<Job> job = jobs->Take())
        Run(*job);
}

void YontaMainThread::OnDestroy() {
    while (const std::optional<Job> job = jobs->Take())
        Run(*job);
    // Closing comes after the loop, so the leftover jobs have been taken out by then.
    jobs->Close();
}

} // namespace gloomers::KEVO
