/*
 * Feeds SystemTimer and screenFrame to GetNowFrame and checks the three flags it leaves in
 * globals.
 */
#include "arcade/now_frame.h"

#include <gtest/gtest.h>

#include "arcade/game_state.h"

namespace {

TEST(NowFrameTest, ParityAndMultiples) {
    struct Case {
        std::uint32_t timer;
        std::uint16_t screen;
        std::uint16_t parity, seven, thirtyOne;
    };
    // Screen value 4 does not halve: timer 14 halved would be 7 and odd, yet parity 0 is expected.
    const Case cases[] = {
        {0, 0, 0, 1, 1},
        {1, 0, 1, 0, 0},
        {2, 0, 0, 0, 0},
        {7, 0, 1, 1, 0},
        {62, 0, 0, 0, 1},
        // Double-speed maps halve the parity: it flips every second frame.
        {1, 1, 0, 0, 0},
        {2, 1, 1, 0, 0},
        {3, 1, 1, 0, 0},
        {4, 5, 0, 0, 0},
        {14, 4, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SystemTimer = c.timer;
        screenFrame = c.screen;
        GetNowFrame();
        EXPECT_EQ(NowFrame2, c.parity) << c.timer << " " << c.screen;
        EXPECT_EQ(NowFrame7, c.seven) << c.timer;
        EXPECT_EQ(NowFrame31, c.thirtyOne) << c.timer;
    }
    // Recomputes the flags for frame 0, so later tests do not inherit the last row.
    SystemTimer = 0;
    screenFrame = 0;
    GetNowFrame();
}

}  // namespace
