/*
 * Keeps jobs in order of arrival behind one mutex. Take moves a job out and returns it, so the
 * caller runs it without the lock and the job may itself call Add.
 */
#include "ads/bridge/JobQueue.h"

#include <iterator>

namespace gloomers::KEVO {

void JobQueue::Add(std::vector<Job> batch) {
    const std::scoped_lock lock(mutex);
    if (!closed)
        jobs.insert(jobs.end(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
}

std::optional<Job> JobQueue::Take() {
    const std::scoped_lock lock(mutex);
    if (jobs.empty())
        return std::nullopt;
    Job job = std::move(jobs.front());
    jobs.pop_front();
    return job;
}

void JobQueue::Close() {
    std::deque<Job> dropped; // Freed outside the lock: a job's captures may post again.
    // Declared after the dropped list, so the lock is released before the list is destroyed. In
    // the other order a job's destructor that posts would lock a mutex its own thread already
    // holds.
    const std::scoped_lock lock(mutex);
    closed = true;
    dropped.swap(jobs);
}

} // namespace gloomers::KEVO
