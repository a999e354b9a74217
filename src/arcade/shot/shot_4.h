#pragma once
// Copy 4's shots: its extra-shot pool (sub shots, specials and script
// shots, stepped third by ShotManager), the drawing of its main shots (pass
// 4), its sprite form and shot lists, the volleys of its six ships and the
// specials its scripts fire.
//
// Records are ShotWork: `flip` holds the owner's ship 1..6, `hit` the hit
// flag, and rect the one hit rectangle (a negative width switches it off).
// Kinds that animate keep copy 4's animation control at the start of their
// work area. Ships 1 to 6 are served by the routines numbered 0 to 5. Every
// record the data images give is checked against its image first; a miss is
// reported and makes nothing.
#include <cstddef>
#include <cstdint>

#include "arcade/shot/shot.h"

struct PlayerRec;

inline constexpr int kExShots_4_ = 192;
extern ShotWork ExShotBuf_4_[kExShots_4_];
extern std::uint16_t ExShotBlank_4_[kExShots_4_];
extern std::uint16_t ExShotBlankPtr_4_;

// The table of power records (six ship addresses), from the sequence header.
extern const std::uint8_t* ShotDt_4_;
// The main volley's sound by ship 1..6.
extern const std::int16_t MainShotEffectNo_4_[6];
// Nine rows of values by sub power 0..5.
extern const std::int16_t SubShotTbl_4_[9][6];

// Copy 4's animation control: flags 0x21 loop, 0x22 one play (bit 2
// stopped), then the current frame, period, frame count, loop start and
// countdown.
struct ShotAnm4 {
    std::uint16_t flags = 0;
    std::int16_t current = 0;
    std::int16_t period = 0;
    std::int16_t count = 0;
    std::int16_t loopStart = 0;
    std::int16_t countdown = 0;
};
inline constexpr std::uint16_t kShotAnm4Loop = 0x21;
inline constexpr std::uint16_t kShotAnm4Once = 0x22;
inline constexpr std::uint16_t kShotAnm4Stopped = 0x04;

ShotWork* ExShotAwake_4_();
// Frees a record: class 5 lowers the owner's live specials, class 1 its live sub shots.
void ExShotInawake_4_(int index);
std::int32_t TurnToAngle_4_(std::int32_t step, std::int32_t current, std::int32_t target);
// The rectangle of a HitRectDt record (x, y big-endian words, width byte 5,
// height byte 7); false (reported) when it lies outside the image.
bool SetM_ShotHitArea_4_(MainShotWork* s, const std::uint8_t* rect);
bool SetEx_ShotHitArea_4_(ShotWork* s, const std::uint8_t* rect);
// Steps the animation; the pattern of its current frame (null when the walk
// leaves the image).
const std::uint8_t* CalcAnmShot_4_(const std::uint8_t* pattern, ShotAnm4* a);
// A new animation object held by a shot (state 9, flags 0x2230), or -1.
std::int16_t SetAnmObjData_4_(const std::uint8_t* data, std::int16_t count, std::int16_t period);

// Draws a main shot (mirror: the owner's mirrored view).
void ShowShot_4_(const MainShotWork* s, int mirror);
// Writes one piece at (x, y) in copy 4's form and lists it in Shot_Prt_4_.
void DrawShotPiece_4_(const std::uint8_t* piece, std::int16_t x, std::int16_t y);

// Volleys (the sub-shot creators take the player index: 1 done, 0 refused
// or the pool full).
using SubShotCreator_4_ = int (*)(int player);
extern const SubShotCreator_4_ NewSubShotFncTbl_4_[6];
int NewSubShot_Jiki0_4_(int player);
int NewSubShot_Jiki1_4_(int player);
int NewSubShot_Jiki2_4_(int player);
int NewSubShot_Jiki3_4_(int player);
int NewSubShot_Jiki4_4_(int player);
int NewSubShot_Jiki5_4_(int player);
int Jiki0SubShotFunc_4_(ShotWork* s);
int Jiki1SubShotFunc_4_(ShotWork* s);
int Jiki2SubShotFunc_4_(ShotWork* s);
int Jiki3SubShotFunc_4_(ShotWork* s);
int Jiki4SubShotFunc_4_(ShotWork* s);
int Jiki5SubShotFunc_4_(ShotWork* s);
// A sub-shot actor of the player ended.
void SubShotCountDec_4_(int player);

// Script shots and the specials (each the record, or null).
ShotWork* NewSeqShot_4_(int player, const std::uint8_t* rec, std::int16_t x, std::int16_t y);
int SeqShotFunc_4_(ShotWork* s);
ShotWork* NewJiki0SpShot2_4_(const std::uint8_t* rec, std::uint16_t angle, std::uint16_t aim, int player,
                             std::int16_t x, std::int16_t y);
int Jiki0SpShotFunc_4_(ShotWork* s);
ShotWork* NewJk2SpShot_4_(int player, const std::uint8_t* rec, std::int16_t x, std::int16_t y,
                          std::uint16_t angle);
int Jiki2SpShotFunc_4_(ShotWork* s);
ShotWork* NewJiki3SpShot_4_(const std::uint8_t* rec, int player, std::int16_t x, std::int16_t y);
int Jiki3SpShotFunc_4_(ShotWork* s);

// --- internal to the copy-4 shot files -------------------------------------
namespace shot4_detail {
// A fresh record with the owner's player, ship and copy, or null when full.
ShotWork* Take(int player);
// The shot's velocity from its angle and speed.
void Velocity(ShotWork* s);
bool Outside(const ShotWork* s, int x0, int x1, int y0, int y1);
// The address at `at`, checked to hold `size` bytes (null, reported, when not).
const std::uint8_t* Address(const std::uint8_t* at, std::size_t size, const char* what);
// A picture run of `n` one-piece pictures.
const std::uint8_t* Pictures(const std::uint8_t* at, int n);
// Big-endian fields of records that the byte-order pass leaves alone.
std::int16_t Half(const std::uint8_t* p, std::size_t at);
std::int32_t Word(const std::uint8_t* p, std::size_t at);
// The animation control at the start of the record's work area.
ShotAnm4* Anm(ShotWork* s);
// Lists a sprite record in list code 0x100 (shots), 0x110 (info) or 0x120
// (bullets); false when that list is full (the first drop of a frame is
// reported). Record -1 only asks for room.
bool ListRecord(int code, int record);
void ListFrame();
}  // namespace shot4_detail
