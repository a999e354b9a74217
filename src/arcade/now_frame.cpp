/*
 * Sets three flags from SystemTimer as it stands at the call; they hold until the next one.
 */
#include "arcade/now_frame.h"

#include "arcade/game_state.h"

std::uint16_t NowFrame2 = 0;
std::uint16_t NowFrame7 = 0;
std::uint16_t NowFrame31 = 0;
std::uint16_t screenFrame = 0;

void GetNowFrame() {
    NowFrame2 = std::uint16_t((SystemTimer >> (screenFrame & 1)) & 1);
    NowFrame7 = SystemTimer % 7 == 0;
    NowFrame31 = SystemTimer % 31 == 0;
}
