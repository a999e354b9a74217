/*
 * Holds the main and extra shot pools, fills main records from spawn data and steps the shots of
 * all copies once a frame. Each pool pairs its records with a stack of indices, and the passes
 * walk the live part of that stack. Main shots move and draw here, while extra shots are driven by
 * their own frame routines. Freeing a shot lowers its owner's live count, which makes room for
 * later volleys.
 */
#include "arcade/shot/shot.h"

#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/math.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
#include "arcade/shot/shot_2.h"
#include "arcade/shot/shot_4.h"
#include "arcade/shot/shot_data.h"
#include "arcade/shot/shot_pool.h"
#include "arcade/sprite/anm_part.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"

MainShotWork MainShotBuf[kMainShots];
std::uint16_t MainShotBlank[kMainShots];
std::uint16_t MainShotBlankPtr = 0;
ShotWork ExShotBuf[kExShots];
std::uint16_t ExShotBlank[kExShots];
std::uint16_t ExShotBlankPtr = 0;
std::int16_t ExRectBuf[kExRects][4] = {};
const std::uint8_t* ShotDt = nullptr;
const std::uint8_t* OptShotDt = nullptr;

namespace {

// The mask keeps any player number inside the array.
PlayerRec* owner(int player) {
    return &Player[player & (kPlayers - 1)];
}

// Frees main record `index` and lowers its owner's count of its class.
void freeMain(int index) {
    MainShotWork& s = MainShotBuf[index];
    PlayerRec* p = owner(s.player);
    if ((s.kind & 0xFF) == kShotOption) {
        OptSlot& o = p->Opt[(s.kind >> 8) & (kOptions - 1)];
        if (o.OptShotLive > 0) --o.OptShotLive;
    } else if ((s.kind & 0xFF) == kShotMain) {
        // A ship placed again while its shots fly starts from 0: those shots
        // must not take the count below it.
        if (p->LiveMain > 0) --p->LiveMain;
    }
    ShotPoolFree(MainShotBlank, MainShotBlankPtr, index);
}

// A copy-2 main shot: one record straight into the sprite memory, listed in
// copy 2's shot list where it has not met the upper list.
void drawMain_2_(const MainShotWork& s) {
    const std::uint8_t* piece = s.pattern;
    if (!piece) return;
    // Asked before the sprite is built, so a refusal leaves the sprite memory unused.
    if (!shot2_detail::ListRecord(0, -1)) return;
    const bool mirrored = s.flags != 0;
    const int ix = std::int16_t(s.x >> 16);
    const int iy = std::int16_t(s.y >> 16);
    int dy = AnmPartOffsetY(piece);
    // A vertically flipped piece is reflected about the shot's position: an offset of 0 with a
    // height of 16 becomes -16.
    if (piece[6] & 0x08) dy = -(dy + AnmSizePixels(piece[6]));
    VdcAtb r;
    r.x = std::uint16_t((ix + AnmPartX(piece)) & kVdcPosMask);
    // The mirrored screen reverses y only: y = 100 with offset 0 is drawn at 219, and x stays as
    // it is.
    r.y = std::uint16_t((mirrored ? dy + 319 - iy : iy + dy) & kVdcPosMask);
    r.sizeX = piece[4];
    r.zoomX = r.zoomY = 63;
    // The mirror flag is only "nonzero": it turns the vertical flip, never
    // the height bits.
    r.sizeY = std::uint8_t((piece[6] ^ (mirrored ? 0x80 : 0)) | 0x20);
    r.palette = mirrored ? 0x20 : piece[8];
    r.bank = piece[9];
    r.code = AnmPartCode(piece);
    const int n = VdcAtbAppend(r);
    if (n >= 0) shot2_detail::ListRecord(0, n);
}

void mainPass() {
    for (int i = 0; i < MainShotBlankPtr;) {
        const int index = MainShotBlank[i];
        MainShotWork& s = MainShotBuf[index];
        const int ix = std::int16_t(s.x >> 16);
        const int iy = std::int16_t(s.y >> 16);
        // Tested before the move, so a shot that leaves the area is freed on the next pass. The
        // limits themselves, such as x = 240, are still inside.
        if (s.hit || ix < -16 || ix > 240 || iy < -16 || iy > 320) {
            freeMain(index);
            continue;
        }
        s.x += s.vx;
        s.y += s.vy;
        const auto px = std::int16_t(s.x >> 16);
        const auto py = std::int16_t(s.y >> 16);
        // The form picks the copy's drawing; a shot of another form still moves but is not drawn.
        switch (s.form) {
            case 3: DrawShotPattern(s.pattern, px, py, s.flip, 0, s.flags); break;
            case 4: ShowShot_4_(&s, s.flags); break;
            case 2: drawMain_2_(s); break;
            default: break;
        }
        ++i;
    }
}

// Works on copy 3's and copy 4's extra pools alike. The count is taken by reference because
// release lowers it during the walk, and i advances only when the record stays, since a freed slot
// receives the last live index. A record without a routine stays live.
template <int N>
void extraPass(ShotWork (&buf)[N], std::uint16_t* blank, std::uint16_t& used, void (*release)(int)) {
    for (int i = 0; i < used;) {
        const int index = blank[i];
        ShotWork& s = buf[index];
        if (s.func && s.func(&s)) {
            release(index);
            continue;
        }
        ++i;
    }
}

// Copy 2's frame routines free their own records.
void pass_2_() {
    for (int i = 0; i < ShotBlankPtr_2_;) {
        const int index = ShotBlank_2_[i];
        const ShotFunc_2_ func = ShotBuf_2_[index].func;
        // Nonzero means the routine has already freed its record, so position i now holds another
        // index and is visited again.
        if (func && func(index)) continue;
        ++i;
    }
}

}  // namespace

MainShotWork* MainShotAwake() {
    const int i = ShotPoolTake(MainShotBlank, kMainShots, MainShotBlankPtr);
    if (i < 0) return nullptr;
    // A reused record returns to its defaults, so nothing of the earlier shot remains.
    MainShotBuf[i] = MainShotWork{};
    return &MainShotBuf[i];
}

ShotWork* ExShotAwake() {
    const int i = ShotPoolTake(ExShotBlank, kExShots, ExShotBlankPtr);
    if (i < 0) return nullptr;
    ExShotBuf[i] = ShotWork{};
    return &ExShotBuf[i];
}

// An index outside the pool is ignored. Sub shots marked uncounted were never added to LiveSub, so
// they must not lower it.
void ExShotInawake(int index) {
    if (index < 0 || index >= kExShots) return;
    ShotWork& s = ExShotBuf[index];
    PlayerRec* p = owner(s.player);
    const int cls = s.kind & 0xFF;
    if (cls == kShotSpecial) --p->LiveSpecial;
    else if (cls == kShotSub && !s.uncounted) --p->LiveSub;
    ShotPoolFree(ExShotBlank, ExShotBlankPtr, index);
}

void pl_shotwork_init(PlayerRec* p) {
    p->MainPhase = p->SubPhase = 0;
    p->LiveMain = p->LiveSub = p->LiveSpecial = 0;
    p->Opt[0].OptShotWait = 0;
    p->Opt[0].OptShotLive = 0;
}

// Bit 7 of the difference chooses the shorter way round. From 240 toward 16 by 4, the difference
// is -224, whose bit 7 is clear, so the result is 244 and the turn goes on through 0. Within one
// step the target itself is returned.
std::int32_t TurnToAngle(std::int32_t step, std::int32_t current, std::int32_t target) {
    const auto d = std::int16_t(target - current);
    const int mag = d < 0 ? -int(d) : int(d);
    if (mag > std::int16_t(step)) return (d & 0x80) ? (current - step) & 0xFF : (current + step) & 0xFF;
    return target;
}

int SetShotParam(int kind, PlayerRec* p, const std::uint8_t* spawn, int live, int count, std::int32_t power,
                 int copy) {
    const bool option = (kind & 0xFF) == kShotOption;
    for (int n = 0; n < count; ++n) {
        // Checked before a record is taken, so MainShotAwake cannot return null below.
        if (MainShotBlankPtr >= kMainShots) break;
        ShotSpawn sp;
        // Read before a record is taken, so a failed read leaves no half-filled shot in the pool.
        // Option shots use phase 0, as MainPhase belongs to the main volley.
        if (!ReadShotSpawn(copy, spawn, &sp, option ? 0 : p->MainPhase)) break;
        MainShotWork* s = MainShotAwake();
        int bx = std::int16_t(p->PosX >> 16);
        int by = std::int16_t(p->PosY >> 16);
        // Option shots of ships 4 and 5 start from the pod's own position, those of other ships
        // from the ship's.
        if (option && (p->Ship == 4 || p->Ship == 5)) {
            const OptSlot& o = p->Opt[(kind >> 8) & (kOptions - 1)];
            bx = std::int16_t(o.OptX >> 16);
            by = std::int16_t(o.OptY >> 16);
        }
        s->pattern = sp.pattern;
        s->power = power;
        s->player = p->PlayerNo;
        s->kind = std::uint16_t(kind);
        s->score = 1;
        s->copy = std::int16_t(copy);
        s->speed = sp.speed;
        s->angle = sp.angle;
        s->flip = sp.flip;
        s->vx = DMul(Sin(sp.angle), sp.speed);
        s->vy = DMul(Cos(sp.angle), sp.speed);
        // Set one step back because mainPass moves a shot before drawing it: a start at x = 100
        // with a speed of 3 is stored as 97 and first drawn at 100.
        s->x = std::int32_t(std::uint32_t(bx + sp.dx) << 16) - s->vx;
        s->y = std::int32_t(std::uint32_t(by + sp.dy) << 16) - s->vy;
        s->hit = 0;
        for (int k = 0; k < 4; ++k) s->rect[k] = sp.rect[k];
        s->flags = std::uint16_t(p->ShipAnti);
        s->form = std::uint16_t(copy);
        ++live;
        // Each main shot has its own spawn record, while an option volley repeats the pod's single
        // record.
        if (!option) spawn += kShotSpawnSize;
    }
    return live;
}

void SubShotCountDec(int player) {
    --owner(player)->LiveSub;
}

// The ListFrame calls come first because the drawing in the passes adds to the shot lists.
void ShotManager() {
    shot2_detail::ListFrame();
    shot4_detail::ListFrame();
    pass_2_();
    extraPass(ExShotBuf, ExShotBlank, ExShotBlankPtr, ExShotInawake);
    extraPass(ExShotBuf_4_, ExShotBlank_4_, ExShotBlankPtr_4_, ExShotInawake_4_);
    mainPass();
}
