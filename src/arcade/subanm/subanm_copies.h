#pragma once
// The effect sprites of copies 2 and 4: pools of the same records as copy
// 3's, their spawners and what their managers write. Each writes its own
// sprite records and lists them by the effect's layer: copy 2 front (from
// entry 0 of Sub_Prt_2_ up), back (from 223 down) and top (after the front,
// at most 40); copy 4 front and back in Sub_Prt_4_ the same way, top in
// TopSub_Prt_4_ and the information list. A list that would meet another or
// pass its end drops the record (the first drop of a frame is reported).
#include <cstdint>

#include "arcade/subanm/subanm.h"

struct PlayerRec;

inline constexpr int kSubAnm_2_ = 224;
inline constexpr int kSubAnm_4_ = 256;
inline constexpr int kSubAnmLimit_2_ = 223;  // general and explosion refusal
inline constexpr int kSubAnmTopLimit_2_ = 40;

inline constexpr std::uint8_t kSubAnmFront = 0;
inline constexpr std::uint8_t kSubAnmBack = 1;
inline constexpr std::uint8_t kSubAnmTop = 2;
inline constexpr std::uint8_t kSubAnmInfo = 3;  // copy 4

extern SubAnmWork SubAnm_2_[kSubAnm_2_];
extern std::uint16_t SubAnmBlank_2_[kSubAnm_2_];
extern std::int16_t SubBlankPtr_2_;
extern std::int16_t NowTick_HitMark_2_;  // the frame of copy 2's last spark
extern SubAnmWork SubAnm_4_[kSubAnm_4_];
extern std::uint16_t SubAnmBlank_4_[kSubAnm_4_];
extern std::int16_t SubBlankPtr_4_;
extern std::int16_t SubAnmBand_4_[kSubAnmBands];
extern std::int16_t SubAnmBandCnt_4_;

// The picture tables. AnmPtr_4_ is word 11 of copy 4's sequence header;
// copy 2's table is read from the same word of its own header.
extern const std::uint8_t* AnmPtr_2_;
extern const std::uint8_t* AnmPtr_4_;
inline constexpr int kAnmPtrHeaderWord = 11;

// Picture entries and records no table of the images names, each kept here
// only: copy 2's small ring and its multiplier signs x2..x4 (one after the
// other), copy 4's small ring, stage smoke, ship explosion and the first of
// its bonus numbers (the values of copy 3's ladder in order, 200 first).
inline constexpr int kSmallRingPicture_2_ = 8;
inline constexpr int kPowerPicture_2_ = 50;  // the falling mark is the next entry
inline constexpr int kTimesPicture_2_ = 200;
inline constexpr int kSmallRingPicture_4_ = 274;
inline constexpr int kStg0SmkPicture_4_ = 275;
inline constexpr int kJikiExplPicture_4_ = 276;
inline constexpr int kBonusPicture_4_ = 277;
// The frames of copy 4's near-miss mark and of its ship explosion.
inline constexpr int kNearlyHitFrames_4_ = 8;
inline constexpr int kJikiExplFrames_4_ = 12;
// Copy 2's ship explosion: the system-table entries of its big and small
// explosion descriptors and of the ship's piece list.
inline constexpr int kJikiBigExpEntry_2_ = 55;
inline constexpr int kJikiSmallExpEntry_2_ = 56;
inline constexpr int kShipPieces_2_ = 54;
// A bomb petal starts at this zoom and grows by the step a frame; it lasts
// this many frames.
inline constexpr std::uint8_t kPetalZoom_4_ = 15;
inline constexpr std::uint8_t kPetalZoomStep_4_ = 4;
inline constexpr int kPetalLifetime_4_ = 90;

void SubAnmEnd_2_();
void SubAnmEnd_4_();
void SubAnmInawake_2_(int index);
void SubAnmInawake_4_(int index);

// Spawners; none or 0 when refused. Copy 2 tests no x; copy 4 refuses at
// x >= 224 and 232 in use.
SubAnmWork* NewSubAnm_2_(int picture, int frames, int interval, int loop, int lifetime, int vx, int vy,
                         std::int16_t x, std::int16_t y, int priority);
SubAnmWork* NewSubAnm_4_(int picture, int frames, int interval, int loop, int lifetime, int vx, int vy,
                         std::int16_t x, std::int16_t y, int priority);
// Explosion sets 1..6 (copy 2; another is reported "Unknown Expl Mode") and
// 1..7 (copy 4), from bits 0-3 of the descriptor's byte 1.
int NewExplosion_2_(const std::uint8_t* descriptor, std::int16_t x, std::int16_t y, int mode);
int NewExplosion_4_(const std::uint8_t* descriptor, std::int16_t x, std::int16_t y, int mode);
// Copy 2: 200, 500, 1000, 2000, 4000, 10000 (another: "Point is Unknown").
SubAnmWork* NewBonusPoint_2_(std::int32_t value, std::int16_t x, std::int16_t y);
// Copy 4: 200, 500, n x 1000 (n 1..10) and 100000; another value below 1000
// shows the 500 number, any other none.
SubAnmWork* NewBonusPoint_4_(std::int32_t value, std::int16_t x, std::int16_t y);
// Copy 2's multiplier sign x2, x3 or x4 (another n: none); big: double size
// for 120 frames instead of 36.
SubAnmWork* NewTimes_2_(int n, std::int16_t x, std::int16_t y, bool big);
SubAnmWork* ShellErase_2_(int kind, std::int16_t x, std::int16_t y);
SubAnmWork* ShellErase_4_(int kind, std::int16_t x, std::int16_t y);
SubAnmWork* NewPower_4_(int mode, std::int16_t x, std::int16_t y);
// Copy 2's power mark (mode 0 rising, 1 falling; another: none), recorded in
// the frame trace.
SubAnmWork* NewPower_2_(int mode, std::int16_t x, std::int16_t y);
// Ship 5's sub-shot mark, kinds 0..2 (another is refused); 1 when placed,
// with sound 560.
int Jiki5SubHitMark_4_(std::int16_t x, std::int16_t y, int kind, int vx);
// Ship 3's special smoke (picture 306) along the angle at speed (16.16),
// mirrored vertically on side 1; none while the pause level is 35.
SubAnmWork* Jiki3SpSmk_4_(std::int16_t x, std::int16_t y, int angle, std::int32_t speed, int side);
// Ship 5's bomb petal: one of pictures 265..268 (flag set) or 269..272 at
// random, on an orbit round (x, y) from the motion record.
SubAnmWork* Jiki5BombPetal_4_(std::int16_t x, std::int16_t y, int flag, const std::uint8_t* record);
// The near-miss mark (picture 400), the ship explosion picture with random
// flips (n frames a picture), the damage picture (76) at the ship and the
// stage smoke (as copy 3's).
SubAnmWork* NewNearlyHitMark_4_(std::int16_t x, std::int16_t y);
SubAnmWork* NewJikiExpl_4_(std::int16_t x, std::int16_t y, int n);
SubAnmWork* NewDamage_4_(PlayerRec* ship);
SubAnmWork* NewStg0Smk_4_(std::int16_t x, std::int16_t y, int angle, int speed);
// Copy 4's marks: a "nice" number (picture 255 + min(n, 9)) and the bomb
// one (273) float like bonus numbers; the chain message (399); ship 2's
// special spark (83) 12 px right of x with `right`, else left; sparkles of
// a bomb (79, 9 frames) along an angle.
SubAnmWork* NewNicePoint_4_(int n, std::int16_t x, std::int16_t y);
SubAnmWork* NewNiceBom_4_(std::int16_t x, std::int16_t y);
SubAnmWork* NewChainMsg_4_(std::int16_t x, std::int16_t y);
int Jiki2SpHitMark_4_(std::int16_t x, std::int16_t y, bool right);
SubAnmWork* NewKiraKiraBomb_4_(std::int16_t x, std::int16_t y, int angle, int speed);
// Puts a copy-4 effect on an orbit round (x, y) from its big-endian motion
// record: tilt at byte 2, turn speed at 6, radius limits at 12 and 16 and
// their growth at 24 and 20 (16.16); the zoom grows by zoomSpeed a frame.
// False (the effect unchanged) when the record lies outside the image.
bool SubAnmOrbit_4_(SubAnmWork* e, const std::uint8_t* record, std::int16_t x, std::int16_t y,
                    std::uint8_t zoomSpeed);
