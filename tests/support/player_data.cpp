/*
 * Builds resource and sequence images for copies 2, 3 and 4 in memory, points the arcade globals
 * at them and helps tests put a player on a ship. SetUp clears the shared state first, then fills
 * each image, installs it and only afterwards takes pointers into it. The offsets it notes in
 * records_ and optDat_ are what Record and OptDat later use to find the same bytes. TearDown
 * clears the shared state again before the base class has its turn.
 */
#include "support/arcade_data_test.h"
#include "support/player_data.h"

#include <algorithm>

#include "app/core/records.h"
#include "app/core/stage_part.h"
#include "app/core/values.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/bigendian.h"
#include "arcade/boot_state.h"
#include "arcade/directory.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/iokey.h"
#include "arcade/key.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/player/charge.h"
#include "arcade/player/jiki.h"
#include "arcade/player/jiki_2.h"
#include "arcade/player/jiki_4.h"
#include "arcade/player/option.h"
#include "arcade/player/ship_rec.h"
#include "arcade/sprite/anm_part.h"
#include "save/step_data.h"
#include "support/anm_data.h"

namespace testing_support {

namespace {

// 1.0 in 16.16 fixed point, so 3 * kOne / 2 is 0x18000, which is 1.5.
constexpr std::int32_t kOne = 0x10000;
constexpr int kShips = 6;

void putHost16(ArcadeImage& img, std::size_t at, std::int16_t v) {
    WriteHost16(img.data() + at, std::uint16_t(v));
}
void putHost32(ArcadeImage& img, std::size_t at, std::int32_t v) {
    WriteHost32(img.data() + at, std::uint32_t(v));
}

// Appends a list of `count` pictures of `parts` parts each, coded from `first`.
std::size_t addList(ArcadeImage& img, int count, std::uint16_t first, int parts = 1) {
    // Codes rise by one per pattern and all parts of a pattern share its code: three pictures from
    // 0x0800 are 0x0800, 0x0801 and 0x0802.
    std::vector<AnmPatternDesc> patterns;
    for (int i = 0; i < count; ++i)
        patterns.push_back(AnmPatternDesc(std::size_t(parts), AnmPartDesc{.code = std::uint16_t(first + i)}));
    const std::vector<std::uint8_t> bytes = AnmData(patterns);
    const std::size_t at = img.append(bytes.size());
    std::copy(bytes.begin(), bytes.end(), img.data() + at);
    return at;
}

void putList(ArcadeImage& img, std::size_t rec, std::size_t field, int copy, int count, int parts = 1) {
    // The first code has the copy in its top four bits and the record offset above the low four:
    // copy 3, field 64 gives 0x3400. Fields four bytes apart are 0x40 codes apart, so neighbouring
    // lists of up to 64 pictures never share a code. An offset of 256 or more would spill into the
    // copy bits.
    img.putAddress(rec + field, addList(img, count, std::uint16_t(copy << 12 | field << 4), parts));
}

// Writes four words in a row. The straight pair is horizontal then vertical, the diagonal pair the
// other way round.
void putSpeeds(ArcadeImage& img, std::size_t rec, std::size_t at, std::int32_t h, std::int32_t v,
               std::int32_t dv, std::int32_t dh) {
    putHost32(img, rec + at, h);
    putHost32(img, rec + at + 4, v);
    putHost32(img, rec + at + 8, dv);
    putHost32(img, rec + at + 12, dh);
}

std::uint16_t codeOf(const std::uint8_t* data) {
    return data ? AnmPartCode(data) : 0;
}

}  // namespace

std::uint16_t PlayerDataTest::PictureCode(int copy, std::size_t list, int i) {
    // Must stay in step with the first code putList makes: copy 2, list 64, entry 3 is 0x2403.
    return std::uint16_t((copy << 12 | list << 4) + i);
}
std::uint16_t PlayerDataTest::Code3(int object) {
    return codeOf(AnmObjBuf[object].data);
}
std::uint16_t PlayerDataTest::Code2(int object) {
    return codeOf(AnmObjBuf_2_[object].data);
}
std::uint16_t PlayerDataTest::Code4(int object) {
    return codeOf(AnmObjBuf_4_[object].data);
}

void PlayerDataTest::SetUp() {
    ArcadeDataTest::SetUp();
    PlayerRecordsClear();
    JikiStateClear();
    ChargeStateClear();
    OptionStateClear();
    Jiki2StateClear();
    Jiki4StateClear();
    GameStateClear();
    KeyReset();
    std::fill(std::begin(IOKey), std::end(IOKey), 0);
    std::fill(std::begin(stepData), std::end(stepData), 0);
    mapCnt = 0;
    MapVer = 0;
    NowPause = 0;
    NowFrame2 = NowFrame7 = NowFrame31 = 0;
    FrameTraceReset();
    AnmObjInit_2_();
    AnmObjInit();
    AnmObjInit_4_();
    // The cells belong to the fixture object, so TearDown nulls this pointer before they go away.
    gameInfo = gameCells;
    initNMS();
    // A slot can be taken only once initNMS has run.
    itemOpus = newNMS();

    // Copy 2: the sequence header lies inside the resource image.
    res2_.resize(kArcadeSeqHeader2 + 64);
    // One four-byte address per ship, with ship s + 1 at index s.
    const std::size_t table2 = res2_.append(4 * kShips);
    for (int s = 0; s < kShips; ++s) {
        const std::size_t rec = res2_.append(kShipRecSize_2_);
        // The row is the copy minus 2 and the column the ship minus 1, as Record reads it back.
        records_[0][s] = rec;
        res2_.putAddress(table2 + 4 * std::size_t(s), rec);
        putSpeeds(res2_, rec, 0, 2 * kOne, 3 * kOne, 3 * kOne / 2, kOne);
        putList(res2_, rec, 16, 2, 120);
        putHost16(res2_, rec + 28, 10);
        putHost16(res2_, rec + 50, 2);
        res2_.putAddress(rec + 20, res2_.append(16));  // pre-bomb and bomb scripts: idle actors
        res2_.putAddress(rec + 52, res2_.append(16));
        // One pair of lists per level: starts at 64, 68 and 72, loops at 76, 80 and 84.
        for (std::size_t l = 0; l < 3; ++l) {
            putList(res2_, rec, 64 + 4 * l, 2, 16);
            putList(res2_, rec, 76 + 4 * l, 2, 16);
        }
    }
    // The header names the ship table by address, so the table has to be in the image by now.
    res2_.putSequenceHeader(kArcadeSeqHeader2, {0, 0, res2_.address(table2)});
    // These codes run from 0x0800 to 0x0ABB, below the 0x2000 range of copy 2's ship lists, so a
    // picture's code tells which kind it is.
    const std::size_t objects2 = addList(res2_, 700, 0x0800);
    Install2(res2_);
    anm_tbl_2_ = res2_.data() + objects2;

    // Copy 3: the records in the sequence image, listed by SEQPTR_JIKDAT.
    res3_.resize(256);
    const std::size_t table3 = seq3_.append(4 * kShips);
    for (int s = 0; s < kShips; ++s) {
        const std::size_t rec = seq3_.append(kShipRecSize);
        records_[1][s] = rec;
        seq3_.putAddress(table3 + 4 * std::size_t(s), rec);
        putSpeeds(seq3_, rec, 0, 2 * kOne, 3 * kOne, 3 * kOne / 2, kOne);
        putSpeeds(seq3_, rec, 16, kOne, kOne, kOne, kOne);
        putSpeeds(seq3_, rec, 48, 4 * kOne, 4 * kOne, 4 * kOne, 4 * kOne);
        putList(seq3_, rec, 64, 3, 10);
        putList(seq3_, rec, 68, 3, 8);
        // Pairs of record offset and value: {110, 2} puts 2 into the halfword at offset 110.
        const std::int16_t words[][2] = {{110, 2},  {112, 2}, {114, 3}, {116, 8}, {118, 1}, {120, 2},
                                         {122, 2},  {124, 3}, {126, 2}, {128, 3}, {130, 3}, {132, 3},
                                         {134, 2},  {136, 2}, {138, 2}, {140, 8}, {142, 216}, {144, 16},
                                         {146, 300}, {76, 4},   {78, 0x0106}, {100, 0x40}, {102, 0x80},
                                         {104, 0x100}};
        for (const auto& w : words) putHost16(seq3_, rec + std::size_t(w[0]), w[1]);
        // Bomb and charge-attack scripts: idle actors.
        seq3_.putAddress(rec + 148, seq3_.append(16));
        seq3_.putAddress(rec + 160, seq3_.append(16));
        for (std::size_t l = 0; l < 3; ++l) {
            // These nine lists have two parts per pattern for every ship. Both parts carry the
            // entry's code, so a walk by part would meet each code twice and a walk by pattern
            // once.
            putList(seq3_, rec, 168 + 4 * l, 3, 8, 2);
            putList(seq3_, rec, 180 + 4 * l, 3, 10, 2);
            putList(seq3_, rec, 204 + 4 * l, 3, 8, 2);
        }
    }
    // Pod data of ships 1..5, listed by SEQPTR_OPTDAT.
    const std::size_t podTable = seq3_.append(4 * 5);
    for (int s = 0; s < 5; ++s) {
        const std::size_t dat = seq3_.append(kOptDatBytes);
        optDat_[s] = dat;
        seq3_.putAddress(podTable + 4 * std::size_t(s), dat);
        // Copy digit 5 belongs to no ship copy and keeps pod pictures apart from ship pictures;
        // the list at offset 4 starts at 0x5040.
        for (std::size_t l : {std::size_t(0), std::size_t(4), std::size_t(8)}) putList(seq3_, dat, l, 5, l ? 24 : 8);
        seq3_.putAddress(dat + 12, seq3_.append(16));
        const std::uint8_t bytes[][2] = {{16, 6}, {17, 1}, {18, 2}, {19, 1}, {21, 2}};
        for (const auto& b : bytes) seq3_.data()[dat + b[0]] = b[1];
        seq3_.put32(dat + 24, 4);  // pod numbers stay big-endian
        // Formation pairs fill bytes 28 to 59 and spread pairs 60 to 91, which ends exactly at
        // kOptDatBytes. The second pod (j = 1, k = 2) gets (20, -10) and (40, 60).
        for (std::size_t j = 0; j < 4; ++j) {
            const auto k = std::int32_t(j + 1);
            seq3_.put32(dat + 28 + 8 * j, 10 * k * kOne);
            seq3_.put32(dat + 32 + 8 * j, -5 * k * kOne);
            seq3_.put32(dat + 60 + 8 * j, 20 * k * kOne);
            seq3_.put32(dat + 64 + 8 * j, 30 * k * kOne);
        }
    }
    // The system-graphics table, entry 79 the stage-6 smoke script.
    const std::size_t sysGraph = seq3_.append(4 * 80);
    seq3_.putAddress(sysGraph + 4 * 79, seq3_.append(16));
    Install3(res3_, seq3_);
    // Nothing more is appended to the sequence image after this point, so the three pointers are
    // taken from its final state.
    SEQPTR_JIKDAT = seq3_.data() + table3;
    SEQPTR_OPTDAT = seq3_.data() + podTable;
    SysGraph = seq3_.data() + sysGraph;

    // Copy 4: the records in the sequence image.
    seq4_.resize(kArcadeSeqHeader4 + 64);
    const std::size_t table4 = seq4_.append(4 * kShips);
    for (int s = 0; s < kShips; ++s) {
        const std::size_t rec = seq4_.append(kShipRecSize_4_);
        records_[2][s] = rec;
        seq4_.putAddress(table4 + 4 * std::size_t(s), rec);
        putSpeeds(seq4_, rec, 0, 2 * kOne, 3 * kOne, 3 * kOne / 2, kOne);
        putSpeeds(seq4_, rec, 16, kOne, kOne, kOne, kOne);
        // Bomb, melee and charge-attack scripts: idle actors.
        for (std::size_t at : {std::size_t(120), std::size_t(128), std::size_t(132)})
            seq4_.putAddress(rec + at, seq4_.append(16));
        putHost16(seq4_, rec + 72, 6);
        putHost16(seq4_, rec + 76, 30);
        putList(seq4_, rec, 64, 4, 10);
        // Five pairs, at 92, 96, 100, 104 and 108: the frames a pose, then the frame time.
        for (std::size_t at = 92; at <= 108; at += 4) {
            putHost16(seq4_, rec + at, 2);
            putHost16(seq4_, rec + at + 2, 3);
        }
        for (std::size_t at = 140; at <= 168; at += 4) putList(seq4_, rec, at, 4, 8);
    }
    // Effect codes start above the ship lists of this copy, whose last code is 0x4A87 (offset 168,
    // entry 7).
    const std::size_t effects = addList(seq4_, 16, 0x4F00);
    seq4_.putSequenceHeader(kArcadeSeqHeader4, {0, 0, seq4_.address(table4)});
    // Byte 44 is still inside the 64 bytes the resize set aside from the header's start, so the
    // write misses the appended data.
    seq4_.putAddress(kArcadeSeqHeader4 + 44, effects);
    res4_.resize(256);
    const std::size_t objects4 = addList(res4_, 740, 0x0C00);
    Install4(res4_, seq4_);
    anm_tbl_4_ = res4_.data() + objects4;

    // The globals point at the fixture's own arrays, so a later SetGauge or a direct write changes
    // what they lead to. The name without a suffix is copy 3's.
    ConstTbl_2_ = constTbl2;
    ConstTbl = constTbl3;
    ConstTbl_4_ = constTbl4;
    for (int s = 1; s <= kShips; ++s) {
        SetGauge(2, s, 50, 100, 150);
        SetGauge(3, s, 120, 200, 360);
        SetGauge(4, s, 50, 100, 150);
    }
}

void PlayerDataTest::TearDown() {
    gameInfo = nullptr;
    exitNMS();
    itemOpus = 0;
    PlayerRecordsClear();
    JikiStateClear();
    ChargeStateClear();
    OptionStateClear();
    Jiki2StateClear();
    Jiki4StateClear();
    GameStateClear();
    KeyReset();
    std::fill(std::begin(stepData), std::end(stepData), 0);
    mapCnt = 0;
    MapVer = 0;
    NowPause = 0;
    NowFrame2 = NowFrame7 = NowFrame31 = 0;
    FrameTraceReset();
    ArcadeDataTest::TearDown();
}

std::uint8_t* PlayerDataTest::OptDat(int ship) {
    return seq3_.data() + optDat_[ship - 1];
}

std::uint8_t* PlayerDataTest::Record(int copy, int ship) {
    // Copy 2 keeps its ship records in the resource image, copies 3 and 4 in their sequence
    // images. The copy must be 2 to 4 and the ship 1 to 6, since both also index records_.
    ArcadeImage& img = copy == 2 ? res2_ : copy == 3 ? seq3_ : seq4_;
    return img.data() + records_[copy - 2][ship - 1];
}

void PlayerDataTest::Put16(std::uint8_t* rec, std::size_t at, std::int16_t v) {
    WriteHost16(rec + at, std::uint16_t(v));
}

PlayerRec& PlayerDataTest::Fly(int n, int copy, int ship, int x, int y) {
    PlayerRec& p = Player[n];
    p.Copy = std::uint16_t(copy);
    p.Ship = std::int8_t(ship);
    // Only the record pointer of the chosen copy is set, and it is set before the charge steps and
    // speeds are worked out for the player.
    const std::uint8_t* rec = ShipRecord(copy, ship);
    if (copy == 2) p.ShipData2 = rec;
    if (copy == 3) p.ShipData = rec;
    if (copy == 4) p.ShipData4 = rec;
    if (copy == 2) p.ChargeFunc = JikiChargeTbl_2_[ship - 1];
    SetChargeSteps(&p);
    p.PlayFlags = kPlayPlaying;
    p.JikiState = kJikiFlying;
    p.NowStatus = copy == 4 ? 3 : kStatusNormal;
    // Positions are 16.16 as well: x = 112 becomes 0x700000.
    p.PosX = x * 0x10000;
    p.PosY = y * 0x10000;
    if (copy == 3) SetNomlJikiSpeed(&p);
    if (copy == 2) JikiNormalize_2_(n);
    if (copy == 4) JikiNormalize_4_(n);
    // Comes last, so the history starts from the position the player ends up with.
    PlayerPosHstClear(&p, p.PosX, p.PosY);
    return p;
}

void PlayerDataTest::SetGauge(int copy, int ship, std::int32_t w0, std::int32_t w1, std::int32_t w2) {
    std::int32_t* table = copy == 2 ? constTbl2 : copy == 3 ? constTbl3 : constTbl4;
    // Copy 3 packs its triples from index 0, the other two from index 8. Ship 1 takes 0 to 2 or 8
    // to 10, ship 6 takes 15 to 17 or 23 to 25.
    const int first = copy == 3 ? 3 * (ship - 1) : 3 * ship + 5;
    table[first] = w0;
    table[first + 1] = w1;
    table[first + 2] = w2;
}

void PlayerDataTest::SetModeByte(int n, std::uint8_t mode) {
    stepData[97 + n] = mode;
}

void PlayerDataTest::Press(int n, std::uint8_t keys) {
    // Each call stands for one frame: the previous keys move to KeyOld before the new ones arrive.
    // Calling it twice with the same keys therefore shows them as held, not newly pressed.
    IOKey[n] = keys;
    KeyManager_2_();
    Player[n].KeyOld = Player[n].KeyNow;
    Player[n].KeyNow = Key[n];
}

}  // namespace testing_support
