/*
 * Builds a copy-3 image by hand and points the engine's shot globals into it, so shot tests run on
 * known numbers. SetUp first appends every block and links the blocks by address, then installs
 * the image, fills the host-order records through pointers and starts the shot managers. Tests put
 * players in flight with Fly and step the per-frame state with NextFrame. TearDown clears the
 * global pointers before the image goes away.
 */
#include "support/arcade_data_test.h"
#include "support/shot_data.h"

#include <algorithm>
#include <iterator>

#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/directory.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/shot/shot_reset.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/vram.h"

namespace testing_support {

namespace {

// One pixel in 16.16 fixed point: 4 * kOne is 0x40000, and a quarter pixel is 0x4000.
constexpr std::uint32_t kOne = 0x10000;

void putHost16(ArcadeImage& img, std::size_t at, std::uint16_t v) {
    WriteHost16(img.data() + at, v);
}

}  // namespace

// The base fixture comes up first and goes down last in TearDown.
void ShotDataTest::SetUp() {
    ArcadeDataTest::SetUp();
    PlayerRecordsClear();
    GameStateClear();
    FrameTraceReset();
    VdcMemoryAlloc();
    PriorityInit();
    Atb_Cnt = 2;
    ShotPrtCnt_2_ = 0;
    ShotUpperPrtCnt_2_ = kShotPrt_2_ - 1;
    initNMS();
    // Stamps of -1 differ from EffectFrame 0, so Sounded is false for every effect until one is
    // stamped.
    std::fill(std::begin(EffectFrameTable), std::end(EffectFrameTable), std::int16_t(-1));
    EffectFrame = 0;

    // While the image grows, only offsets are kept, and data() is asked for again at each write,
    // because growth can move the bytes.
    res3.resize(256);
    seq3.resize(64);
    // Pictures: one-part patterns, fields at 0, 2 and 10 in the machine's order.
    picturesAt = seq3.append(12 * kPictures);
    for (int i = 0; i < kPictures; ++i) {
        const std::size_t at = picturesAt + 12 * std::size_t(i);
        // The low 10 bits hold a signed offset: -8 becomes 0x3F8. The second word adds the part
        // count from bit 10 up, so one part gives 0x7F8.
        putHost16(seq3, at, std::uint16_t(-8 & 0x3FF));
        putHost16(seq3, at + 2, std::uint16_t((1 << 10) | (-8 & 0x3FF)));
        seq3.data()[at + 8] = 0x05;
        seq3.data()[at + 9] = 0x01;
        putHost16(seq3, at + 10, std::uint16_t(0x3100 + i));
    }
    rectsAt = seq3.append(8);
    // Fields are x, y, then width at +5, the length of the list at +6 and height at +7. The 1
    // makes this a list of a single rectangle.
    seq3.put16(rectsAt, std::uint16_t(-2));
    seq3.put16(rectsAt + 2, std::uint16_t(-3));
    seq3.data()[rectsAt + 5] = 4;
    seq3.data()[rectsAt + 6] = 1;
    seq3.data()[rectsAt + 7] = 6;
    spawnAt = seq3.append(20 * kSpawns);
    // Five records in a row, enough for the volley of 5. Their x offsets run -8, -4, 0, 4, 8, so a
    // test can tell the shots apart by position.
    for (int k = 0; k < kSpawns; ++k) {
        const std::size_t at = spawnAt + 20 * std::size_t(k);
        seq3.putAddress(at, picturesAt);
        seq3.putAddress(at + 4, rectsAt);
        seq3.put32(at + 8, 4 * kOne);
        seq3.put16(at + 12, 0);
        seq3.put16(at + 14, std::uint16_t(k * 4 - 8));
        seq3.put16(at + 16, 10);
    }
    const std::size_t shotTable = seq3.append(24);
    const std::size_t optTable = seq3.append(24);
    // Six ships of four 20-byte levels. Ship index 1 at level index 2 lies at 80 + 40 = 120 bytes
    // from powerAt.
    powerAt = seq3.append(6 * 4 * 20);
    // All six pod table entries point at this one record, so a test that changes it changes every
    // ship.
    const std::size_t optAt = seq3.append(12);
    seq3.putAddress(optAt, spawnAt);
    seq3.put32(optAt + 4, 3);
    seq3.put16(optAt + 8, 2);
    seq3.put16(optAt + 10, 4);
    for (int s = 0; s < 6; ++s) {
        seq3.putAddress(shotTable + 4 * std::size_t(s), powerAt + 80 * std::size_t(s));
        seq3.putAddress(optTable + 4 * std::size_t(s), optAt);
        for (int l = 0; l < 4; ++l) {
            const std::size_t at = powerAt + 80 * std::size_t(s) + 20 * std::size_t(l);
            seq3.putAddress(at, spawnAt);
            // Power is 10 to 13 by level and the same for each ship, so damage shows which level
            // was read.
            seq3.put32(at + 4, std::uint32_t(10 + l));
            seq3.put16(at + 8, 5);
            seq3.put16(at + 10, 40);
            // The sub-shot limits: 8 live and 2 a volley.
            seq3.put16(at + 12, 8);
            seq3.put16(at + 14, 2);
            seq3.put16(at + 16, 3);
        }
    }
    // The system-graphics table: entry 85 ship 6's sub shots (numbers in the
    // machine's order, addresses big-endian).
    const std::size_t sysGraph = seq3.append(4 * 86);
    jk5At = seq3.append(52);
    // Entry 85 sits at byte 340 of the 344-byte table. Of the others, only 80 and 82 to 84 are
    // filled, further down.
    seq3.putAddress(sysGraph + 4 * 85, jk5At);
    // Index l picks one of two power levels; both share pictures and rectangles and differ in the
    // numbers written later.
    for (std::size_t l = 0; l < 2; ++l) {
        seq3.putAddress(jk5At + 4 * l, picturesAt);
        seq3.putAddress(jk5At + 8 + 4 * l, rectsAt);
    }
    // A script shot: picture run, speed 3, angle 40, class 1, score 1, aim 0.
    seqShotAt = seq3.append(24);
    seq3.putAddress(seqShotAt, picturesAt);
    seq3.putAddress(seqShotAt + 4, rectsAt);
    seq3.put32(seqShotAt + 8, 7);
    seq3.put32(seqShotAt + 12, 3 * kOne);
    seq3.put16(seqShotAt + 16, 40);
    seq3.put16(seqShotAt + 18, 1);
    seq3.put16(seqShotAt + 20, 1);
    // Ship 1's special shot: 3 pictures of 2 frames, power 9, speed 1 rising
    // by 1 to 3 after 2 frames.
    spShotAt = seq3.append(36);
    seq3.putAddress(spShotAt, picturesAt);
    seq3.putAddress(spShotAt + 4, rectsAt);
    seq3.put16(spShotAt + 12, 3);
    seq3.put16(spShotAt + 14, 2);
    seq3.put32(spShotAt + 16, 9);
    seq3.put32(spShotAt + 20, kOne);
    seq3.put32(spShotAt + 24, 3 * kOne);
    seq3.put32(spShotAt + 28, kOne);
    seq3.put16(spShotAt + 32, 2);
    // A two-part picture.
    pairAt = seq3.append(24);
    putHost16(seq3, pairAt, std::uint16_t(-8 & 0x3FF));
    // Part count 2 above the 10-bit -8 gives 0xBF8. The second part starts 12 bytes in, so its
    // code is at +22 as the first one's is at +10.
    putHost16(seq3, pairAt + 2, std::uint16_t((2 << 10) | (-8 & 0x3FF)));
    putHost16(seq3, pairAt + 10, 0x4000);
    putHost16(seq3, pairAt + 12, 8);
    seq3.data()[pairAt + 16] = 0x01;
    putHost16(seq3, pairAt + 22, 0x4001);
    // The beam's rectangle lists and pattern list: start run from picture
    // 0, sustain runs from pictures 0 and 10, end pictures 3 and 4.
    beamRectsAt = seq3.append(8 * 13);
    const int listSizes[3] = {1, 3, 9};
    // The step adds the finished list's size before l moves on, so the lists start at entries 0, 1
    // and 4 and fill the 13 entries exactly.
    for (int l = 0, at = 0; l < 3; at += listSizes[l], ++l)
        for (int k = 0; k < listSizes[l]; ++k) {
            const std::size_t e = beamRectsAt + 8 * std::size_t(at + k);
            seq3.put16(e, std::uint16_t(k));
            seq3.put16(e + 2, std::uint16_t(10 * k));
            seq3.data()[e + 5] = std::uint8_t(4 + l);
            // Only the first rectangle of a list carries its length; the rest hold 0. Entry k = 3
            // of the last list is the eighth overall, with x 3, y 30, width 6 and length 0.
            seq3.data()[e + 6] = std::uint8_t(k == 0 ? listSizes[l] : 0);
            seq3.data()[e + 7] = 8;
        }
    const std::size_t beamList = seq3.append(4 * 5);
    const int beamPictures[5] = {0, 0, 10, 3, 4};
    for (int k = 0; k < 5; ++k)
        seq3.putAddress(beamList + 4 * std::size_t(k), picturesAt + 12 * std::size_t(beamPictures[k]));
    // The sizes must cover the last field written below: in jk0, missile 3's y offset takes bytes
    // 102 and 103 of 104.
    jk0At = seq3.append(104);
    jk2At = seq3.append(44);
    jk3At = seq3.append(108);
    jk4At = seq3.append(100);
    seq3.putAddress(sysGraph + 4 * 80, jk0At);
    seq3.putAddress(sysGraph + 4 * 82, jk2At);
    seq3.putAddress(sysGraph + 4 * 83, jk3At);
    seq3.putAddress(sysGraph + 4 * 84, jk4At);
    seq3.putAddress(jk0At, picturesAt);
    seq3.putAddress(jk0At + 4, rectsAt);
    for (std::size_t l = 0; l < 2; ++l) {
        seq3.putAddress(jk2At + 4 * l, beamList);
        seq3.putAddress(jk2At + 8 + 4 * l, beamRectsAt);
        seq3.putAddress(jk3At + 4 * l, picturesAt);
        seq3.putAddress(jk3At + 8 + 4 * l, rectsAt);
        // Burst pictures start at index 5, 60 bytes into the run, so they can be told from the
        // missile's own by their codes.
        seq3.putAddress(jk3At + 68 + 4 * l, picturesAt + 12 * 5);
        seq3.putAddress(jk3At + 76 + 4 * l, rectsAt);
        seq3.putAddress(jk4At + 4 * l, picturesAt);
        seq3.putAddress(jk4At + 8 + 4 * l, rectsAt);
        seq3.putAddress(jk4At + 56 + 4 * l, picturesAt + 12 * 8);
        seq3.putAddress(jk4At + 64 + 4 * l, rectsAt);
    }
    // Ship 5's special: pictures 0.., priority 70, 3 pictures of 2 frames,
    // subtype 4, power 8.
    spAreaAt = seq3.append(20);
    seq3.putAddress(spAreaAt, picturesAt);
    seq3.putAddress(spAreaAt + 4, rectsAt);
    seq3.put16(spAreaAt + 8, 70);
    seq3.put16(spAreaAt + 10, 3);
    seq3.put16(spAreaAt + 12, 2);
    seq3.put16(spAreaAt + 14, 4);
    seq3.put32(spAreaAt + 16, 8);
    // The last append. The pointers taken from here on aim into the image's buffer, so an append
    // that moves it means setting SysGraph, shipRecord and the two table pointers again.
    const std::size_t ship = seq3.append(160);
    Install3(res3, seq3);
    SysGraph = seq3.data() + sysGraph;
    std::uint8_t* jk5 = seq3.data() + jk5At;
    WriteHost32(jk5 + 16, 20);
    WriteHost32(jk5 + 20, 30);
    // Start speed, rise and top speed: 2, 3, then 4, where it stays.
    WriteHost32(jk5 + 24, 2 * kOne);
    WriteHost32(jk5 + 28, kOne);
    WriteHost32(jk5 + 32, 4 * kOne);
    WriteHost16(jk5 + 36, 2);
    WriteHost16(jk5 + 38, 4);
    WriteHost16(jk5 + 40, 0);
    WriteHost16(jk5 + 42, 64);
    // One y offset of 5 serves both shots; the two words after it are their x offsets, -4 and 4.
    WriteHost16(jk5 + 44, 5);
    WriteHost16(jk5 + 46, std::uint16_t(-4));
    WriteHost16(jk5 + 48, 4);
    // Ship 1: 1 picture a group of period 1, power 11 / 12; launch: 2
    // frames braking by 1 to 2; homing from heading 0 at 1/4 px, 3 aims 2
    // frames apart, turns of at most 16, hard past 32 (braking by 1 to 1);
    // top speed 6 by 1; missile k at angle 0, speed 3, from (8k - 12, 4).
    std::uint8_t* jk0 = seq3.data() + jk0At;
    WriteHost32(jk0 + 12, 11);
    WriteHost32(jk0 + 16, 12);
    WriteHost16(jk0 + 20, 1);
    WriteHost16(jk0 + 22, 1);
    // The floor of the launch braking, then its step and its frames. From the launch speed of 3,
    // one step of 1 reaches the floor of 2.
    WriteHost32(jk0 + 24, 2 * kOne);
    WriteHost32(jk0 + 28, kOne);
    WriteHost32(jk0 + 32, 2);
    WriteHost16(jk0 + 36, 0);
    WriteHost16(jk0 + 38, 0x4000);
    WriteHost32(jk0 + 40, kOne);
    WriteHost32(jk0 + 44, kOne);
    WriteHost32(jk0 + 48, 6 * kOne);
    WriteHost32(jk0 + 52, kOne);
    WriteHost16(jk0 + 56, 2);
    WriteHost16(jk0 + 58, 3);
    WriteHost16(jk0 + 60, 16);
    WriteHost16(jk0 + 62, 32);
    // Speeds and offsets are parallel arrays of 4-byte entries, at +72 and +88. The x offsets come
    // out as -12, -4, 4 and 12.
    for (int k = 0; k < 4; ++k) {
        WriteHost32(jk0 + 72 + 4 * k, 3 * kOne);
        WriteHost16(jk0 + 88 + 4 * k, std::uint16_t(8 * k - 12));
        WriteHost16(jk0 + 90 + 4 * k, 4);
    }
    // Ship 3: power 5 / 6, score 3, sustain 6, start 2 phases of 1 frame,
    // cycles of 1 phase of 2 frames, 1 end picture after the first, end
    // period 1, 16 px above the ship.
    std::uint8_t* jk2 = seq3.data() + jk2At;
    WriteHost32(jk2 + 16, 5);
    WriteHost32(jk2 + 20, 6);
    WriteHost16(jk2 + 24, 3);
    WriteHost16(jk2 + 26, 6);
    WriteHost16(jk2 + 28, 2);
    WriteHost16(jk2 + 30, 1);
    WriteHost16(jk2 + 32, 1);
    WriteHost16(jk2 + 34, 2);
    WriteHost16(jk2 + 36, 1);
    WriteHost16(jk2 + 38, 1);
    WriteHost16(jk2 + 40, 0);
    WriteHost16(jk2 + 42, 16);
    // Ship 4: missiles of 2 pictures (period 2) at priority 60, power 15 /
    // 16; launch 2 frames at 4 braking by 1 to 2, then turned to 0 and
    // rising by 1 to 5; missile k launched at 64 / 192 and placed at
    // (-6, 0) / (6, 0); bursts from picture 5, 3 pictures of 2 frames,
    // power 25 / 26, still.
    std::uint8_t* jk3 = seq3.data() + jk3At;
    WriteHost32(jk3 + 16, 15);
    WriteHost32(jk3 + 20, 16);
    WriteHost16(jk3 + 24, 2);
    WriteHost16(jk3 + 26, 2);
    WriteHost16(jk3 + 28, 60);
    // Two launch frames braking by 1 take the speed from 4 to exactly the floor of 2; after the
    // turn, three steps reach 5.
    WriteHost16(jk3 + 30, 2);
    WriteHost32(jk3 + 32, 4 * kOne);
    WriteHost32(jk3 + 36, 2 * kOne);
    WriteHost32(jk3 + 40, kOne);
    WriteHost32(jk3 + 44, 5 * kOne);
    WriteHost32(jk3 + 48, kOne);
    WriteHost16(jk3 + 52, 64);
    WriteHost16(jk3 + 54, 192);
    WriteHost16(jk3 + 56, 0);
    WriteHost16(jk3 + 58, 0);
    // Each missile has an x and a y word. Only the x words are written, at +60 and +64.
    WriteHost16(jk3 + 60, std::uint16_t(-6));
    WriteHost16(jk3 + 64, 6);
    WriteHost32(jk3 + 84, 25);
    WriteHost32(jk3 + 88, 26);
    WriteHost16(jk3 + 92, 3);
    WriteHost16(jk3 + 94, 2);
    WriteHost16(jk3 + 96, 0);
    // Ship 5: a carrier of 2 pictures of 2 frames (launch 3 frames), power
    // 17 / 18, launched at 4 braking by 1 to 1 every 2 frames, heading 0,
    // then 1 px a frame; 8 px above the ship; bomblets from picture 8, 3
    // pictures of 3 frames, power 7, speed 2; drops every 3 frames, factor 1.
    std::uint8_t* jk4 = seq3.data() + jk4At;
    WriteHost32(jk4 + 16, 17);
    WriteHost32(jk4 + 20, 18);
    WriteHost16(jk4 + 24, 2);
    WriteHost16(jk4 + 26, 2);
    WriteHost32(jk4 + 28, kOne);
    WriteHost32(jk4 + 32, kOne);
    WriteHost16(jk4 + 36, 2);
    WriteHost16(jk4 + 38, 0);
    // Going from 4 down to 1 by 1 takes three steps, one every 2 frames.
    WriteHost32(jk4 + 40, 4 * kOne);
    WriteHost32(jk4 + 44, kOne);
    WriteHost32(jk4 + 48, kOne);
    WriteHost16(jk4 + 52, 0);
    WriteHost16(jk4 + 54, 8);
    // Bomblets have the same power and speed at both levels, so only the carrier's 17 and 18 show
    // which level was used.
    WriteHost32(jk4 + 72, 7);
    WriteHost32(jk4 + 76, 7);
    WriteHost32(jk4 + 80, 2 * kOne);
    WriteHost32(jk4 + 84, 2 * kOne);
    WriteHost16(jk4 + 88, 3);
    WriteHost16(jk4 + 90, 3);
    WriteHost16(jk4 + 92, 3);
    WriteHost16(jk4 + 94, 1);
    WriteHost16(jk4 + 96, 3);
    // Fly gives every player this same record, so a change to it reaches all of them.
    shipRecord = seq3.data() + ship;
    WriteHost16(shipRecord + 92, 7);
    WriteHost16(shipRecord + 94, 9);
    WriteHost32(shipRecord + 96, 5);
    SEQPTR_JSHTDAT = seq3.data() + shotTable;
    SEQPTR_OSHTDAT = seq3.data() + optTable;
    ShotManagerInit();
    ShotManagerInit_2_();
    ShotManagerInit_4_();
    // Cleared last, so a test sees only the asserts it causes itself.
    AssertLogClear();
}

// The engine globals outlive the fixture and its image, so the pointers into seq3 are nulled here.
// The managers are then started again, and the value store closes after that, which ends the
// players' power slots.
void ShotDataTest::TearDown() {
    SEQPTR_JSHTDAT = nullptr;
    SysGraph = nullptr;
    SEQPTR_OSHTDAT = nullptr;
    ShotManagerInit();
    FrameTraceReset();
    exitNMS();
    VdcMemoryFree();
    PlayerRecordsClear();
    GameStateClear();
    ArcadeDataTest::TearDown();
}

// Needs SetUp's initNMS, since it takes two value slots. Positions are 16.16, so x = 112 is stored
// as 0x700000; the shift is done unsigned to keep negative positions well defined. PowerSlot must
// be assigned before SetPower writes through it.
PlayerRec& ShotDataTest::Fly(int n, int ship, int power, int x, int y) {
    PlayerRec& p = Player[n];
    p.PlayerNo = std::int8_t(n);
    p.Ship = std::int8_t(ship);
    p.Copy = 3;
    p.ShipData = shipRecord;
    p.PosX = std::int32_t(std::uint32_t(x) << 16);
    p.PosY = std::int32_t(std::uint32_t(y) << 16);
    p.PowerSlot = newNMS();
    p.SubPowerSlot = newNMS();
    SetPower(p, power);
    return p;
}

void ShotDataTest::SetPower(PlayerRec& p, int power) {
    setNMS(p.PowerSlot, power);
}

// Compares stamps instead of clearing a flag: an effect stamped at EffectFrame 3 counts until
// NextFrame makes it 4.
bool ShotDataTest::Sounded(int n) {
    return EffectFrameTable[n] == EffectFrame;
}

// Runs no shot manager; tests call what they want to step. The sprite counters go back to the same
// values as in SetUp, so each frame fills its records from the start.
void ShotDataTest::NextFrame() {
    ++SystemTimer;
    ++EffectFrame;
    Atb_Cnt = 2;
    PriorityInit();
    ShotPrtCnt_2_ = 0;
    ShotUpperPrtCnt_2_ = kShotPrt_2_ - 1;
}

// Valid for i from 0 to kPictures - 1. Picture(10) is 120 bytes into the run, and the pointer
// lasts only while the buffer stays where it is.
const std::uint8_t* ShotDataTest::Picture(int i) const {
    return seq3.bytes().data() + picturesAt + 12 * std::size_t(i);
}

}  // namespace testing_support
