#pragma once
// Sprite records of the emulated sprite memory and the counters of the
// frame's records and merged list.
//
// Every sprite the engine shows in a frame is one 16-byte record at
// VDCAtb_Addr + 16 n, appended at Atb_Cnt by whoever draws it. Records 0 and 1
// are the header records; a frame's records start at 2. Only records 0..895
// lie before the merged list: a record that would be written past them is
// dropped and reported instead, so that a crowded frame never overwrites the
// list or the tile memory.
#include <cstdint>

#include "arcade/vram.h"

// One record as its fields; stored little-endian, byte for byte, by VdcAtbStore.
struct VdcAtb {
    std::uint16_t x = 0;       // bytes 0..1: bits 0..9 x (10-bit signed), bits 12..14 copy
    std::uint16_t y = 0;       // bytes 2..3: bits 0..9 y (10-bit signed)
    std::uint8_t sizeX = 0;    // byte 4: bits 0..3 width - 1 in 16-pixel tiles, bit 7 flip in x
    std::uint8_t zoomX = 63;   // byte 5: zoom index, 63 = 1:1
    std::uint8_t sizeY = 0;    // byte 6: bits 0..3 height - 1, bits 4..5 group, bit 7 flip in y
    std::uint8_t zoomY = 63;   // byte 7
    std::uint8_t palette = 0;  // byte 8
    std::uint8_t bank = 0;     // byte 9: code bits 16..18, bits 4..6 alpha select, bit 7 8 bpp
    std::uint16_t code = 0;    // bytes 10..11: code bits 0..15; 0 draws nothing

    bool operator==(const VdcAtb&) const = default;
};

// The copy field of bytes 0..1 (selects graphics and palette memory).
inline constexpr std::uint16_t kVdcCopy_2_ = 0x0000;
inline constexpr std::uint16_t kVdcCopy_3_ = 0x1000;
inline constexpr std::uint16_t kVdcCopy_4_ = 0x2000;
inline constexpr std::uint16_t kVdcPosMask = 0x3FF;

// Next record number; the frame driver sets it back to 2 after each merge.
extern std::uint16_t Atb_Cnt;
// Entries of the merged list in use.
extern std::uint16_t Prt_Cnt;

// Writes record n; refused (and reported) past the last record or while the
// sprite memory does not exist.
void VdcAtbStore(int n, const VdcAtb& rec);
// Record n as stored (all zero when n is out of range or there is no memory).
VdcAtb VdcAtbLoad(int n);
// Appends the record at Atb_Cnt and advances it; returns its number, or -1
// when the records are full (dropped; the first of a run of drops is reported).
int VdcAtbAppend(const VdcAtb& rec);
// True when one more record can be appended this frame.
inline bool VdcAtbRoom() {
    return Atb_Cnt < kVdcAtbRecords;
}

// The two header records that each copy's object reset writes at 0 and 1.
void VdcAtbHeaders(std::uint16_t copyField);
// The two blank header records of the boot.
void VdcAtbBlankHeaders(std::uint16_t copyField);

// 10-bit signed field of a part or record.
inline int VdcSigned10(std::uint16_t v) {
    int s = v & 0x3FF;
    return (s & 0x200) ? s - 0x400 : s;
}
