// Copy 3's sub shots: what the kinds share, ship 2's script actors and ship
// 6's aimed shots.
#include "arcade/shot/shot_3_sub.h"

#include <algorithm>

#include "app/core/values.h"
#include "app/rules/skill_value.h"
#include "app/sound/sound.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/game/frame_trace.h"
#include "arcade/gamedata.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/player/charge.h"
#include "arcade/player/ship_rec.h"
#include "arcade/seq/seq.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"
#include "arcade/shot/shot_3_common.h"
#include "arcade/shot/shot_data.h"
#include "arcade/sprite/anm_part.h"

namespace shot3 {

// Decides whether a volley may start, takes its shots from the pool and steps them each frame. A
// creator calls subVolley first, then subRecord and shotLooks to validate its data, and only then
// takeSubShot for each shot. Ship 2 starts script actors instead of pool shots but raises the same
// LiveSub and SubPhase, so the next volley check counts them alike. Ship 6's shots are aimed once
// at creation and then only accelerate.
bool subVolley(int player, int (*limitWithSkill)(int), SubVolley* v) {
    v->p = &Player[player & (kPlayers - 1)];
    v->power = std::clamp(int(fastNMS(v->p->PowerSlot)), 0, 3);
    // Powers 0 to 2 all give level 0 and only power 3 gives level 1, so level can index the
    // records' two-entry fields.
    v->level = std::clamp(v->power - 2, 0, 1);
    ShotPower rec;
    if (!ReadShotPower(3, ShotDt, v->p->Ship, v->power, &rec)) return false;
    v->count = rec.subPerVolley;
    int limit = rec.mostSub;
    if (skillValue[kSkillSubPower]) limit = limitWithSkill(limit);
    // The whole volley must fit: with a limit of 8 and 4 shots a volley, 4 live shots pass and 5
    // are refused.
    return limit >= v->p->LiveSub + v->count;
}

const std::uint8_t* subRecord(int entry, std::size_t size) {
    // The table is a row of 4-byte addresses, so entry 80 needs 324 bytes of it inside the image.
    if (!SysGraph || !DataImageHolds(3, SysGraph, 4 * std::size_t(entry + 1))) return nullptr;
    const std::uint8_t* rec = DataImageAddressAt(3, SysGraph + 4 * entry);
    // With the full size checked here, callers may read any offset below it without further tests.
    return rec && DataImageHolds(3, rec, size) ? rec : nullptr;
}

void subShotBase(ShotWork* s, const PlayerRec* p) {
    s->kind = kShotSub;
    s->score = 1;
    s->copy = 3;
    s->player = p->PlayerNo;
    s->flip = p->Ship;
    s->mirror = p->ShipAnti;
}

bool shotLooks(const std::uint8_t* at, const std::uint8_t* rectAt, ShotWork* s) {
    const std::uint8_t* pattern = CheckedShotPattern(3, DataImageAddressAt(3, at));
    if (!pattern || !ReadShotRect(3, DataImageAddressAt(3, rectAt), s->rect, nullptr)) return false;
    s->pattern = pattern;
    s->form = 1;
    return true;
}

ShotWork* takeSubShot(const SubVolley& v, const ShotWork& looks, ShotFunc func) {
    ShotWork* s = ExShotAwake();
    // Neither LiveSub nor SubPhase has changed yet, so an empty pool leaves the owner's counts
    // right.
    if (!s) return nullptr;
    subShotBase(s, v.p);
    s->pattern = looks.pattern;
    std::copy(looks.rect, looks.rect + 4, s->rect);
    s->form = looks.form;
    s->func = func;
    ++v.p->LiveSub;
    if (++v.p->SubPhase >= v.count) v.p->SubPhase = 0;
    return s;
}

bool blinkShows(int blink) {
    // True when exactly one of the two is zero, so a shot with blink 0 and one with blink 1 show
    // on opposite frames.
    return (NowFrame2 == 0) != (blink == 0);
}

int blinkingFrame(ShotWork* s) {
    BlinkWork* w = workOf<BlinkWork>(s);
    // Tested before it is lowered: a life of 3 moves the shot for three frames and frees it on the
    // fourth.
    if (w->life <= 0) return 1;
    --w->life;
    move(s);
    // Steps on hidden frames as well, which keeps the animation's pace independent of the
    // blinking.
    const std::uint8_t* pattern = StepShotAnm(&w->anm, s->pattern);
    if (blinkShows(w->blink))
        DrawShotPatternPri(CheckedShotPattern(3, pattern), px(s->x), px(s->y), w->priority, s->mirror);
    return 0;
}

}  // namespace shot3

using namespace shot3;

// --- Ship 2: script actors ---------------------------------------------------
namespace {
constexpr std::size_t kRecSubScript = 152;
}  // namespace

int Jk1NewSubShot(int player) {
    FrameTrace("Jk1NewSubShot");
    SubVolley v;
    // Rounds the limit down to even before raising it, so 4 and 5 both become 6.
    if (!subVolley(player, [](int limit) { return (limit & ~1) + 2; }, &v)) return 0;
    PlayerRec* p = v.p;
    const std::uint8_t* script = p->ShipData ? ShipAddress(3, p->ShipData, kRecSubScript) : nullptr;
    if (!script) return 0;
    int started = 0;
    for (int k = 0; k < v.count; ++k) {
        ActvTask* a = PlayerActionAwake(p, kSeqKindBound, script);
        // An actor that fails to start is skipped uncounted and the rest are still tried; the
        // result is then 0.
        if (!a) continue;
        ++started;
        if (++p->SubPhase >= v.count) p->SubPhase = 0;
        ++p->LiveSub;
        SeqActv* s = SeqActvOf(a);
        SeqWork* w = SeqWorkOf(a, 0);
        w->x = p->PosX;
        w->y = p->PosY;
        s->Work[0] = p->PlayerNo;
        s->Work[1] = fastNMS(p->PowerSlot);
        // The phase was already stepped above: from phase 0, a volley of two hands out 1 and then
        // 0.
        s->Work[2] = p->SubPhase;
    }
    return started == v.count ? 1 : 0;
}

// --- Ship 6: aimed accelerating shots -----------------------------------------
namespace {

constexpr int kJk5Record = 85;
// Ends after the second of the two horizontal offsets at 46 and 48.
constexpr std::size_t kJk5RecordSize = 50;

struct Jk5Work {
    ActvTask* target;
    std::int16_t targetIndex;
    std::int16_t level;
    const std::uint8_t* rec;
};

}  // namespace

int Jk5NewSubShot(int player) {
    FrameTrace("Jk5NewSubShot");
    SubVolley v;
    if (!subVolley(player, [](int limit) { return limit + 4; }, &v)) return 0;
    const std::uint8_t* rec = subRecord(kJk5Record, kJk5RecordSize);
    if (!rec) return 0;
    ShotWork looks;
    if (!shotLooks(rec + 4 * std::size_t(v.level), rec + 8 + 4 * std::size_t(v.level), &looks)) return 0;
    Effect(267);
    PlayerRec* p = v.p;
    for (int k = 0; k < v.count; ++k) {
        ShotWork* s = takeSubShot(v, looks, Jk5SubShotFunc);
        if (!s) return 0;
        // Replaces the score of 1 that subShotBase gave.
        s->score = recHalf(rec, 36);
        s->power = recWord(rec, 16 + 4 * std::size_t(v.level));
        s->speed = recWord(rec, 24);
        const int x = px(p->PosX) + recHalf(rec, 46 + 2 * std::size_t(k & 1));
        const int y = px(p->PosY) + recHalf(rec, 44);
        Jk5Work* w = newWork(s, Jk5Work{nullptr, -1, std::int16_t(v.level), rec});
        // Searches once per shot, so the shots of one volley may take different targets.
        const std::int32_t t = GetNewSearch();
        ActvTask* target = t >= 0 && t < kSrchLstEntries ? SrchOldLstBuf[t] : nullptr;
        if (target) {
            const SeqWork* tw = SeqWorkOf(target, 0);
            s->angle = std::uint16_t(GetTrueAngle(px(tw->x) - x, px(tw->y) - y) & 0xFF);
            w->target = target;
            w->targetIndex = std::int16_t(t);
        } else {
            s->angle = std::uint16_t(recHalf(rec, 40 + 2 * std::size_t(k & 1)));
        }
        const int out = v.level ? 15 : 7;
        // Moves the start outward along the firing angle, farther for level 1.
        s->x = fixed(x) + Sin(s->angle) * out;
        s->y = fixed(y) + Cos(s->angle) * out;
        stepBack(s);
    }
    return 1;
}

int Jk5SubShotFunc(ShotWork* s) {
    const Jk5Work* w = workOf<Jk5Work>(s);
    const int m = w->level ? 18 : 10;
    if (outside(s, -m, 224 + m, -m, 320 + m)) return 1;
    s->speed = rise(s->speed, recWord(w->rec, 28), recWord(w->rec, 32));
    setVelocity(s);
    // One quarter circle of pictures serves all directions by flipping. With g = 16, angle 20
    // shows picture 5, angle 100 shows 7 flipped vertically, 140 shows 3 flipped both ways, and
    // 200 shows 14 flipped horizontally.
    const int a = s->angle & 0xFF;
    const int g = recHalf(w->rec, 38) - 1;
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
    move(s);
    // The mirrored quarters count down from g, so a small picture count could go below zero; that
    // falls back to picture 0.
    const std::uint8_t* pattern = CheckedShotPattern(3, s->pattern + kAnmPartSize * std::size_t(std::max(picture, 0)));
    if (pattern) DrawShotPattern(pattern, px(s->x), px(s->y), hflip, vflip, s->mirror);
    return 0;
}

