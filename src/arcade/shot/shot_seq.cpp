// Shots that scripts fire.
#include "arcade/bigendian.h"
#include "arcade/math.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
#include "arcade/seq/seq.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_data.h"
#include "arcade/sprite/anm_part.h"

namespace {

// One picture of a run of sixteen directions (and a seventeenth straight up).
const std::uint8_t* byDirection(const std::uint8_t* pattern, std::uint16_t angle) {
    // Only the low byte of the angle counts: 100 gives picture 6, 240 gives 15, and 241 to 255
    // give 16.
    const int a = angle & 0xFF;
    const int k = a > 240 ? 16 : a / 16;
    // The advanced address is checked afresh, as the caller's check covered only the first picture
    // of the run.
    return CheckedShotPattern(3, pattern + kAnmPartSize * std::size_t(k));
}

}  // namespace

// Everything the record points to is checked before ExShotAwake is called, so a bad record takes
// no pool entry. Returns null for bad data or when no entry is to be had.
ShotWork* NewSeqShot(int player, const std::uint8_t* rec, std::int16_t x, std::int16_t y) {
    if (!rec || !DataImageHolds(3, rec, kSeqShotSize)) return nullptr;
    const std::uint8_t* pattern = CheckedShotPattern(3, DataImageAddressAt(3, rec));
    std::int16_t rect[4];
    int rects = 0;
    if (!pattern || !ReadShotRect(3, DataImageAddressAt(3, rec + 4), rect, &rects)) return nullptr;
    ShotWork* s = ExShotAwake();
    if (!s) return nullptr;
    // The mask keeps the index in range only while kPlayers is a power of two.
    PlayerRec* p = &Player[player & (kPlayers - 1)];
    s->player = std::int16_t(player & (kPlayers - 1));
    // Positions are 16.16 fixed point. Shifting as unsigned keeps negative values well defined: -8
    // becomes 0xFFF80000.
    s->x = std::int32_t(std::uint32_t(x) << 16);
    s->y = std::int32_t(std::uint32_t(y) << 16);
    s->power = std::int32_t(ReadBE32(rec + 8));
    s->speed = std::int32_t(ReadBE32(rec + 12));
    s->angle = ReadBE16(rec + 16);
    s->kind = ReadBE16(rec + 18);
    s->score = std::int16_t(ReadBE16(rec + 20));
    const int aim = ReadBE16(rec + 22);
    s->copy = 3;
    s->flip = p->Ship;
    s->mirror = p->ShipAnti;
    for (int k = 0; k < 4; ++k) s->rect[k] = rect[k];
    s->form = std::uint16_t(rects);
    s->func = SeqShotFunc;
    if ((s->kind & 0xFF) == kShotSpecial) ++p->LiveSpecial;
    else if ((s->kind & 0xFF) == kShotSub) ++p->LiveSub;
    s->pattern = pattern;
    // Aim 2 turns the shot toward a searched target; without one it keeps the record's angle and
    // its first picture. Aim 1 keeps the angle but picks the picture for it.
    if (aim == 2) {
        const std::int32_t t = GetNewSearch();
        ActvTask* target = t >= 0 && t < kSrchLstEntries ? SrchOldLstBuf[t] : nullptr;
        if (target) {
            const SeqWork* w = SeqWorkOf(target, 0);
            s->angle = std::uint16_t(GetTrueAngle(std::int16_t(w->x >> 16) - x, std::int16_t(w->y >> 16) - y));
        }
        if (target) s->pattern = byDirection(pattern, s->angle);
    } else if (aim == 1) {
        s->pattern = byDirection(pattern, s->angle);
    }
    // The velocity must be worked out after aiming, which may have replaced the angle.
    s->vx = DMul(Sin(s->angle), s->speed);
    s->vy = DMul(Cos(s->angle), s->speed);
    // SeqShotFunc moves before it draws, so one step back makes the shot first appear at the given
    // x and y. Its first range test sees this stepped-back position.
    s->x -= s->vx;
    s->y -= s->vy;
    return s;
}

int SeqShotFunc(ShotWork* s) {
    const int ix = std::int16_t(s->x >> 16);
    const int iy = std::int16_t(s->y >> 16);
    // A hit shot, or one outside x -8..232 or y -8..328, returns 1 without moving or being drawn.
    // The test uses the position before this frame's move, so a shot that leaves is drawn once
    // more.
    if (s->hit || ix < -8 || ix > 232 || iy < -8 || iy > 328) return 1;
    s->x += s->vx;
    s->y += s->vy;
    DrawShotPattern(s->pattern, std::int16_t(s->x >> 16), std::int16_t(s->y >> 16), s->flags & 0x100,
                    s->flags & 0x200, s->mirror);
    return 0;
}
