#pragma once
// The records of a script actor: the actor itself over the slot's owner area
// (bytes 56..511), the script state in a 256-byte work block, and the actor
// data record read from a data image.
//
// The slot's own blockOwner bytes are the actor's work-block owner marks;
// block 0 is marked 255 while the actor lives, so it always holds the main
// script's SeqWork. Positions and speeds in a SeqWork are 16.16; the actor's
// own positions are play-field pixels. Script positions are pointers into the
// copy's data images (each has its arcade address, seq_access.h).
#include <cstddef>
#include <cstdint>

#include "arcade/actv.h"

struct PlayerRec;

inline constexpr int kSeqLocalWords = 24;
inline constexpr int kSeqReturns = 4;

// Flags of a SeqWork.
inline constexpr std::uint16_t kSeqReplaceable = 0x0001;
inline constexpr std::uint16_t kSeqHold = 0x0002;
inline constexpr std::uint16_t kSeqEnded = 0x0004;
inline constexpr std::uint16_t kSeqStepMark = 0x0008;  // for the rest of one step

struct SeqWork {
    const std::uint8_t* ret[kSeqReturns];  // 0: return stack of the call instruction
    const std::uint8_t* cursor;            // 32: next word; null stops the step
    std::int16_t depth;                    // 40: return-stack entries in use
    std::int16_t wait;                     // 42: frames left to wait (wraps)
    std::int16_t loop;                     // 44
    std::uint16_t flags;                   // 46
    std::int32_t x, y;                     // 48: block 0 the actor's position, else an offset
    std::int32_t vx, vy;                   // 56: speed vector
    std::int32_t speed;                    // 64
    std::uint16_t angle;                   // 68: 256 steps a turn, 0 up the field
    std::int16_t id;                       // 70: 1 main script, a child's id, 0 none
    std::uint16_t block;                   // 72: 0..3
    std::int16_t followMode;               // 74: 0 none, 1 y, 2 x, 3 both
    std::int16_t followTarget;             // 76: -1 the parent, 0..15 a sync pointer
    std::uint16_t holdCount;               // 78: frames before a hold ends; 0 never
    std::int32_t followFactor;             // 80: 16.16 share of the target's displacement
    std::uint8_t use[kActvWorkSize - 84];  // 84: the instructions' own state
};
static_assert(sizeof(SeqWork) == kActvWorkSize);
static_assert(offsetof(SeqWork, cursor) == 32 && offsetof(SeqWork, flags) == 46);
static_assert(offsetof(SeqWork, followFactor) == 80 && offsetof(SeqWork, use) == 84);

// Signals.
inline constexpr std::uint16_t kSeqSignalParentEnded = 0x0100;
inline constexpr std::uint16_t kSeqSignalParentRemoved = 0x0200;
inline constexpr std::uint16_t kSeqSignalEnds = kSeqSignalParentEnded | kSeqSignalParentRemoved;

// Kinds.
inline constexpr std::int16_t kSeqKindEnemy = 1;
inline constexpr std::int16_t kSeqKindPlain = 2;
inline constexpr std::int16_t kSeqKindBound = 3;
inline constexpr std::int16_t kSeqKindBg = 4;
inline constexpr std::int16_t kSeqKindPlayer = 5;  // copy 4
inline constexpr std::int16_t kSeqKindHelper = 64;

// Death modes, and the counted mark.
inline constexpr std::uint8_t kSeqDeathDestroyed = 1;
inline constexpr std::uint8_t kSeqDeathTimedOut = 2;
inline constexpr std::uint8_t kSeqDeathParentEnded = 3;
inline constexpr std::uint8_t kSeqDeathEnded = 4;
inline constexpr std::uint8_t kSeqCounted = 5;

struct SeqActv {
    SeqWork* work;                 // 0: block 0, or the running child's block
    std::uint16_t signals;         // 8: bits 0..7 mails, 8 parent ended, 9 parent removed
    std::int16_t kind;             // 10: 0 once the destructor ran
    std::uint16_t signalMask;      // 12: signals 8 and 9 act only where set here
    std::int16_t frameX, frameY;   // 14: the position built in this frame
    std::int16_t x, y;             // 18: the last frame's position, pixels
    std::int16_t dispX, dispY;     // 22: movement in the last frame
    std::int16_t savedX, savedY;   // 26: the displacement at the end of the last frame
    const std::uint8_t* picture;   // 32
    std::int16_t boxX0, boxY0;     // 40: off-screen box, inclusive inside
    std::int16_t boxX1, boxY1;     // 44
    std::int16_t sprite;           // 48: animation object, -1 none
    std::int16_t group;            // 50: -1 none
    const std::uint8_t* item;      // 56: item record of the item instruction
    std::uint16_t offScreen;       // 64: bit 0 the off-screen test is on
    union {                        // 66
        std::int16_t HitPoint;     // enemies and helpers: hit points at SetDt
        std::int16_t ReactState;   // bound actors: 1, 2, 4; bit 15 survives the reset
        std::int16_t BgLayer;      // background owners
    };
    std::int32_t health;           // 68: 16.16
    const std::uint8_t* dt;        // 72: the SeqDt record, null until SetDt
    std::int16_t age;              // 80
    std::int16_t spare;            // 82
    std::int32_t stored;           // 84
    std::uint8_t deathMode;        // 88
    std::uint8_t counted;          // 89: kSeqCounted once counted in starVal
    std::int16_t timeLimit;        // 90: copy 3, from the record
    std::int16_t damageToParent;   // 92
    std::int16_t pad0;             // 94
    std::int32_t hitParam[3];      // 96
    std::uint32_t defence;         // 108
    std::int32_t spawnTime;        // 112: SystemTimer at spawn
    std::int32_t reserve;          // 116: the reserve word
    PlayerRec* target;             // 120: the player last aimed at
    std::int32_t Work[kSeqLocalWords];  // 128: local work registers
    std::int16_t hitOwner;         // 224: -1 none (copy 4: 0)
    std::uint16_t ageFreeze;       // 226
    std::int16_t scoreMul;         // 228
    std::uint16_t chargeHit;       // 230
    std::int16_t copy;             // 232: 2, 3 or 4
    std::int16_t serialId;         // 234: from the copy's spawn counter
    std::uint16_t large;           // 236
    std::int16_t anti;             // 238
    std::int16_t playerMade;       // 240
    std::int16_t lastHitter;       // 242
    std::int16_t killBonus;        // 244
    std::uint16_t hitReport;       // 246
    std::uint16_t markWord;        // 248
    std::uint16_t lockHit;         // 250: copy 4
};
static_assert(sizeof(SeqActv) <= kActvOwnerSize);
static_assert(offsetof(SeqActv, sprite) == 48 && offsetof(SeqActv, item) == 56);
static_assert(offsetof(SeqActv, HitPoint) == 66 && offsetof(SeqActv, BgLayer) == 66);
static_assert(offsetof(SeqActv, dt) == 72 && offsetof(SeqActv, deathMode) == 88);
static_assert(offsetof(SeqActv, target) == 120 && offsetof(SeqActv, Work) == 128);
static_assert(offsetof(SeqActv, hitOwner) == 224 && offsetof(SeqActv, lockHit) == 250);

inline SeqActv* SeqActvOf(ActvTask* a) {
    return reinterpret_cast<SeqActv*>(a->owner);
}
inline SeqWork* SeqWorkOf(ActvTask* a, int block) {
    return reinterpret_cast<SeqWork*>(ActvWork(a, block));
}

// The 32-bit parameter word a spawner may set and the script reads: local
// register 0 (the first spawn argument fills it).
inline std::int32_t& SeqParamWord(SeqActv* s) {
    return s->Work[0];
}
// A charge attack's stop word, set to 1 to ask it to end: local register 2,
// which the charge start clears and the charge script polls.
inline std::int32_t& SeqStopWord(SeqActv* s) {
    return s->Work[2];
}

// The actor data record's fields: offsets of copies 3 and 4, then copy 2's.
// Read big-endian through the copy's checked reads (seq_access.h).
struct SeqDt {
    std::uint16_t damageScript, timeoutScript, parentEndedScript;  // 32-bit addresses
    std::uint16_t hitPoints;   // 4 x 16-bit by enemy rank
    std::uint16_t points;      // 16-bit
    std::uint16_t timeLimit;   // 16-bit
    std::uint16_t state1Script, state2Script;  // bound: 32-bit addresses
    std::uint16_t offScreenScript;             // bound, copies 3 and 4; 0: none
    std::uint16_t initialState;                // bound: 16-bit
    std::uint16_t pictureClass;                // bound, copy 2: 16-bit
};
inline constexpr SeqDt kSeqDt{4, 8, 12, 16, 24, 26, 16, 20, 24, 28, 0};
inline constexpr SeqDt kSeqDt_2_{0, 4, 8, 12, 20, 22, 8, 12, 0, 2, 0};
