#pragma once

#include "ads/bridge/JobQueue.h"
#include "engine/scene/Component.h"

#include <memory>
#include <utility>

namespace gloomers::KEVO {

/// The queue through which work from any thread reaches the game. It runs one job a frame, and what is left when it
/// is destroyed. A job that fails is logged.
class YontaMainThread : public Component {
public:
    /// Created on first use. Main thread only.
    static YontaMainThread& wkr();

    /// Appends the jobs as one batch. Any thread.
    template <class... Jobs>
    void AddJob(Jobs&&... newJobs) {
        jobs->Add({Job(std::forward<Jobs>(newJobs))...});
    }

    /// Wraps `handler` for an outside service, which may call the result on any thread and at any time. On the main
    /// thread the handler runs at once; from elsewhere the call is queued with copies of its arguments. A call that
    /// finds `owner` or the queue gone is dropped.
    template <class Handler>
    static auto Receive(const Tracked& owner, Handler handler) {
        return [queue = wkr().jobs, lifetime = owner.GetLifetime(), handler](const auto&... args) {
            const Job job = [lifetime, handler, args...] {
                if (lifetime.IsAlive())
                    handler(args...);
            };
            if (queue->IsMainThread())
                job();
            else
                queue->Add({job});
        };
    }

    /// Queues a job that is dropped if `owner` is gone by its turn. Main thread only.
    static void Post(const Tracked& owner, Job job);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    const std::shared_ptr<JobQueue> jobs = std::make_shared<JobQueue>();
};

} // namespace gloomers::KEVO
