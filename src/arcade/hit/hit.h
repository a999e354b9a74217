#pragma once
// The collision layer of all three copies. Whatever can hit or be hit
// registers a hit owner with up to three chains of rectangles: attack areas
// (it hurts what they touch), damage areas (it is hurt through them) and body
// areas (it touches). Owners sit in six intrusive lists by side and chain;
// once a frame HitManager tests player-side things against enemy-side things
// and calls the owners' reactions. Enemy bullets are not owners: the bullet
// pass reads the bullet pool and lets a proxy owner stand for each bullet.
//
// Areas point at their owner's integer position words, so moving an owner
// moves its areas. Fixed pools with free-index stacks; nothing allocates.
#include <cstdint>

#include "arcade/actv.h"

inline constexpr int kHitOwners = 128;  // index 0 reserved
inline constexpr int kHitAreas = 128;
inline constexpr int kHitTypes = 10;
inline constexpr int kHitBulletBoxes = 10;
inline constexpr int kHitItemBoxes = 5;
inline constexpr int kHitItemBoxes_4_ = 12;
inline constexpr int kHitBulletBoxes_4_ = 7;
inline constexpr int kHitIndices_2_ = 256;

// Chains of an owner, and the lists of a side.
enum HitChain { kHitAttack = 0, kHitDamage = 1, kHitBody = 2 };
enum HitList { kHitPAtk, kHitPDmg, kHitPExist, kHitEAtk, kHitEDmg, kHitEExist, kHitLists };

// Words of a hit attribute (8 bytes, big-endian).
inline constexpr int kHitAtbSide = 0;     // 1 player side
inline constexpr int kHitAtbSubKind = 2;
inline constexpr int kHitAtbType = 4;     // 0..9
inline constexpr std::uint16_t kHitSidePlayer = 1;

// Owner types the passes test.
inline constexpr std::int16_t kHitTypeEnemy = 1;
inline constexpr std::int16_t kHitTypeShield = 3;
inline constexpr std::int16_t kHitTypeAttacker = 4;
inline constexpr std::int16_t kHitTypeItem = 5;
inline constexpr std::int16_t kHitTypeShip = 6;
inline constexpr std::int16_t kHitTypeSubShot = 7;   // the shot proxy in the sub-shot pass
inline constexpr std::int16_t kHitTypeMainShot = 8;  // the shot proxy in the main-shot pass
inline constexpr std::int16_t kHitTypeBullet = 9;

// An owner's position word: a 16-bit pixel word, or the integer half of a
// 16.16 word.
struct HitPos {
    const void* p = nullptr;
    bool wide = false;
    std::int16_t get() const {
        return wide ? std::int16_t(std::uint32_t(*static_cast<const std::int32_t*>(p)) >> 16)
                    : *static_cast<const std::int16_t*>(p);
    }
};

struct HitArea {
    HitPos x, y;
    std::int16_t ox = 0, oy = 0;
    std::uint16_t w = 0, h = 0;
    HitArea* next = nullptr;
    std::int16_t index = 0;
};

struct HitPointa;
// A reaction callback, called as (the other owner, the owner itself).
using HitFunc = void (*)(HitPointa* other, HitPointa* own);
struct HitReaction {
    HitFunc func[3] = {};  // attack, damage, contact
};

struct HitPointa {
    struct Link {
        HitArea* chain = nullptr;
        HitPointa* prev = nullptr;
        HitPointa* next = nullptr;
        bool linked = false;
    } link[3];
    const HitReaction* react = nullptr;
    void* work = nullptr;  // SeqActv, PlayerRec, or for a proxy the bullet, shot or item
    const std::uint8_t* atb = nullptr;
    std::int16_t side = 0;  // 1 player side
    std::int16_t subKind = 0;
    std::int16_t type = 0;
    std::int16_t index = 0;
};

struct HitRegionRec {
    std::int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 exclusive
};

// One {x, y, width, height} box per row.
struct HitBox {
    std::int16_t x = 0, y = 0, w = 0, h = 0;
};
struct HitBoxPair {
    HitBox a, b;
};

extern HitPointa HitPointaBuf[kHitOwners];
extern HitArea HitBuf[kHitAreas];
extern std::int16_t HitPointaBlank[kHitOwners];
extern std::int16_t HitPointaBlankPtr;  // owners in use + 1
extern std::int16_t HitBlank[kHitAreas];
extern std::int16_t HitBlankPtr;
extern HitPointa* HitListTop[kHitLists];
extern HitRegionRec HitRegion;
extern HitBox FireHitArea[kHitBulletBoxes];
extern HitBox ItemHitArea[kHitItemBoxes];
extern HitBox ItemHitArea_4_[kHitItemBoxes_4_];
// The reaction records by owner type; all callbacks empty until the hit
// reactions install theirs.
extern HitReaction HitReactTbl[kHitTypes];
// The enemy damage reaction the giant pass calls directly; none yet.
extern HitFunc HitEnemyDamage;

// Copy 4's erase kind (ShellErase_4_) of a bullet by its group 0..6. A
// bullet's group is the kind its erase puff takes, so the table maps each
// group onto itself.
inline constexpr int kShellEraseKinds_4_ = 7;
extern const std::int16_t ShellEraseTbl_4_[kShellEraseKinds_4_];

// Proxy owners, in no list.
extern HitPointa ItemProxy, ShotProxy, FireProxy, ItemProxy_4_;

// Copy 2's own table of hit indices, and copy 4's own pools (their records
// and code in hit_own_2.h and hit_own_4.h); not part of the running frame.
extern std::int16_t HitBlank_2_[kHitIndices_2_];
extern std::int16_t HitBlankPtr_2_;
extern std::int16_t HitPointaBlank_4_[kHitOwners];
extern std::int16_t HitPointaBlankPtr_4_;
extern std::int16_t HitBlank_4_[kHitAreas];
extern std::int16_t HitBlankPtr_4_;
extern HitPointa* HitListTop_4_[kHitLists];
extern HitBox FireHitArea_4_[kHitBulletBoxes_4_];

// --- Owners ----------------------------------------------------------------------
// Registers an owner from an area table of 8-byte entries (HitAwake) or
// 12-byte entries (HitAwakeEX) with the attribute `atb`, the work the
// reactions act on and the owner's 16-bit x and y words; links it at the head
// of each list of its side whose chain is not empty. The owner index, or -1
// (reported) when the table or attribute is missing or runs past its image,
// or when the owners or areas are all taken.
int HitAwake(const std::uint8_t* table, const std::uint8_t* atb, void* work, std::int16_t* xptr,
             std::int16_t* yptr);
int HitAwakeEX(const std::uint8_t* table, const std::uint8_t* atb, void* work, std::int16_t* xptr,
               std::int16_t* yptr);
// A ship's owner: the areas follow the integer halves of its 16.16 position;
// appended at the tail of the player damage and body lists (never an attack
// list), so ships stay in the order they registered.
int JikiHitAwake(const std::uint8_t* table, const std::uint8_t* atb, void* work, std::int32_t* xptr,
                 std::int32_t* yptr);
// Releases an owner and its areas. Index 0, negative indices and indices of
// 128 and above are ignored; releasing a free owner is reported and ignored.
void HitInawake(std::int16_t owner);
void HitEnemyInawake(std::int16_t owner);
// Copy 2's and copy 4's releases of an actor's owner go to the shared layer.
void HitOwnerInawake_2_(std::int16_t owner);
void HitInawake_4_(std::int16_t owner);

// 1 when the two boxes overlap (16-bit arithmetic, as every pass tests).
int HitCheckQuick(const HitBoxPair* pair);

// --- Frame ----------------------------------------------------------------------
// Once per frame, after everything has moved: nothing while NowPause is above
// 30; the attack, main-shot, sub-shot, giant, enemy-attack and bullet passes
// unless StageEnd; then the contact pass. The shot passes hand each shot to
// the victims' damage reactions through ShotProxy (its work the shot, its
// type 8 for main shots and copy 2's shots, 7 for the extra shots of copies 3
// and 4, its sub-kind the tag the shot hands on). A bullet that hits leaves
// its copy's erase puff (a copy-4 bullet-cancel actor drops a rose or a
// candy instead); one that meets a spared ship stays.
void HitManager();

struct ShotWork;
// Copy 4's mark of a shot's first hit: the hit flag set, and a spark (with
// its sound) or ship 5's mark by the shot's kind and ship.
void HitActS_S_Quick_4_(HitPointa* victim, ShotWork* shot);

// --- Reactions ------------------------------------------------------------------
// The attack record a shot proxy stands for is its MainShotWork (a copy-2
// shot's is its ShotRec_2_, with multiplier 1); the giant pass hands the
// enemy damage reaction this record instead.
struct HitAttack {
    std::int32_t power = 0;
    std::int16_t player = 0;  // 0..3
    std::int16_t kind = 0;    // low 4 bits: 0 main, 1 sub, 2 charge, 3 bomb, 5 special, 6 option
    std::int16_t multiplier = 1;
};

// Asks of the in-play HUD, which reads and clears them: HitPlayer 1..3 a
// screen shake of 7, 9 or 11 dots; HitEffect 1 player 1 hit, 2 destroyed.
extern std::int16_t HitEffect;
extern std::int16_t HitPlayer;
// Copy 4's kills by the killing kind: shots (0, 1), charge (2), bomb (3) and
// special (5).
extern std::int32_t DeathWorkShot_4_;
extern std::int32_t DeathWorkCharge_4_;
extern std::int32_t DeathWorkBomb_4_;
extern std::int32_t DeathWorkSpecial_4_;
// Ship-hit sounds of copy 4 by ship 0..6.
extern const std::int16_t DamageEffectNo_4_[7];
// The ships' small explosion descriptors of copies 3 and 4, taken from the
// copies' system graphics by their hit resets (null without one, and then
// no small explosion is made).
extern const std::uint8_t* JikiSmallExp;
extern const std::uint8_t* JikiSmallExp_4_;

// Fills the reaction table and the giant pass's enemy damage (done at start;
// tests that put probes in the table call it again). Clears HitEffect,
// HitPlayer and copy 4's kill counters too.
void HitReactInstall();

// The reactions by name (each called as (other, own)).
void HitActEnemyAttack(HitPointa* other, HitPointa* own);
void HitActEnemyDamage(HitPointa* other, HitPointa* own);
void HitActAttacker(HitPointa* other, HitPointa* own);
void HitActShieldDamage(HitPointa* other, HitPointa* own);
void HitActShieldContact(HitPointa* other, HitPointa* own);
void HitActAttackMark(HitPointa* other, HitPointa* own);
void HitActShipDamage(HitPointa* other, HitPointa* own);
void HitActShipContact(HitPointa* other, HitPointa* own);

// Player 1 loses one step of power, then one of sub power (copy 2's rules).
void HitActPowerDown_2_();

// The ship explosion tasks of copies 3 and 4 at a point (copy 2's is
// JikiBaku_2_ among its effects): copy 3 sounds 365 when made; the small
// explosion on the first run, a small ring and 35 pieces ten runs later,
// then the task ends.
void JikiBaku(std::int16_t x, std::int16_t y);
void JikiBaku_4_(std::int16_t x, std::int16_t y);
void JikiBakuAction();
void JikiBakuAction_4_();
extern const ActvDesc JikiBakuEntry;
extern const ActvDesc JikiBakuEntry_4_;

// Copy 2's own reaction set, for its own hit manager (codes -1 damage, -2
// attack, -3 contact), which the running frame does not call. Each is called
// as (code, own, other) and decides by the other party's reaction.
struct HitOwner_2_;
using HitFunc_2_ = void (*)(int code, HitOwner_2_* own, HitOwner_2_* other);
struct HitOwner_2_ {
    HitFunc_2_ func = nullptr;
    void* work = nullptr;  // PlayerRec, SeqActv, FireWork or MainShotWork
};
void HitActP_2_(int code, HitOwner_2_* own, HitOwner_2_* other);
void HitActF_2_(int code, HitOwner_2_* own, HitOwner_2_* other);
void HitActH_2_(int code, HitOwner_2_* own, HitOwner_2_* other);
void HitActE_2_(int code, HitOwner_2_* own, HitOwner_2_* other);
void HitActS_2_(int code, HitOwner_2_* own, HitOwner_2_* other);
void HitActD_2_(int code, HitOwner_2_* own, HitOwner_2_* other);
void HitActB_2_(int code, HitOwner_2_* own, HitOwner_2_* other);
// The ship hit-time flag of copy 2's bullets, per player.
extern std::int16_t HitTimeFlag_2_[4];
// Whether copy 2's own hit manager runs a multiplayer game (its callers set it).
extern bool HitMultiPlay_2_;
