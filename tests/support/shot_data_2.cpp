/*
 * Builds a small copy-2 data image in memory and opens the global pools that the shot code runs
 * on. SetUp writes the tables from the leaves up, so an address can be stored once its target has
 * a place, and hands the finished image to Install2 before the shot managers start. Fly then puts
 * a ship on a player, NextFrame resets the per-frame counters, and SeqShotRecord fills slots
 * reserved during SetUp. Most state is global, so TearDown clears it for the next fixture.
 */
#include "support/arcade_data_test.h"
#include "support/shot_data_2.h"

#include <algorithm>
#include <iterator>

#include "app/core/values.h"
#include "app/rules/skill_value.h"
#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/now_frame.h"
#include "arcade/player/ship_rec.h"
#include "arcade/seq/seq_reset.h"
#include "arcade/seq/seq_work.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_reset.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/subanm/subanm_reset.h"
#include "arcade/vram.h"

namespace testing_support {

namespace {

constexpr std::uint32_t kOne = 0x10000;

// Stores in the machine's byte order, as picture fields need; put16 and put32 store big-endian.
void putHost16(ArcadeImage& img, std::size_t at, std::uint16_t v) {
    WriteHost16(img.data() + at, v);
}

// A 20-byte animation record: pictures, 2 frames of 3, the power.
std::size_t animRecord(ArcadeImage& img, std::size_t pictures, std::uint32_t power) {
    const std::size_t at = img.append(20);
    img.putAddress(at, pictures);
    img.put16(at + 10, 2);
    img.put16(at + 12, 3);
    img.put32(at + 16, power);
    return at;
}

// Four addresses of records made by `make(level)`; the table's offset.
template <class Make>
std::size_t levelTable(ArcadeImage& img, std::size_t extra, Make make) {
    // The table is reserved before `make` appends its records, so the four addresses and the
    // `extra` bytes stay in one block. Offsets are kept instead of pointers because appending may
    // move the buffer.
    const std::size_t table = img.append(16 + extra);
    for (std::size_t l = 0; l < 4; ++l) img.putAddress(table + 4 * l, make(int(l)));
    return table;
}

}  // namespace

void Shot2DataTest::SetUp() {
    ArcadeDataTest::SetUp();
    PlayerRecordsClear();
    GameStateClear();
    FrameTraceReset();
    FrameTraceOn = true;
    VdcMemoryAlloc();
    ActvStateClear();
    SeqStateClear();
    ActvBlankAlloc();
    ActvInit_2_();
    ActvInit();
    ActvInit_4_();
    AnmObjInit_2_();
    PriorityInit();
    initNMS();
    // EffectFrame counts up from 0, so a stamp of -1 keeps Sounded false until an effect is
    // stamped.
    std::fill(std::begin(EffectFrameTable), std::end(EffectFrameTable), std::int16_t(-1));
    EffectFrame = 0;
    skillValue[kSkillSubPower] = 0;
    SrchOldLstCnt = 0;
    NowLockPoint = 0;
    NowPause = 0;
    NowFrame2 = 0;
    NextFrame();

    // Leaves room for the sequence header, which is filled in last, when the addresses it holds
    // are known.
    res2.resize(kArcadeSeqHeader2 + 64);
    picturesAt = res2.append(12 * kPictures);
    for (int i = 0; i < kPictures; ++i) {
        const std::size_t at = picturesAt + 12 * std::size_t(i);
        const bool wide = i == kWidePicture;
        // Offsets are cut to ten bits: -8 becomes 0x3F8 and the wide picture's -4 becomes 0x3FC.
        // The next halfword also sets bit 10, so its -8 is stored as 0x7F8.
        putHost16(res2, at, std::uint16_t((wide ? -4 : -8) & 0x3FF));
        putHost16(res2, at + 2, std::uint16_t((1 << 10) | ((wide ? -6 : -8) & 0x3FF)));
        res2.data()[at + 4] = wide ? 1 : 0;
        res2.data()[at + 6] = wide ? 1 : 0;
        res2.data()[at + 8] = 0x05;
        res2.data()[at + 9] = 0x01;
        putHost16(res2, at + 10, std::uint16_t(0x2100 + i));
    }
    rectsAt = res2.append(8);
    res2.put16(rectsAt, std::uint16_t(-2));
    res2.put16(rectsAt + 2, std::uint16_t(-3));
    res2.data()[rectsAt + 5] = 4;
    res2.data()[rectsAt + 6] = 1;
    res2.data()[rectsAt + 7] = 6;
    const std::size_t spawns = res2.append(20 * 3);
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t at = spawns + 20 * k;
        res2.putAddress(at, picturesAt);
        res2.putAddress(at + 4, rectsAt);
        res2.put32(at + 8, 4 * kOne);
        // The three start points are x = -8, -4 and 0, all with y = 10.
        res2.put16(at + 14, std::uint16_t(int(k) * 4 - 8));
        res2.put16(at + 16, 10);
    }
    const std::size_t shotDt = res2.append(24);
    for (std::size_t s = 0; s < 6; ++s) {
        const std::size_t list = res2.append(16 * 4);
        res2.putAddress(shotDt + 4 * s, list);
        for (std::size_t l = 0; l < 4; ++l) {
            const std::size_t at = list + 16 * l;
            // All ships and levels share the same three spawn records; just the power differs,
            // from 10 at level index 0 to 13 at index 3.
            res2.putAddress(at, spawns);
            res2.put32(at + 4, std::uint32_t(10 + l));
            res2.put16(at + 8, 3);
            res2.put16(at + 10, 30);
            // For sub shots the live limit (8) comes before the number in a volley (2), the
            // reverse of the main shots' order above.
            res2.put16(at + 12, 8);
            res2.put16(at + 14, 2);
        }
    }
    // Ship 1's missile.
    const std::size_t jk0 = res2.append(64);
    res2.putAddress(jk0, picturesAt);
    for (std::size_t l = 0; l < 4; ++l) res2.put32(jk0 + 8 + 4 * l, std::uint32_t(20 + l));
    res2.put16(jk0 + 24, 16);
    res2.put16(jk0 + 26, 64);
    // Speeds are 16.16 fixed point, so kOne / 4 is 0x4000, or 0.25 a frame.
    res2.put32(jk0 + 28, kOne / 4);
    res2.put32(jk0 + 32, 4 * kOne);
    res2.put32(jk0 + 36, kOne / 2);
    res2.put32(jk0 + 40, kOne);
    res2.put32(jk0 + 44, 2 * kOne);
    res2.put16(jk0 + 48, 4);
    res2.put16(jk0 + 50, 6);
    // Ship 2's spread records by sub power.
    const std::size_t jk1 = levelTable(res2, 0, [&](int l) {
        const std::size_t at = res2.append(24);
        // Index l stands for sub power l + 1: index 0 gives 2 pictures a quarter, and index 3
        // clears the stop-on-hit flag at byte 20.
        res2.put16(at, l == 0 ? 2 : 4);
        res2.putAddress(at + 4, picturesAt);
        res2.put32(at + 12, 5);
        res2.put32(at + 16, 4 * kOne);
        res2.put16(at + 20, l == 3 ? 0 : 1);
        return at;
    });
    // Both lambdas ignore the level, but a new record is appended at each call. Hit records start
    // one picture (12 bytes) later, so a test can tell the two animations apart.
    const auto flight = [&](int) { return animRecord(res2, picturesAt, 40); };
    const auto hit = [&](int) { return animRecord(res2, picturesAt + 12, 60); };
    // Ships 3 and 6: flight records, hit records, offsets; ship 5: flight, offset.
    const std::size_t jk2 = levelTable(res2, 20, flight);
    for (std::size_t l = 0; l < 4; ++l) res2.putAddress(jk2 + 16 + 4 * l, hit(0));
    res2.put16(jk2 + 34, 12);
    const std::size_t jk4 = levelTable(res2, 4, flight);
    res2.put16(jk4 + 16, 4);
    res2.put16(jk4 + 18, 8);
    const std::size_t jk5 = levelTable(res2, 24, flight);
    for (std::size_t l = 0; l < 4; ++l) res2.putAddress(jk5 + 16 + 4 * l, hit(0));
    // Offsets are stored as x, y pairs: (-10, 4), then (10, 4).
    res2.put16(jk5 + 32, std::uint16_t(-10));
    res2.put16(jk5 + 34, 4);
    res2.put16(jk5 + 36, 10);
    res2.put16(jk5 + 38, 4);
    const std::size_t graph = res2.append(200);
    // Byte offsets into a table of 4-byte addresses: 192 is entry 48, and entries 32 and 33 both
    // lead to ship 2's table.
    res2.putAddress(graph + 192, jk0);
    res2.putAddress(graph + 128, jk1);
    res2.putAddress(graph + 132, jk1);
    res2.putAddress(graph + 136, jk2);
    res2.putAddress(graph + 184, jk4);
    res2.putAddress(graph + 188, jk5);
    // Idle scripts for ship 4's sub shots and the charge attacks.
    seqScriptAt = res2.append(16);
    for (std::size_t s = 0; s < 6; ++s) {
        ships_[s] = res2.append(kShipRecSize_2_);
        res2.putAddress(ships_[s] + 20, seqScriptAt);
        res2.putAddress(ships_[s] + 56, seqScriptAt);
        res2.putAddress(ships_[s] + 60, seqScriptAt);
    }
    res2.putSequenceHeader(kArcadeSeqHeader2, {0, res2.address(graph), 0});
    res2.putAddress(kArcadeSeqHeader2 + 52, shotDt);
    // Reserved now because nothing may be appended once the image is installed.
    seqShotsAt = res2.append(24 * kSeqShotSlots);
    res2.append(64);  // room behind the last record
    Install2(res2);
    // A raw pointer into res2's buffer; an append that moved the buffer would leave it dangling.
    SysGraph_2_ = res2.data() + graph;
    ShotManagerInit_2_();
    ShotManagerInit();
    AssertLogClear();
}

void Shot2DataTest::TearDown() {
    // The image goes away with the fixture, so the global pointer must not outlive it.
    SysGraph_2_ = nullptr;
    skillValue[kSkillSubPower] = 0;
    SrchOldLstCnt = 0;
    ActvBlankFree();
    ActvStateClear();
    SeqStateClear();
    VdcMemoryFree();
    exitNMS();
    PlayerRecordsClear();
    GameStateClear();
    FrameTraceReset();
    ArcadeDataTest::TearDown();
    ShotManagerInit_2_();
}

// `ship` counts from 1 and is not checked; it indexes ships_ as ship - 1. The position is shifted
// as unsigned so that negative values work too: -8 becomes 0xFFF80000. Two new value slots are
// taken at each call, so SetUp must have opened the store.
PlayerRec& Shot2DataTest::Fly(int n, int ship, int power, int subPower, int x, int y) {
    PlayerRec& p = Player[n];
    p.PlayerNo = std::int8_t(n);
    p.Ship = std::int8_t(ship);
    p.Copy = 2;
    p.ShipData2 = res2.data() + ships_[ship - 1];
    p.PosX = std::int32_t(std::uint32_t(x) << 16);
    p.PosY = std::int32_t(std::uint32_t(y) << 16);
    p.PowerSlot = newNMS();
    p.SubPowerSlot = newNMS();
    setNMS(p.PowerSlot, power);
    setNMS(p.SubPowerSlot, subPower);
    return p;
}

// True until the next NextFrame, which moves EffectFrame past the stamp.
bool Shot2DataTest::Sounded(int n) {
    return EffectFrameTable[n] == EffectFrame;
}

void Shot2DataTest::NextFrame() {
    ++EffectFrame;
    Atb_Cnt = 2;
    PriorityInit();
    ShotPrtCnt_2_ = 0;
    // The two shot counters start at opposite ends of the range 0 to kShotPrt_2_ - 1.
    ShotUpperPrtCnt_2_ = kShotPrt_2_ - 1;
    InfoPrtCnt_2_ = 0;
    FrameTraceClear();
}

std::size_t Shot2DataTest::SeqShotRecord(int type, int perQuarter, int kind, int picture) {
    // The image is installed: records go into slots made before, in turn.
    const std::size_t at = seqShotsAt + 24 * std::size_t(nextSeqShot_++ % kSeqShotSlots);
    res2.put16(at, std::uint16_t(type));
    res2.put16(at + 2, std::uint16_t(perQuarter));
    res2.putAddress(at + 4, picturesAt + 12 * std::size_t(picture));
    res2.putAddress(at + 8, rectsAt);
    res2.put32(at + 12, 7);
    res2.put32(at + 16, 3 * kOne);
    res2.put16(at + 20, std::uint16_t(kind));
    return at;
}

const std::uint8_t* Shot2DataTest::Picture(int i) const {
    return res2.bytes().data() + picturesAt + 12 * std::size_t(i);
}

}  // namespace testing_support
