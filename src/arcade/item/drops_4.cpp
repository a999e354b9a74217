/*
 * Both drops ignore the point and only leave their names in the frame trace.
 */
#include "arcade/item/drops_4.h"

#include "arcade/game/frame_trace.h"

void NewRose_4_(std::int16_t, std::int16_t) { FrameTrace("NewRose_4_"); }
void NewCandy_4_(std::int16_t, std::int16_t) { FrameTrace("NewCandy_4_"); }
