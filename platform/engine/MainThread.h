#pragma once
// Callbacks handed to the main thread from any thread. They run in order in the frame's
// main-thread phase (after LateUpdate); one posted during that phase runs in the next frame.

#include <functional>

namespace Platform::MainThread {

void Post(std::function<void()> callback);
// True on the thread that made the current engine.
bool IsMainThread();
// Drops callbacks not yet run (test resets).
void Clear();

}  // namespace Platform::MainThread
