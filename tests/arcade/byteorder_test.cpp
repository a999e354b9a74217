/*
 * Checks the passes that turn the big-endian data images of copies 2, 3 and 4 into host order in
 * place. A test adds records to an image, then the address tables that lead to them and the
 * header, keeps a snapshot, installs the image and runs the pass; ExpectTurned compares records
 * with the snapshot byte by byte. Address tables and headers have to stay big-endian. Copy 2 has
 * its data in one image, copies 3 and 4 in two, and copy 3 needs DataOrder to read its directory
 * before the passes that follow its pointers.
 */
#include "arcade/byteorder.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "arcade/assert_log.h"
#include "arcade/directory.h"
#include "arcade/phoneptr.h"
#include "arcade/settings.h"
#include "support/arcade_data_test.h"

namespace {

using testing_support::ArcadeDataTest;
using testing_support::ArcadeImage;
using testing_support::ArcadeResourceHeader;
using testing_support::ArcadeSequenceHeader;
using testing_support::ArcadeWindow;
using testing_support::kArcadeSeqHeader2;
using testing_support::kArcadeSeqHeader4;

// Fields [first, last] of one width that a record's pass turns around.
struct Span {
    // Both ends are offsets of field starts, and both are included: {28, 50, 2} means twelve
    // 16-bit fields, from byte 28 to byte 51.
    int first, last, width;
};

// Every byte of the record is where the layout says: reversed inside a turned
// field, untouched elsewhere.
void ExpectTurned(const std::vector<std::uint8_t>& before, const ArcadeImage& image, std::size_t at,
                  std::size_t size, const std::vector<Span>& runs) {
    // For each byte, the width of the field it belongs to, or 0 if the pass must leave it alone,
    // and below it that field's start. Bytes not named in runs are therefore checked too, which
    // catches a field turned by mistake.
    std::vector<int> fieldOf(size, 0);
    std::vector<int> startOf(size, 0);
    for (const Span& r : runs) {
        for (int f = r.first; f <= r.last; f += r.width) {
            for (int b = 0; b < r.width; ++b) {
                fieldOf[std::size_t(f + b)] = r.width;
                startOf[std::size_t(f + b)] = f;
            }
        }
    }
    for (std::size_t k = 0; k < size; ++k) {
        std::size_t from = k;
        // Mirrors the byte within its field: byte 9, in a 4-byte field at 8, must come from 8 + 4
        // - 1 - 1 = 10.
        if (fieldOf[k])
            from = std::size_t(startOf[k]) + std::size_t(fieldOf[k]) - 1 - (k - std::size_t(startOf[k]));
        ASSERT_EQ(image.bytes()[at + k], before[at + from]) << "byte " << k << " of the record at " << at;
    }
}

// Copy 2 has its 52-byte sequence header inside the resource image, so the image starts with room
// up to that header's end and added records follow it.
ArcadeImage Res2() {
    return ArcadeImage(ArcadeWindow::Resource2, kArcadeSeqHeader2 + 52);
}

class ByteOrderTest : public ArcadeDataTest {};

TEST_F(ByteOrderTest, AnimationPartsAreTurnedAcrossAllPatterns) {
    ArcadeImage res = Res2();
    const int counts[] = {3, 2};
    const std::size_t parts = res.addPatterns(counts);
    const std::size_t after = res.addRecord(12, 0x40);
    res.putResourceHeader({.patterns = 2, .objectDataAt = res.address(parts)});
    const std::vector<std::uint8_t> before = res.bytes();
    Install2(res);
    ByteOrder_2_();
    EXPECT_EQ(AssertLogCount(), 0);
    for (std::size_t i = 0; i < 5; ++i) {
        const std::size_t p = parts + 12 * i;
        EXPECT_EQ(res.host16(p), 0x0100 + i);
        EXPECT_EQ(res.host16(p + 10), 0x0A00 + i);
        ExpectTurned(before, res, p, 12, {{0, 2, 2}, {10, 10, 2}});
    }
    // The word at offset 2 of a pattern's first part carries the number of parts from bit 10 up,
    // which tells where the next pattern begins. The second one starts after 3 parts of 12 bytes,
    // at 36.
    EXPECT_EQ(res.host16(parts + 2), (3 << 10) | 0);
    EXPECT_EQ(res.host16(parts + 36 + 2), (2 << 10) | 3);
    ExpectTurned(before, res, after, 12, {});
    EXPECT_EQ(EEPROM_Setting_2_[1], 2);
}

TEST_F(ByteOrderTest, MapsAreTurnedCellByCellInTheirWidth) {
    ArcadeImage res = Res2();
    // Bit 0x00100000 in the first word makes cells 32 bits wide; 0x00200000 leaves them at 16.
    const std::size_t narrow = res.addMap(0x00200000, 3, 5, [](int i) { return 0x1100u + std::uint32_t(i); });
    const std::size_t wide =
        res.addMap(0x00100000, 2, 2, [](int i) { return 0x01020300u + std::uint32_t(i); });
    // Width 0 means no cells whatever the length, so the pass may turn the 8 header bytes but
    // nothing of the record right behind them.
    const std::size_t empty = res.addMap(0x00000000, 0, 4, [](int) { return 0u; });
    const std::size_t sentinel = res.addRecord(16, 0x80);
    const std::uint32_t mapAddresses[] = {res.address(narrow), res.address(wide), res.address(empty)};
    const std::size_t table = res.addWords(mapAddresses);
    res.putResourceHeader({.maps = 3, .bgTableAt = res.address(table)});
    const std::vector<std::uint8_t> before = res.bytes();
    Install2(res);
    ByteOrder_2_();
    EXPECT_EQ(AssertLogCount(), 0);

    // 3 x 5 cells of 16 bits: 15 swaps, and nothing past them.
    ExpectTurned(before, res, narrow, 8 + 30, {{0, 0, 4}, {4, 6, 2}, {8, 36, 2}});
    EXPECT_EQ(res.host16(narrow + 8 + 2 * 14), 0x1100 + 14);
    ExpectTurned(before, res, wide, 8 + 16, {{0, 0, 4}, {4, 6, 2}, {8, 20, 4}});
    EXPECT_EQ(res.host32(wide + 8 + 12), 0x01020303u);
    ExpectTurned(before, res, empty, 8, {{0, 0, 4}, {4, 6, 2}});
    ExpectTurned(before, res, sentinel, 16, {});
    ExpectTurned(before, res, table, 12, {});  // the directory stays big-endian
}

struct Truncation {
    const char* name;
    std::size_t keep;  // bytes kept after the last table begins
};

TEST_F(ByteOrderTest, ATruncatedImageStopsWithAReportAndTouchesNothingPastTheFault) {
    // Six bytes cut the 8-byte header short, and 8 + 29 is one byte less than the header and 15
    // cells of 2 bytes need.
    for (const Truncation t : {Truncation{"map header", 6}, Truncation{"map cells", 8 + 29}}) {
        SCOPED_TRACE(t.name);
        // Repeated by hand because the second case also expects exactly one report and must not
        // count the first one's.
        ArcadeDataTest::SetUp();
        ArcadeImage res = Res2();
        const std::size_t good = res.addMap(0, 2, 1, [](int i) { return 0x2200u + std::uint32_t(i); });
        // The table's room is taken before the second map is added, so that this map comes last
        // and can be cut; the addresses are filled in afterwards.
        const std::size_t tableAt = res.append(8);
        const std::size_t cut = res.addMap(0, 3, 5, [](int i) { return 0x1100u + std::uint32_t(i); });
        res.putAddress(tableAt, good);
        res.putAddress(tableAt + 4, cut);
        res.putResourceHeader({.maps = 2, .bgTableAt = res.address(tableAt)});
        res.resize(cut + t.keep);
        const std::vector<std::uint8_t> before = res.bytes();
        Install2(res);
        ByteOrder_2_();
        EXPECT_EQ(AssertLogCount(), 1);
        EXPECT_TRUE(AssertLogHas("past the end"));
        EXPECT_EQ(res.host16(good + 8), 0x2200);  // the map before the fault is turned
        // Not even the header of the cut map is turned, so its whole extent has to be checked
        // before the first swap.
        ExpectTurned(before, res, cut, t.keep, {});
    }
}

TEST_F(ByteOrderTest, CountsPastTheImageEndAreCaught) {
    struct Case {
        const char* name;
        std::vector<int> patterns;   // parts per pattern, as built
        std::uint16_t patternCount;  // as the header says
        std::size_t cutParts;        // parts cut off the end
        std::uint16_t mapCount;
    };
    // In turn: a pattern whose fourth part is cut off, a header that claims three patterns where
    // two exist, and a map count that would need 240000 bytes of addresses.
    const Case cases[] = {
        {"part count", {4}, 1, 1, 0},
        {"pattern count", {1, 1}, 3, 0, 0},
        {"map count", {1}, 1, 0, 60000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArcadeDataTest::SetUp();
        ArcadeImage res = Res2();
        const std::size_t parts = res.addPatterns(c.patterns);
        res.resize(res.size() - 12 * c.cutParts);
        res.putResourceHeader({.maps = c.mapCount,
                               .patterns = c.patternCount,
                               .bgTableAt = res.address(parts),
                               .objectDataAt = res.address(parts)});
        const std::vector<std::uint8_t> before = res.bytes();
        Install2(res);
        ByteOrder_2_();
        EXPECT_EQ(AssertLogCount(), 1);
        // Without maps the image must be unchanged as a whole, including the parts that do fit, so
        // the counts have to be checked before any part is swapped.
        if (c.mapCount == 0) {
            EXPECT_EQ(res.bytes(), before);
        }
    }
}

TEST_F(ByteOrderTest, APassNeverRunsTwiceOverOneImage) {
    ArcadeImage res = Res2();
    const std::size_t map = res.addMap(0, 1, 1, [](int) { return 0x1234u; });
    const std::size_t table = res.addWords(std::array{res.address(map)});
    res.putResourceHeader({.maps = 1, .bgTableAt = res.address(table)});
    Install2(res);
    ByteOrder_2_();
    // Turning the map again would undo the first pass and give 0x3412, so the second call has to
    // notice that the image is done and report it.
    ByteOrder_2_();
    EXPECT_EQ(res.host16(map + 8), 0x1234);
    EXPECT_TRUE(AssertLogHas("already"));

    // A new image may be turned again.
    ArcadeImage next = res;
    // The copy holds turned bytes, so the map's cell, sizes and first word are put back to
    // big-endian by hand. Its address table needs nothing, as the pass leaves that alone.
    next.put16(map + 8, 0x1234);
    next.put16(map + 4, 1);
    next.put16(map + 6, 1);
    next.put32(map, 0);
    AssertLogClear();
    Install2(next);
    ByteOrder_2_();
    EXPECT_EQ(AssertLogCount(), 0);
    EXPECT_EQ(next.host16(map + 8), 0x1234);
}

TEST_F(ByteOrderTest, WithoutAnImageNothingRuns) {
    ByteOrder_2_();
    JikiOrder();
    ByteOrder_4_();
    EXPECT_EQ(AssertLogCount(), 3);
    EXPECT_TRUE(AssertLogHas("no data image"));
}

TEST_F(ByteOrderTest, CopyTwoShipRecordsAndConstantsTurnInTheirWidths) {
    ArcadeImage res = Res2();
    std::array<std::uint32_t, 6> ships{};
    std::array<std::size_t, 6> shipAt{};
    for (int i = 0; i < 6; ++i) {
        shipAt[i] = res.addRecord(52, std::uint8_t(i * 16));
        ships[i] = res.address(shipAt[i]);
    }
    const std::size_t shipTable = res.addWords(ships);
    const std::size_t consts = res.addWords(144, [](int k) { return std::uint32_t(k) * 0x01010101u; });
    const std::size_t after = res.addRecord(8);
    res.putSequenceHeader(kArcadeSeqHeader2,
                          {.constTableAt = res.address(consts), .shipTableAt = res.address(shipTable)});
    const std::vector<std::uint8_t> before = res.bytes();
    Install2(res);
    JikiOrder_2_();
    EXPECT_EQ(AssertLogCount(), 0);
    for (std::size_t at : shipAt) ExpectTurned(before, res, at, 52, {{0, 12, 4}, {28, 50, 2}});
    for (int k = 0; k < 144; ++k)
        EXPECT_EQ(res.host32(consts + 4 * std::size_t(k)), std::uint32_t(k) * 0x01010101u);
    ExpectTurned(before, res, after, 8, {});
    ExpectTurned(before, res, kArcadeSeqHeader2, 52, {});
}

TEST_F(ByteOrderTest, AShipRecordSharedByEntriesIsTurnedOnce) {
    // Entries 0..2 share one record, 3..5 another (copy 2); all six share one
    // in copy 4, whose speed field is scaled once too.
    ArcadeImage res = Res2();
    const std::size_t a = res.addRecord(52, 0x10), b = res.addRecord(52, 0x40);
    std::array<std::uint32_t, 6> ships{};
    for (int i = 0; i < 6; ++i) ships[std::size_t(i)] = res.address(i < 3 ? a : b);
    res.putSequenceHeader(kArcadeSeqHeader2, {.shipTableAt = res.address(res.addWords(ships))});
    const std::vector<std::uint8_t> before2 = res.bytes();
    Install2(res);
    JikiOrder_2_();
    // Three entries lead to the same record. Turning it once per entry would come out right for an
    // odd number of visits, but an even number would put the old order back.
    for (std::size_t at : {a, b}) ExpectTurned(before2, res, at, 52, {{0, 12, 4}, {28, 50, 2}});

    ArcadeImage res4(ArcadeWindow::Resource4, 68);
    ArcadeImage seq(ArcadeWindow::Sequence4, kArcadeSeqHeader4 + 52);
    const std::size_t one = seq.addRecord(120, 3);
    // Copy 4 cuts this speed to two thirds, so 300 becomes 200. Scaled again for the next entry it
    // would drop to 133.
    seq.put16(one + 72, 300);
    std::array<std::uint32_t, 6> same{};
    same.fill(seq.address(one));
    const std::size_t table = seq.addWords(same);
    // The pass looks for a map at this fixed distance from the header and reports when there is no
    // room for it, so an empty one is put there.
    seq.resize(kArcadeSeqHeader4 + 511676);
    seq.addMap(0, 0, 0, [](int) { return 0u; });
    seq.putSequenceHeader(kArcadeSeqHeader4, {.shipTableAt = seq.address(table)});
    std::vector<std::uint8_t> expected = seq.bytes();
    // ExpectTurned can check order but not a changed value, so 200 is written into the snapshot as
    // big-endian bytes before the comparison.
    expected[one + 72] = 0;
    expected[one + 73] = 200;
    Install4(res4, seq);
    ByteOrder_4_();
    EXPECT_EQ(AssertLogCount(), 0);
    EXPECT_EQ(seq.host16(one + 72), 200);
    ExpectTurned(expected, seq, one, 120, {{0, 60, 4}, {72, 118, 2}});
}

TEST_F(ByteOrderTest, CopyThreeReadsItsDirectoryAndTurnsShipsConstantsAndSystemGraphics) {
    ArcadeImage res(ArcadeWindow::Resource3, 68);
    ArcadeImage seq(ArcadeWindow::Sequence3);
    std::array<std::uint32_t, 6> ships{};
    std::array<std::size_t, 6> shipAt{};
    for (int i = 0; i < 6; ++i) {
        shipAt[i] = seq.addRecord(148, std::uint8_t(i));
        ships[i] = seq.address(shipAt[i]);
    }
    const std::size_t shipTable = seq.addWords(ships);
    const std::size_t consts = seq.addWords(158, [](int k) { return std::uint32_t(k) << 8; });
    // 344 bytes reach just past the last address word, at 340. The word at 324 gets no record, and
    // the passes still have to end without a report.
    const std::size_t sys = seq.append(344);
    const std::size_t rec320 = seq.addRecord(104, 1), rec328 = seq.addRecord(44, 2),
                      rec332 = seq.addRecord(108, 3), rec336 = seq.addRecord(98, 4),
                      rec340 = seq.addRecord(54, 5);
    seq.putAddress(sys + 320, rec320);
    seq.putAddress(sys + 328, rec328);
    seq.putAddress(sys + 332, rec332);
    seq.putAddress(sys + 336, rec336);
    seq.putAddress(sys + 340, rec340);
    std::array<std::uint32_t, 14> dir{};
    // Addresses 16 bytes apart let a pointer be traced to its directory entry: entry 13 is 0x1000
    // + 0xD0. Entries 2, 3 and 7 are then replaced by tables with real contents.
    for (int i = 0; i < 14; ++i) dir[i] = res.address(0x1000 + 0x10 * std::size_t(i));
    dir[2] = seq.address(consts);
    dir[3] = seq.address(shipTable);
    dir[7] = seq.address(sys);
    const std::size_t dirAt = seq.addWords(dir);
    res.putResourceHeader({.palletes = 7,
                           .maps = 0,
                           .rects = 9,
                           .palleteAt = res.address(0x20),
                           .seqDirectoryAt = seq.address(dirAt)});
    // Makes the addresses above fall inside the image; the highest is 0x10D0.
    res.resize(0x2000);
    const std::vector<std::uint8_t> before = seq.bytes();
    Install3(res, seq);
    // Has to run before the other two, since it sets the pointers, such as SEQPTR_JIKDAT, that
    // lead to the tables.
    DataOrder();
    EXPECT_EQ(RESCNT_PALLETE, 7);
    EXPECT_EQ(RESCNT_RECTDT, 9);
    EXPECT_EQ(RESPTR_PALLETE, res.data() + 0x20);
    EXPECT_EQ(RESPTR_SEQ, seq.data() + dirAt);
    EXPECT_EQ(SEQPTR_KNJDAT, res.data() + 0x1000);
    EXPECT_EQ(SEQPTR_TSTBGS, res.data() + 0x1000 + 0xD0);
    EXPECT_EQ(SEQPTR_JIKDAT, seq.data() + shipTable);
    ByteOrder();
    JikiOrder();
    EXPECT_EQ(AssertLogCount(), 0);
    EXPECT_EQ(EEPROM_Setting[1], 2);
    // The 32-bit field at 96 lies between two runs of 16-bit ones, so swapping 76 to 146 evenly in
    // twos would get it wrong. Bytes 64 to 75 stay as they are.
    for (std::size_t at : shipAt)
        ExpectTurned(before, seq, at, 148, {{0, 60, 4}, {96, 96, 4}, {76, 94, 2}, {100, 146, 2}});
    EXPECT_EQ(seq.host32(consts + 4 * 157), 157u << 8);
    ExpectTurned(before, seq, rec320, 104,
                 {{12, 16, 4},
                  {24, 32, 4},
                  {40, 52, 4},
                  {72, 84, 4},
                  {20, 22, 2},
                  {36, 38, 2},
                  {56, 70, 2},
                  {88, 102, 2}});
    ExpectTurned(before, seq, rec328, 44, {{16, 20, 4}, {24, 42, 2}});
    ExpectTurned(
        before, seq, rec332, 108,
        {{16, 20, 4}, {32, 48, 4}, {84, 88, 4}, {100, 104, 4}, {24, 30, 2}, {52, 66, 2}, {92, 96, 2}});
    ExpectTurned(before, seq, rec336, 98,
                 {{16, 20, 4},
                  {28, 32, 4},
                  {40, 48, 4},
                  {72, 84, 4},
                  {24, 26, 2},
                  {36, 38, 2},
                  {52, 54, 2},
                  {88, 96, 2}});
    ExpectTurned(before, seq, rec340, 54, {{16, 32, 4}, {36, 52, 2}});
    ExpectTurned(before, seq, dirAt, 56, {});
}

TEST_F(ByteOrderTest, CopyThreeDirectoryCutShortLeavesItsPointersNull) {
    ArcadeImage res(ArcadeWindow::Resource3, 68);
    ArcadeImage seq(ArcadeWindow::Sequence3, 40);
    res.putResourceHeader({.seqDirectoryAt = seq.address(0)});
    Install3(res, seq);
    DataOrder();
    EXPECT_EQ(RESPTR_SEQ, seq.data());
    // The 40 bytes hold 10 of the 14 entries. Entry 0 would have fitted, but a directory that is
    // too short must not be used in part.
    EXPECT_EQ(SEQPTR_KNJDAT, nullptr);
    EXPECT_TRUE(AssertLogHas("directory cut short"));
}

TEST_F(ByteOrderTest, CopyFourTurnsShipsConstantsSystemGraphicsAndItsFixedMap) {
    ArcadeImage res(ArcadeWindow::Resource4, 68);
    ArcadeImage seq(ArcadeWindow::Sequence4, kArcadeSeqHeader4 + 52);
    const std::int16_t speeds[6] = {300, 301, 302, 0, -1, -3};
    // Two thirds rounded down, not towards zero: 301 gives 200.67 and so 200, while -1 gives -0.67
    // and so -1.
    const std::int16_t twoThirds[6] = {200, 200, 201, 0, -1, -2};
    std::array<std::uint32_t, 6> ships{};
    std::array<std::size_t, 6> shipAt{};
    for (int i = 0; i < 6; ++i) {
        shipAt[i] = seq.addRecord(120, std::uint8_t(i));
        seq.put16(shipAt[i] + 72, std::uint16_t(speeds[i]));
        ships[i] = seq.address(shipAt[i]);
    }
    const std::size_t shipTable = seq.addWords(ships);
    const std::size_t consts = seq.addWords(177, [](int k) { return std::uint32_t(k); });
    const std::size_t sys = seq.append(260);
    struct Slot {
        // Offset of an address word in the system graphics table. With pair set, that word leads
        // to two further addresses instead of a record, and both records have to be turned.
        int at;
        bool pair;
        std::size_t size;
        std::vector<Span> runs;
        std::size_t records[2];
    };
    Slot slots[] = {
        {236, true, 20, {{8, 12, 4}, {16, 18, 2}}, {}},
        {240, false, 40, {{8, 24, 4}, {28, 38, 2}}, {}},
        {244, false, 72, {{8, 40, 4}, {44, 70, 2}}, {}},
        {248, true, 36, {{8, 12, 4}, {16, 34, 2}}, {}},
        {252, false, 64, {{8, 40, 4}, {44, 62, 2}}, {}},
        {256, true, 48, {{12, 28, 4}, {40, 40, 4}, {32, 38, 2}, {44, 46, 2}}, {}},
    };
    for (Slot& s : slots) {
        s.records[0] = seq.addRecord(s.size, std::uint8_t(s.at));
        if (!s.pair) {
            seq.putAddress(sys + std::size_t(s.at), s.records[0]);
            continue;
        }
        s.records[1] = seq.addRecord(s.size, std::uint8_t(s.at + 1));
        const std::size_t pairAt =
            seq.addWords(std::array{seq.address(s.records[0]), seq.address(s.records[1])});
        seq.putAddress(sys + std::size_t(s.at), pairAt);
    }
    const std::size_t fixedMap = kArcadeSeqHeader4 + 511676;
    // Growing the image to exactly this size makes the next addMap land on the fixed offset.
    seq.resize(fixedMap);
    seq.addMap(0, 2, 3, [](int i) { return 0x3300u + std::uint32_t(i); });
    seq.putSequenceHeader(kArcadeSeqHeader4, {.constTableAt = seq.address(consts),
                                              .sysGraphAt = seq.address(sys),
                                              .shipTableAt = seq.address(shipTable)});
    const std::vector<std::uint8_t> before = seq.bytes();
    Install4(res, seq);
    // Already set by the install; copy 4 has no separate directory call here as copy 3 does.
    ASSERT_EQ(SysGraph_4_, seq.data() + sys);
    // In copy 4 this one call covers ships, constants, system graphics and the fixed map.
    ByteOrder_4_();
    EXPECT_EQ(AssertLogCount(), 0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(std::int16_t(seq.host16(shipAt[i] + 72)), twoThirds[i]);
        std::vector<std::uint8_t> expected = before;
        // Going through an unsigned value gives the right bytes for negative speeds too: -2 is
        // 0xFFFE, stored as FF FE.
        const std::uint16_t fixed = std::uint16_t(twoThirds[i]);
        expected[shipAt[i] + 72] = std::uint8_t(fixed >> 8);
        expected[shipAt[i] + 73] = std::uint8_t(fixed);
        ExpectTurned(expected, seq, shipAt[i], 120, {{0, 60, 4}, {72, 118, 2}});
    }
    EXPECT_EQ(seq.host32(consts + 4 * 176), 176u);
    for (const Slot& s : slots) {
        SCOPED_TRACE(s.at);
        ExpectTurned(before, seq, s.records[0], s.size, s.runs);
        if (s.pair) ExpectTurned(before, seq, s.records[1], s.size, s.runs);
    }
    EXPECT_EQ(seq.host16(fixedMap + 4), 2);
    EXPECT_EQ(seq.host16(fixedMap + 8 + 10), 0x3305);
    ExpectTurned(before, seq, kArcadeSeqHeader4, 52, {});
    EXPECT_EQ(EEPROM_Setting_4_[1], 0);
}

TEST_F(ByteOrderTest, CopyFourWithoutRoomForItsFixedMapReportsIt) {
    ArcadeImage res(ArcadeWindow::Resource4, 68);
    ArcadeImage seq(ArcadeWindow::Sequence4, kArcadeSeqHeader4 + 52);
    Install4(res, seq);
    ByteOrder_4_();
    // The image ends with its header, far short of the map's distance of 511676 bytes, so the
    // missing map is the one thing reported.
    EXPECT_EQ(AssertLogCount(), 1);
    EXPECT_TRUE(AssertLogHas("fixed map"));
}

// A ship entry that leads past the images stops the pass with a report that
// names the table and the entry; the records before it are turned, the
// ones after it are left as they were.
TEST_F(ByteOrderTest, AShipEntryOutsideTheImagesStopsThePassNamingTheEntry) {
    ArcadeImage res(ArcadeWindow::Resource3, 68);
    ArcadeImage seq(ArcadeWindow::Sequence3);
    const std::size_t first = seq.addRecord(148, 0x10), last = seq.addRecord(148, 0x80);
    std::array<std::uint32_t, 6> ships{};
    // Entries 0 and 1 lead to one record, entry 2 past the image's end, and 3 to 5 to a record the
    // pass must not reach.
    ships.fill(seq.address(last));
    ships[0] = ships[1] = seq.address(first);
    ships[2] = seq.address(0x100000);  // ship 3's
    std::array<std::uint32_t, 14> dir{};
    dir[3] = seq.address(seq.addWords(ships));
    res.putResourceHeader({.seqDirectoryAt = seq.address(seq.addWords(dir))});
    const std::vector<std::uint8_t> before = seq.bytes();
    Install3(res, seq);
    DataOrder();
    JikiOrder();
    EXPECT_TRUE(AssertLogHas("ship table entry outside the data images"));
    ASSERT_NE(AssertLogLast(), nullptr);
    // The report counts entries from 1, so index 2 appears as 3.
    EXPECT_EQ(AssertLogLast()->value, 3);
    ExpectTurned(before, seq, first, 148, {{0, 60, 4}, {96, 96, 4}, {76, 94, 2}, {100, 146, 2}});
    ExpectTurned(before, seq, last, 148, {});
}

}  // namespace
