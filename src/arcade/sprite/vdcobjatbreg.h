#pragma once
// Copy 3's sprite writers. Each kind fills the shared scratch record
// AnmAtbTmp from what its caller prepared and appends it at Atb_Cnt; every
// record they produce carries copy 3's copy number. The caller links the
// record into a level first (SetPriority).
#include <cstdint>

#include "arcade/sprite/vdcatb.h"

// What a caller hands to a writer: the fields the kinds read, prepared by the
// effect, shot, bullet, item, overlay, hit-box and text code. Parts are the
// 12-byte parts of the data images, in the machine's order (their 16-bit
// fields at bytes 0, 2 and 10 already swapped).
struct VdcAtbSource {
    const std::uint8_t* part = nullptr;      // kinds 2, 4, 6, 7, 8; kind 5: the code's part
    const std::uint8_t* codePart = nullptr;  // kind 7: the part of the item's frame
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint8_t zoomX = 63;  // kinds 4, 5, 11
    std::uint8_t zoomY = 63;
    std::uint8_t flipX = 0;       // kind 4: 0x80 when flipped
    std::uint8_t flipY = 0;       // kind 4: 0x40 when flipped
    std::uint16_t flipWord = 0;   // kind 6: bit 15 flip in x, bit 7 flip in y
    std::uint16_t sizeClass = 0;  // kind 6: below 4, one plain 16 x 16 tile
    std::uint8_t group = 0;       // kinds 2, 4: hardware priority group 0..3
    std::uint8_t palette = 0;     // kinds 2, 4 (0: the part's), 5, 10, 11
    std::uint8_t sizeX = 0;       // kinds 5, 10, 11: byte 4 as prepared
    std::uint8_t sizeY = 0;       // kinds 5, 10, 11: byte 6 as prepared
    std::uint8_t bank = 0;        // kinds 5, 11: byte 9 as prepared
    std::uint16_t code = 0;       // kind 11; kind 10 when not 0
};

inline constexpr int kVdcObjAtbKinds = 12;

// A writer fills AnmAtbTmp and answers whether the record is to be appended.
using VdcAtbWriter = bool (*)(const VdcAtbSource*);
extern const VdcAtbWriter vdcfnctbl[kVdcObjAtbKinds];

// The shared scratch record the writers fill.
extern VdcAtb AnmAtbTmp;

// Writer `kind` (0..11) for the source; kinds 0 and 1 restart the records at
// 0 with the blank or object-reset header records. An unknown kind, or a
// kind that reads a part given none, writes nothing and is reported.
void VdcObjAtbReg(int kind, const VdcAtbSource* source);
