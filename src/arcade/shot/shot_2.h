#pragma once
// Copy 2's shots: its pool of sub shots and script shots (stepped first by
// ShotManager, each record by its own frame routine), the creators of its
// ships' volleys and script shots, its charge attack, and the drawing of a
// shot or a bound actor's object into copy 2's shot lists.
//
// Ships 1 to 6 are served by the routines numbered 0 to 5. Ship 4 fires its
// sub shots as script actors; ships 3, 5 and 6 draw theirs through animation
// objects. Every record the data images give is checked against the image
// first; a miss is reported and makes nothing.
#include <cstddef>
#include <cstdint>

struct ActvTask;
struct PlayerRec;

// A frame routine, called with the record's index: 0 keeps the shot, 1 once
// it has freed the record.
using ShotFunc_2_ = int (*)(int index);

struct ShotRec_2_ {
    const std::uint8_t* pattern = nullptr;  // null free; kShotByObject_2_ drawn by `object`
    std::int32_t power = 0;
    std::int16_t player = 0;
    std::int16_t kind = 0;  // 0 main, 1 sub, 2 and 3 special
    std::int32_t x = 0, y = 0;    // 16.16
    std::int32_t vx = 0, vy = 0;  // 16.16 a frame
    std::int32_t speed = 0;
    ShotFunc_2_ func = nullptr;
    std::uint16_t angle = 0;  // 256 a turn, 0 along +y
    std::uint16_t index = 0;
    std::int16_t object = -1;  // animation object (ships 3, 5, 6)
    std::uint16_t state = 0;   // 0 flying; the collision pass sets 1 on a hit in 0 or 3
    std::int16_t counter = 0;
    ActvTask* target = nullptr;  // ship 1
    std::int16_t step = 0;       // ship 1 the target's list index, ship 2 stop-on-hit, 3 and 6 the speed step
    std::int16_t level = 0;      // power value - 1
    std::uint8_t flip[2] = {};   // 0x80 each: ORed into bytes 4 and 6 of the sprite record
    std::int16_t rect[4] = {};   // hit rectangle: x, y offsets, width, height
};

inline const std::uint8_t* const kShotByObject_2_ =
    reinterpret_cast<const std::uint8_t*>(~std::uintptr_t(0));

inline constexpr std::uint16_t kShot2Flying = 0;
inline constexpr std::uint16_t kShot2Hit = 1;

inline constexpr int kShots_2_ = 256;
extern ShotRec_2_ ShotBuf_2_[kShots_2_];
extern std::uint16_t ShotBlank_2_[kShots_2_];
extern std::uint16_t ShotBlankPtr_2_;

// Read from the sequence header and its system-graphics table by
// ShotManagerInit_2_ (null when the images lack them).
extern const std::uint8_t* ShotDt_2_;
extern const std::uint8_t* Jiki0SubShotTemp_2_;
extern const std::uint8_t* Jiki0OffTbl_2_;
extern const std::uint8_t* Jiki1SubShotTemp_2_;
extern const std::uint8_t* Jiki1SShotAngle_2_;
extern const std::uint8_t* Jiki2SubShotTemp1_2_;
extern const std::uint8_t* Jiki2SubShotTemp2_2_;
extern const std::uint8_t* Jiki2Off_2_;
extern const std::uint8_t* Jiki4SubShotTemp1_2_;
extern const std::uint8_t* Jiki4Off_2_;
extern const std::uint8_t* Jiki5SubShotTemp1_2_;
extern const std::uint8_t* Jiki5SubShotTemp2_2_;
extern const std::uint8_t* Jiki5OffTbl_2_;

// Program tables.
extern const std::int32_t Jiki2AcceleSpeedTbl_2_[5];
extern const std::int32_t Jiki5AcceleSpeedTbl_2_[6];
extern const std::int16_t BombShotPosiv_2_[5];
extern const std::int16_t Jiki2SubShot1Posiv_2_[17];
extern const std::int16_t Jiki2SubShot1Posih_2_[17];
extern const std::int16_t Jiki2SubShot2Posiv_2_[17];
extern const std::int16_t Jiki2SubShot2Posih_2_[17];
extern const std::uint8_t Jiki0SubShotAngle_2_[5][8];  // by row, then sub phase - 1
extern const std::uint8_t Jiki1SubShotAngle_2_[4];      // by sub phase 1..4
extern const std::int16_t Jiki5SkillPosi_2_[4][2];
extern const std::int16_t SubShotSkillCount_2_[6][4];  // by ship, then power 1..4
extern const std::int16_t SubShotSkillLimit_2_[6][4];

// The pool emptied, the tables read, both players' shot counters cleared.
void ShotManagerInit_2_();
// A free record's index, its record cleared (its own index set); 0xFFFF
// when all 256 are in use.
std::uint16_t ShotAwake_2_();
// Frees a record, lowering its owner's count of its kind.
void ShotInawake_2_(int index);
// Copy 2's own shot step, which the running frame does not call (ShotManager
// steps this pool): each active shot in list order runs its own frame
// routine, or moves by its speed, is drawn into the shot list and is freed
// once outside -16..240 x -16..336.
void ShotManager_2_();
// A sub-shot actor of the player ended.
void SubShotNoDec_2_(int player);
// Sets the record's flip bytes by its angle; the picture for `perQuarter`
// pictures a quarter turn.
int AnmAngleShot_2_(ShotRec_2_* s, int perQuarter);
// Writes the shot's picture as one sprite record and lists it.
void ShotDraw_2_(const ShotRec_2_* s);

// NewMainShot_2_ and NewSubShot_2_ are declared with the other volleys (new_shot.h).
int Jk0NewSubShot_2_(PlayerRec* p, int player);
int Jk1NewSubShot_2_(PlayerRec* p, int player);
int Jk2NewSubShot_2_(PlayerRec* p, int player);
int Jk4NewSubShot_2_(PlayerRec* p, int player);
int Jk5NewSubShot_2_(PlayerRec* p, int player);
int Jiki0SShotFnc_2_(int index);
int Jiki1SShotFnc_2_(int index);
int Jiki2SShotFnc_2_(int index);
int Jiki4SShotFnc_2_(int index);
int Jiki5SShotFnc_2_(int index);

// Copy 2's charge attack at the ship's ChargeLevel (NewSpecialShot calls
// it): the started actor, or null when none could start.
ActvTask* NewChargeShot_2_(PlayerRec* player);

// A script's shot from its record, at the angle and (x, y) pixels; the
// record or null (pool full, bad record).
ShotRec_2_* NewSeqShot_2_(int player, const std::uint8_t* rec, std::uint16_t angle, std::int16_t x,
                          std::int16_t y);
int SeqShotFnc_2_(int index);

// --- internal to the copy-2 shot files -------------------------------------
namespace shot2_detail {
// A fresh record of the pool with its own index, or null when it is full.
ShotRec_2_* Awake();
// The shot's velocity from its angle and speed.
void Velocity(ShotRec_2_* s);
// Whether the integer position lies outside x lo..hi, y lo2..hi2.
bool Outside(const ShotRec_2_* s, int x0, int x1, int y0, int y1);
// The hit rectangle of a picture's first part; false when it is absent.
bool PartRect(const std::uint8_t* part, std::int16_t out[4]);
// The address at `at` in copy 2's images, checked to hold `size` bytes.
const std::uint8_t* Address(const std::uint8_t* at, std::size_t size, const char* what);
// Big-endian fields of copy 2's shot records.
std::int16_t Half(const std::uint8_t* rec, std::size_t at);
std::int32_t Word(const std::uint8_t* rec, std::size_t at);
// The player's power value clamped to 1..4, minus 1.
int Level(const PlayerRec* p);
// Whether skill value 9 asks for the strengthened sub shots.
bool Skilled();
// Lists sprite record `record` in copy 2's shot list (0 from the bottom, 1
// from the top end down) or its info list (any other); false when that list
// is full (the first drop of a frame is reported).
bool ListRecord(int list, int record);
// A new frame of the lists' drop report (ShotManager).
void ListFrame();
}  // namespace shot2_detail
