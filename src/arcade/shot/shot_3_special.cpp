// Copy 3's special shots of ships 1 and 5, started by their special-attack
// scripts from big-endian records.
#include <algorithm>

#include "arcade/anmobj/anmobj.h"
#include "arcade/phoneptr.h"
#include "arcade/shot/shot_3_common.h"
#include "arcade/shot/shot_3_sub.h"
#include "arcade/shot/shot_data.h"
#include "arcade/sprite/anm_part.h"

using namespace shot3;

namespace {

// The shot every special starts as, or null: the record, its picture or
// rectangle outside the image, or the pool full.
ShotWork* newSpecial(int player, std::int16_t x, std::int16_t y, const std::uint8_t* rec, std::size_t size) {
    if (!rec || !DataImageHolds(3, rec, size)) return nullptr;
    const std::uint8_t* pattern = CheckedShotPattern(3, DataImageAddressAt(3, rec));
    std::int16_t rect[4];
    // Picture and rectangle are checked before the pool is touched, so no failure path has a shot
    // to give back.
    if (!pattern || !ReadShotRect(3, DataImageAddressAt(3, rec + 4), rect, nullptr)) return nullptr;
    ShotWork* s = ExShotAwake();
    if (!s) return nullptr;
    PlayerRec* p = &Player[player & (kPlayers - 1)];
    subShotBase(s, p);
    // Must follow subShotBase, which marks the shot as a sub shot.
    s->kind = kShotSpecial;
    s->pattern = pattern;
    std::copy(rect, rect + 4, s->rect);
    s->form = 1;
    s->x = fixed(x);
    s->y = fixed(y);
    s->angle = 0;
    ++p->LiveSpecial;
    return s;
}

// --- Ship 1 -------------------------------------------------------------------
struct Jk0SpWork {
    const std::uint8_t* rec;
    std::int16_t picture;
    std::int16_t pictureWait;
    std::int16_t delay;
};
// Covers the last field read, the delay halfword at 32.
constexpr std::size_t kSpShotSize = 34;

// --- Ship 5 -------------------------------------------------------------------
struct Jk4SpWork {
    const std::uint8_t* rec;
    std::int16_t picture;
    std::int16_t pictureWait;
    std::int16_t blink;
    std::int16_t subtype;  // handed to the hit reaction while it overlaps
};
constexpr std::size_t kSpAreaSize = 20;

}  // namespace

ShotWork* CreateJk0SpShot(int player, std::int16_t x, std::int16_t y, const std::uint8_t* rec) {
    ShotWork* s = newSpecial(player, x, y, rec, kSpShotSize);
    if (!s) return nullptr;
    s->power = std::int32_t(ReadBE32(rec + 16));
    s->speed = std::int32_t(ReadBE32(rec + 20));
    setVelocity(s);
    // The record pointer is kept because the frame routine goes on reading its acceleration and
    // picture fields.
    newWork(s, Jk0SpWork{rec, 0, std::int16_t(ReadBE16(rec + 14)), std::int16_t(ReadBE16(rec + 32))});
    s->func = Jk0SpShotFunc;
    return s;
}

int Jk0SpShotFunc(ShotWork* s) {
    Jk0SpWork* w = workOf<Jk0SpWork>(s);
    if (s->hit || outside(s, -8, 232, -16, 336)) return 1;
    // A delay of 3 leaves the start velocity alone for three frames; the fourth is the first to
    // accelerate.
    if (w->delay > 0) {
        --w->delay;
    } else {
        s->speed = rise(s->speed, std::int32_t(ReadBE32(w->rec + 28)), std::int32_t(ReadBE32(w->rec + 24)));
        setVelocity(s);
    }
    move(s);
    // A period of 3 changes the picture on every third frame; 0 or 1 changes it on every frame.
    if (--w->pictureWait <= 0) {
        w->pictureWait = std::int16_t(ReadBE16(w->rec + 14));
        if (++w->picture >= std::int16_t(ReadBE16(w->rec + 12))) w->picture = 0;
    }
    // The pictures lie at a fixed stride, so the index is multiplied out; one outside the image is
    // just not drawn and the shot flies on.
    const std::uint8_t* piece = CheckedShotPattern(3, s->pattern + kAnmPartSize * std::size_t(w->picture));
    if (piece) DrawShotPattern(piece, px(s->x), px(s->y), 0, 0, s->mirror);
    return 0;
}

ShotWork* CreateJk4SpShot(int player, std::int16_t x, std::int16_t y, const std::uint8_t* rec) {
    ShotWork* s = newSpecial(player, x, y, rec, kSpAreaSize);
    if (!s) return nullptr;
    s->power = std::int32_t(ReadBE32(rec + 16));
    s->speed = 0;
    setVelocity(s);
    // The blink phase comes from the start column, so areas can differ in which frames they show.
    newWork(s, Jk4SpWork{rec, 0, std::int16_t(ReadBE16(rec + 12)), std::int16_t(BlinkCheckV(x)),
                         std::int16_t(ReadBE16(rec + 14))});
    s->func = Jk4SpShotFunc;
    return s;
}

int Jk4SpShotFunc(ShotWork* s) {
    Jk4SpWork* w = workOf<Jk4SpWork>(s);
    if (--w->pictureWait <= 0) {
        w->pictureWait = std::int16_t(ReadBE16(w->rec + 12));
        // The animation is the lifetime: 5 pictures of 4 frames each show pictures 0..4 over 19
        // frames, and the 20th call frees the shot.
        if (++w->picture >= std::int16_t(ReadBE16(w->rec + 10))) return 1;
    }
    const std::uint8_t* pattern = s->pattern;
    // Walks from the first picture each frame, since each step needs the one before it; a picture
    // outside the image ends the walk and nothing is drawn.
    for (int k = 0; pattern && k < w->picture; ++k) pattern = CheckedShotPattern(3, AnmNextPattern(pattern));
    if (pattern && blinkShows(w->blink))
        DrawShotPatternPri(pattern, px(s->x), px(s->y), std::int16_t(ReadBE16(w->rec + 8)), s->mirror);
    return 0;
}
