#pragma once
// A copy-2 data image with the shot tables of its six ships, for tests of
// copy 2's shots (records big-endian, pictures in the machine's order as the
// byte-order pass leaves them):
//   Pictures: one-part patterns whose code is 0x2100 + their index, each
//     16 x 16 at offset (-8, -8); picture `kWidePicture` is 32 x 32 at (-4, -6).
//   ShotDt_2_: every ship and power: spawn records of angle 0, speed 4 from
//     (k * 4 - 8, 10), rectangle {-2, -3, 4, 6}; 3 main shots a volley, at
//     most 30 live, 2 sub shots a volley, at most 8 live; power 10 + level.
//   Ship 1's missile: power 20 + level, turns of at most 16, 64 counts as
//     hard, speed 2 at launch, +0.25 to 4, hard turns -0.5 down to 1; aims
//     every 4 frames after 6 launch frames.
//   Ship 2's records by sub power: 2 pictures a quarter at sub power 1, 4
//     above; power 5, speed 4; stops on a hit except at sub power 4.
//   Ships 3, 5, 6: flight animations of 2 frames of 3 (power 40), hit
//     animations of 2 frames of 3 (power 60); offsets ship 3 (0, 12), ship 5
//     (4, 8), ship 6 (-10, 4) and (10, 4).
//   Ship records: ship 4's sub-shot script (byte 56) and a charge script
//     (byte 60) are idle scripts.
// The task pool, copy 2's animation objects, the sprite memory and the value
// store are open; skill value 9 is 0.
#include <cstddef>
#include <cstdint>

#include "arcade/player/player.h"
#include "arcade/shot/shot_2.h"
#include "support/arcade_data_test.h"

namespace testing_support {

class Shot2DataTest : public ArcadeDataTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Player n flying copy-2 ship 1..6 at (x, y) with power and sub power.
    PlayerRec& Fly(int n, int ship, int power, int subPower = 1, int x = 112, int y = 100);
    static bool Sounded(int n);
    // The next frame: the sound stamp, the sprite records and lists.
    static void NextFrame();
    // Live record k of copy 2's pool.
    static ShotRec_2_& Live(int k) { return ShotBuf_2_[ShotBlank_2_[k]]; }
    // A script-shot record (type, pictures a quarter, kind); its offset. The
    // last kSeqShotSlots records made stay valid.
    std::size_t SeqShotRecord(int type, int perQuarter, int kind, int picture = 0);
    const std::uint8_t* At(std::size_t offset) { return res2.data() + offset; }
    const std::uint8_t* Picture(int i) const;

    static constexpr int kPictures = 20;
    static constexpr int kWidePicture = 19;
    ArcadeImage res2{ArcadeWindow::Resource2};
    std::size_t picturesAt = 0;
    std::size_t rectsAt = 0;
    std::size_t seqScriptAt = 0;

    static constexpr int kSeqShotSlots = 8;

  private:
    std::size_t ships_[6] = {};
    std::size_t seqShotsAt = 0;
    int nextSeqShot_ = 0;
};

}  // namespace testing_support
