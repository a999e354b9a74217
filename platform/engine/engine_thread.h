#pragma once
// The engine thread's two rules for the rest of the engine: node, scheduler,
// audio and HTTP calls come from it (checked in debug builds), and
// completions of work started on it come back to it in a later frame, never
// inside the call that started the work.
#include <functional>

namespace eng {

// Debug builds: when the calling thread is not the engine thread, logs an
// error naming the call and counts it. Release builds: nothing.
void checkEngineThread(const char* call);
// Calls seen off the engine thread since the last reset (always 0 in release builds).
int offThreadCalls();
void resetOffThreadCalls();

// Runs fn on the engine thread through the hand-over queue. Posted from the
// engine thread it waits for the next frame's drain, even when the current
// frame's drain has not run yet; posted from another thread it runs at the
// next drain.
void runInNextFrame(std::function<void()> fn);

}  // namespace eng
