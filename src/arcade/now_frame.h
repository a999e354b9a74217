#pragma once
// The frame-parity flags of the in-play host, set once per engine frame by
// the frame drivers (GetNowFrame) before the managers run.
#include <cstdint>

// Frame parity 0/1: flips every frame, or every second frame while bit 0 of
// screenFrame is set. The animation objects show, blink and shadow by it.
extern std::uint16_t NowFrame2;
// 1 on frames whose SystemTimer is a multiple of 7 (of 31).
extern std::uint16_t NowFrame7;
extern std::uint16_t NowFrame31;
// Bit 0: double-speed map (halves the parity); bit 2: the step is not drawn.
extern std::uint16_t screenFrame;

void GetNowFrame();
