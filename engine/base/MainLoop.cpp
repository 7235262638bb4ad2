/*
 * Collects tasks from any thread in one queue and runs them when the frame loop calls
 * `runPending`. Tasks are taken out under the lock but run without it, so a task may post others.
 */
#include "engine/base/MainLoop.hpp"

#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/Clock.hpp"

namespace engine::mainloop {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> ready;
    std::multimap<std::int64_t, std::function<void()>> timed;
    // Atomic, because posting threads read it outside the mutex.
    std::atomic<void (*)()> wakeUp = nullptr;
};

Queue& queue() {
    // Never destroyed: a worker thread may still post while the process ends.
    static Queue& shared = *new Queue;
    return shared;
}

std::vector<std::function<void()>> takeDue() {
    Queue& tasks = queue();
    const std::scoped_lock lock(tasks.mutex);
    auto due = std::exchange(tasks.ready, {});
    // Timed tasks follow the posted ones, earliest first; those due at the same microsecond keep
    // the order they were added in.
    while (!tasks.timed.empty() && tasks.timed.begin()->first <= clock::now())
        due.push_back(std::move(tasks.timed.extract(tasks.timed.begin()).mapped()));
    return due;
}

}  // namespace

void post(std::function<void()> task) {
    {
        const std::scoped_lock lock(queue().mutex);
        queue().ready.push_back(std::move(task));
    }
    // After the lock is released, so that a loop woken at once need not wait for it.
    if (const auto wakeUp = queue().wakeUp.load())
        wakeUp();
}

void postAfter(double seconds, std::function<void()> task) {
    // At 2,000,000 on the clock, half a second gives the key 2,500,000.
    queue().timed.emplace(clock::now() + std::llround(seconds * 1e6), std::move(task));
}

void setWakeUp(void (*wakeUp)()) {
    queue().wakeUp = wakeUp;
}

void runPending() {
    for (const auto& task : takeDue())
        task();
}

}  // namespace engine::mainloop
