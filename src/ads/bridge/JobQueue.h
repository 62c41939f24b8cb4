#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace gloomers::KEVO {

using Job = std::function<void()>;

/// The part of the main-thread queue that other threads may hold, also past the end of the World.
class JobQueue {
public:
    /// Any thread. A batch stays contiguous. Jobs that arrive after Close are dropped.
    void Add(std::vector<Job> batch);
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread; }

    /// Main thread. The oldest job, which may itself be empty.
    std::optional<Job> Take();
    void Close();

private:
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::deque<Job> jobs;
    bool closed = false;
};

} // namespace gloomers::KEVO
