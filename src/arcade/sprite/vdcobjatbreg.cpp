#include "arcade/sprite/vdcobjatbreg.h"

#include "arcade/assert_log.h"
#include "arcade/sprite/anm_part.h"

VdcAtb AnmAtbTmp;

namespace {

constexpr const char* kWhere = "vdcatb VdcObjAtbReg";

std::uint16_t posX(int x) {
    return std::uint16_t((x & kVdcPosMask) | kVdcCopy_3_);
}
std::uint16_t posY(int y) {
    return std::uint16_t(y & kVdcPosMask);
}

// Starts the scratch record at a position with the plain 1:1 zoom.
void begin(int x, int y) {
    AnmAtbTmp = VdcAtb{};
    AnmAtbTmp.x = posX(x);
    AnmAtbTmp.y = posY(y);
}

void restart(bool blank) {
    Atb_Cnt = 0;
    if (blank)
        VdcAtbBlankHeaders(kVdcCopy_3_);
    else
        VdcAtbHeaders(kVdcCopy_3_);
    Atb_Cnt = 2;
}

// Kind 2: a one-part object from its first part.
void writeObject(const VdcAtbSource& s) {
    const std::uint8_t* p = s.part;
    begin(s.x, s.y);
    AnmAtbTmp.sizeX = p[4];
    AnmAtbTmp.sizeY = std::uint8_t(p[6] | ((s.group & 3) << 4));
    AnmAtbTmp.palette = s.palette;
    AnmAtbTmp.bank = p[9];
    AnmAtbTmp.code = AnmPartCode(p);
}

// Kind 4: an effect's part at the position the effect manager worked out.
void writeEffect(const VdcAtbSource& s) {
    const std::uint8_t* p = s.part;
    begin(s.x, s.y);
    AnmAtbTmp.zoomX = s.zoomX;
    AnmAtbTmp.zoomY = s.zoomY;
    AnmAtbTmp.sizeX = std::uint8_t((p[4] & 0x4F) | (s.flipX & 0x80));
    AnmAtbTmp.sizeY = std::uint8_t((p[6] & 0x4F) | ((s.group & 3) << 4) | (s.flipY & 0x40 ? 0x80 : 0));
    AnmAtbTmp.palette = s.palette ? s.palette : p[8];
    AnmAtbTmp.bank = p[9];
    AnmAtbTmp.code = AnmPartCode(p);
}

// Kind 5: a player shot as the shot code prepared it.
void writeShot(const VdcAtbSource& s) {
    begin(s.x, s.y);
    AnmAtbTmp.sizeX = s.sizeX;
    AnmAtbTmp.sizeY = s.sizeY;
    AnmAtbTmp.zoomX = s.zoomX;
    AnmAtbTmp.zoomY = s.zoomY;
    AnmAtbTmp.palette = s.palette;
    AnmAtbTmp.bank = s.bank;
    AnmAtbTmp.code = AnmPartCode(s.part);
}

// Kind 6: an enemy bullet, always one 16 x 16 tile.
void writeBullet(const VdcAtbSource& s) {
    const std::uint8_t* p = s.part;
    int ox = AnmPartOffsetX(p);
    int oy = AnmPartOffsetY(p);
    std::uint8_t sizeX = 0;
    std::uint8_t sizeY = 0x10;
    if (s.sizeClass >= 4) {
        if (s.flipWord & 0x8000) ox = -std::int8_t(AnmPartX(p) & 0xFF) - 16;
        if (s.flipWord & 0x0080) oy = -std::int8_t(AnmPartY(p) & 0xFF) - 16;
        sizeX = std::uint8_t(s.flipWord >> 8);
        sizeY = std::uint8_t((s.flipWord & 0xFF) | 0x10);
    }
    begin(s.x + ox, s.y + oy);
    AnmAtbTmp.sizeX = sizeX;
    AnmAtbTmp.sizeY = sizeY;
    AnmAtbTmp.palette = p[8];
    AnmAtbTmp.code = AnmPartCode(p);
}

// Kinds 7 and 8: a part placed at its offsets from an item or a player.
void writeAttached(const VdcAtbSource& s, const std::uint8_t* codePart, std::uint8_t groupBits) {
    const std::uint8_t* p = s.part;
    begin(s.x + AnmPartOffsetX(p), s.y + AnmPartOffsetY(p));
    AnmAtbTmp.sizeX = p[4];
    AnmAtbTmp.sizeY = std::uint8_t(p[6] | groupBits);
    AnmAtbTmp.palette = p[8];
    AnmAtbTmp.bank = p[9];
    AnmAtbTmp.code = AnmPartCode(codePart ? codePart : p);
}

void writeMarker() {
    begin(200, 10);
    AnmAtbTmp.sizeY = 0x30;
    AnmAtbTmp.code = 31;
}

// Kind 10: a corner of a hit box of the hit-region display (the upper corner
// picture unless the source names another).
void writeHitBox(const VdcAtbSource& s) {
    begin(s.x, s.y);
    AnmAtbTmp.sizeX = s.sizeX;
    AnmAtbTmp.sizeY = s.sizeY;
    AnmAtbTmp.palette = s.palette;
    AnmAtbTmp.code = s.code ? s.code : 15;
}

// Kind 11: a text glyph, every byte as the text code prepared it.
void writeGlyph(const VdcAtbSource& s) {
    begin(s.x, s.y);
    AnmAtbTmp.sizeX = s.sizeX;
    AnmAtbTmp.zoomX = s.zoomX;
    AnmAtbTmp.sizeY = s.sizeY;
    AnmAtbTmp.zoomY = s.zoomY;
    AnmAtbTmp.palette = s.palette;
    AnmAtbTmp.bank = s.bank;
    AnmAtbTmp.code = s.code;
}

bool needsPart(int kind) {
    return kind == 2 || (kind >= 4 && kind <= 8);
}
bool needsSource(int kind) {
    return kind == 2 || (kind >= 4 && kind <= 8) || kind == 10 || kind == 11;
}

}  // namespace

// Each writer fills AnmAtbTmp and answers whether it is to be appended.
const VdcAtbWriter vdcfnctbl[kVdcObjAtbKinds] = {
    [](const VdcAtbSource*) {
        restart(true);
        return false;
    },
    [](const VdcAtbSource*) {
        restart(false);
        return false;
    },
    [](const VdcAtbSource* s) {
        writeObject(*s);
        return true;
    },
    [](const VdcAtbSource*) { return false; },
    [](const VdcAtbSource* s) {
        writeEffect(*s);
        return true;
    },
    [](const VdcAtbSource* s) {
        writeShot(*s);
        return true;
    },
    [](const VdcAtbSource* s) {
        writeBullet(*s);
        return true;
    },
    [](const VdcAtbSource* s) {
        writeAttached(*s, s->codePart, 0x10);
        return true;
    },
    [](const VdcAtbSource* s) {
        writeAttached(*s, nullptr, 0x20);
        return true;
    },
    [](const VdcAtbSource*) {
        writeMarker();
        return true;
    },
    [](const VdcAtbSource* s) {
        writeHitBox(*s);
        return true;
    },
    [](const VdcAtbSource* s) {
        writeGlyph(*s);
        return true;
    },
};

void VdcObjAtbReg(int kind, const VdcAtbSource* source) {
    if (kind < 0 || kind >= kVdcObjAtbKinds) {
        AssertLog(1, kWhere, "Unknown Sprite Writer", kind);
        return;
    }
    if ((needsSource(kind) && !source) || (needsPart(kind) && !source->part)) {
        AssertLog(1, kWhere, "Sprite Writer without Data", kind);
        return;
    }
    if (vdcfnctbl[kind](source)) VdcAtbAppend(AnmAtbTmp);
}
