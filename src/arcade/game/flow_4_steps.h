#pragma once
// Steps shared by the files of copy 4's own game flow (flow_4*.cpp).
#include <cstdint>

namespace flow4 {

// Entry k of the table of big-endian addresses at `table`, mapped through
// copy 4's windows; null for a null table, and null with a report when the
// entry lies outside the image that holds the table.
const std::uint8_t* TableEntry(const std::uint8_t* table, std::int64_t k, const char* where);

// While copy 4's fade runs, one frame of the driver and true.
bool FadeFrame(int (*driver)());

// True when player i (0 or 1) pressed button 0 this frame.
bool Button0(int i);
bool InPlay(int i);

// Colour 14 of palette 14 cycles through the list at word 21 of the system
// graphics, a step every 8 frames.
void CycleColours();
// The set-up before play starts: the cycle, the video register word at 8..9
// becomes 0x6713, and GlobalWork_4_ word 17 is cleared.
void PlaySetUp();

}  // namespace flow4
