// Ship 3's beam: a start animation whose hit area grows list by list, a
// sustained column of segments that follows the ship, and end pictures.
#include <algorithm>

#include "app/rules/skill_value.h"
#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/game/frame_trace.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player_reset.h"
#include "arcade/shot/shot_3_common.h"
#include "arcade/shot/shot_3_sub.h"
#include "arcade/shot/shot_data.h"
#include "arcade/sprite/anm_part.h"

using namespace shot3;

namespace {

constexpr int kJk2Record = 82;
// The last field, kOffsetY, takes two bytes at 42, so 44 bytes just cover the record. Fields that
// vary by level hold one 4-byte entry each for levels 0 and 1.
constexpr std::size_t kJk2RecordSize = 44;

// Record fields.
constexpr std::size_t kPatternList = 0, kRectLists = 8, kPower = 16, kScore = 24;
constexpr std::size_t kSustain = 26, kStartFrames = 28, kStartPeriod = 30;
constexpr std::size_t kCycleFrames = 32, kCyclePeriod = 34, kEndPictures = 36, kEndPeriod = 38;
constexpr std::size_t kOffsetX = 40, kOffsetY = 42;

// Entries of the pattern list.
constexpr int kStartPicture = 0, kSustainPicture = 1, kSustainPicture2 = 2, kEndPicture = 3;
// Segments of a full column, and the pause level that draws every frame.
constexpr int kSegments = 10;
constexpr std::uint16_t kDrawPause = 40;
constexpr std::uint16_t kStatusBeamEnd = 0x0010;

// Each state leads to the one after it; only kSustaining can start itself again.
enum : std::int16_t { kStart = 1, kSustaining = 2, kEnding = 3, kDone = 4 };

// The timer counts frames and the phase counts timer periods. A phase is over when its count drops
// below zero, so a phase of N lasts N + 1 periods.
struct BeamWork {
    const std::uint8_t* picture;
    const std::uint8_t* patterns;  // the level's pattern list
    const std::uint8_t* rects;     // the next rectangle list
    std::int16_t state;
    std::int16_t phase, phaseReload;
    std::int16_t timer, timerReload;
    // End pictures still to come after the first one.
    std::int16_t ends;
    std::int16_t endPicture;
    // Counts down in sustaining frames and may pass below zero, because it is tested only when a
    // cycle ends.
    std::int16_t sustain;
    std::int16_t dx, dy;
    std::int16_t level;
    const std::uint8_t* rec;
};

// Entry k of the pattern list (null, reported, outside the image).
const std::uint8_t* listed(const BeamWork* w, int k) {
    // Entry k needs room for k + 1 words: entry 3 sits at byte 12 and needs 16.
    if (!w->patterns || k < 0 || DataImageRoom(3, w->patterns) < 4 * std::size_t(k + 1)) {
        AssertLog(1, "shot_3_beam.cpp", "beam pattern list outside the image", k);
        return nullptr;
    }
    return CheckedShotPattern(3, DataImageAddressAt(3, w->patterns + 4 * std::size_t(k)));
}

// Pattern k of the run that starts at `first` (null past the image).
const std::uint8_t* runPattern(const std::uint8_t* first, int k) {
    const std::uint8_t* p = CheckedShotPattern(3, first);
    for (int i = 0; p && i < k; ++i) p = CheckedShotPattern(3, AnmNextPattern(p));
    return p;
}

// The next rectangle list becomes the beam's hit area. The shared extra
// buffer holds seven: a longer list is cut to eight and reported.
void loadRects(ShotWork* s, BeamWork* w) {
    int n = 0;
    std::int16_t first[4];
    // On failure the shot keeps the hit area it already has.
    if (!w->rects || !ReadShotRect(3, w->rects, first, &n)) return;
    std::copy(first, first + 4, s->rect);
    const std::uint8_t* list = w->rects;
    // The step uses the full count, before the cut below, so the next list is still found when
    // this one is too long. An empty list still takes up one entry.
    w->rects += kHitRectSize * std::size_t(std::max(n, 1));
    if (n > kExRects + 1) {
        AssertLog(1, "shot_3_beam.cpp", "beam rectangle list longer than the extra buffer", n);
        n = kExRects + 1;
    }
    // Entry 0 is already in s->rect, so entry k goes to slot k - 1: a list of three fills slots 0
    // and 1 and sets form to 3.
    for (int k = 1; k < n; ++k) {
        const std::uint8_t* e = list + kHitRectSize * std::size_t(k);
        ExRectBuf[k - 1][0] = std::int16_t(ReadBE16(e));
        ExRectBuf[k - 1][1] = std::int16_t(ReadBE16(e + 2));
        ExRectBuf[k - 1][2] = e[5];
        ExRectBuf[k - 1][3] = e[7];
    }
    s->form = std::uint16_t(std::max(n, 0));
    s->exRects = n > 1 ? &ExRectBuf[0][0] : nullptr;
}

// With kCycleFrames 1 and kCyclePeriod 4 a cycle lasts 8 frames, four for each sustain picture.
void startCycle(BeamWork* w) {
    w->state = kSustaining;
    w->phase = w->phaseReload = recHalf(w->rec, kCycleFrames);
    w->timer = w->timerReload = recHalf(w->rec, kCyclePeriod);
    w->picture = listed(w, kSustainPicture);
}

// Phase 0 makes every end picture last one period. With kEndPictures 2 the beam shows list entries
// 3, 4 and 5 before it is done.
void startEnd(BeamWork* w) {
    w->state = kEnding;
    w->phase = w->phaseReload = 0;
    w->timer = w->timerReload = recHalf(w->rec, kEndPeriod);
    w->endPicture = kEndPicture;
    w->picture = listed(w, kEndPicture);
}

// The phase ran out: the next state, cycle or end picture.
void phaseOver(ShotWork* s, BeamWork* w, const PlayerRec* p) {
    switch (w->state) {
        case kStart: startCycle(w); break;
        case kSustaining:
            // Reached only at the end of a cycle, so the beam stops on a cycle boundary: a sustain
            // of 10 with 8-frame cycles gives 16 frames.
            if (w->sustain <= 0 || (p->NowStatus & kStatusBeamEnd))
                startEnd(w);
            else
                startCycle(w);
            break;
        case kEnding:
            if (--w->ends < 0) {
                w->state = kDone;
                s->form = 0;
                s->exRects = nullptr;
                break;
            }
            w->timer = recHalf(w->rec, kEndPeriod);
            w->phase = 0;
            w->picture = listed(w, ++w->endPicture);
            break;
        default: break;
    }
}

// The column's first segment: fewer the nearer the origin is to the far edge.
int firstSegment(int y) {
    // Rounds down for negative y too: -1 gives band -1, where plain division would give 0.
    const int band = y >= 0 ? y / 16 : -((15 - y) / 16);
    // At y = 100 the band is 6, g is 11 and the result is 2, so draw shows 7 segments. From y =
    // 272 on, g is below 1 and one segment is left.
    const int g = 17 - band;
    const int s = g < 1 ? 8 : 8 - (g + 1) / 2;
    // Below the bottom edge the count would pass the run of ten segments.
    return std::max(s, -1);
}

// The start animation is a single picture; the sustain and end pictures are the heads of runs,
// drawn as a column. Every segment gets the same x and y, and only the pattern changes.
void draw(const ShotWork* s, const BeamWork* w) {
    if (!w->picture || (NowFrame2 != 0 && NowPause < kDrawPause)) return;
    const std::int16_t x = px(s->x), y = px(s->y);
    if (w->state == kStart) {
        DrawShotPattern(w->picture, x, y, 0, 0, s->mirror);
        return;
    }
    const int first = firstSegment(y);
    const int count = std::min(9 - first, kSegments);
    // A first segment of -1 still starts at the head of the run; it only raises the count from 9
    // to 10.
    const std::uint8_t* p = runPattern(w->picture, std::max(first, 0));
    for (int k = 0; p && k < count; ++k) {
        DrawShotPattern(p, x, y, 0, 0, s->mirror);
        if (k + 1 < count) p = CheckedShotPattern(3, AnmNextPattern(p));
    }
}

}  // namespace

// The record and the first picture are checked before the sound plays, so a beam that can't be
// shown stays silent.
int Jk2NewSubShot(int player) {
    FrameTrace("Jk2NewSubShot");
    SubVolley v;
    if (!subVolley(player, [](int limit) { return limit; }, &v)) return 0;
    const std::uint8_t* rec = subRecord(kJk2Record, kJk2RecordSize);
    if (!rec) return 0;
    const std::size_t l = std::size_t(v.level);
    BeamWork w{};
    w.patterns = DataImageAddressAt(3, rec + kPatternList + 4 * l);
    w.rec = rec;
    w.picture = listed(&w, kStartPicture);
    if (!w.picture) return 0;
    Effect(v.level ? 261 : 260);
    PlayerRec* p = v.p;
    int sustain = recHalf(rec, kSustain);
    // Integer arithmetic rounds down: 15 frames become 22.
    if (skillValue[kSkillSubPower]) sustain = sustain * 3 / 2;
    for (int k = 0; k < v.count; ++k) {
        ShotWork* s = takeSubShot(v, ShotWork{}, Jk2SubShotFunc);
        if (!s) return 0;
        s->score = recHalf(rec, kScore);
        s->power = recWord(rec, kPower + 4 * l);
        s->pattern = w.picture;
        s->form = 0;
        w.dx = recHalf(rec, kOffsetX);
        w.dy = recHalf(rec, kOffsetY);
        s->x = fixed(px(p->PosX) + w.dx);
        s->y = fixed(px(p->PosY) + w.dy);
        w.rects = DataImageAddressAt(3, rec + kRectLists + 4 * l);
        w.state = kStart;
        w.phase = recHalf(rec, kStartFrames);
        w.timerReload = recHalf(rec, kStartPeriod);
        // Jk2SubShotFunc counts down before it draws, so the extra frame gives the first picture
        // its full period.
        w.timer = std::int16_t(w.timerReload + 1);
        w.ends = recHalf(rec, kEndPictures);
        w.sustain = std::int16_t(sustain);
        w.level = std::int16_t(v.level);
        BeamWork* bw = newWork(s, w);
        // Above level 0 the first list applies from the start. At level 0 form stays 0 until the
        // first start picture has run out.
        if (v.level) loadRects(s, bw);
    }
    return 1;
}

// The timer and state advance first, then the picture is chosen from the new state, then the
// position is set, so a frame never draws a picture of the state just left. Returns 1 when the
// beam is done, without drawing.
int Jk2SubShotFunc(ShotWork* s) {
    BeamWork* w = workOf<BeamWork>(s);
    const PlayerRec* p = &Player[s->player & (kPlayers - 1)];
    if (w->state == kSustaining) --w->sustain;
    if (--w->timer <= 0) {
        // Each start period that runs out takes the next list, including the last one, just before
        // phaseOver begins the sustain. With kStartFrames 2 that makes three loads.
        if (w->state == kStart) loadRects(s, w);
        if (--w->phase >= 0)
            w->timer = w->timerReload;
        else
            phaseOver(s, w, p);
    }
    if (w->state == kStart) {
        // The phase counts down while the pictures go up: with kStartFrames 2, phases 2, 1, 0 show
        // pictures 0, 1, 2.
        const int step = recHalf(w->rec, kStartFrames) - w->phase;
        w->picture = runPattern(listed(w, kStartPicture), std::max(step, 0));
    } else if (w->state == kSustaining) {
        w->picture = listed(w, w->phase == w->phaseReload ? kSustainPicture : kSustainPicture2);
    }
    if (RetryTimer[s->player & (kPlayers - 1)] == -1) {
        s->x = fixed(px(p->PosX) + w->dx);
        s->y = fixed(px(p->PosY) + w->dy);
    } else if (w->state == kSustaining) {
        // Once the retry timer leaves -1 the beam stays where it is, and a sustained one goes
        // straight to its end pictures without finishing the cycle.
        startEnd(w);
    }
    if (w->state == kDone) return 1;
    draw(s, w);
    return 0;
}
