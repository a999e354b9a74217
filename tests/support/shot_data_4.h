#pragma once
// A copy-4 data image with the shot tables of its six ships, for tests of
// copy 4's shots. Records of the system-graphics table hold their numbers in
// the machine's order (as the byte-order pass leaves them); addresses, the
// offset and angle tables, ShotDt_4_ and the specials' records are
// big-endian.
//   Pictures: one-part patterns whose code is 0x4100 + their index, each
//     16 x 16 at offset (-8, -8).
//   ShotDt_4_: every ship and power: 3 main shots a volley (angle 0, speed
//     4, from (k * 4 - 8, 10)), at most 30 live, 3 phases; power 10 + level.
//   Ship records (entries 59..64) with the phase offsets of kOffX / kOffY
//     and angles kAngle; ship 3's shots have 2 hits and kFadeFrames frames.
//   Entry 3: 17 direction pictures of two pieces; entries 4 and 5 the
//     special's rectangles {-2, -3, 4, 6} and {-10, -10, 20, 20}.
// The task pool, copy 4's animation objects, the sprite memory and the value
// store are open.
#include <cstddef>
#include <cstdint>

#include "arcade/player/player.h"
#include "arcade/shot/shot_4.h"
#include "support/arcade_data_test.h"

namespace testing_support {

class Shot4DataTest : public ArcadeDataTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Player n flying copy-4 ship 1..6 at (x, y) with power and sub power.
    PlayerRec& Fly(int n, int ship, int power, int subPower, int x = 112, int y = 100);
    // Whether effect n went through Effect (never for copy 4's volleys).
    static bool Sounded(int n);
    static void NextFrame();
    static ShotWork& Live(int k) { return ExShotBuf_4_[ExShotBlank_4_[k]]; }
    static int X(const ShotWork& s) { return s.x >> 16; }
    static int Y(const ShotWork& s) { return s.y >> 16; }
    const std::uint8_t* At(std::size_t offset) { return seq4.data() + offset; }
    const std::uint8_t* Picture(int i) const;
    // The ship-3 record, writable (its fade frames at byte 56).
    std::uint8_t* Ship3Record() { return seq4.data() + ship3At; }

    static constexpr int kPictures = 80;
    static constexpr std::int16_t kOffX[4] = {-6, 6, -10, 10};
    static constexpr std::int16_t kOffY[4] = {4, 4, 0, 0};
    static constexpr std::int16_t kAngle[4] = {0, 0, 250, 6};
    static constexpr int kFadeFrames = 3;

    ArcadeImage res4{ArcadeWindow::Resource4};
    ArcadeImage seq4{ArcadeWindow::Sequence4};
    std::size_t picturesAt = 0;
    std::size_t jk2SpAt = 0;    // a ship-3 special record (class 5)
    std::size_t jk2SpSubAt = 0; // the same of class 1
    std::size_t jk0SpAt = 0;    // a ship-1 special record
    std::size_t jk3SpAt = 0;    // a ship-4 special whose course says 10000 frames three times, then ends
    std::size_t ship3At = 0;
};

}  // namespace testing_support
