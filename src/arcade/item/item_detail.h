#pragma once
// Steps the item spawners, the manager and the pick-up share. Inside the item
// unit only.
#include <cstddef>
#include <cstdint>

#include "arcade/bigendian.h"
#include "arcade/item/item.h"

// Where each index stands in ItemBlank, so that a release finds it at once.
extern std::uint16_t ItemBlankPos[kItemBufSize];

namespace item {

// Fields of an item record (big-endian).
inline constexpr std::size_t kDtSize = 16;
inline constexpr std::uint8_t kDtFixedAngle = 0x40;
inline constexpr std::uint8_t kDtAimPlayer = 0x80;  // copy 2
inline std::int32_t DtSpeed(const std::uint8_t* r) { return std::int32_t(ReadBE32(r)); }
inline std::uint16_t DtKind(const std::uint8_t* r) { return ReadBE16(r + 6); }
inline std::uint16_t DtEquipId(const std::uint8_t* r) { return ReadBE16(r + 8); }
inline std::uint16_t DtEquipBit(const std::uint8_t* r) { return ReadBE16(r + 10); }
inline std::int32_t DtAccel(const std::uint8_t* r) { return std::int32_t(ReadBE32(r + 12)); }

// Frame records of the item pictures.
inline constexpr std::size_t kFrameRecord = 12;
// The spawners aim at this x.
inline constexpr int kAimX = 112;
// The value of enemyBossSkip while the boss fast-forward runs: nothing spawns.
inline constexpr std::int32_t kBossSkipping = 100;

// Entry `entry` of a copy's table of big-endian addresses; null (reported
// under `where`) when the table is missing or the entry or its target lies
// outside the copy's images.
const std::uint8_t* Entry(int copy, const std::uint8_t* table, int entry, const char* where);
// True when the record lies in one of the copy's images or is one of the
// records built in memory; RecordOk also reports one that is neither.
bool Readable(int copy, const std::uint8_t* record);
bool RecordOk(int copy, const std::uint8_t* record, const char* where);
// The highest power among players 1 and 2 in the game (0 without one).
int HighestPower();
// The copy's running actor.
ActvTask* RunningActor(int copy);
// The direction from (x, y) to (tx, ty); with `clamp`, never within 48
// steps of straight up the field.
std::uint16_t AimAngle(int x, int y, int tx, int ty, bool clamp);
// Frame records the copy's image holds from p on.
std::uint16_t FramesHeld(int copy, const std::uint8_t* p);
// Copy 3's and copy 4's limits of the spawn point.
int LimitX(int x);
// The fields every spawner sets: position, angle, speed and velocity, the
// animation start, copy and priority; the kind stays 0 until the stage's
// item exchange has had its say.
void Start(ItemWork& it, int copy, int x, int y, std::uint16_t angle, std::int32_t speed);
// Asks the stage's item exchange about the item in `index`; true when it
// answered, with the answer (null for nothing) in `result`.
bool Exchanged(int kind, std::uint16_t index, int copy, int x, int y, std::int16_t* xptr, std::int16_t* yptr,
               ItemWork*& result);
// Binds a medal to the copy's running actor at the actor's position words;
// false when there are none.
bool Bind(ItemWork& it, int copy, const std::int16_t* xptr, const std::int16_t* yptr);
// The value-hold flag of medals and gold.
void HoldFromSkill(ItemWork& it);
// A medal's motion: bound to the running actor when `bound`, else straight
// along y at its speed. A bound medal without the actor's position words is
// refused (reported as `report`): its slot goes back and the answer is false.
bool StartMedal(ItemWork& it, int copy, bool bound, const std::int16_t* xptr, const std::int16_t* yptr,
                const char* where, const char* report);
// The record's angle: its own with the fixed-angle flag, else aimed from
// (x, y) at (kAimX, line(kind, highest power)).
std::uint16_t RecordAngle(const std::uint8_t* record, int x, int y, int (*line)(int kind, int power), bool clamp);

}  // namespace item

namespace item {

// What the manager works out once a frame.
struct FrameState {
    int power;              // HighestPower()
    int powerLine;          // target line of power items
    int otherLine;          // of bombs and equipment
    bool prtReported;       // copy 2's item list ran full and was reported
    bool magnet;            // the item magnet is on
};

// One frame of motion; false when the item is to be removed.
bool Move(ItemWork& it, const FrameState& f);
// One frame of the animation (with the hold rule).
void Animate(ItemWork& it);
// The item's sprite record for this frame.
void Draw(ItemWork& it, FrameState& f);

inline int IntX(const ItemWork& it) { return std::int16_t(std::uint32_t(it.PosX) >> 16); }
inline int IntY(const ItemWork& it) { return std::int16_t(std::uint32_t(it.PosY) >> 16); }
inline std::int32_t Fixed(int v) { return std::int32_t(std::uint32_t(v) << 16); }

}  // namespace item
