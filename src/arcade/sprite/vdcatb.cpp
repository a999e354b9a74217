/*
 * Turns VdcAtb values into 16-byte records in sprite memory and back. Drawing code goes through
 * VdcAtbAppend, which takes the next number from Atb_Cnt, while the header functions write records
 * 0 and 1 directly and leave the counter alone.
 */
#include "arcade/sprite/vdcatb.h"

#include "arcade/assert_log.h"

std::uint16_t Atb_Cnt = 2;
std::uint16_t Prt_Cnt = 0;

namespace {

// Written byte by byte, so the stored order does not depend on the host's: 0x11C0 is stored as C0,
// 11.
void put16(std::uint8_t* p, std::uint16_t v) {
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}

std::uint16_t get16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}

}  // namespace

void VdcAtbStore(int n, const VdcAtb& rec) {
    if (!VDCAtb_Addr) {
        AssertLog(1, "vdcatb VdcAtbStore", "VDCAtb_Addr is NULL", n);
        return;
    }
    if (n < 0 || n >= kVdcAtbRecords) {
        AssertLog(1, "vdcatb VdcAtbStore", "Sprite Record out of range", n);
        return;
    }
    std::uint8_t* p = VDCAtb_Addr + std::size_t(n) * kVdcAtbRecordSize;
    put16(p, rec.x);
    put16(p + 2, rec.y);
    p[4] = rec.sizeX;
    p[5] = rec.zoomX;
    p[6] = rec.sizeY;
    p[7] = rec.zoomY;
    p[8] = rec.palette;
    p[9] = rec.bank;
    put16(p + 10, rec.code);
    // Clears the unused tail, so nothing from an earlier record in this slot remains.
    p[12] = p[13] = p[14] = p[15] = 0;
}

VdcAtb VdcAtbLoad(int n) {
    VdcAtb rec{};
    // The struct's default zoom is 63, so both must be zeroed for a refused load to come back all
    // zero.
    rec.zoomX = rec.zoomY = 0;
    if (n < 0 || n >= kVdcAtbRecords || !VDCAtb_Addr) return rec;
    const std::uint8_t* p = VDCAtb_Addr + std::size_t(n) * kVdcAtbRecordSize;
    rec.x = get16(p);
    rec.y = get16(p + 2);
    rec.sizeX = p[4];
    rec.zoomX = p[5];
    rec.sizeY = p[6];
    rec.zoomY = p[7];
    rec.palette = p[8];
    rec.bank = p[9];
    rec.code = get16(p + 10);
    return rec;
}

int VdcAtbAppend(const VdcAtb& rec) {
    // Reported once for each run of dropped records, not for every one.
    static bool dropping = false;
    // A dropped record leaves Atb_Cnt unchanged, and the next successful append ends the run and
    // allows a new report.
    if (!VdcAtbRoom()) {
        // Past record 895 lies the merged list: the sprite is dropped.
        AssertLog(!dropping, "vdcatb VdcAtbAppend", "Sprite Record OverFlow", Atb_Cnt);
        dropping = true;
        return -1;
    }
    dropping = false;
    const int n = Atb_Cnt;
    VdcAtbStore(n, rec);
    ++Atb_Cnt;
    return n;
}

void VdcAtbHeaders(std::uint16_t copyField) {
    VdcAtb r0;
    // The copy field lies above the ten position bits, so the two can be joined with OR: 0x1C0
    // with copy 3's 0x1000 gives 0x11C0.
    r0.x = std::uint16_t(0x1C0 | copyField);
    r0.y = 0x200;
    r0.code = 3;
    VdcAtbStore(0, r0);
    VdcAtb r1;
    r1.x = copyField;
    r1.y = 0x200;
    r1.sizeX = 13;
    r1.sizeY = 0x31;
    r1.code = 3;
    VdcAtbStore(1, r1);
}

void VdcAtbBlankHeaders(std::uint16_t copyField) {
    VdcAtb blank;
    blank.x = std::uint16_t(0x3F0 | copyField);
    // As a 10-bit signed value 0x3F0 is -16; code keeps its default 0, so these headers draw
    // nothing.
    blank.y = 0x3F0;
    VdcAtbStore(0, blank);
    VdcAtbStore(1, blank);
}
