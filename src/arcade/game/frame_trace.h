#pragma once
// A record of the steps the frame drivers take, for tests: while it is on,
// each step appends its name and the two Key bytes in force when it ran.
// Off (the default) a step costs one test of FrameTraceOn; the trace never
// allocates, and steps past its end are counted, not kept. The stand-ins of
// calls into parts not built yet (host bridge, scripts, player side) record
// their names here too, so that the game flow can be followed.
#include <cstdint>

struct FrameTraceStep {
    const char* name;  // a static text: the manager's name, or the assignment made
    std::uint8_t key[2];
};

inline constexpr int kFrameTraceSteps = 256;

extern bool FrameTraceOn;
extern FrameTraceStep FrameTraceBuf[kFrameTraceSteps];
extern int FrameTraceCnt;      // steps kept
extern int FrameTraceDropped;  // steps past the end

void FrameTraceRecord(const char* name);
inline void FrameTrace(const char* name) {
    if (FrameTraceOn) FrameTraceRecord(name);
}
// Called at the start of every frame driver call of the three copies while
// set (null unless a test sets it): a test feeds IOKey and ExKey frame by
// frame through it, and ends a screen loop that never ends by itself.
extern void (*FrameDriverHook)();

// Empties the trace; on or off stays as it is.
void FrameTraceClear();
// Off and empty, and no hook (tests).
void FrameTraceReset();
