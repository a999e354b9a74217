#pragma once
// Effect spawners. Copy 3's place effects in its pool (subanm.h); each takes
// the next free effect and refuses (none or 0) at x >= 224 or with 232 in
// use unless told otherwise. Positions are play-field pixels. The spawners
// the player side calls also go into the frame trace. Copies 2 and 4's own
// spawners are in subanm_copies.h.
#include <cstdint>

#include "arcade/actv.h"

struct PlayerRec;
struct SubAnmWork;

// A generic effect: vx and vy in 1/16 pixel.
SubAnmWork* NewSubAnm(int picture, int frames, int interval, int loop, int lifetime, int vx, int vy,
                      std::int16_t x, std::int16_t y, int priority);
// The picture and frame count of explosion set 1..20; false (nothing
// changed) for a set without one.
bool SetSubAnmParam(SubAnmWork* e, int set);
// An explosion from its 10-byte big-endian descriptor; 1 placed, 0 refused
// (all 256 in use, a descriptor outside the image, a set without a picture
// or a motion mode above 2).
int NewExplosion(const std::uint8_t* descriptor, std::int16_t x, std::int16_t y, int mode);
// A debris shower: a task of the copy places the pieces of the list one by
// one (big-endian entries of a piece address and a wait, address 0 ending
// it). Copy 2 tests no x.
void NewManyPiece_2_(const std::uint8_t* list, std::int16_t x, std::int16_t y, int colour);
void NewManyPiece(const std::uint8_t* list, std::int16_t x, std::int16_t y, std::uint8_t colour);
void NewManyPiece_4_(const std::uint8_t* list, std::int16_t x, std::int16_t y, int colour);
// The debris tasks' actions and descriptors.
void ManyPieces_2_();
void ManyPieces();
void ManyPieces_4_();
extern const ActvDesc ManyPiecesEntry_2_;
extern const ActvDesc ManyPiecesEntry;
extern const ActvDesc ManyPiecesEntry_4_;
SubAnmWork* NewBonusPoint(std::int32_t value, std::int16_t x, std::int16_t y);
SubAnmWork* NewPower(int mode, std::int16_t x, std::int16_t y);
SubAnmWork* NewSmallRing(std::int16_t x, std::int16_t y);
SubAnmWork* ShellErase(int kind, std::int16_t x, std::int16_t y);
SubAnmWork* NewChainMsg(std::int16_t x, std::int16_t y);
SubAnmWork* NewStg0Smk(std::int16_t x, std::int16_t y, int angle, int speed);
SubAnmWork* NewStg2Snow();

// A hit spark at a random point of the last hit's overlap (HitRegion); 1
// when placed.
int NewHitMark();
int NewHitMark_4_();
// A hit spark at a point of the play field; 1 when placed.
int NewHitMarkPosi(std::int16_t x, std::int16_t y);
void NewHitMarkPosi_2_(std::int16_t x, std::int16_t y);
void NewHitMarkPosi_4_(std::int16_t x, std::int16_t y);
// Copy 2's damage picture at the ship, drifting toward smaller y.
void NewDamage_2_(PlayerRec* ship);
// The small rings of copies 2 and 4 (a ship's explosion ends with one).
void NewSmallRing_2_(std::int16_t x, std::int16_t y);
void NewSmallRing_4_(std::int16_t x, std::int16_t y);
// Copy 2's ship explosion: summons its task at the point (sound 111). The
// task spawns the big and the small ship explosion on its first frame, and on
// its 11th a small ring and the ship's pieces, then ends.
void JikiBaku_2_(std::int16_t x, std::int16_t y);
void JikiBakuAction_2_();
extern const ActvDesc JikiBakuEntry_2_;
// Copy 4's sparkle; `count` picks its picture.
void NewKiraKira_4_(std::int16_t x, std::int16_t y, std::int32_t count);
