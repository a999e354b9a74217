/*
 * Keeps the step trace and its counters: records fill the buffer in call order, and once it is
 * full FrameTraceRecord only counts, so the earliest steps are the ones kept.
 */
#include "arcade/game/frame_trace.h"

#include "arcade/key.h"

bool FrameTraceOn = false;
FrameTraceStep FrameTraceBuf[kFrameTraceSteps];
int FrameTraceCnt = 0;
int FrameTraceDropped = 0;
void (*FrameDriverHook)() = nullptr;

void FrameTraceRecord(const char* name) {
    if (FrameTraceCnt >= kFrameTraceSteps) {
        ++FrameTraceDropped;
        return;
    }
    FrameTraceBuf[FrameTraceCnt++] = FrameTraceStep{name, {Key[0], Key[1]}};
}

void FrameTraceClear() {
    FrameTraceCnt = 0;
    FrameTraceDropped = 0;
}

void FrameTraceReset() {
    FrameTraceClear();
    FrameTraceOn = false;
    FrameDriverHook = nullptr;
}
