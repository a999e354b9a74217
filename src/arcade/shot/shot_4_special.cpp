// The special shots copy 4's scripts fire for ships 1, 3 and 4.
#include <algorithm>

#include "app/core/random.h"
#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/fire/fire.h"
#include "arcade/math.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
#include "arcade/seq/seq.h"
#include "arcade/shot/shot_4.h"
#include "arcade/shot/shot_data.h"
#include "arcade/sprite/anm_part.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/subanm/subanm_copies.h"

using namespace shot4_detail;

namespace {

constexpr const char* kWhere = "shot_4_special.cpp";

// The mask wraps the number into the Player array, which works only while kPlayers is a power of
// two.
PlayerRec* owner(int player) {
    return &Player[player & (kPlayers - 1)];
}
std::int16_t ix(const ShotWork* s) {
    return std::int16_t(s->x >> 16);
}
std::int16_t iy(const ShotWork* s) {
    return std::int16_t(s->y >> 16);
}
// Positions are 16.16 fixed point. The shift is done unsigned so that a negative coordinate keeps
// its bits: -1 becomes 0xFFFF0000, which ix reads back as -1.
void placeAt(ShotWork* s, std::int16_t x, std::int16_t y) {
    s->x = std::int32_t(std::uint32_t(x) << 16);
    s->y = std::int32_t(std::uint32_t(y) << 16);
}
// Taken once at creation, because the frame routines move before they draw: with an unchanged
// velocity the first picture then appears exactly at the given point.
void stepBack(ShotWork* s) {
    s->x -= s->vx;
    s->y -= s->vy;
}
void move(ShotWork* s) {
    s->x += s->vx;
    s->y += s->vy;
}
int toward(const ActvTask* target, const ShotWork* s) {
    const SeqWork* w = SeqWorkOf(const_cast<ActvTask*>(target), 0);
    return GetTrueAngle(std::int16_t(w->x >> 16) - ix(s), std::int16_t(w->y >> 16) - iy(s)) & 0xFF;
}
// The index is written even when no target is found, so it means something only together with a
// non-null result.
ActvTask* nextTarget(std::int16_t* index) {
    const std::int32_t t = GetNewSearch_4_();
    *index = std::int16_t(t);
    return t >= 0 && t < kSrchLstEntries ? SrchOldLstBuf[t] : nullptr;
}

// A special: the record taken, counted as the owner's special, at (x, y).
ShotWork* takeSpecial(int player, std::int16_t x, std::int16_t y) {
    ShotWork* s = Take(player);
    if (!s) return nullptr;
    s->kind = kShotSpecial;
    s->hit = 0;
    s->form = 1;
    // Raised only once a record is held, since freeing that record lowers the count again.
    ++owner(player)->LiveSpecial;
    placeAt(s, x, y);
    return s;
}

// One piece drawn with a direction picture's flips (bit 15 across, bit 7
// along), offsets as signed bytes.
void drawFlipped(const std::uint8_t* piece, const ShotWork* s, std::uint16_t flip, int palette) {
    // Room in the list is asked for first, so that no sprite record is appended that could not be
    // listed.
    if (!piece || !DataImageHolds(4, piece, kAnmPartSize) || !ListRecord(0x100, -1)) return;
    const int ox = std::int8_t(AnmPartX(piece) & 0xFF);
    const int oy = std::int8_t(AnmPartY(piece) & 0xFF);
    VdcAtb r;
    // A flipped piece counts as 16 wide, so its offset turns from ox to -ox - 16: 0 becomes -16,
    // while a centred -8 stays -8.
    r.x = std::uint16_t(((ix(s) + ((flip & 0x8000) ? -ox - 16 : ox)) & kVdcPosMask) | 0x2000);
    r.y = std::uint16_t((iy(s) + ((flip & 0x0080) ? -oy - 16 : oy)) & kVdcPosMask);
    r.sizeX = std::uint8_t((flip >> 8) | piece[4]);
    r.zoomX = r.zoomY = 63;
    r.sizeY = std::uint8_t((flip & 0xFF) | piece[6] | 0x10);
    r.palette = palette >= 0 ? std::uint8_t(palette) : piece[8];
    r.bank = piece[9];
    r.code = AnmPartCode(piece);
    const int n = VdcAtbAppend(r);
    if (n >= 0) ListRecord(0x100, n);
}

}  // namespace

// --- Ship 1: a homing special ---------------------------------------------------------
namespace {

// The last field read is the half word at 34, so 36 bytes cover the record.
constexpr std::size_t kJk0SpSize = 36;
constexpr int kJk0SpPictures = 32;

struct Jk0SpWork {
    ShotAnm4 anm;  // unused
    const std::uint8_t* rec;
    const std::uint8_t* pictures;
    ActvTask* target;
    // Where the target was last found in the search list; CheckSearch_4_ takes it together with
    // the pointer.
    std::int16_t targetIndex;
    // 0 slows down, 1 turns towards the aim, 2 flies on and follows the target.
    std::int16_t state;
    // Frames until the slowing ends, later frames until the next target check.
    std::int16_t countdown;
    std::uint16_t aim;
};

// Each of the 32 pictures covers 8 heading units: heading 64 gives picture 8 and heading 255
// picture 31.
const std::uint8_t* jk0Picture(const Jk0SpWork* w, std::uint16_t heading) {
    return w->pictures + kAnmPartSize * std::size_t((heading >> 3) & 31);
}

}  // namespace

ShotWork* NewJiki0SpShot2_4_(const std::uint8_t* rec, std::uint16_t angle, std::uint16_t aim, int player,
                             std::int16_t x, std::int16_t y) {
    if (!rec || !DataImageHolds(4, rec, kJk0SpSize)) {
        AssertLog(1, kWhere, "special record outside the image", player);
        return nullptr;
    }
    // The data is checked before a record is taken, so a bad special costs neither a pool place
    // nor a count.
    const std::uint8_t* pictures = Pictures(rec, kJk0SpPictures);
    if (!pictures) return nullptr;
    ShotWork* s = takeSpecial(player, x, y);
    if (!s) return nullptr;
    // Without a usable rectangle the special still flies, but the negative width keeps it from
    // hitting.
    if (!SetEx_ShotHitArea_4_(s, DataImageAddressAt(4, rec + 4))) s->rect[2] = -1;
    auto* w = reinterpret_cast<Jk0SpWork*>(s->work);
    w->rec = rec;
    w->pictures = pictures;
    w->target = nullptr;
    w->state = 0;
    w->countdown = Half(rec, 32);
    w->aim = std::uint16_t(aim & 0xFF);
    s->angle = std::uint16_t(angle & 0xFF);
    s->power = Word(rec, 8);
    s->speed = Word(rec, 12);
    s->score = Half(rec, 34);
    s->pattern = jk0Picture(w, s->angle);
    s->func = Jiki0SpShotFunc_4_;
    // Velocity reads the angle and speed set above, and stepBack needs its result, so this order
    // matters.
    Velocity(s);
    stepBack(s);
    return s;
}

int Jiki0SpShotFunc_4_(ShotWork* s) {
    if (s->hit) return 1;
    auto* w = reinterpret_cast<Jk0SpWork*>(s->work);
    const std::uint8_t* rec = w->rec;
    const std::int32_t top = Word(rec, 28);
    const std::int32_t accel = Word(rec, 24);
    // Speed and heading are remembered on entry so that the velocity is worked out again only when
    // one of them has changed.
    const std::int32_t speed = s->speed;
    const std::uint16_t heading = s->angle;
    switch (w->state) {
        case 0:
            if (s->speed > 0) s->speed = std::max(s->speed - Word(rec, 16), 0);
            if (--w->countdown <= 0) {
                w->countdown = 4;
                w->state = 1;
                // With no target to be had, the aim handed to the creator stands and the special
                // simply turns to that heading.
                if ((w->target = nextTarget(&w->targetIndex))) w->aim = std::uint16_t(toward(w->target, s));
            }
            break;
        case 1: {
            s->speed = std::min(s->speed + accel, top);
            // The low byte of the difference, read as signed, gives the shorter way round. With
            // aim 10 and angle 250 it is 16, so the angle goes up by 8 to 258, which wraps to 2;
            // the next difference is 8, close enough to take the aim itself and go to state 2.
            const std::int16_t d = std::int16_t(w->aim - s->angle);
            const int g = std::abs(int(std::int8_t(d & 0xFF)));
            if (g <= 8) {
                s->angle = w->aim;
                w->state = 2;
            } else {
                s->angle = std::uint16_t((s->angle + ((d & 0x80) ? -8 : 8)) & 0xFF);
            }
            break;
        }
        default: {
            const int x = ix(s), y = iy(s);
            // The x limits end the special only when it is heading outwards, so one that is
            // outside but turning back in lives on. The y limits end it whatever its heading.
            if ((x <= -17 && s->angle > 128) || y < -16 || y > 320 || (x >= 241 && s->angle < 128)) return 1;
            s->speed = std::min(s->speed + accel, top);
            // The countdown was left at 4 by state 0, so the target is looked up every fourth
            // frame from here.
            if (w->target && --w->countdown <= 0) {
                w->countdown = 4;
                const std::uint16_t found = CheckSearch_4_(w->target, w->targetIndex);
                if (found == kSeqNotListed) {
                    // Once the target has left the list its pointer must not be followed again;
                    // the special keeps its last heading.
                    w->target = nullptr;
                } else {
                    w->targetIndex = std::int16_t(found);
                    // Unlike state 1 there is no limit on the turn here: the heading jumps
                    // straight to the target.
                    s->angle = std::uint16_t(toward(w->target, s));
                }
            }
            break;
        }
    }
    if (s->speed != speed || s->angle != heading) Velocity(s);
    s->pattern = jk0Picture(w, s->angle);
    move(s);
    DrawShotPiece_4_(s->pattern, ix(s), iy(s));
    return 0;
}

// --- Ship 3: a direction-pictured special ---------------------------------------------
namespace {

constexpr int kJk2SpFrames = 8;
constexpr int kJk2SpRows = 9;

struct Jk2SpWork {
    ShotAnm4 anm;
    // First of the eight frames for the launch heading. The heading stays fixed in flight, so the
    // row and its flips do too.
    const std::uint8_t* row;
    std::uint16_t flip;
};

}  // namespace

ShotWork* NewJk2SpShot_4_(int player, const std::uint8_t* rec, std::int16_t x, std::int16_t y,
                          std::uint16_t angle) {
    if (!rec || !DataImageHolds(4, rec, kSeqShotSize)) {
        AssertLog(1, kWhere, "special record outside the image", player);
        return nullptr;
    }
    const std::uint8_t* pictures = Pictures(rec, kJk2SpFrames * kJk2SpRows);
    if (!pictures) return nullptr;
    ShotWork* s = Take(player);
    if (!s) return nullptr;
    // The class, in the low byte of the kind, comes from the record, which is why takeSpecial with
    // its fixed class is not used.
    s->kind = std::uint16_t(Half(rec, 18));
    // Counted by its class, as the free uncounts it: a special count raised
    // for another class would stay raised for good.
    if ((s->kind & 0xFF) == kShotSpecial) ++owner(player)->LiveSpecial;
    else if ((s->kind & 0xFF) == kShotSub) ++owner(player)->LiveSub;
    s->hit = 0;
    s->form = 1;
    placeAt(s, x, y);
    if (!SetEx_ShotHitArea_4_(s, DataImageAddressAt(4, rec + 4))) s->rect[2] = -1;
    s->power = Word(rec, 8);
    s->speed = Word(rec, 12);
    s->score = Half(rec, 20);
    s->angle = std::uint16_t(angle & 0xFF);
    auto* w = reinterpret_cast<Jk2SpWork*>(s->work);
    // The clamp keeps the row within the nine that Pictures was asked for.
    const int row = std::clamp(AnmAngleSelect8_4_(s->angle, &w->flip), 0, kJk2SpRows - 1);
    w->row = pictures + kAnmPartSize * std::size_t(kJk2SpFrames * row);
    // Starts on frame 3 with a countdown of 3, so frame 3 is drawn twice; from the third call on,
    // frames 4 to 7 loop with two calls each. Frames 0 to 2 are not shown.
    w->anm = ShotAnm4{kShotAnm4Loop, 3, 2, kJk2SpFrames, 4, 3};
    s->pattern = w->row;
    s->func = Jiki2SpShotFunc_4_;
    Velocity(s);
    stepBack(s);
    return s;
}

int Jiki2SpShotFunc_4_(ShotWork* s) {
    if (s->hit || Outside(s, -8, 232, -8, 328)) return 1;
    auto* w = reinterpret_cast<Jk2SpWork*>(s->work);
    ShotAnm4& a = w->anm;
    // The frames of a row are single pieces, one after another.
    if (!(a.flags & kShotAnm4Stopped) && --a.countdown <= 0) {
        a.countdown = a.period;
        if (++a.current >= a.count) a.current = a.loopStart;
    }
    move(s);
    drawFlipped(w->row + kAnmPartSize * std::size_t(a.current), s, w->flip, 0x5B);
    return 0;
}

// --- Ship 4: a special that follows a course ---------------------------------------------
namespace {

constexpr std::size_t kJk3SpSize = 26;
constexpr std::size_t kCourseStep = 6;
// In a step's heading field this ends the course; in its frames field it asks for a random length.
constexpr std::int16_t kCourseEnd = 10000;
// A wait of this value skips the launch and starts on the course at once.
constexpr std::uint16_t kFollowAtOnce = 0xFFFF;
constexpr int kBurstFrames = 80;
constexpr std::size_t kGraphPictures = 3, kGraphRect = 4, kGraphBurstRect = 5;

struct Jk3SpWork {
    ShotAnm4 anm;  // unused
    const std::uint8_t* rec;
    const std::uint8_t* course;
    // 1 waits and then brakes, 2 follows the course, 3 flies straight on after it, 4 is the burst.
    std::int16_t state;
    std::int16_t countdown;
    std::int16_t frames;  // left of the course step
    std::int16_t smoke;
    std::int16_t side;
    // Times the two-piece picture in flight, then starts again from 0 to time the burst.
    std::int16_t age;
};

const std::uint8_t* graph(std::size_t entry, std::size_t size) {
    return SysGraph_4_ ? Address(SysGraph_4_ + 4 * entry, size, "special's picture table outside the image")
                       : nullptr;
}

// The next course step; false (reported) at the course's end or the image's.
bool nextStep(ShotWork* s, Jk3SpWork* w) {
    if (!w->course || !DataImageHolds(4, w->course, kCourseStep)) {
        AssertLog(1, kWhere, "special's course runs past the image", 0);
        return false;
    }
    // The end mark has to be tested on the full 16 bits: 10000 cut to its low byte would pass for
    // heading 16.
    const std::int16_t heading = Half(w->course, 0);
    if (heading == kCourseEnd) return false;
    s->angle = std::uint16_t(heading & 0xFF);
    // Read as unsigned and scaled by 4096, so a course value of 16 gives 65536, which is 1.0 in
    // 16.16. Even 65535 still fits 32 bits.
    s->speed = std::int32_t(std::uint16_t(Half(w->course, 2))) * 4096;
    const std::int16_t frames = Half(w->course, 4);
    // A length of 3 lasts three frames, counting the one that loads the step. A length of 0 still
    // lasts one, as the next countdown is already below 1.
    w->frames = frames == kCourseEnd ? std::int16_t(5 * Random(3)) : frames;
    w->course += kCourseStep;
    return true;
}

}  // namespace

ShotWork* NewJiki3SpShot_4_(const std::uint8_t* rec, int player, std::int16_t x, std::int16_t y) {
    if (!rec || !DataImageHolds(4, rec, kJk3SpSize)) {
        AssertLog(1, kWhere, "special record outside the image", player);
        return nullptr;
    }
    // Checked before a record is taken; the frame routine looks the table up again: 17 directions
    // of two pieces each.
    if (!graph(kGraphPictures, kAnmPartSize * 2 * 17)) return nullptr;
    ShotWork* s = takeSpecial(player, x, y);
    if (!s) return nullptr;
    const std::uint8_t* rect = SysGraph_4_ ? DataImageAddressAt(4, SysGraph_4_ + 4 * kGraphRect) : nullptr;
    if (!SetEx_ShotHitArea_4_(s, rect)) s->rect[2] = -1;
    auto* w = reinterpret_cast<Jk3SpWork*>(s->work);
    w->rec = rec;
    // A null address is let through here, because nextStep treats it as the end of the course.
    w->course = DataImageAddressAt(4, rec + 16);
    const std::uint16_t wait = std::uint16_t(Half(rec, 22));
    w->state = wait == kFollowAtOnce ? 2 : 1;
    w->countdown = std::int16_t(wait);
    // Zero makes the first pass through state 2 load a course step at once.
    w->frames = 0;
    w->smoke = 0;
    w->side = 0;
    w->age = 0;
    s->power = Word(rec, 0);
    s->speed = Word(rec, 8);
    s->angle = std::uint16_t(Half(rec, 20) & 0xFF);
    s->score = Half(rec, 24);
    s->func = Jiki3SpShotFunc_4_;
    Velocity(s);
    stepBack(s);
    return s;
}

int Jiki3SpShotFunc_4_(ShotWork* s) {
    auto* w = reinterpret_cast<Jk3SpWork*>(s->work);
    // Tested before the hit flag, so the burst cannot start over. It draws nothing, and its 80th
    // call ends it.
    if (w->state == 4) return ++w->age >= kBurstFrames ? 1 : 0;
    if (s->hit) {
        ShellErase_4_(7, ix(s), iy(s));
        // The record is not freed on a hit: it stays where it is as the burst, with the burst's
        // own power and rectangle.
        s->power = Word(w->rec, 4);
        const std::uint8_t* rect =
            SysGraph_4_ ? DataImageAddressAt(4, SysGraph_4_ + 4 * kGraphBurstRect) : nullptr;
        if (!SetEx_ShotHitArea_4_(s, rect)) s->rect[2] = -1;
        w->state = 4;
        w->age = 0;
        return 0;
    }
    if (Outside(s, -8, 232, -8, 328)) return 1;
    const std::int32_t speed = s->speed;
    const std::uint16_t heading = s->angle;
    switch (w->state) {
        case 1:
            if (w->countdown > 0) {
                --w->countdown;
            } else {
                // Once the wait is used up the speed drops by a fixed amount a frame; below 1 the
                // course takes over from the next frame.
                s->speed -= Word(w->rec, 12);
                if (s->speed < 1) w->state = 2;
            }
            break;
        case 2:
            if (++w->smoke >= 2) {
                w->smoke = 0;
                // Called every second frame with the heading turned by half a circle (128 of 256),
                // the side switching between 0 and 1.
                Jiki3SpSmk_4_(ix(s), iy(s), (s->angle + 128) & 0xFF, s->speed, w->side);
                w->side ^= 1;
            }
            if (--w->frames <= 0 && !nextStep(s, w)) {
                // With the course over, the special takes heading 0, keeps its last speed and
                // flies until the limits above end it.
                s->angle = 0;
                w->state = 3;
            }
            break;
        default: break;
    }
    if (s->speed != speed || s->angle != heading) Velocity(s);
    move(s);
    std::uint16_t flip = 0;
    const int set = std::clamp(AnmAngleSelect16_4_(s->angle, &flip), 0, 16);
    const std::uint8_t* pictures = graph(kGraphPictures, kAnmPartSize * 2 * 17);
    if (pictures) {
        const int piece = (++w->age >> 1) & 1;  // the shown piece alternates every 2 frames
        drawFlipped(pictures + kAnmPartSize * std::size_t(2 * set + piece), s, flip, -1);
    }
    return 0;
}
