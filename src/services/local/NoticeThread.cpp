/*
 * Runs batches of notices one after another on a single thread. A non-empty running means a batch
 * is in progress, and one condition variable signals new work, completion and stopping alike.
 */
#include "services/local/NoticeThread.h"

namespace gloomers::services {

NoticeThread::NoticeThread() : thread([this] { Serve(); }) {}

NoticeThread::~NoticeThread() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void NoticeThread::Run(std::vector<Notice> batch) {
    Wait();
    {
        const std::scoped_lock lock(mutex);
        running = std::move(batch);
    }
    changed.notify_all();
}

void NoticeThread::Wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return running.empty(); });
}

void NoticeThread::Serve() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !running.empty(); });
        // Stopping counts only when nothing is left, so a batch handed over before destruction
        // still runs.
        if (running.empty())
            return;
        // Notices run without the lock, but must not call Run or Wait, which would wait for their
        // own batch to end.
        lock.unlock();
        for (const Notice& notice : running)
            notice();
        lock.lock();
        running.clear();
        changed.notify_all();
    }
}

} // namespace gloomers::services
