/*
 * Runs posted jobs in order on a worker thread that the first Post starts, or inline in a browser.
 * One mutex guards the job list and both flags, and one condition variable tells the worker of new
 * jobs and Wait of finished ones.
 */
#include "engine/platform/work_queue.h"

#include "engine/context.h"

#if defined(__EMSCRIPTEN__)
#define WOODSHOP_NO_WORKER 1
#endif

namespace ws {

namespace {
struct FileQueue : WorkQueue {};
struct PictureQueue : WorkQueue {
    PictureQueue() : WorkQueue(false) {}
};
struct SoundQueue : WorkQueue {
    SoundQueue() : WorkQueue(false) {}
};
}  // namespace

WorkQueue& WorkQueue::Files() {
    return Context::Current().Get<FileQueue>();
}

WorkQueue& WorkQueue::Pictures() {
    return Context::Current().Get<PictureQueue>();
}

WorkQueue& WorkQueue::Sounds() {
    return Context::Current().Get<SoundQueue>();
}

WorkQueue::~WorkQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Drops only jobs not yet begun; one already running still finishes before the join
        // returns.
        if (!finishAtExit_) jobs_.clear();
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void WorkQueue::Post(std::function<void()> job) {
#if defined(WOODSHOP_NO_WORKER)
    job();
#else
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    }
    changed_.notify_all();
#endif
}

void WorkQueue::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void WorkQueue::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // A queue that finishes at exit still does what was handed over: a quitting game keeps
        // its last piece.
        if (jobs_.empty()) return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // The job runs unlocked, so Post doesn't block behind it. The list may already be empty by
        // now, and busy_ is what keeps Wait from returning early.
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace ws
