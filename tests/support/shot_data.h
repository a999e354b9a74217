#pragma once
// A copy-3 data image with shot tables for tests of the shot manager:
//   ShotDt: every ship, every power level: 5 shots a volley, at most 40 live
//     main shots, 3 picture phases; spawn record k fires at angle 0, speed
//     4, from (k * 4 - 8, 10) with its rectangle {-2, -3, 4, 6}.
//   OptShotDt: every ship: 2 shots a volley, at most 4 live per pod; pod i
//     fires from spawn record i.
//   The ship record (host order) of every ship: main interval 0 at every
//     power, sub intervals 7 (power 2) and 9 (power 3), pod interval 5.
//   Sub shots: 2 a volley, at most 8 live.
//   Ship 6's sub-shot record (SysGraph entry 85): pictures from picture 0,
//     power 20 / 30, speed 2 rising by 1 to 4, score 2, 4 pictures a
//     quarter turn, angles 0 and 64 without a target, offsets (-4, 5), (4, 5).
//   Pictures: one-part patterns whose code is 0x3100 + their index, every
//     part 16 x 16 at offset (-8, -8).
// The sprite memory is open and the value store holds each player's power.
#include <cstddef>
#include <cstdint>

#include "arcade/player/player.h"
#include "support/arcade_data_test.h"

namespace testing_support {

class ShotDataTest : public ArcadeDataTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Player n flying ship 1..6 of copy 3 at (x, y) with the power value.
    PlayerRec& Fly(int n, int ship, int power, int x = 112, int y = 100);
    static void SetPower(PlayerRec& p, int power);
    // Whether effect `n` sounded since the last NextFrame.
    static bool Sounded(int n);
    // The next frame: the timer, the sound stamp, the sprite records and levels.
    static void NextFrame();

    // A picture of the image (pattern `i` of the picture run).
    const std::uint8_t* Picture(int i) const;
    // Offsets in the image, for tests that damage or extend it.
    std::size_t spawnAt = 0;  // the spawn chain every power record points at
    std::size_t powerAt = 0;  // ship 1's first power record
    std::size_t picturesAt = 0;
    std::size_t rectsAt = 0;
    std::size_t jk5At = 0;      // ship 6's sub-shot record
    std::size_t spShotAt = 0;   // ship 1's special shot (3 pictures of 2 frames, speed 1 to 3 after 2 frames)
    std::size_t seqShotAt = 0;  // a script shot's record (angle 40, class 1, aim mode at +22)
    // Sub-shot records of ships 1, 3, 4 and 5 (SysGraph 80, 82, 83, 84), laid
    // out in shot_data.cpp; ship 5's special shot; a two-part picture.
    std::size_t jk0At = 0, jk2At = 0, jk3At = 0, jk4At = 0;
    std::size_t spAreaAt = 0;
    std::size_t pairAt = 0;     // parts at (-8, -8) 16 x 16 and (8, 0) 32 x 16, codes 0x4000, 0x4001
    std::size_t beamRectsAt = 0;  // the beam's lists: 1 rectangle, 3, then 9
    ArcadeImage seq3{ArcadeWindow::Sequence3};
    ArcadeImage res3{ArcadeWindow::Resource3};
    std::uint8_t* shipRecord = nullptr;

    static constexpr int kPictures = 20;
    static constexpr int kSpawns = 5;
};

}  // namespace testing_support
