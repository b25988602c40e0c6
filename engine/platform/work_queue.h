#pragma once
// Work the game hands off so a frame never waits on it: a kept piece's picture encoded and written,
// the stamp pictures a level will show drawn before it starts, the music synthesised. A queue's one worker
// thread does its jobs one at a time in the order given (two writes of one file land in that order). A
// browser does each job at once, on the game's thread: its data folder is the page's in-memory copy of
// IndexedDB, which only the page's own thread may write back.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace ws {

class WorkQueue {
public:
    // `finishAtExit`: whether the queue's end still does the jobs handed over (a picture on its way
    // to disk) or drops those not begun (a picture drawn ahead for a level that will not come).
    explicit WorkQueue(bool finishAtExit = true) : finishAtExit_(finishAtExit) {}
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    // The run's queues (the live context's): files written, pictures drawn, sounds synthesised.
    static WorkQueue& Files();
    static WorkQueue& Pictures();
    static WorkQueue& Sounds();

    // `job` runs on the worker, after every job posted before it. It must touch nothing of the
    // game's (the context included): only what it was given.
    void Post(std::function<void()> job);
    // Returns once every job posted so far is done.
    void Wait();

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    const bool finishAtExit_;
    std::thread worker_;  // started by the first job
};

}  // namespace ws
