#pragma once

#include <functional>

/// How work reaches the main thread, the only one that touches the game.
namespace engine::mainloop {

/// Runs `task` at the start of the next frame. Safe to call from any thread.
void post(std::function<void()> task);

/// Runs `task` on the first frame at which `seconds` have passed on the engine's clock. Main thread only.
void postAfter(double seconds, std::function<void()> task);

/// `wakeUp` is called after every post, on the posting thread, so that a loop asleep can come for the task.
void setWakeUp(void (*wakeUp)());

/// Runs the tasks that are due, in the order posted. What they post waits for the next call.
void runPending();

}  // namespace engine::mainloop
