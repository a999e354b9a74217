#include "arcade/shot/shot_3_sub.h"

#include <algorithm>
#include <new>

#include "app/skill_value.h"
#include "app/sound.h"
#include "app/values.h"
#include "arcade/bigendian.h"
#include "arcade/game/frame_trace.h"
#include "arcade/gamedata.h"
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

// What a creator reads before its volley.
struct SubVolley {
    PlayerRec* p = nullptr;
    int level = 0;  // power 2 -> 0, power 3 -> 1
    int count = 0;
};

// The volley's size and whether the limit (raised by skill value 9 as the
// ship's rule says) leaves room for it.
bool subVolley(int player, int (*limitWithSkill)(int), SubVolley* v) {
    v->p = &Player[player & (kPlayers - 1)];
    const int power = std::clamp(int(fastNMS(v->p->PowerSlot)), 0, 3);
    v->level = std::clamp(power - 2, 0, 1);
    ShotPower rec;
    if (!ReadShotPower(3, ShotDt, v->p->Ship, power, &rec)) return false;
    v->count = rec.subPerVolley;
    int limit = rec.mostSub;
    if (skillValue[kSkillSubPower]) limit = limitWithSkill(limit);
    return limit >= v->p->LiveSub + v->count;
}

// Sub-shot parameter record `entry` of the system-graphics table, `size`
// bytes checked.
const std::uint8_t* subRecord(int entry, std::size_t size) {
    if (!SysGraph || !DataImageHolds(3, SysGraph, 4 * std::size_t(entry + 1))) return nullptr;
    const std::uint8_t* rec = DataImageAddressAt(3, SysGraph + 4 * entry);
    return rec && DataImageHolds(3, rec, size) ? rec : nullptr;
}

// The fields every sub shot starts with.
void subShotBase(ShotWork* s, const PlayerRec* p) {
    s->kind = kShotSub;
    s->score = 1;
    s->copy = 3;
    s->player = p->PlayerNo;
    s->flip = p->Ship;
    s->mirror = p->ShipAnti;
}

void setVelocity(ShotWork* s) {
    s->vx = DMul(Sin(s->angle), s->speed);
    s->vy = DMul(Cos(s->angle), s->speed);
}

std::int32_t recordWord(const std::uint8_t* rec, std::size_t at) {
    return std::int32_t(ReadHost32(rec + at));
}
std::int16_t recordHalf(const std::uint8_t* rec, std::size_t at) {
    return std::int16_t(ReadHost16(rec + at));
}

// --- Ship 6: aimed accelerating shots -------------------------------------------
constexpr int kJk5Record = 85;
constexpr std::size_t kJk5RecordSize = 50;

struct Jk5Work {
    ActvTask* target;
    std::int16_t targetIndex;
    std::int16_t level;
    const std::uint8_t* rec;
};
static_assert(sizeof(Jk5Work) <= kShotWorkArea);

Jk5Work* jk5(ShotWork* s) {
    return std::launder(reinterpret_cast<Jk5Work*>(s->work));
}

}  // namespace

// The six creators; ships 1 to 5 are not built yet: traced and refused.
int Jk0NewSubShot(int) {
    FrameTrace("Jk0NewSubShot");
    return 0;
}
int Jk1NewSubShot(int) {
    FrameTrace("Jk1NewSubShot");
    return 0;
}
int Jk2NewSubShot(int) {
    FrameTrace("Jk2NewSubShot");
    return 0;
}
int Jk3NewSubShot(int) {
    FrameTrace("Jk3NewSubShot");
    return 0;
}
int Jk4NewSubShot(int) {
    FrameTrace("Jk4NewSubShot");
    return 0;
}

int Jk5NewSubShot(int player) {
    FrameTrace("Jk5NewSubShot");
    SubVolley v;
    if (!subVolley(player, [](int limit) { return limit + 4; }, &v)) return 0;
    const std::uint8_t* rec = subRecord(kJk5Record, kJk5RecordSize);
    if (!rec) return 0;
    const std::uint8_t* pattern = CheckedShotPattern(3, DataImageAddressAt(3, rec + 4 * std::size_t(v.level)));
    std::int16_t rect[4];
    if (!pattern || !ReadShotRect(3, DataImageAddressAt(3, rec + 8 + 4 * std::size_t(v.level)), rect, nullptr))
        return 0;
    Effect(267);
    PlayerRec* p = v.p;
    for (int k = 0; k < v.count; ++k) {
        ShotWork* s = ExShotAwake();
        if (!s) return 0;
        subShotBase(s, p);
        s->score = recordHalf(rec, 36);
        s->pattern = pattern;
        std::copy(rect, rect + 4, s->rect);
        s->form = 1;
        s->power = recordWord(rec, 16 + 4 * std::size_t(v.level));
        s->speed = recordWord(rec, 24);
        const int x = std::int16_t(p->PosX >> 16) + recordHalf(rec, 46 + 2 * std::size_t(k & 1));
        const int y = std::int16_t(p->PosY >> 16) + recordHalf(rec, 44);
        Jk5Work* w = new (s->work) Jk5Work{nullptr, -1, std::int16_t(v.level), rec};
        const std::int32_t t = GetNewSearch();
        ActvTask* target = t >= 0 && t < kSrchLstEntries ? SrchOldLstBuf[t] : nullptr;
        if (target) {
            const SeqWork* tw = SeqWorkOf(target, 0);
            s->angle = std::uint16_t(GetTrueAngle(std::int16_t(tw->x >> 16) - x, std::int16_t(tw->y >> 16) - y) & 0xFF);
            w->target = target;
            w->targetIndex = std::int16_t(t);
        } else {
            s->angle = std::uint16_t(recordHalf(rec, 40 + 2 * std::size_t(k & 1)));
        }
        const int out = v.level ? 15 : 7;
        s->x = std::int32_t(std::uint32_t(x) << 16) + Sin(s->angle) * out;
        s->y = std::int32_t(std::uint32_t(y) << 16) + Cos(s->angle) * out;
        setVelocity(s);
        s->x -= s->vx;
        s->y -= s->vy;
        s->func = Jk5SubShotFunc;
        ++p->LiveSub;
        if (++p->SubPhase >= v.count) p->SubPhase = 0;
    }
    return 1;
}

int Jk5SubShotFunc(ShotWork* s) {
    const Jk5Work* w = jk5(s);
    const int ix = std::int16_t(s->x >> 16);
    const int iy = std::int16_t(s->y >> 16);
    const int m = w->level ? 18 : 10;
    if (ix < -m || ix > 224 + m || iy < -m || iy > 320 + m) return 1;
    const std::int32_t top = recordWord(w->rec, 32);
    if (s->speed < top) s->speed = std::min(top, s->speed + recordWord(w->rec, 28));
    setVelocity(s);
    const int a = s->angle & 0xFF;
    const int g = recordHalf(w->rec, 38) - 1;
    int picture = 0;
    int hflip = 0, vflip = 0;
    if (a < 64) {
        picture = a >> 2;
    } else if (a < 128) {
        picture = g - ((a - 64) >> 2);
        vflip = 1;
    } else if (a < 192) {
        picture = (a - 128) >> 2;
        hflip = vflip = 1;
    } else {
        picture = g - ((a - 192) >> 2);
        hflip = 1;
    }
    s->x += s->vx;
    s->y += s->vy;
    const std::uint8_t* pattern = CheckedShotPattern(3, s->pattern + kAnmPartSize * std::size_t(std::max(picture, 0)));
    if (pattern)
        DrawShotPattern(pattern, std::int16_t(s->x >> 16), std::int16_t(s->y >> 16), hflip, vflip, s->mirror);
    return 0;
}

// --- Ship 1's special shot ------------------------------------------------------
namespace {

struct Jk0SpWork {
    const std::uint8_t* rec;
    std::int16_t picture;
    std::int16_t pictureWait;
    std::int16_t delay;
};
static_assert(sizeof(Jk0SpWork) <= kShotWorkArea);

constexpr std::size_t kSpShotSize = 34;

}  // namespace

ShotWork* CreateJk0SpShot(int player, std::int16_t x, std::int16_t y, const std::uint8_t* rec) {
    if (!rec || !DataImageHolds(3, rec, kSpShotSize)) return nullptr;
    const std::uint8_t* pattern = CheckedShotPattern(3, DataImageAddressAt(3, rec));
    std::int16_t rect[4];
    if (!pattern || !ReadShotRect(3, DataImageAddressAt(3, rec + 4), rect, nullptr)) return nullptr;
    ShotWork* s = ExShotAwake();
    if (!s) return nullptr;
    PlayerRec* p = &Player[player & (kPlayers - 1)];
    subShotBase(s, p);
    s->kind = kShotSpecial;
    s->pattern = pattern;
    std::copy(rect, rect + 4, s->rect);
    s->form = 1;
    s->x = std::int32_t(std::uint32_t(x) << 16);
    s->y = std::int32_t(std::uint32_t(y) << 16);
    s->angle = 0;
    s->power = std::int32_t(ReadBE32(rec + 16));
    s->speed = std::int32_t(ReadBE32(rec + 20));
    setVelocity(s);
    new (s->work) Jk0SpWork{rec, 0, std::int16_t(ReadBE16(rec + 14)), std::int16_t(ReadBE16(rec + 32))};
    s->func = Jk0SpShotFunc;
    ++p->LiveSpecial;
    return s;
}

int Jk0SpShotFunc(ShotWork* s) {
    Jk0SpWork* w = std::launder(reinterpret_cast<Jk0SpWork*>(s->work));
    const int ix = std::int16_t(s->x >> 16);
    const int iy = std::int16_t(s->y >> 16);
    if (s->hit || ix < -8 || ix > 232 || iy < -16 || iy > 336) return 1;
    if (w->delay > 0) {
        --w->delay;
    } else {
        const auto top = std::int32_t(ReadBE32(w->rec + 24));
        if (s->speed < top) s->speed = std::min(top, s->speed + std::int32_t(ReadBE32(w->rec + 28)));
        setVelocity(s);
    }
    s->x += s->vx;
    s->y += s->vy;
    if (--w->pictureWait <= 0) {
        w->pictureWait = std::int16_t(ReadBE16(w->rec + 14));
        if (++w->picture >= std::int16_t(ReadBE16(w->rec + 12))) w->picture = 0;
    }
    const std::uint8_t* piece = CheckedShotPattern(3, s->pattern + kAnmPartSize * std::size_t(w->picture));
    if (piece) DrawShotPattern(piece, std::int16_t(s->x >> 16), std::int16_t(s->y >> 16), 0, 0, s->mirror);
    return 0;
}

const std::uint8_t* ShotRecordOf(const ShotWork* s) {
    if (!s) return nullptr;
    if (s->func == Jk0SpShotFunc) return std::launder(reinterpret_cast<const Jk0SpWork*>(s->work))->rec;
    return nullptr;
}
