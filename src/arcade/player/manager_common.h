#pragma once
// What the player managers of the three copies share. Internal to the
// player side.
#include <cstddef>
#include <cstdint>

#include "arcade/player/player.h"

namespace manager_detail {

inline constexpr int kShips = 6;
inline constexpr int kRetryWait = 90;

// The operations that differ by copy in the shared steps.
struct CopyOps {
    int copy;
    void (*setPause)(std::uint16_t);
    void (*fadePrio)(int);
    void (*fadeColor)(std::uint32_t);
    bool (*cleared)();                    // the ships fly out
    bool (*encount)(PlayerRec*, int);     // one frame of run-in or run-out
    const std::int16_t* settings;         // the copy's arcade settings
    std::uint8_t* hitAtb;
    std::size_t hitArea;                  // ship record offset of the hit-area descriptor
};

// The copy's ship record of the player.
const std::uint8_t* RecordOf(const PlayerRec* p, int copy);
// Word `index` of the copy's constant table; 0 (reported) without one.
std::int32_t ConstWord(int copy, int index);
// A value-store power clamped to lo..hi for indexing a table.
int PowerIndex(std::int32_t slot, int lo, int hi);
// The record's 16-bit word at `at` + 2 * index.
std::int16_t RecordWord(const std::uint8_t* rec, std::size_t at, int index);

// The start-up values every copy gives the four records.
void StartupRecord(PlayerRec* p, int n);
// The builder's common part: the record taken or kept; false when the
// player has no record at all.
bool TakeRecord(PlayerRec* p, int copy, int ship, bool report, const char* where);
// Speeds from the record's first four words.
void NormalSpeeds(PlayerRec* p, const std::uint8_t* rec);
// The builder's tail for every copy: lives 1, thresholds, in the game.
void BuiltShip(PlayerRec* p, int n, int copy);
// Per-life state cleared (the start and the restart).
void ClearLife(PlayerRec* p);
// The start point (or, `given`, (x, y) playing), the per-life state
// cleared and the record's normal speeds.
void Place(PlayerRec* p, int n, bool given, int x, int y, const std::uint8_t* rec);
// A placed ship's shot phases and live counts, its pods' too: the pools
// were emptied at the stage start, and a count left at its most would never
// let the ship fire again.
void ClearShotCounts(PlayerRec* p);
// A start's ship flags and invincibility: the stage-6 warp's, else none and
// `frames`.
void StartGuard(PlayerRec* p, std::int16_t frames);
// A restart's: none when `plain`, else 0x23 and `frames` (0 in the warp).
void RestartGuard(PlayerRec* p, bool plain, std::int16_t frames);
// After a loss: the restart while lives are left, else the continue wait.
void AfterLoss(PlayerRec* p, int n, void (*restart)(int), std::int32_t wait);

// The volleys of copies 2 and 4: the shot creators and the record's waits.
struct VolleyOps {
    void (*main)(PlayerRec*);
    int (*sub)(PlayerRec*);  // 1 when a volley started
    std::int16_t (*mainWait)(const PlayerRec*);
    std::int16_t (*subWait)(const PlayerRec*, std::int32_t subPower);
};
void Volleys(PlayerRec* p, int n, const VolleyOps& v);
// Shots of players 1 and 2 stopped.
void DisableShots();

// Keys of this frame.
void ReadKeys(PlayerRec* p, int n);
bool MainShotsOn(int n);
bool SubShotsOn(int n);
void HitSet(PlayerRec* p, int n, const CopyOps& ops, bool onlyFirstInMulti);

// One frame of run-in (or run-out once the stage is cleared).
void RunInStep(PlayerRec* p, int n, const CopyOps& ops);
// One frame of the continue wait.
void ContinueStep(PlayerRec* p, int n, const CopyOps& ops);
// The last ship lost: the continue wait with `wait` frames.
void LastLife(PlayerRec* p, int n, std::int32_t wait);
// Frames of the continue wait by the copy's setting.
std::int32_t ContinueFrames(const CopyOps& ops);
// Hidden ships and ships out of the flying states are not drawn.
void HideWhenOut(PlayerRec* p);

}  // namespace manager_detail
