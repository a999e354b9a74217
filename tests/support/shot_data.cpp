#include "support/shot_data.h"

#include <algorithm>
#include <iterator>

#include "app/sound.h"
#include "app/values.h"
#include "arcade/bigendian.h"
#include "arcade/directory.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/shot/shot_reset.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/vram.h"
#include "play/assert_log.h"

namespace testing_support {

namespace {

constexpr std::uint32_t kOne = 0x10000;

void putHost16(ArcadeImage& img, std::size_t at, std::uint16_t v) {
    WriteHost16(img.data() + at, v);
}

}  // namespace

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
    std::fill(std::begin(EffectFrameTable), std::end(EffectFrameTable), std::int16_t(-1));
    EffectFrame = 0;

    res3.resize(256);
    seq3.resize(64);
    // Pictures: one-part patterns, fields at 0, 2 and 10 in the machine's order.
    picturesAt = seq3.append(12 * kPictures);
    for (int i = 0; i < kPictures; ++i) {
        const std::size_t at = picturesAt + 12 * std::size_t(i);
        putHost16(seq3, at, std::uint16_t(-8 & 0x3FF));
        putHost16(seq3, at + 2, std::uint16_t((1 << 10) | (-8 & 0x3FF)));
        seq3.data()[at + 8] = 0x05;
        seq3.data()[at + 9] = 0x01;
        putHost16(seq3, at + 10, std::uint16_t(0x3100 + i));
    }
    rectsAt = seq3.append(8);
    seq3.put16(rectsAt, std::uint16_t(-2));
    seq3.put16(rectsAt + 2, std::uint16_t(-3));
    seq3.data()[rectsAt + 5] = 4;
    seq3.data()[rectsAt + 6] = 1;
    seq3.data()[rectsAt + 7] = 6;
    spawnAt = seq3.append(20 * kSpawns);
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
    powerAt = seq3.append(6 * 4 * 20);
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
            seq3.put32(at + 4, std::uint32_t(10 + l));
            seq3.put16(at + 8, 5);
            seq3.put16(at + 10, 40);
            seq3.put16(at + 12, 8);
            seq3.put16(at + 14, 2);
            seq3.put16(at + 16, 3);
        }
    }
    // The system-graphics table: entry 85 ship 6's sub shots (numbers in the
    // machine's order, addresses big-endian).
    const std::size_t sysGraph = seq3.append(4 * 86);
    jk5At = seq3.append(52);
    seq3.putAddress(sysGraph + 4 * 85, jk5At);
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
    const std::size_t ship = seq3.append(100);
    Install3(res3, seq3);
    SysGraph = seq3.data() + sysGraph;
    std::uint8_t* jk5 = seq3.data() + jk5At;
    WriteHost32(jk5 + 16, 20);
    WriteHost32(jk5 + 20, 30);
    WriteHost32(jk5 + 24, 2 * kOne);
    WriteHost32(jk5 + 28, kOne);
    WriteHost32(jk5 + 32, 4 * kOne);
    WriteHost16(jk5 + 36, 2);
    WriteHost16(jk5 + 38, 4);
    WriteHost16(jk5 + 40, 0);
    WriteHost16(jk5 + 42, 64);
    WriteHost16(jk5 + 44, 5);
    WriteHost16(jk5 + 46, std::uint16_t(-4));
    WriteHost16(jk5 + 48, 4);
    shipRecord = seq3.data() + ship;
    WriteHost16(shipRecord + 92, 7);
    WriteHost16(shipRecord + 94, 9);
    WriteHost32(shipRecord + 96, 5);
    SEQPTR_JSHTDAT = seq3.data() + shotTable;
    SEQPTR_OSHTDAT = seq3.data() + optTable;
    ShotManagerInit();
    ShotManagerInit_2_();
    ShotManagerInit_4_();
    AssertLogClear();
}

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

bool ShotDataTest::Sounded(int n) {
    return EffectFrameTable[n] == EffectFrame;
}

void ShotDataTest::NextFrame() {
    ++SystemTimer;
    ++EffectFrame;
    Atb_Cnt = 2;
    PriorityInit();
    ShotPrtCnt_2_ = 0;
    ShotUpperPrtCnt_2_ = kShotPrt_2_ - 1;
}

const std::uint8_t* ShotDataTest::Picture(int i) const {
    return seq3.bytes().data() + picturesAt + 12 * std::size_t(i);
}

}  // namespace testing_support
