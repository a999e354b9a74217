#pragma once
// Data images with ship records of all three copies, for tests of the player
// side. The records hold their numbers in the machine's order (as the
// byte-order passes leave them) and their addresses big-endian. Every picture
// list is a run of one-part patterns whose codes name the list and the entry:
// list L (a record offset), entry i has code PictureCode(copy, L, i), so a
// test reads off a sprite's picture which list and frame it shows. Copy 3's
// ship-6 lists are made of two-part patterns, to show that they are walked
// pattern by pattern.
//
// Ship records (speeds in 16.16):
//   copy 3: normal 2, 3, 1.5 (diagonal v), 1 (diagonal h); bomb and charge
//     speeds 1 and 4 in every field; pattern base 2 (five poses), 2 frames a
//     pose, frame time 3; leaving 8 frames, time 1; charging 3/2, released
//     2/2 a pose, options shown 3/2 for every level; limits x 8..216,
//     y 16..300; bomb (148) and charge-attack (160) scripts; charge delay 4,
//     hold word 0x0106, drains 0x40, 0x80, 0x100. SysGraph's entry 79 names a
//     script.
//   copy-3 pod data of ships 1..5 (lists of pictures coded from record
//     offsets 0, 4, 8 with copy 5: 8, 24 and 24 entries): appear 6 frames of
//     time 1, shown loop 2 frames of time 1, pose base 2, four pods; pod j
//     (k = j + 1) in formation at (10k, -5k), spread at (20k, 30k); its
//     words big-endian, as no byte-order pass turns them.
//   copy 2: normal 2, 3, 1.5, 1; pre-bomb (20) and bomb (52) scripts; charge delay 10; aura time 2; 120 body
//     pictures; aura start and loop lists of 16 pictures by level.
//   copy 4: normal 2, 3, 1.5, 1; bomb speeds 1; bomb (120), melee (128) and
//     charge-attack (132) scripts; charge delay 6, melee cool-down 30; 2 frames a pose (five poses) and frame time
//     3 for every status; lists of 8 pictures.
// The value store is open, with the slot of the active items (itemOpus).
// The constant tables give every ship 120, 200, 360 (copy 3) and 50, 100,
// 150 (copies 2 and 4) until a test changes them.
#include <cstddef>
#include <cstdint>

#include "arcade/player/player.h"
#include "support/arcade_data_test.h"

namespace testing_support {

class PlayerDataTest : public ArcadeDataTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The code of entry i of the list at record offset `list` of a copy.
    static std::uint16_t PictureCode(int copy, std::size_t list, int i);
    // The code of an object's picture (0 without one).
    static std::uint16_t Code3(int object);
    static std::uint16_t Code2(int object);
    static std::uint16_t Code4(int object);

    // The record of ship 1..6 of the copy, writable.
    std::uint8_t* Record(int copy, int ship);
    // The pod data of copy-3 ship 1..5, writable.
    std::uint8_t* OptDat(int ship);
    static constexpr std::size_t kOptDatBytes = 92;
    static void Put16(std::uint8_t* rec, std::size_t at, std::int16_t v);
    // Player n flying ship `ship` of the copy: record, thresholds, playing,
    // at (x, y), normal speeds.
    PlayerRec& Fly(int n, int copy, int ship, int x = 112, int y = 100);
    // The copy's three gauge words of a ship.
    void SetGauge(int copy, int ship, std::int32_t w0, std::int32_t w1, std::int32_t w2);
    // Player n's mode byte of the stage record (byte 97 + n): 4 holds the
    // run-in at its own target, 6 is the stage-6 mode of player 1.
    static void SetModeByte(int n, std::uint8_t mode);
    // Player n's keys of this frame, through IOKey and the key manager.
    static void Press(int n, std::uint8_t keys);

    std::int32_t constTbl2[160] = {};
    std::int32_t constTbl3[160] = {};
    std::int32_t constTbl4[180] = {};
    std::int32_t gameCells[64] = {};

  private:
    ArcadeImage res2_{ArcadeWindow::Resource2};
    ArcadeImage res3_{ArcadeWindow::Resource3};
    ArcadeImage seq3_{ArcadeWindow::Sequence3};
    ArcadeImage res4_{ArcadeWindow::Resource4};
    ArcadeImage seq4_{ArcadeWindow::Sequence4};
    std::size_t records_[3][6] = {};
    std::size_t optDat_[5] = {};
};

}  // namespace testing_support
