/*
 * Steers the partner craft one step at a time, like weights on springs. InitPartInfo turns saved
 * settings into a routine in MovePartner plus a leader, offsets and speed; the routine picks a
 * goal, and steer adds a pull toward it to PartVel, moves the craft and damps the velocity for the
 * next step. The AI routines first let MoveAiStep1 look for near bullets and put a dodge goal in
 * PartRef. The arrays share one index with Player, and slot 0 is the default leader.
 */
#include "play/partner.h"

#include <array>
#include <cmath>

#include "app/core/random.h"
#include "arcade/fire/fire.h"
#include "arcade/hit/hit.h"
#include "arcade/math.h"
#include "arcade/player/player.h"
#include "save/step_data.h"

MovePartnerFn MovePartner[4] = {DontMove, DontMove, DontMove, DontMove};
std::int32_t PartLeader[4] = {};
float PartOffsetX[4] = {};
float PartOffsetY[4] = {};
float PartSpeed[4] = {};
// 256 units make a full turn. MoveCircle wraps the angle to 0 to 255; MoveSemicircle does not,
// because the sign tells it which way to sweep.
std::int32_t PartAngle[4] = {};
std::uint8_t PartDodge[4] = {};

namespace {

constexpr int kTableSize = 7;
constexpr int kSign[3] = {1, 0, -1};
constexpr float kDistX[kTableSize] = {19, 22, 25, 28, 31, 34, 37};
constexpr float kDistY[kTableSize] = {20, 24, 28, 32, 36, 40, 44};
constexpr float kFollowSpeed[kTableSize] = {125000, 165000, 205000, 245000, 275000, 305000, 335000};
constexpr float kCircleRadius[kTableSize] = {33, 37, 41, 45, 49, 53, 57};
constexpr float kCircleSpeed[kTableSize] = {125000, 145000, 165000, 185000, 205000, 225000, 245000};
constexpr std::int32_t kSemicircleStart[9] = {248, 272, 284, 296, 320, 344, 356, 392, -192};
constexpr std::int32_t kCircleStart[9] = {0, 21, 32, 47, 64, 85, 96, 128, 192};

// The semicircle sweeps 248 -> 391, jumps to -120, sweeps down to -263 and
// jumps back.
constexpr std::int32_t kSwingLow = -263, kSwingHigh = 392;
// Each jump lands on the same direction it left, since 392 - 256 = 136 = 256 - 120 and -264 + 512
// = 248, so the partner reverses without leaping.
constexpr std::int32_t kSwingRestartUp = 248, kSwingRestartDown = -120;
// Circles turn twice as fast from this speed factor on.
constexpr float kFastCircle = 200000;

constexpr int kMaxLeaderHops = 3;
constexpr float kFixed = 65536.0f;

// The steering constants of one routine.
struct Steer {
    float k;       // pull per pixel of distance
    float length;  // velocity length after scaling; 0 no scaling
    float speed;   // velocity -> 16.16 position
    float damp;
};
constexpr Steer kFollower{0.0055f, 1.22f, 0, 0.82f};  // speed: the partner's factor
constexpr Steer kCircling{0.0055f, 1.1f, 0, 0.85f};
constexpr Steer kAiFollower{0.0055f, 1.22f, 245000, 0.77f};
constexpr Steer kAi{0.0055f, 1.22f, 245000, 0.7f};
constexpr Steer kFollower3{0.0011f, 0.7f, 160000, 0.95f};
constexpr Steer kReverser{0.002f, 0.7f, 160000, 1.0f};
constexpr Steer kMulti{0.007f, 0, 140000, 0.77f};
constexpr Steer kAvoider{0.0015f, 0.7f, 160000, 1.0f};
constexpr float kFollower3Lift = -0.0616f;

// The avoider keeps away from player 1 within this squared distance (56 px).
constexpr std::int64_t kAvoidReach2 = 3135;
constexpr std::uint32_t kAvoidRetarget = 90;

// The dodge step's limits.
constexpr int kDodgeBullets = 36;
constexpr std::int64_t kDodgeReach2 = 967;
constexpr int kDodgeNoWeight = 8;
constexpr int kClassSteps = 21;
constexpr int kEscapeMinX = 0, kEscapeMaxX = 203, kEscapeInset = 10;

constexpr std::int64_t classStep(int k) { return 2LL * k * k + 2LL * k + 2; }  // 6, 14, 26, ..., 926

// 1 + the number of class steps at or below v.
int classOf(std::int64_t v) {
    int t = 1;
    for (int k = 1; k <= kClassSteps && classStep(k) <= v; ++k) ++t;
    return t;
}

// The distance classes of every squared distance in reach, looked up per bullet.
const std::array<std::uint8_t, kDodgeReach2 + 1> kDistanceClass = [] {
    std::array<std::uint8_t, kDodgeReach2 + 1> t{};
    for (int v = 0; v <= kDodgeReach2; ++v) t[std::size_t(v)] = std::uint8_t(classOf(v));
    return t;
}();

int clampIndex(int v, int hi) { return v < 0 ? 0 : v > hi ? hi : v; }
int modNonNegative(int v, int m) { return ((v % m) + m) % m; }

float pixels(std::int32_t fixed) { return float(fixed) / kFixed; }
float wholePixels(std::int32_t fixed) { return float(fixed >> 16); }

// Velocity scaled to the length (when it has one and is at least 1), the
// position moved by velocity x speed, each coordinate truncated.
void moveBy(PlayerRec* p, float length, float speed) {
    float* v = p->PartVel;
    if (length > 0) {
        const float len = std::sqrt(v[0] * v[0] + v[1] * v[1]);
        // The length is set, not just capped: with 1.22, a velocity of 1.0 is raised to 1.22 while
        // 0.99 stays as it is. At 1.22 and a speed of 245000 the craft moves 1.22 * 245000 /
        // 65536, about 4.6 pixels a step.
        if (len >= 1.0f) {
            v[0] *= length / len;
            v[1] *= length / len;
        }
    }
    p->PosX += std::int32_t(v[0] * speed);
    p->PosY += std::int32_t(v[1] * speed);
}

// One steering step toward (gx, gy) in pixels.
void steer(PlayerRec* p, float gx, float gy, const Steer& s, float speed, float liftY = 0) {
    float* v = p->PartVel;
    v[0] += (gx - pixels(p->PosX)) * s.k;
    v[1] += (gy - pixels(p->PosY)) * s.k + liftY;
    moveBy(p, s.length, speed);
    // Damping after the move slows only the steps that follow; a factor of 1 keeps the whole
    // velocity, so such craft swing past their goal.
    v[0] *= s.damp;
    v[1] *= s.damp;
}

PlayerRec* partner(int i) { return &Player[i & 3]; }

// Follows the leader after the leader walk; PartRef := the leader's position.
const PlayerRec* follow(int i) {
    const PlayerRec* l = &Player[PartnerLeader(i)];
    PlayerRec* p = partner(i);
    p->PartRef[0] = l->PosX;
    p->PartRef[1] = l->PosY;
    return l;
}

void circleStep(int i, const Steer& s) {
    const PlayerRec* l = follow(i);
    const float gx = pixels(l->PosX) + PartOffsetX[i] * float(Cos(PartAngle[i])) / kFixed;
    const float gy = pixels(l->PosY) + PartOffsetY[i] * float(Sin(PartAngle[i])) / kFixed;
    steer(partner(i), gx, gy, s, PartSpeed[i]);
}

std::int32_t turnStep(int i) { return PartSpeed[i] >= kFastCircle ? 2 : 1; }

// The angle of a velocity, for the dodge's tie.
std::int32_t velocityAngle(const PlayerRec* p) {
    return GetAngle(std::int32_t(p->PartVel[0] * kFixed), std::int32_t(p->PartVel[1] * kFixed)) & 0xFF;
}

}  // namespace

int PartnerLeader(int i) {
    i &= 3;
    int l = PartLeader[i] & 3;
    // Passes over leaders that are down: if 3 follows 2, and 2 is down and follows 1, then 3 gets
    // 1. The result is stored, so 3 stays with 1 even when 2 returns. The hop limit ends a ring of
    // downed leaders, and 0 is accepted even when down.
    for (int hop = 0; hop < kMaxLeaderHops && l != 0 && Player[l].JikiState == kJikiDown; ++hop) l = PartLeader[l] & 3;
    PartLeader[i] = l;
    return l;
}

void InitPartInfo(int i) {
    if (i < 0 || i >= kPlayers) return;
    const int kind = stepI8(step_at::kAi + i);
    const int order = stepI8(step_at::kAi + 4 + i);
    const int speed = clampIndex(stepI8(step_at::kAi + 8 + i), kTableSize - 1);
    const int dist = clampIndex(stepI8(step_at::kAi + 12 + i), kTableSize - 1);
    const int locate = stepI8(step_at::kAi + 16 + i);
    PartLeader[i] = (order >= 0 && order < kPlayers) ? order : 0;
    const auto grid = [&] {
        PartSpeed[i] = kFollowSpeed[speed];
        // locate is a cell of a 3 by 3 grid: 5 with distance 2 gives column 2 and row 1, so
        // offsets of -25 and 0 pixels.
        PartOffsetX[i] = float(kSign[modNonNegative(locate, 3)]) * kDistX[dist];
        PartOffsetY[i] = float(kSign[clampIndex(locate / 3, 2)]) * kDistY[dist];
    };
    const auto ring = [&](const std::int32_t (&start)[9]) {
        PartSpeed[i] = kCircleSpeed[speed];
        const float r = kCircleRadius[dist];
        PartOffsetX[i] = r;
        // locate / 9 picks the path's shape: 0 to 8 turn one way, 9 to 17 flatten it to a line
        // along x, and 18 and up turn the other way. So 20 starts at entry 2 with the y radius
        // negated.
        PartOffsetY[i] = float(kSign[clampIndex(locate / 9, 2)]) * r;
        PartAngle[i] = start[modNonNegative(locate, 9)];
    };
    switch (kind) {
        case 0: MovePartner[i] = DontMove; break;
        case 1:
        case 4: grid(); MovePartner[i] = MoveFollower; break;
        case 2: ring(kSemicircleStart); MovePartner[i] = MoveSemicircle; break;
        case 3: ring(kCircleStart); MovePartner[i] = MoveCircle; break;
        case 5: grid(); MovePartner[i] = MoveAiFollower; break;
        case 6: PartSpeed[i] = kFollowSpeed[speed]; MovePartner[i] = MoveFollower; break;
        default: break;  // the routine it had
    }
}

void DontMove(int) {}

void MoveFollower(int i) {
    i &= 3;
    const PlayerRec* l = follow(i);
    steer(partner(i), pixels(l->PosX) + PartOffsetX[i], pixels(l->PosY) + PartOffsetY[i], kFollower, PartSpeed[i]);
}

void MoveSemicircle(int i) {
    i &= 3;
    std::int32_t& a = PartAngle[i];
    if (a < kSwingLow) a = kSwingRestartUp;
    if (a >= kSwingHigh) a = kSwingRestartDown;
    circleStep(i, kCircling);
    a += a < 0 ? -turnStep(i) : turnStep(i);
}

void MoveCircle(int i) {
    i &= 3;
    circleStep(i, kCircling);
    PartAngle[i] = (PartAngle[i] + turnStep(i)) & 0xFF;
}

void MoveAiFollower(int i) {
    i &= 3;
    PlayerRec* p = partner(i);
    const int r = MoveAiStep1(p);
    float gx, gy;
    if (r) {
        // Only the first step of a dodge clears the velocity, so the craft turns at once; clearing
        // it on each step would keep it from gaining speed.
        if (!PartDodge[i]) p->PartVel[0] = p->PartVel[1] = 0;
        gx = pixels(p->PartRef[0]);
        gy = pixels(p->PartRef[1]);
    } else {
        const PlayerRec* l = follow(i);
        gx = pixels(l->PosX);
        gy = pixels(l->PosY);
    }
    PartDodge[i] = std::uint8_t(r);
    steer(p, gx + PartOffsetX[i], gy + PartOffsetY[i], kAiFollower, kAiFollower.speed);
}

// With nothing to dodge, PartRef is the craft's own position, so the pull is zero and the craft
// coasts to a stop as the 0.7 factor damps it.
void MoveAi(int i) {
    PlayerRec* p = partner(i);
    MoveAiStep1(p);
    steer(p, pixels(p->PartRef[0]), pixels(p->PartRef[1]), kAi, kAi.speed);
}

// The constant lift balances the pull at 0.0616 / 0.0011 = 56 pixels, so the craft tends to settle
// with its y 56 less than that of PartRef.
void MoveFollower3(int i) {
    PlayerRec* p = partner(i);
    steer(p, wholePixels(p->PartRef[0]), wholePixels(p->PartRef[1]), kFollower3, kFollower3.speed, kFollower3Lift);
}

void MoveReverser(int i) {
    PlayerRec* p = partner(i);
    steer(p, 224.0f - wholePixels(p->PartRef[0]), wholePixels(p->PartRef[1]), kReverser, kReverser.speed);
}

void MoveMulti(int i) {
    PlayerRec* p = partner(i);
    // Length 0 leaves the velocity unscaled, so a far goal gives a longer step: from rest, 100
    // pixels add 0.7, or about 1.5 pixels of movement.
    steer(p, wholePixels(p->PartRef[0]), wholePixels(p->PartRef[1]), kMulti, kMulti.speed);
}

void MoveAvoider(int i) {
    i &= 3;
    PlayerRec* p = partner(i);
    const std::int64_t dx = (p->PosX >> 16) - (Player1->PosX >> 16);
    const std::int64_t dy = (p->PosY >> 16) - (Player1->PosY >> 16);
    if (dx * dx + dy * dy > kAvoidReach2) {
        steer(p, p->PartTarget[0], p->PartTarget[1], kAvoider, kAvoider.speed);
        if (Random(kAvoidRetarget) == 0) PosiAvoider(i);
        return;
    }
    Steer away = kAvoider;
    away.k = -away.k;
    steer(p, wholePixels(p->PartRef[0]), wholePixels(p->PartRef[1]), away, away.speed);
    // Moves the wander target here, so that once clear of player 1 the craft does not head back to
    // an old one.
    p->PartTarget[0] = wholePixels(p->PosX);
    p->PartTarget[1] = wholePixels(p->PosY);
}

void PosiAvoider(int i) {
    PlayerRec* p = partner(i);
    const int x = int(p->PartTarget[0]), y = int(p->PartTarget[1]);
    const bool left = x <= 27;
    const bool right = !left && x > 41 && (x >= 196 || (x >= 182 && Random(4) == 0));
    const bool bottom = y < 28 || (y < 42 && Random(4) == 0);
    const bool top = !bottom && (y >= 240 || (y >= 213 && Random(4) == 0));
    std::int32_t a;
    // The angle leads away from a near edge: at x 20, y 20 the base is 16 with a spread of 32, a
    // heading toward higher x and y. Away from the edges the whole turn is open.
    if (bottom || top) {
        const int base[3] = {bottom ? 16 : 208, bottom ? 80 : 144, bottom ? 32 : 160};
        a = left ? base[0] + std::int32_t(Random(32)) : right ? base[1] + std::int32_t(Random(32))
                                                            : base[2] + std::int32_t(Random(64));
    } else {
        a = left ? 224 + std::int32_t(Random(64)) : right ? 96 + std::int32_t(Random(64)) : std::int32_t(Random(256));
    }
    p->PartTarget[0] += float(Cos_2_(a)) * 7.0f / 32768.0f;
    p->PartTarget[1] += float(Sin_2_(a)) * 7.0f / 32768.0f;
}

void PosiNearest(int i) {
    PlayerRec* p = partner(i);
    p->PartTarget[0] = float(132 + Random(56));
    p->PartTarget[1] = float(36 + Random(56));
}

void MoveSteer(PlayerRec* p, float length, float factor) { moveBy(p, length, factor); }

// Returns 1 with a dodge goal in PartRef, or 0 with PartRef at the craft itself. Each near bullet
// votes for a side to escape to: the summed weights choose the side, and the strongest bullet on
// that side alone gives the direction and distance.
int MoveAiStep1(PlayerRec* p) {
    p->PartRef[0] = p->PosX;
    p->PartRef[1] = p->PosY;
    if (FireBlankPtr <= 0) return 0;
    const std::int32_t sx = p->PosX >> 16, sy = p->PosY >> 16;
    // Per half-turn of escapes (below 128, from 128): the weight sum and the strongest.
    int sum[2] = {0, 0}, best[2] = {0, 0}, bestAngle[2] = {0, 0};
    int considered = 0;
    std::int32_t ownAngle = -1;  // looked up on the first tie only
    for (int n = 0; n < FireBlankPtr && considered < kDodgeBullets; ++n) {
        const FireWork& b = FireInUse(n);
        if (b.remove) continue;
        std::int32_t bx = b.x >> 16, by = b.y >> 16;
        if (b.sizeClass >= 0 && b.sizeClass < kHitBulletBoxes) {
            bx += FireHitArea[b.sizeClass].x;
            by += FireHitArea[b.sizeClass].y;
        }
        if (bx < kFireMinX || bx > kFireMaxX || by < kFireMinY || by > kFireMaxY) continue;
        const std::int32_t rise = by - sy;
        // Skips bullets that have already gone by along y, still counting those up to 4 pixels
        // past.
        if (b.vy < 0 ? rise < -4 : rise >= 5) continue;
        const std::int64_t dx = bx - sx;
        const std::int64_t d2 = dx * dx + std::int64_t(rise) * rise;
        if (d2 > kDodgeReach2) continue;
        ++considered;

        const std::int64_t vx = b.vx >> 8, vy = b.vy >> 8;
        // Shifting by 8 before squaring and by 16 after gives whole pixels squared. A bullet doing
        // 3 pixels a step has 9, class 2; 10 pixels away the squared distance is 100, class 7; so
        // w = 2 + 22 - 7 = 17. Faster and nearer bullets weigh more, and w is at least 1.
        const int s = classOf((vx * vx + vy * vy) >> 16);
        const int w = s + 22 - kDistanceClass[std::size_t(d2)];
        const std::int32_t h = b.angle & 0xFF;
        const std::int32_t up = (h + 64) & 0xFF, down = (h - 64) & 0xFF;
        const auto reachable = [&](std::int32_t e) {
            // w doubles as the escape distance in pixels, and with the inset a landing x from 10
            // to 213 passes. When up fails, down is taken without a test.
            const std::int32_t x = sx - kEscapeInset + ((w * Sin(e)) >> 16);
            return x >= kEscapeMinX && x <= kEscapeMaxX;
        };
        std::int32_t e;
        if (!reachable(up)) {
            e = down;
        } else if (!reachable(down)) {
            e = up;
        } else {
            const std::int32_t toShip = GetAngle(sx - bx, sy - by) & 0xFF;
            if (toShip != h) {
                e = toShip > h ? up : down;
            } else {
                if (ownAngle < 0) ownAngle = velocityAngle(p);
                e = ((ownAngle - h) & 0x80) == 0 ? up : down;
            }
        }
        // Sin is not negative below 128, so half 0 collects the escapes toward higher x and half 1
        // those toward lower x.
        const int half = e < 128 ? 0 : 1;
        sum[half] += w;
        if (w > best[half]) {
            best[half] = w;
            bestAngle[half] = e;
        }
    }
    // Weak threats are ignored: a single slow bullet 28 pixels off weighs only 1 + 22 - 20 = 3.
    if (sum[0] + sum[1] <= kDodgeNoWeight) return 0;
    const int half = sum[1] >= sum[0] ? 1 : 0;
    p->PartRef[0] = p->PosX + best[half] * Sin(bestAngle[half]);
    p->PartRef[1] = p->PosY + best[half] * Cos(bestAngle[half]);
    return 1;
}

// Returning the routines to DontMove matters to InitPartInfo, which leaves the routine as it is
// for an unknown kind.
void PartnerReset() {
    for (int i = 0; i < kPlayers; ++i) {
        MovePartner[i] = DontMove;
        PartLeader[i] = 0;
        PartOffsetX[i] = PartOffsetY[i] = PartSpeed[i] = 0;
        PartAngle[i] = 0;
        PartDodge[i] = 0;
    }
}
