/*
 * Builds the copy-4 counterpart of the shot test data, with the tables in the sequence image seq4
 * and a bare 64-byte resource image beside it. SetUp opens the global pools, appends pictures,
 * rectangles and spawn records, then the ship records that point at them, and finally the
 * system-graphics table and header that lead to all of these. Install4 and the shot managers come
 * last. Byte order is mixed: ship records take their numbers through h16 and h32, while addresses,
 * shared tables and specials are big-endian.
 */
#include "support/arcade_data_test.h"
#include "support/shot_data_4.h"

#include <algorithm>
#include <iterator>

#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/game/flow_4.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/now_frame.h"
#include "arcade/seq/seq_reset.h"
#include "arcade/seq/seq_work.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_reset.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/vram.h"

namespace testing_support {

namespace {

constexpr std::uint32_t kOne = 0x10000;

// Takes a signed value and keeps its low 16 bits, so -6 is stored as 0xFFFA in the machine's
// order. Using put16 in a ship record instead would swap the bytes on a little-endian host.
void h16(ArcadeImage& img, std::size_t at, std::int32_t v) {
    WriteHost16(img.data() + at, std::uint16_t(v));
}
void h32(ArcadeImage& img, std::size_t at, std::int32_t v) {
    WriteHost32(img.data() + at, std::uint32_t(v));
}
// Copies n signed values into a new big-endian table and returns its offset, for records that
// refer to offsets or angles by address.
std::size_t table16(ArcadeImage& img, const std::int16_t* v, int n) {
    const std::size_t at = img.append(2 * std::size_t(n));
    for (int i = 0; i < n; ++i) img.put16(at + 2 * std::size_t(i), std::uint16_t(v[i]));
    return at;
}
// The corner is a signed big-endian pair, but width and height have one byte each, so they must
// lie within 0 to 255.
std::size_t rect(ArcadeImage& img, int x, int y, int w, int h) {
    const std::size_t at = img.append(8);
    img.put16(at, std::uint16_t(x));
    img.put16(at + 2, std::uint16_t(y));
    img.data()[at + 5] = std::uint8_t(w);
    img.data()[at + 6] = 1;
    img.data()[at + 7] = std::uint8_t(h);
    return at;
}

}  // namespace

void Shot4DataTest::SetUp() {
    ArcadeDataTest::SetUp();
    PlayerRecordsClear();
    GameStateClear();
    FrameTraceReset();
    VdcMemoryAlloc();
    ActvStateClear();
    SeqStateClear();
    ActvBlankAlloc();
    ActvInit_2_();
    ActvInit();
    ActvInit_4_();
    AnmObjInit_4_();
    PriorityInit();
    initNMS();
    // No frame number matches -1, so Sounded starts out false for all effects.
    std::fill(std::begin(EffectFrameTable), std::end(EffectFrameTable), std::int16_t(-1));
    EffectFrame = 0;
    SrchOldLstCnt = 0;
    NowLockPoint = 0;
    NowPause = 0;
    NowFrame2 = 0;
    NowGameMode_4_ = 0;
    NextFrame();

    // Nothing is written to res4; it is there because Install4 takes both images.
    res4.resize(64);
    seq4.resize(kArcadeSeqHeader4 + 64);
    picturesAt = seq4.append(12 * kPictures);
    for (int i = 0; i < kPictures; ++i) {
        const std::size_t at = picturesAt + 12 * std::size_t(i);
        // -8 in ten bits is 0x3F8; with bit 10 set, the second halfword becomes 0x7F8.
        h16(seq4, at, -8 & 0x3FF);
        h16(seq4, at + 2, (1 << 10) | (-8 & 0x3FF));
        seq4.data()[at + 8] = 0x05;
        seq4.data()[at + 9] = 0x01;
        // The code carries the index, so a sprite can be traced back to its picture: picture 5 has
        // code 0x4105.
        h16(seq4, at + 10, 0x4100 + i);
    }
    const std::size_t rectAt = rect(seq4, -2, -3, 4, 6);
    const std::size_t burstAt = rect(seq4, -10, -10, 20, 20);
    const std::size_t spawns = seq4.append(20 * 3);
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t at = spawns + 20 * k;
        seq4.putAddress(at, picturesAt);
        seq4.putAddress(at + 4, rectAt);
        seq4.put32(at + 8, 4 * kOne);
        seq4.put16(at + 14, std::uint16_t(int(k) * 4 - 8));
        seq4.put16(at + 16, 10);
    }
    const std::size_t shotDt = seq4.append(24);
    for (std::size_t s = 0; s < 6; ++s) {
        // Level entries are 20 bytes here, with the number of phases (3) in the halfword at byte
        // 16.
        const std::size_t list = seq4.append(20 * 4);
        seq4.putAddress(shotDt + 4 * s, list);
        for (std::size_t l = 0; l < 4; ++l) {
            const std::size_t at = list + 20 * l;
            seq4.putAddress(at, spawns);
            seq4.put32(at + 4, std::uint32_t(10 + l));
            seq4.put16(at + 8, 3);
            seq4.put16(at + 10, 30);
            seq4.put16(at + 12, 8);
            seq4.put16(at + 14, 2);
            seq4.put16(at + 16, 3);
        }
    }
    // Ships 1 and 6 refer to these three tables by address. Ships 3, 4 and 5 copy the first two
    // offsets into their own records instead, so a change to kOffX or kOffY reaches all five.
    const std::size_t offX = table16(seq4, kOffX, 4);
    const std::size_t offY = table16(seq4, kOffY, 4);
    const std::size_t angles = table16(seq4, kAngle, 4);
    // Six columns 8 apart, symmetric about 0. The tables are read in parallel: entry 1 is x = -12,
    // y = 0, angle 8, and entry 4 is x = 12, y = 0, angle 248, which is 256 - 8.
    const std::int16_t six[6] = {-20, -12, -4, 4, 12, 20};
    const std::size_t sixX = table16(seq4, six, 6);
    const std::int16_t sixZero[6] = {};
    const std::size_t sixY = table16(seq4, sixZero, 6);
    const std::int16_t sixAngle[6] = {0, 8, 16, 240, 248, 0};
    const std::size_t sixA = table16(seq4, sixAngle, 6);
    // Ship 1 (a pair by sub power).
    const std::size_t jk0 = seq4.append(32);
    seq4.putAddress(jk0, picturesAt);
    seq4.putAddress(jk0 + 4, rectAt);
    h32(seq4, jk0 + 8, 3);
    h32(seq4, jk0 + 12, 4 * kOne);
    h16(seq4, jk0 + 16, 1);
    h16(seq4, jk0 + 18, 1);
    seq4.putAddress(jk0 + 20, offX);
    seq4.putAddress(jk0 + 24, offY);
    seq4.putAddress(jk0 + 28, angles);
    // Both entries lead to the same record, so the choice by sub power does not change the
    // numbers.
    const std::size_t pair0 = seq4.append(8);
    seq4.putAddress(pair0, jk0);
    seq4.putAddress(pair0 + 4, jk0);
    // Ship 2.
    const std::size_t jk1 = seq4.append(64);
    seq4.putAddress(jk1, picturesAt);
    seq4.putAddress(jk1 + 4, rectAt);
    h32(seq4, jk1 + 8, 4);
    h32(seq4, jk1 + 12, 5);
    h32(seq4, jk1 + 16, 2 * kOne);
    h32(seq4, jk1 + 20, kOne / 4);
    h32(seq4, jk1 + 24, 6 * kOne);
    h16(seq4, jk1 + 32, 3);
    h16(seq4, jk1 + 34, 1);
    h16(seq4, jk1 + 36, 2);
    // Bytes 40, 48 and 56 each begin a pair of addresses. The loop fills both halves with the same
    // table, so the two sets of offsets and angles are equal.
    for (std::size_t k : {std::size_t(0), std::size_t(4)}) {
        seq4.putAddress(jk1 + 40 + k, sixX);
        seq4.putAddress(jk1 + 48 + k, sixY);
        seq4.putAddress(jk1 + 56 + k, sixA);
    }
    // Ship 3: two hits, a fade, angles 0 -> 8 and 0 -> 248.
    ship3At = seq4.append(72);
    // The offset stays in a member because Ship3Record lets a test rewrite this record, such as
    // its fade frames at byte 56.
    const std::size_t jk2 = ship3At;
    seq4.putAddress(jk2, picturesAt);
    seq4.putAddress(jk2 + 4, rectAt);
    h32(seq4, jk2 + 8, 2 * kOne);
    h32(seq4, jk2 + 12, kOne / 4);
    h32(seq4, jk2 + 16, kOne);
    h32(seq4, jk2 + 20, 2 * kOne);
    h32(seq4, jk2 + 24, kOne / 4);
    h32(seq4, jk2 + 28, 4 * kOne);
    h32(seq4, jk2 + 32, 2 * kOne);
    h32(seq4, jk2 + 36, 6);
    h32(seq4, jk2 + 40, 7);
    // Start angles for the two shots, followed by their end angles: shot 0 goes from 0 to 8 and
    // shot 1 from 0 to 248.
    h16(seq4, jk2 + 44, 0);
    h16(seq4, jk2 + 46, 0);
    h16(seq4, jk2 + 48, 8);
    h16(seq4, jk2 + 50, 248);
    h16(seq4, jk2 + 52, 4);
    h16(seq4, jk2 + 54, 2);
    h16(seq4, jk2 + 56, kFadeFrames);
    h16(seq4, jk2 + 58, 2);
    h16(seq4, jk2 + 60, 2);
    h16(seq4, jk2 + 62, 1);
    // Both x offsets come first, then both y offsets, so shot 0 starts at (-6, 4) and shot 1 at
    // (6, 4). The last halfword ends exactly at the record's 72 bytes.
    for (std::size_t k = 0; k < 2; ++k) {
        h16(seq4, jk2 + 64 + 2 * k, kOffX[k]);
        h16(seq4, jk2 + 68 + 2 * k, kOffY[k]);
    }
    // Ship 4 (a pair): one rectangle a frame, 3 frames once.
    const std::size_t rects = seq4.append(12);
    // Frames 0 and 1 use the small rectangle and frame 2 the 20 x 20 one, so a test can see the
    // hit area change with the animation.
    for (std::size_t k = 0; k < 3; ++k) seq4.putAddress(rects + 4 * k, k == 2 ? burstAt : rectAt);
    const std::size_t jk3 = seq4.append(36);
    seq4.putAddress(jk3, picturesAt);
    seq4.putAddress(jk3 + 4, rects);
    h32(seq4, jk3 + 8, 8);
    h32(seq4, jk3 + 12, 3 * kOne);
    h16(seq4, jk3 + 16, 2);
    h16(seq4, jk3 + 18, 3);
    h16(seq4, jk3 + 20, 1);
    h16(seq4, jk3 + 22, 3);
    // Angles, x offsets and y offsets lie one after another, two halfwords apiece, up to byte 36.
    for (std::size_t k = 0; k < 2; ++k) {
        h16(seq4, jk3 + 24 + 2 * k, kAngle[k]);
        h16(seq4, jk3 + 28 + 2 * k, kOffX[k]);
        h16(seq4, jk3 + 32 + 2 * k, kOffY[k]);
    }
    const std::size_t pair3 = seq4.append(8);
    seq4.putAddress(pair3, jk3);
    seq4.putAddress(pair3 + 4, jk3);
    // Ship 5: piercing, veering after 4 frames.
    const std::size_t jk4 = seq4.append(64);
    seq4.putAddress(jk4, picturesAt);
    seq4.putAddress(jk4 + 4, rectAt);
    h32(seq4, jk4 + 8, 2 * kOne);
    h32(seq4, jk4 + 12, kOne / 2);
    h32(seq4, jk4 + 16, 6 * kOne);
    h32(seq4, jk4 + 20, 0);
    h32(seq4, jk4 + 24, kOne / 4);
    h32(seq4, jk4 + 28, kOne);
    h32(seq4, jk4 + 32, kOne);
    h32(seq4, jk4 + 36, 9);
    h32(seq4, jk4 + 40, 10);
    // Numbers in this record go through h16 and h32; just the two addresses are big-endian.
    h16(seq4, jk4 + 44, 2);
    h16(seq4, jk4 + 46, 3);
    h16(seq4, jk4 + 48, 1);
    h16(seq4, jk4 + 50, 1);
    h16(seq4, jk4 + 52, 4);
    for (std::size_t k = 0; k < 2; ++k) {
        h16(seq4, jk4 + 56 + 2 * k, kOffX[k]);
        h16(seq4, jk4 + 60 + 2 * k, kOffY[k]);
    }
    // Ship 6 (a pair): 5 frames of 2, a burst of 6 frames.
    const std::size_t jk5 = seq4.append(60);
    seq4.putAddress(jk5, picturesAt);
    seq4.putAddress(jk5 + 4, rectAt);
    // This record carries a second rectangle for its burst, next to the one used in flight.
    seq4.putAddress(jk5 + 8, burstAt);
    h32(seq4, jk5 + 12, 11);
    h32(seq4, jk5 + 16, 22);
    h32(seq4, jk5 + 20, 3 * kOne);
    h32(seq4, jk5 + 24, kOne);
    h32(seq4, jk5 + 28, kOne / 4);
    h16(seq4, jk5 + 32, 2);
    h16(seq4, jk5 + 34, 2);
    h16(seq4, jk5 + 36, 1);
    h32(seq4, jk5 + 40, kOne / 2);
    h16(seq4, jk5 + 44, 6);
    h16(seq4, jk5 + 46, 1);
    // These are addresses of the big-endian tables shared with ship 1, not offsets copied into the
    // record.
    seq4.putAddress(jk5 + 48, offX);
    seq4.putAddress(jk5 + 52, offY);
    seq4.putAddress(jk5 + 56, angles);
    const std::size_t pair5 = seq4.append(8);
    seq4.putAddress(pair5, jk5);
    seq4.putAddress(pair5 + 4, jk5);
    // Specials (big-endian records).
    jk0SpAt = seq4.append(36);
    seq4.putAddress(jk0SpAt, picturesAt);
    seq4.putAddress(jk0SpAt + 4, rectAt);
    // From here on numbers go through put16 and put32, because the specials' records are
    // big-endian throughout.
    seq4.put32(jk0SpAt + 8, 30);
    seq4.put32(jk0SpAt + 12, 2 * kOne);
    seq4.put32(jk0SpAt + 16, kOne / 2);
    seq4.put32(jk0SpAt + 24, kOne / 4);
    seq4.put32(jk0SpAt + 28, 4 * kOne);
    seq4.put16(jk0SpAt + 32, 3);
    seq4.put16(jk0SpAt + 34, 1);
    for (std::size_t* at : {&jk2SpAt, &jk2SpSubAt}) {
        *at = seq4.append(24);
        seq4.putAddress(*at, picturesAt);
        seq4.putAddress(*at + 4, rectAt);
        seq4.put32(*at + 8, 12);
        seq4.put32(*at + 12, 2 * kOne);
        // The two records differ just in this class: 5 for jk2SpAt and 1 for jk2SpSubAt.
        seq4.put16(*at + 18, at == &jk2SpAt ? 5 : 1);
        seq4.put16(*at + 20, 1);
    }
    const std::size_t course = seq4.append(6 * 4);
    for (std::size_t k = 0; k < 3; ++k) {
        // The three steps begin with 64, 32 and 64. At 10000 frames a step, a short test stays
        // within the first one.
        seq4.put16(course + 6 * k, std::uint16_t(64 - 32 * int(k % 2)));
        seq4.put16(course + 6 * k + 2, 16);
        seq4.put16(course + 6 * k + 4, 10000);
    }
    // In the first halfword of a step 10000 ends the course, while in the third it is a number of
    // frames. Without this fourth entry the course would have no end mark.
    seq4.put16(course + 18, 10000);
    jk3SpAt = seq4.append(28);
    seq4.put32(jk3SpAt, 40);
    seq4.put32(jk3SpAt + 4, 80);
    seq4.put32(jk3SpAt + 8, 2 * kOne);
    seq4.put32(jk3SpAt + 12, kOne);
    seq4.putAddress(jk3SpAt + 16, course);
    seq4.put16(jk3SpAt + 20, 0);
    seq4.put16(jk3SpAt + 22, 1);
    seq4.put16(jk3SpAt + 24, 1);
    // The system-graphics table.
    const std::size_t graph = seq4.append(4 * 66);
    // Entry 3 is read as 17 directions of two pieces, so it uses the first 34 of the 80 pictures.
    seq4.putAddress(graph + 4 * 3, picturesAt);
    seq4.putAddress(graph + 4 * 4, rectAt);
    seq4.putAddress(graph + 4 * 5, burstAt);
    // Ships 1, 4 and 6 are reached through a pair of addresses; ships 2, 3 and 5 have their
    // record's address directly in the table.
    seq4.putAddress(graph + 4 * 59, pair0);
    seq4.putAddress(graph + 4 * 60, jk1);
    seq4.putAddress(graph + 4 * 61, jk2);
    seq4.putAddress(graph + 4 * 62, pair3);
    seq4.putAddress(graph + 4 * 63, jk4);
    seq4.putAddress(graph + 4 * 64, pair5);
    seq4.putSequenceHeader(kArcadeSeqHeader4, {0, seq4.address(graph), 0});
    seq4.putAddress(kArcadeSeqHeader4 + 52, shotDt);
    seq4.append(64);
    // Must follow the last append, since both images have to be complete when they are installed.
    Install4(res4, seq4);
    ShotManagerInit_4_();
    ShotManagerInit();
    AssertLogClear();
}

void Shot4DataTest::TearDown() {
    SrchOldLstCnt = 0;
    NowGameMode_4_ = 0;
    ActvBlankFree();
    ActvStateClear();
    SeqStateClear();
    VdcMemoryFree();
    exitNMS();
    PlayerRecordsClear();
    GameStateClear();
    FrameTraceReset();
    ArcadeDataTest::TearDown();
    ShotManagerInit_4_();
}

// Unlike the copy-2 fixture, this sets no ship data pointer: the ship records are found through
// the system-graphics table. Positions are 16.16, so x = 112 is stored as 0x700000 and X() would
// give 112 back.
PlayerRec& Shot4DataTest::Fly(int n, int ship, int power, int subPower, int x, int y) {
    PlayerRec& p = Player[n];
    p.PlayerNo = std::int8_t(n);
    p.Ship = std::int8_t(ship);
    p.Copy = 4;
    p.PosX = std::int32_t(std::uint32_t(x) << 16);
    p.PosY = std::int32_t(std::uint32_t(y) << 16);
    p.PowerSlot = newNMS();
    p.SubPowerSlot = newNMS();
    setNMS(p.PowerSlot, power);
    setNMS(p.SubPowerSlot, subPower);
    return p;
}

bool Shot4DataTest::Sounded(int n) {
    return EffectFrameTable[n] == EffectFrame;
}

void Shot4DataTest::NextFrame() {
    ++EffectFrame;
    Atb_Cnt = 2;
    PriorityInit();
    ShotPrtCnt_4_ = 0;
    InfoPrtCnt_4_ = 0;
    FirePrtCnt_4_ = 0;
    // Clears the posted effects, so an entry found set belongs to the current frame.
    std::fill(std::begin(EffectFramePost), std::end(EffectFramePost), std::int16_t(0));
}

const std::uint8_t* Shot4DataTest::Picture(int i) const {
    return seq4.bytes().data() + picturesAt + 12 * std::size_t(i);
}

}  // namespace testing_support
