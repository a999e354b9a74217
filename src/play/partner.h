#pragma once
// The computer-driven partner craft: entry i moves partner i (players 2..4,
// i = 1..3) for one step; the host's input step calls it for every partner
// under control. Each routine steers the ship's velocity (PartVel, pixels a
// step before scaling) toward a goal with damping, in floating point, and
// moves the 16.16 position by it; the host clamps the result to the field.
//
// InitPartInfo(i) picks entry i's routine and its parameters from the stage
// record's AI bytes of player i. Nothing here allocates.
#include <cstdint>

struct PlayerRec;

using MovePartnerFn = void (*)(int);
extern MovePartnerFn MovePartner[4];

// Per partner: the craft it follows, its formation offset, speed factor
// (65536 = one pixel per unit of velocity), angle (256 steps a turn) and
// whether it dodged last step.
extern std::int32_t PartLeader[4];
extern float PartOffsetX[4];
extern float PartOffsetY[4];
extern float PartSpeed[4];
extern std::int32_t PartAngle[4];
extern std::uint8_t PartDodge[4];

// The stage record's movement kind of player i: 0 none, 1 and 4 follow in a
// 3 x 3 grid around the leader, 2 a half-circle swing, 3 a full circle, 5
// follow and dodge, 6 follow with the offset kept. A kind above 6 (or below
// 0) keeps the routine the entry had. Bad parameter bytes are brought into
// their tables' ranges; an ai_order outside 0..3 follows player 1.
void InitPartInfo(int i);

// The routines, each with the partner index.
void DontMove(int i);
void MoveFollower(int i);
void MoveSemicircle(int i);
void MoveCircle(int i);
void MoveAiFollower(int i);
void MoveAi(int i);
void MoveFollower3(int i);
void MoveReverser(int i);
void MoveAvoider(int i);
void MoveMulti(int i);
// New targets for the avoider: 14 pixels in a direction that leads back into
// the field near its edges, or a random point of the lower right.
void PosiAvoider(int i);
void PosiNearest(int i);
// Velocity brought to `length` when it is at least 1, then the position moved
// by velocity x factor.
void MoveSteer(PlayerRec* p, float length, float factor);

// The dodge step: PartRef becomes the ship's own position, then, when the
// enemy bullets near the ship weigh enough, the point to escape to. 1 while
// dodging.
int MoveAiStep1(PlayerRec* p);

// The leader partner i follows now: shot-down leaders are passed over for
// their own leaders (at most three hops, so a ring of shot-down craft ends);
// the result is stored as the new leader.
int PartnerLeader(int i);

// Every entry DontMove and the per-partner values cleared (tests, stage load).
void PartnerReset();
