// Copy 4's shot pool, its sprite form and lists, the main volley, the
// dispatch of the sub volleys, the script shots and the drawing of bound
// objects.
#include "arcade/shot/shot_4.h"

#include <algorithm>

#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/directory.h"
#include "arcade/game/frame_trace.h"
#include "arcade/math.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
#include "arcade/shot/new_shot.h"
#include "arcade/shot/shot_bound.h"
#include "arcade/shot/shot_data.h"
#include "arcade/shot/shot_pool.h"
#include "arcade/sprite/anm_part.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"

// Holds copy 4's extra shots in a fixed pool and turns shots and bound objects into sprite records
// listed by draw code. ShotManagerInit_4_ has to run first, as it resets the pool and finds the
// shot table that the main volley reads. Creators take a cleared slot through ExShotAwake_4_, and
// ExShotInawake_4_ returns it and lowers the owner's live count by the shot's class. Drawing goes
// through drawPiece, which appends a sprite record and enters its number with ListRecord.
ShotWork ExShotBuf_4_[kExShots_4_];
std::uint16_t ExShotBlank_4_[kExShots_4_];
std::uint16_t ExShotBlankPtr_4_ = 0;
const std::uint8_t* ShotDt_4_ = nullptr;

const std::int16_t MainShotEffectNo_4_[6] = {552, 550, 554, 557, 559, 561};
const std::int16_t SubShotTbl_4_[9][6] = {
    {0, 4, 8, 10, 12, 14}, {0, 2, 6, 8, 10, 12}, {0, 2, 4, 6, 8, 10}, {0, 6, 6, 8, 10, 12}, {0, 2, 2, 2, 2, 2},
    {0, 6, 6, 9, 12, 15},  {0, 2, 4, 4, 4, 4},   {0, 4, 8, 8, 8, 8},  {0, 2, 2, 3, 4, 5},
};

namespace {

constexpr const char* kWhere = "shot_4.cpp";
constexpr std::size_t kSeqShotTable_4_ = 52;
constexpr std::uint16_t kCopyField4 = 0x2000;
constexpr std::uint16_t kClassMask = 0xFF;

// Limits the full-list report to one until ListFrame clears it.
bool g_listFullReported = false;

PlayerRec* owner(int player) {
    // The mask keeps any player number inside the array as long as kPlayers is a power of two.
    return &Player[player & (kPlayers - 1)];
}

int clampedValue(std::int32_t slot, int lo, int hi) {
    return std::clamp(int(fastNMS(slot)), lo, hi);
}

}  // namespace

namespace shot4_detail {

// Leaves the live counts alone; a caller that sets a special or sub class must raise the matching
// one, because freeing lowers it.
ShotWork* Take(int player) {
    ShotWork* s = ExShotAwake_4_();
    if (!s) return nullptr;
    const PlayerRec* p = owner(player);
    s->player = std::int16_t(player);
    s->flip = p->Ship;
    s->mirror = p->ShipAnti;
    return s;
}

void Velocity(ShotWork* s) {
    s->vx = DMul(Sin(s->angle), s->speed);
    s->vy = DMul(Cos(s->angle), s->speed);
}

bool Outside(const ShotWork* s, int x0, int x1, int y0, int y1) {
    // The shift rounds down, so half a pixel left of 0 counts as -1; the limits themselves are
    // still inside.
    const int x = std::int16_t(s->x >> 16);
    const int y = std::int16_t(s->y >> 16);
    return x < x0 || x > x1 || y < y0 || y > y1;
}

const std::uint8_t* Address(const std::uint8_t* at, std::size_t size, const char* what) {
    // The four bytes holding the address are checked before they are read, then the range it
    // points to; a size of 0 still checks one byte.
    const std::uint8_t* p = at && DataImageHolds(4, at, 4) ? DataImageAddressAt(4, at) : nullptr;
    if (p && DataImageHolds(4, p, std::max<std::size_t>(size, 1))) return p;
    AssertLog(1, kWhere, what, 0);
    return nullptr;
}

const std::uint8_t* Pictures(const std::uint8_t* at, int n) {
    return Address(at, kAnmPartSize * std::size_t(std::max(n, 1)), "shot pictures outside the image");
}

std::int16_t Half(const std::uint8_t* p, std::size_t at) {
    return std::int16_t(ReadBE16(p + at));
}
std::int32_t Word(const std::uint8_t* p, std::size_t at) {
    return std::int32_t(ReadBE32(p + at));
}

ShotAnm4* Anm(ShotWork* s) {
    return reinterpret_cast<ShotAnm4*>(s->work);
}

bool ListRecord(int code, int record) {
    std::uint16_t* list = nullptr;
    std::uint16_t* count = nullptr;
    int size = 0;
    switch (code) {
        case 0x100: list = Shot_Prt_4_, count = &ShotPrtCnt_4_, size = kShotPrt_4_; break;
        case 0x110: list = Info_Prt_4_, count = &InfoPrtCnt_4_, size = kInfoPrt; break;
        case 0x120: list = Fire_Prt_4_, count = &FirePrtCnt_4_, size = kFirePrt_4_; break;
        // Other codes report success without listing anything, so the caller still writes its
        // sprite record.
        default: return true;  // written, not kept
    }
    if (*count >= size) {
        if (!g_listFullReported) {
            AssertLog(1, kWhere, "copy 4's shot list is full", code);
            g_listFullReported = true;
        }
        return false;
    }
    // A negative record only asks whether there is room, which drawPiece does before it appends.
    if (record >= 0) list[(*count)++] = std::uint16_t(record);
    return true;
}

void ListFrame() {
    g_listFullReported = false;
}

}  // namespace shot4_detail

using namespace shot4_detail;

void ShotManagerInit_4_() {
    ShotPoolReset(ExShotBlank_4_, kExShots_4_, ExShotBlankPtr_4_);
    for (PlayerRec* p : {Player1, Player2}) {
        // The pool reset above bypasses ExShotInawake_4_, so the counts must be cleared here or
        // they would keep shots that are gone.
        p->LiveSpecial = 0;
        p->MainPhase = p->SubPhase = 0;
        p->LiveMain = p->LiveSub = 0;
    }
    ShotDt_4_ = Sequence_Ptr_4_
                    ? Address(Sequence_Ptr_4_ + kSeqShotTable_4_, 24, "copy 4's shot table outside the image")
                    : nullptr;
}

ShotWork* ExShotAwake_4_() {
    const int i = ShotPoolTake(ExShotBlank_4_, kExShots_4_, ExShotBlankPtr_4_);
    if (i < 0) return nullptr;
    // Clears the whole slot, work area included, so nothing of the previous shot carries over;
    // copy has to be set after it.
    ExShotBuf_4_[i] = ShotWork{};
    ExShotBuf_4_[i].copy = 4;
    return &ExShotBuf_4_[i];
}

void ExShotInawake_4_(int index) {
    if (index < 0 || index >= kExShots_4_) return;
    ShotWork& s = ExShotBuf_4_[index];
    PlayerRec* p = owner(s.player);
    // Only the low byte of kind is the class. It must not change between counting and freeing, or
    // the wrong counter drops.
    const int cls = s.kind & kClassMask;
    if (cls == kShotSpecial) --p->LiveSpecial;
    else if (cls == kShotSub) --p->LiveSub;
    ShotPoolFree(ExShotBlank_4_, ExShotBlankPtr_4_, index);
}

std::int32_t TurnToAngle_4_(std::int32_t step, std::int32_t current, std::int32_t target) {
    return TurnToAngle(step, current, target);
}

bool SetM_ShotHitArea_4_(MainShotWork* s, const std::uint8_t* rect) {
    if (!rect || !DataImageHolds(4, rect, kHitRectSize)) {
        AssertLog(1, kWhere, "shot rectangle outside the image", 0);
        return false;
    }
    s->rect[0] = Half(rect, 0);
    s->rect[1] = Half(rect, 2);
    // The two sizes are single unsigned bytes, so they range over 0..255, while the offsets before
    // them are signed.
    s->rect[2] = rect[5];
    s->rect[3] = rect[7];
    return true;
}

bool SetEx_ShotHitArea_4_(ShotWork* s, const std::uint8_t* rect) {
    return SetM_ShotHitArea_4_(s, rect);
}

const std::uint8_t* CalcAnmShot_4_(const std::uint8_t* pattern, ShotAnm4* a) {
    // A stopped animation keeps its picture and skips the countdown, but the picture is still
    // looked up below.
    if (!(a->flags & kShotAnm4Stopped) && --a->countdown <= 0) {
        a->countdown = a->period;
        const bool once = (a->flags & 0x03) == 0x02;
        // Bit 0x20 plays forward. With 4 pictures and loopStart 1, forward from 0 gives 0 1 2 3 1
        // 2 3, and backward from 3 gives 3 2 1 3 2 1.
        if (a->flags & 0x20) {
            if (++a->current >= a->count) {
                if (once) {
                    // Holds the last picture; the lower bound keeps a count of 0 from giving -1.
                    a->current = std::int16_t(std::max(a->count - 1, 0));
                    a->flags |= kShotAnm4Stopped;
                } else {
                    a->current = a->loopStart;
                }
            }
        } else if (--a->current < a->loopStart) {
            if (once) {
                a->current = a->loopStart;
                a->flags |= kShotAnm4Stopped;
            } else {
                a->current = std::int16_t(std::max(a->count - 1, 0));
            }
        }
    }
    const std::uint8_t* p = pattern;
    // Each picture is checked before its successor is computed from it, so a walk that leaves the
    // image ends in null.
    for (int k = 0; p && k < a->current; ++k)
        p = DataImageHolds(4, p, kAnmPartSize) ? AnmNextPattern(p) : nullptr;
    return p && DataImageHolds(4, p, kAnmPartSize) ? p : nullptr;
}

std::int16_t SetAnmObjData_4_(const std::uint8_t* data, std::int16_t count, std::int16_t period) {
    const std::int16_t n = AnmObjAwake_4_();
    // A full object pool gives -1, which callers have to test before using the number as an index.
    if (n < 0) return -1;
    AnmObjRec& o = AnmObjBuf_4_[n];
    o.data = data;
    o.state = kAnmHeldAnimating;
    o.flags = 0x2230;
    o.patternCount = count;
    o.interval = period;
    o.frameCount = std::int16_t(period + 1);
    o.pattern = 0;
    return n;
}

namespace {

void drawPiece(const std::uint8_t* piece, std::int16_t x, std::int16_t y, bool mirror) {
    // Asks for list room first, so that a full list does not leave an appended sprite record that
    // no list names.
    if (!piece || !DataImageHolds(4, piece, kAnmPartSize) || !ListRecord(0x100, -1)) return;
    VdcAtb r;
    r.x = std::uint16_t(((AnmPartX(piece) + x) & kVdcPosMask) | kCopyField4);
    r.y = std::uint16_t((AnmPartY(piece) + y) & kVdcPosMask);
    r.sizeX = piece[4];
    r.zoomX = r.zoomY = 63;
    // The exclusive or toggles the flip bit, so a piece that is already flipped turns back when
    // mirrored.
    r.sizeY = std::uint8_t((piece[6] | 0x10) ^ (mirror ? 0x80 : 0));
    r.palette = mirror ? 0x20 : piece[8];
    r.bank = piece[9];
    r.code = AnmPartCode(piece);
    const int n = VdcAtbAppend(r);
    // A negative number means the sprite record was not appended, and then nothing is listed.
    if (n >= 0) ListRecord(0x100, n);
}

}  // namespace

void DrawShotPiece_4_(const std::uint8_t* piece, std::int16_t x, std::int16_t y) {
    drawPiece(piece, x, y, false);
}

void ShowShot_4_(const MainShotWork* s, int mirror) {
    drawPiece(s->pattern, std::int16_t(s->x >> 16), std::int16_t(s->y >> 16), mirror != 0);
}

void NewMainShot_4_(PlayerRec* p) {
    FrameTrace("NewMainShot_4_");
    ShotPower pw;
    if (!ShotDt_4_ || !ReadShotPower(4, ShotDt_4_, p->Ship, clampedValue(p->PowerSlot, 0, 3), &pw)) return;
    // The whole volley must fit under the limit: with at most 6 shots and 2 a volley, 4 live ones
    // pass and 5 do not.
    if (pw.mostMain < p->LiveMain + pw.perVolley || MainShotBlankPtr >= kMainShots) return;
    const int n = p->PlayerNo & (kPlayers - 1);
    // Each player has a sound slot of its own, so two volleys in one frame do not overwrite each
    // other's effect.
    EffectFramePost[1 + n] = MainShotEffectNo_4_[p->Ship - 1];
    // SetShotParam gets the current live count and its result replaces it, so nothing is added
    // here.
    p->LiveMain = std::int16_t(SetShotParam(0, p, pw.spawn, p->LiveMain, pw.perVolley, pw.power, 4));
    if (++p->MainPhase >= pw.phases) p->MainPhase = 0;
}

int NewSubShot_4_(PlayerRec* p) {
    FrameTrace("NewSubShot_4_");
    // The table is indexed by ship number less one, so 0 or anything above 6 must stop here.
    if (p->Ship < 1 || p->Ship > 6) return 0;
    return NewSubShotFncTbl_4_[p->Ship - 1](p->PlayerNo);
}

void SubShotCountDec_4_(int player) {
    --owner(player)->LiveSub;
}

// --- Script shots ---------------------------------------------------------------
ShotWork* NewSeqShot_4_(int player, const std::uint8_t* rec, std::int16_t x, std::int16_t y) {
    if (!rec || !DataImageHolds(4, rec, kSeqShotSize)) {
        AssertLog(1, kWhere, "script shot record outside the image", player);
        return nullptr;
    }
    // Checked before a slot is taken, so a bad picture needs no clean-up.
    const std::uint8_t* pattern = Pictures(rec, 1);
    if (!pattern) return nullptr;
    ShotWork* s = Take(player);
    if (!s) return nullptr;
    if (!SetEx_ShotHitArea_4_(s, DataImageAddressAt(4, rec + 4))) {
        // The index is the slot's distance from the start of the pool. It goes back before kind is
        // set and before any live count is raised.
        ExShotInawake_4_(int(s - ExShotBuf_4_));
        return nullptr;
    }
    s->pattern = pattern;
    s->power = Word(rec, 8);
    s->speed = Word(rec, 12);
    s->angle = std::uint16_t(Half(rec, 16) & 0xFF);
    // The record chooses the class, and with it which live count is raised below and lowered on
    // freeing.
    s->kind = std::uint16_t(Half(rec, 18));
    s->score = Half(rec, 20);
    s->x = std::int32_t(std::uint32_t(x) << 16);
    s->y = std::int32_t(std::uint32_t(y) << 16);
    Velocity(s);
    // One step back, because the frame routine moves before it draws; the first picture then
    // appears exactly at x, y.
    s->x -= s->vx;
    s->y -= s->vy;
    s->func = SeqShotFunc_4_;
    PlayerRec* p = owner(player);
    // Mirrors the choice in ExShotInawake_4_; the two must stay alike or the counts drift. Other
    // classes are not counted.
    if ((s->kind & kClassMask) == kShotSpecial) ++p->LiveSpecial;
    else if ((s->kind & kClassMask) == kShotSub) ++p->LiveSub;
    return s;
}

int SeqShotFunc_4_(ShotWork* s) {
    // Tested before the move, so a shot that crosses the edge is drawn there once more and freed
    // on the next call.
    if (s->hit || Outside(s, -8, 232, -8, 328)) return 1;
    s->x += s->vx;
    s->y += s->vy;
    DrawShotPiece_4_(s->pattern, std::int16_t(s->x >> 16), std::int16_t(s->y >> 16));
    return 0;
}

// --- Bound objects ----------------------------------------------------------------
namespace {
// Passes ListRecord along, so bound objects share the lists, limits and full-list report of the
// shots.
const shot_detail::BoundForm kBound4 = {
    4, "shot_4.cpp ShotAttributeSet_4_", kCopyField4, kAnmHeld, false, true, ListRecord};
}  // namespace

void ShotAttributeSet_4_(std::int16_t object, int code) {
    // Guards the array index, so an object number of -1 from a failed SetAnmObjData_4_ draws
    // nothing.
    if (object < 0 || object >= kAnmObjs) return;
    shot_detail::DrawBoundObject(AnmObjBuf_4_[object], object, kBound4, code);
}
