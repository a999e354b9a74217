#pragma once
// The players' shots, shared by the three copies: the shot record, copy 3's
// two pools (main shots of every copy and copy 3's option shots; copy 3's
// extra shots), the frame's step over all pools and copy 3's drawing.
//
// Pools are fixed; each keeps a stack of record indices whose first
// BlankPtr entries are the live records. Taking takes the index at the count;
// freeing swaps the freed index with the last live one, so a walk that frees
// at position i visits position i again.
#include <cstddef>
#include <cstdint>

struct PlayerRec;
struct ShotWork;

// A shot's frame routine: 0 keeps the shot, nonzero frees it.
using ShotFunc = int (*)(ShotWork*);

// An animation over consecutive patterns.
struct ShotAnm {
    std::uint16_t flags = 0;  // bit 5 forward, bit 1 stop at the end, bit 2 stopped
    std::uint16_t first = 0;
    std::uint16_t count = 0;
    std::uint16_t current = 0;
    std::uint16_t period = 0;
    std::uint16_t countdown = 0;
};
inline constexpr std::uint16_t kShotAnmForward = 0x20;
inline constexpr std::uint16_t kShotAnmOnce = 0x02;
inline constexpr std::uint16_t kShotAnmStopped = 0x04;

// Attack classes, the low byte of a shot's kind.
inline constexpr std::uint16_t kShotMain = 0;
inline constexpr std::uint16_t kShotSub = 1;
inline constexpr std::uint16_t kShotCharge = 2;
inline constexpr std::uint16_t kShotBomb = 3;
inline constexpr std::uint16_t kShotSpecial = 5;
inline constexpr std::uint16_t kShotOption = 6;

// The part of a shot that main-pool records hold.
struct MainShotWork {
    const std::uint8_t* pattern = nullptr;
    std::int32_t power = 0;
    std::int16_t player = 0;
    std::uint16_t kind = 0;  // low byte class, high byte option number (class 6)
    std::int16_t score = 1;  // score multiplier handed to the enemy hit
    std::int16_t copy = 3;
    std::int32_t x = 0, y = 0;    // 16.16
    std::int32_t vx = 0, vy = 0;  // 16.16 per frame
    std::int32_t speed = 0;
    std::uint16_t angle = 0;
    std::uint16_t hit = 0;    // set by the collision pass
    std::int16_t flip = 0;    // main: horizontal flip; extra: owner's ship 1..6
    std::int16_t rect[4] = {0, 0, -1, -1};  // x, y, width (negative off), height
    std::uint16_t flags = 0;  // main: mirror flag; extra: 0x100 h-flip, 0x200 v-flip
    std::uint16_t form = 3;   // main: drawing form (copy); extra: hit rectangles (0 none)
};

inline constexpr std::size_t kShotWorkArea = 96;

struct ShotWork : MainShotWork {
    std::uint16_t uncounted = 0;  // a child not added to the owner's live sub shots
    std::int16_t mirror = 0;      // the owner's ShipAnti
    const std::int16_t* exRects = nullptr;  // rectangles 2.. (x, y, w, h each), or null
    ShotFunc func = nullptr;
    alignas(8) std::uint8_t work[kShotWorkArea] = {};  // the kind's own state
};

inline constexpr int kMainShots = 72;
inline constexpr int kExShots = 192;
inline constexpr int kExRects = 7;

extern MainShotWork MainShotBuf[kMainShots];
extern std::uint16_t MainShotBlank[kMainShots];
extern std::uint16_t MainShotBlankPtr;
extern ShotWork ExShotBuf[kExShots];
extern std::uint16_t ExShotBlank[kExShots];
extern std::uint16_t ExShotBlankPtr;
// Extra hit rectangles shared by copy 3's beams.
extern std::int16_t ExRectBuf[kExRects][4];

// Copy 3's shot tables (six ship addresses each), set by ShotManagerInit.
extern const std::uint8_t* ShotDt;
extern const std::uint8_t* OptShotDt;

// A record of the pool, or null when it is full.
MainShotWork* MainShotAwake();
ShotWork* ExShotAwake();
// Frees extra shot `index` with the live-count rules of the frame pass.
void ExShotInawake(int index);
// Clears one player's shot counters.
void pl_shotwork_init(PlayerRec* p);

// Turns `current` toward `target` by at most `step` (256 steps a turn).
std::int32_t TurnToAngle(std::int32_t step, std::int32_t current, std::int32_t target);

// Makes up to `count` main or option shots from the spawn records at
// `spawn` (in the copy's images); returns live + the number made. A full
// pool cuts the volley; a spawn record past its image ends it (reported).
int SetShotParam(int kind, PlayerRec* p, const std::uint8_t* spawn, int live, int count, std::int32_t power,
                 int copy);

// Lowers the player's live sub shots (a sub-shot actor ended).
void SubShotCountDec(int player);
// A script's shot from its 24-byte record at (x, y) pixels; null when full.
ShotWork* NewSeqShot(int player, const std::uint8_t* rec, std::int16_t x, std::int16_t y);
int SeqShotFunc(ShotWork* s);

// Once per frame, after the items: the four pools in order.
void ShotManager();

// --- Copy 3's drawing ----------------------------------------------------------
// Steps the animation and returns `base` advanced by its current pattern.
const std::uint8_t* StepShotAnm(ShotAnm* a, const std::uint8_t* base);
// Draws one pattern at priority 66; returns the pattern after it.
const std::uint8_t* DrawShotPattern(const std::uint8_t* pattern, std::int16_t x, std::int16_t y, int hflip,
                                    int vflip, int mirror);
const std::uint8_t* DrawShotPatternPri(const std::uint8_t* pattern, std::int16_t x, std::int16_t y, int priority,
                                       int mirror);
inline constexpr int kShotPriority = 66;

// --- Bound sprites -------------------------------------------------------------
// Writes a bound actor's animation object into the player-shot layer (copy 2
// into its list 0..2, copy 4 into the list of code 256, 272 or 288), its
// pattern walked inside its data image: a damaged picture is reported once
// and not drawn.
void ShotAttributeSet_2_(std::int16_t object, int pictureClass);
void ShotAttributeSet(std::int16_t object);
void ShotAttributeSet_4_(std::int16_t object, int layerClass);
