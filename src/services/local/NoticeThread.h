#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace gloomers::services {

/// The thread from which the local networks send their notices, as real ones do.
class NoticeThread {
public:
    using Notice = std::function<void()>;

    NoticeThread();
    ~NoticeThread();

    /// Waits for the batch before, then has this one run in order. Notices must not throw.
    void Run(std::vector<Notice> batch);
    /// Returns when the last batch has run.
    void Wait();

private:
    void Serve();

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Notice> running; ///< The thread's own while it is not empty.
    bool stopping = false;
    std::thread thread;
};

} // namespace gloomers::services
