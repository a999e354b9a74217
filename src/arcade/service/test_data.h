#pragma once
// The test data table of each copy (TestData and twins, menu.h) in its data
// image: entries of 8 bytes in copies 2 and 3 (the value in the first four),
// 4 bytes in copy 4, each a big-endian arcade address or count. Entries 1..3
// are the screen test's pictures, 4 the object viewer's mesh, 5 the number of
// palette sets, 6 onwards one palette list per set.
//
// A palette list is a run of 8-byte palette-load commands: the command word
// (0x00A1 in copies 3 and 4, 0x007B in copy 2), a word whose low byte is the
// first palette, the big-endian address of a block list; after each command
// the 16-bit words whose first byte has its top bit set are passed over; the
// first other word ends it.
//
// Every read stays inside the image: an entry or list that would run past
// its end reads as none, a count is held to the entries that fit in the
// table, and an address outside the image gives nothing.
#include <cstdint>

inline constexpr int kTestPicture1 = 1;
inline constexpr int kTestMesh = 4;
inline constexpr int kTestPaletteSets = 5;
inline constexpr int kTestFirstList = 6;

// The picture or list that entry k names; null for none.
const std::uint8_t* TestDataEntry(int copy, int k);
// The number of palette sets, held to the table's room.
int TestPaletteSets(int copy);

// Bring the set number into range (0 with no sets, at or past the count 0,
// below 0 the last) and queue its list's palette blocks.
void TestPltSet(std::int16_t* number);
void TestPltSet_2_(std::int16_t* number);
void TestPltSet_4_(std::int16_t* number);
