/*
 * Looks up entries in a copy's test data table and queues the palette blocks of a chosen set.
 * Lookups go through entryAt, which refuses an entry that would leave the image; testPltSet first
 * brings the caller's number into range with TestPaletteSets, then walks the list that
 * TestDataEntry finds.
 */
#include "arcade/service/test_data.h"

#include "arcade/bigendian.h"
#include "arcade/color/palette.h"
#include "arcade/phoneptr.h"
#include "arcade/service/menu.h"

namespace {

const std::uint8_t* table(int copy) {
    return copy == 2 ? TestData_2_ : copy == 3 ? TestData : TestData_4_;
}
std::size_t width(int copy) {
    return copy == 4 ? 4 : 8;
}

// Entry k's four bytes, when they lie in the image.
const std::uint8_t* entryAt(int copy, int k) {
    const std::uint8_t* t = table(copy);
    if (!t || k < 0) return nullptr;
    const std::size_t at = width(copy) * std::size_t(k);
    if (DataImageRoom(copy, t) < at + 4) return nullptr;
    return t + at;
}

std::uint16_t command(int copy) {
    return copy == 2 ? kPltProgTag_2_ : kPltProgTag;
}

void queue(int copy, int first, const std::uint8_t* list) {
    if (copy == 2) PltBlockSet_2_(first, list);
    if (copy == 3) PltBlockSet(first, list);
    if (copy == 4) PltBlockSet_4_(first, list);
}

void testPltSet(int copy, std::int16_t* number) {
    if (!number) return;
    const int count = TestPaletteSets(copy);
    if (count == 0) {
        *number = 0;
        return;
    }
    // Stepping past either end wraps: with 12 sets, 12 becomes 0 and -1 becomes 11. The corrected
    // number stays with the caller even if the set has no list.
    if (*number >= count) *number = 0;
    if (*number < 0) *number = std::int16_t(count - 1);
    const std::uint8_t* list = TestDataEntry(copy, kTestFirstList + *number);
    if (!list) return;
    const std::size_t room = DataImageRoom(copy, list);
    std::size_t at = 0;
    // The room for a whole command is tested before its tag is read, so a list cut off by the
    // image's end stops here.
    while (at + kPltProgEntry <= room && ReadBE16(list + at) == command(copy)) {
        queue(copy, list[at + 3], DataImageAddressAt(copy, list + at + 4));
        at += kPltProgEntry;
        while (at + 2 <= room && (list[at] & 0x80)) at += 2;
    }
}

}  // namespace

const std::uint8_t* TestDataEntry(int copy, int k) {
    const std::uint8_t* e = entryAt(copy, k);
    return e ? DataImageAddressAt(copy, e) : nullptr;
}

int TestPaletteSets(int copy) {
    const std::uint8_t* e = entryAt(copy, kTestPaletteSets);
    if (!e) return 0;
    const std::uint32_t count = ReadBE32(e);
    const std::size_t entries = DataImageRoom(copy, table(copy)) / width(copy);
    // The comparison keeps the unsigned subtraction from wrapping in a short table. In copy 4, 48
    // bytes of room are 12 entries, which leaves at most 6 sets.
    const std::size_t fit = entries > std::size_t(kTestFirstList) ? entries - kTestFirstList : 0;
    return int(count < fit ? count : fit);
}

void TestPltSet(std::int16_t* number) {
    testPltSet(3, number);
}
void TestPltSet_2_(std::int16_t* number) {
    testPltSet(2, number);
}
void TestPltSet_4_(std::int16_t* number) {
    testPltSet(4, number);
}
