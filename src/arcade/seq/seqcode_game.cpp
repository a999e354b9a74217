// The game instructions of copies 3 and 4: the actor's hit owner and hit
// settings, its score, drops, explosions and pieces, enemy bullets, erasing
// bullets, the player-side attacks and marks that player-made actors start,
// and a few register instructions. A player number a register holds indexes
// the player records, so one outside 0..3 is reported and the instruction
// skipped.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "app/core/random.h"
#include "app/core/values.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/fire/fire.h"
#include "arcade/func/calc_length.h"
#include "arcade/game_state.h"
#include "arcade/hit/hit.h"
#include "arcade/item/item.h"
#include "arcade/item/new_item.h"
#include "arcade/item/new_item_4.h"
#include "arcade/math.h"
#include "arcade/now_frame.h"
#include "arcade/player/player.h"
#include "arcade/seq/seq_access.h"
#include "arcade/seq/seqcode_game.h"
#include "arcade/seq/seqcode_ops.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_3_sub.h"
#include "arcade/shot/shot_4.h"
#include "arcade/sprite/vdcobjatbreg.h"
#include "arcade/star_val.h"
#include "arcade/subanm/subanm_copies.h"
#include "arcade/subanm/subanm_spawn.h"

// Fills the slots of an instruction table with handlers that turn script operands into calls on
// the game's items, shots, sprites and score. A handler gets the running actor (x.s) and its work
// block (x.w) from ctx, reads its operands in script order, and as a rule acts only once all have
// been read, so a failed read changes nothing. Handlers for both copies are templates on the copy
// number, with if constexpr choosing the call. Some work in pairs through shared state: one
// instruction stores a priority, item record or register value that a later one uses.
std::int16_t UnderBombAnmPrt = 0;

namespace seq_detail {
namespace {

// Scores above this keep only their last two digits on top of it, so 99999999 is the most
// scoreCode stores.
constexpr std::int64_t kScoreCap = 99999900;
// Indexes into starVal. The first rises for each actor that passes scoreCode's tests, the second
// only for those with large set.
constexpr int kStarKills = 2, kStarLargeKills = 5;
constexpr int kPartRecord = 12;
// Groups handed on for drawing once the leading ones are skipped. With y in 0..351 at most 10 are
// skipped, so a list needs up to 21 groups.
constexpr int kPartGroups = 11;
// The bullet record that follows a fire instruction.
constexpr std::size_t kFireDtBytes = 16;

// Operands arrive unsigned; offsets and settings that may be negative pass through here, so 0xFFF0
// becomes -16.
inline std::int16_t sw(std::uint16_t v) {
    return std::int16_t(v);
}

// A register number operand, or the player number a register holds.
template <int C>
bool reg(int r, const char* what) {
    if (r >= 0 && r < kSeqLocalWords) return true;
    report<C>(what, r);
    return false;
}
// Checks in two steps: the operand must be a register before Work is indexed, then the value found
// there must be a player. n is written even when the second step fails, so use it only after true.
template <int C>
bool playerIn(const Ctx& x, std::uint16_t r, int& n, const char* what) {
    if (!reg<C>(r, what)) return false;
    n = x.s->Work[r];
    if (n >= 0 && n < kPlayers) return true;
    report<C>(what, n);
    return false;
}

// The actor's sprite priority.
template <int C>
void setPriority(const SeqActv* s, std::uint8_t level) {
    // A sprite number outside the buffer is ignored, which keeps the AnmObjBuf index in range.
    if (s->sprite < 0 || s->sprite >= kAnmObjs) return;
    if constexpr (C == 3) AnmObjBuf[s->sprite].level = level;
    if constexpr (C == 4) AnmPrtSet_4_(s->sprite, level);
}

// --- Hit owner and hit settings ---------------------------------------------------

template <int C, bool Ex>
void hitOwnerCode() {
    const Ctx x = ctx<C>();
    std::uint32_t address = 0;
    const std::uint8_t* table = nullptr;
    // The result is kept instead of returning at once, because the old owner must be released even
    // when the operand can't be read.
    const bool read = opAddr<C>(x.w, address, table);
    const CopyCommon& c = Copy<C>::c();
    // Releasing comes before any new request, and hitOwner is reset straight after, so each early
    // return below leaves the actor with no owner instead of a stale number.
    if (x.s->hitOwner != c.noHitOwner) c.hitInawake(x.s->hitOwner);
    x.s->hitOwner = c.noHitOwner;
    // Address zero is the way for a script to drop the owner without taking another.
    if (!read || address == 0) return;
    const char* what = Ex ? "HitOwnerExCode" : "HitOwnerCode";
    if (!x.s->dt) {
        report<C>(what, 0);
        return;
    }
    // The attribute table is found through the first long of the actor's dt record, which is why a
    // missing dt is reported above.
    const std::uint8_t* atb = SeqAccess<C>::pointer(SeqAccess<C>::dt32(x.s->dt, 0));
    if (!atb || !table) {
        report<C>(what, std::int64_t(address));
        return;
    }
    // A negative result means no owner was given, and hitOwner then stays at noHitOwner.
    const int owner = Ex ? HitAwakeEX(table, atb, x.s, &x.s->x, &x.s->y) : HitAwake(table, atb, x.s, &x.s->x, &x.s->y);
    if (owner >= 0) x.s->hitOwner = std::int16_t(owner);
}

// All three words are read before the first store, so the settings never end up half changed.
template <int C>
void hitParams3Code() {
    const Ctx x = ctx<C>();
    std::uint16_t v[3] = {};
    if (!op16<C>(x.w, v[0]) || !op16<C>(x.w, v[1]) || !op16<C>(x.w, v[2])) return;
    for (int i = 0; i < 3; ++i) x.s->hitParam[i] = sw(v[i]);
}

// The word is sign extended before it is stored unsigned: 0xFFFF becomes 0xFFFFFFFF, not
// 0x0000FFFF. Installed for copy 3 only.
template <int C>
void defenseCode() {
    const Ctx x = ctx<C>();
    std::uint16_t v = 0;
    if (op16<C>(x.w, v)) x.s->defence = std::uint32_t(std::int32_t(sw(v)));
}
template <int C>
void ageFreezeCode() {
    const Ctx x = ctx<C>();
    std::uint16_t v = 0;
    if (op16<C>(x.w, v)) x.s->ageFreeze = v;
}
// Overwrites the age with a signed word. Only copy 4 has this instruction.
template <int C>
void ageSetCode() {
    const Ctx x = ctx<C>();
    std::uint16_t v = 0;
    if (op16<C>(x.w, v)) x.s->age = sw(v);
}
template <int C>
void reserveWordCode() {
    const Ctx x = ctx<C>();
    std::uint32_t v = 0;
    if (op32<C>(x.w, v)) x.s->reserve = std::int32_t(v);
}
template <int C>
void hitMarkCode() {
    const Ctx x = ctx<C>();
    if constexpr (C == 3) NewHitMarkPosi(x.s->x, x.s->y);
    if constexpr (C == 4) NewHitMarkPosi_4_(x.s->x, x.s->y);
}

// --- Score ------------------------------------------------------------------------

template <int C>
void scoreCode() {
    const Ctx x = ctx<C>();
    SeqActv* const s = x.s;
    // These tests guard everything below, so an actor that fails one adds neither points nor kills
    // and shows no bonus mark.
    if (enemyBossSkip > 98 || !s->dt || s->deathMode != kSeqDeathDestroyed || s->counted > 3) return;
    PlayerRec* const p = Player1;
    // A multiplier below 1 counts as 1, so an unset one still gives the plain points.
    const std::int16_t mul = s->scoreMul < 1 ? 1 : s->scoreMul;
    // Points need a player 1 with valid slots and at least one life. Without that only the
    // addition is skipped; the bonus mark and kill counters still follow.
    if (p && p->LivesSlot > 0 && getNMS(p->LivesSlot) >= 1 && p->ScoreSlot > 0) {
        const std::int64_t points = SeqAccess<C>::dt16(s->dt, Copy<C>::c().dt.points);
        // Worked out in 64 bits, so the product and sum can't overflow before the cap is applied
        // and the value is narrowed.
        std::int64_t score = std::int64_t(getNMS(p->ScoreSlot)) + points * mul;
        // For example, 99999890 plus 120 is 100000010, which is stored as 99999910. A score of
        // exactly 99999900 is left as it is.
        if (score > kScoreCap) score = kScoreCap + score % 100;
        setNMS(p->ScoreSlot, std::int32_t(score));
    }
    if constexpr (C == 4) {
        // Indexed directly by the multiplier: 2 shows 2000 and 4 shows 10000. Entries 0 and 1 only
        // fill the gap, and the range test below keeps larger multipliers out of the array.
        static constexpr std::int32_t bonus[5] = {0, 0, 2000, 4000, 10000};
        if (mul >= 2 && mul <= 4) NewBonusPoint_4_(bonus[mul], s->x, s->y);
    }
    ++starVal[kStarKills];
    if (s->large) ++starVal[kStarLargeKills];
}

// --- Items, explosions and pieces -------------------------------------------------

template <int C>
void itemDataCode() {
    const Ctx x = ctx<C>();
    std::uint32_t address = 0;
    const std::uint8_t* p = nullptr;
    // Only remembered here; itemCode uses it when its own record address is zero.
    if (opAddr<C>(x.w, address, p)) x.s->item = p;
}

template <int C>
void itemCode() {
    const Ctx x = ctx<C>();
    std::uint32_t address = 0;
    const std::uint8_t* rec = nullptr;
    std::uint16_t dx = 0, dy = 0;
    if (!opAddr<C>(x.w, address, rec) || !op16<C>(x.w, dx) || !op16<C>(x.w, dy)) return;
    // The fallback depends on the address, not the pointer: a nonzero address that yields no
    // record makes no item.
    if (address == 0) rec = x.s->item;
    if (!rec) return;
    const int px = x.s->x + sw(dx), py = x.s->y + sw(dy);
    if constexpr (C == 3) NewItem(rec, px, py, &x.s->x, &x.s->y);
    if constexpr (C == 4) NewItem_4_(rec, px, py, &x.s->x, &x.s->y);
}

template <int C>
void powerCheckCode() {
    const Ctx x = ctx<C>();
    std::uint16_t r = 0;
    if (!op16<C>(x.w, r) || !reg<C>(r, "PowerCheckCode: register")) return;
    const PlayerRec* p = Player1;
    // 999 stands in when player 1 is absent, not flying or has no power slot, which forces the
    // answer to 0.
    const std::int32_t power = p && (p->PlayFlags & kPlayFlying) && p->PowerSlot > 0 ? getNMS(p->PowerSlot) : 999;
    // Power 1 with PowerItemNum 1 gives 2, so the register gets 1; power 2 with PowerItemNum 1
    // gives 3 and it gets 0.
    x.s->Work[r] = std::int64_t(power) + PowerItemNum < 3 ? 1 : 0;
}

template <int C>
void explode(const std::uint8_t* data, std::int16_t px, std::int16_t py, int n) {
    // Tested after the callers have read their operands, so a suppressed explosion still uses up
    // its whole instruction.
    if (enemyBossSkip == 100 || !data) return;
    if constexpr (C == 3) NewExplosion(data, px, py, n);
    if constexpr (C == 4) NewExplosion_4_(data, px, py, n);
}
template <int C, bool Size>
void explosionCode() {
    const Ctx x = ctx<C>();
    std::uint32_t address = 0;
    const std::uint8_t* data = nullptr;
    std::uint16_t dx = 0, dy = 0, n = 1;
    if (!opAddr<C>(x.w, address, data) || !op16<C>(x.w, dx) || !op16<C>(x.w, dy)) return;
    // Only the form with Size has a count word in the script. The other must not read one, and
    // keeps the preset n of 1.
    if (Size && !op16<C>(x.w, n)) return;
    explode<C>(data, std::int16_t(x.s->x + sw(dx)), std::int16_t(x.s->y + sw(dy)), n);
}

template <int C>
void piecesCode() {
    const Ctx x = ctx<C>();
    std::uint32_t a[3] = {};
    const std::uint8_t* p[3] = {};
    std::uint16_t n = 0;
    for (int i = 0; i < 3; ++i) {
        if (!opAddr<C>(x.w, a[i], p[i])) return;
    }
    // The word is read first in this test, so the operands are used up even when pieces are
    // suppressed.
    if (!op16<C>(x.w, n) || enemyBossSkip == 100) return;
    const std::uint8_t* chosen = p[0];
    if (a[1] != 0) {
        // With a second address given, one of the three records is drawn at random; if the drawn
        // one is null, no pieces appear.
        chosen = p[Random(3) % 3];
    } else if (a[2] != 0) {
        // The other half of the draws makes no pieces.
        chosen = Random(2) == 0 ? p[0] : nullptr;
    }
    if (!chosen) return;
    // n is the pieces' colour, as copy 2's instruction hands its count on.
    if constexpr (C == 3) NewManyPiece(chosen, x.s->x, x.s->y, std::uint8_t(n));
    // Copy 4 places the pieces at the whole-pixel part of the work block's 16.16 position, where
    // copy 3 uses the actor's own coordinates.
    if constexpr (C == 4) NewManyPiece_4_(chosen, std::int16_t(x.w->x >> 16), std::int16_t(x.w->y >> 16), n);
}

// These are globals, not fields of the actor, so one script's values replace the previous ones for
// every user of them.
template <int C>
void shadowCode() {
    const Ctx x = ctx<C>();
    std::uint16_t size = 0, v = 0, h = 0;
    if (!op16<C>(x.w, size) || !op16<C>(x.w, v) || !op16<C>(x.w, h)) return;
    if constexpr (C == 3) ShadowSize = sw(size), ShadowLengthV = sw(v), ShadowLengthH = sw(h);
    if constexpr (C == 4) ShadowSize_4_ = sw(size), ShadowLengthV_4_ = sw(v), ShadowLengthH_4_ = sw(h);
}

// --- Bullets ----------------------------------------------------------------------

template <int C, int Rank>
void fireCode() {
    const Ctx x = ctx<C>();
    // The bullet record lies inside the script itself, so its address is taken from the cursor
    // instead of being read as an operand.
    const std::uint8_t* const at = x.w->cursor;
    if (!at) return;
    // The cursor moves past the record before the bounds check, so a rejected record is stepped
    // over and not run as instructions.
    x.w->cursor = at + kFireDtBytes;
    if (!SeqAccess<C>::holds(at, kFireDtBytes)) {
        report<C>("FireCode: bullet record past its image", std::int64_t(SeqAccess<C>::address(at)));
        return;
    }
    // Rank is fixed by the table slot: 208, 209 and 210 pass 0, 1 and 2.
    if constexpr (C == 3) NewFire(at, Rank);
    if constexpr (C == 4) NewFire_4_(at, Rank);
}

template <int C>
void shellEraseCode() {
    const Ctx x = ctx<C>();
    std::uint16_t n = 0;
    if (!op16<C>(x.w, n)) return;
    if constexpr (C == 3) ShellErase(n, x.s->x, x.s->y);
    if constexpr (C == 4) ShellErase_4_(n, x.s->x, x.s->y);
}

// --- The player side --------------------------------------------------------------

template <int C>
void subShotCountDecCode() {
    const Ctx x = ctx<C>();
    std::uint16_t r = 0;
    int n = 0;
    if (!op16<C>(x.w, r) || !playerIn<C>(x, r, n, "SubShotCountDecCode: player")) return;
    if constexpr (C == 3) SubShotCountDec(n);
    if constexpr (C == 4) SubShotCountDec_4_(n);
}

template <int C>
void playerFlagCode() {
    const Ctx x = ctx<C>();
    std::uint16_t r = 0, flag = 0;
    int n = 0;
    if (!op16<C>(x.w, r) || !op16<C>(x.w, flag) || !playerIn<C>(x, r, n, "PlayerFlagCode: player")) return;
    PlayerRec& p = Player[n];
    // Changes one bit and keeps the rest: 0x05 becomes 0x01 with flag 0, while 0x01 becomes 0x05
    // with any nonzero flag.
    p.JikiFlags = std::uint16_t(flag ? (p.JikiFlags | 0x04) : (p.JikiFlags & ~0x04));
}

template <int C>
void bombPrtChangeCode() {
    const Ctx x = ctx<C>();
    std::uint16_t v = 0;
    // Stores the value only. No sprite changes until an actor runs bombPrtSetCode, so that
    // instruction has to come after this one.
    if (op16<C>(x.w, v)) UnderBombAnmPrt = sw(v);
}
template <int C>
void bombPrtSetCode() {
    // Only the low byte is used, since a sprite's level is 8 bits wide.
    setPriority<C>(ctx<C>().s, std::uint8_t(UnderBombAnmPrt & 0xFF));
}

// Copy 3's 225 and 226: player register, dx, dy, record.
template <ShotWork* (*Create)(int, std::int16_t, std::int16_t, const std::uint8_t*)>
void jkSpShotCode() {
    const Ctx x = ctx<3>();
    std::uint16_t r = 0, dx = 0, dy = 0;
    std::uint32_t address = 0;
    const std::uint8_t* rec = nullptr;
    if (!op16<3>(x.w, r) || !op16<3>(x.w, dx) || !op16<3>(x.w, dy) || !opAddr<3>(x.w, address, rec)) return;
    int n = 0;
    // Checked after all four operands are read, so a bad player number costs the shot but leaves
    // the script at the next instruction.
    if (!playerIn<3>(x, r, n, "JkSpShotCode: player")) return;
    Create(n, std::int16_t(x.s->x + sw(dx)), std::int16_t(x.s->y + sw(dy)), rec);
}

// 233 of copy 3 and 247 of copy 4: record, dx, dy, player register.
template <int C>
void seqShotCode() {
    const Ctx x = ctx<C>();
    std::uint32_t address = 0;
    const std::uint8_t* rec = nullptr;
    std::uint16_t dx = 0, dy = 0, r = 0;
    if (!opAddr<C>(x.w, address, rec) || !op16<C>(x.w, dx) || !op16<C>(x.w, dy) || !op16<C>(x.w, r)) return;
    int n = 0;
    if (!playerIn<C>(x, r, n, "SeqShotCode: player")) return;
    // The offsets are added to the actor's position and the sum is cut to 16 bits.
    const auto px = std::int16_t(x.s->x + sw(dx)), py = std::int16_t(x.s->y + sw(dy));
    if constexpr (C == 3) NewSeqShot(n, rec, px, py);
    if constexpr (C == 4) NewSeqShot_4_(n, rec, px, py);
}

// The records of a part group: bits 10..15 of the first record's word at +2
// (the parts are in the machine's order).
inline int groupRecords(const std::uint8_t* group) {
    // The copy through memcpy works at any alignment. A word of 0x0C05 gives 3 records, and the
    // result is at most 63. The caller must first make sure the record lies within the image.
    std::uint16_t w = 0;
    std::memcpy(&w, group + 2, 2);
    return w >> 10;
}

template <int C>
void playerPartsCode() {
    const Ctx x = ctx<C>();
    std::uint32_t address = 0;
    const std::uint8_t* list = nullptr;
    std::uint16_t r = 0;
    if (!opAddr<C>(x.w, address, list) || !op16<C>(x.w, r)) return;
    int n = 0;
    if (!playerIn<C>(x, r, n, "PlayerPartsCode: player") || !list) return;
    // Players 0 and 1 take turns: 0 is drawn on even frames and 1 on odd ones. Players 2 and 3 are
    // not held back.
    if ((n == 0 && (NowFrame2 & 1)) || (n == 1 && !(NowFrame2 & 1))) return;
    PlayerRec& p = Player[n];
    const auto y = std::int16_t(std::uint32_t(p.PosY) >> 16);
    // Each 32 pixels of height changes the starting group by one: y = 351 skips 10 groups, y = 191
    // skips 5 and y = 31 skips none. A negative result skips none either.
    const int skip = 10 - ((351 - y) >> 5);
    const std::uint8_t* g = list;
    // A group that runs past the image ends the list.
    const auto next = [&g](int& records) {
        // One record is checked first because the count is read from it; only then can the full
        // length of the group be checked.
        if (!SeqAccess<C>::holds(g, kPartRecord)) return false;
        records = groupRecords(g);
        return SeqAccess<C>::holds(g, std::size_t(records ? records : 1) * kPartRecord);
    };
    int records = 0;
    // Groups vary in length, so the start can't be computed; each skipped group has to be read for
    // its count.
    for (int i = 0; i < skip; ++i) {
        if (!next(records)) {
            report<C>("PlayerPartsCode: part list past its image", std::int64_t(address));
            return;
        }
        g += records * kPartRecord;
    }
    VdcAtbSource src;
    src.x = std::int16_t(std::uint32_t(p.PosX) >> 16);
    src.y = y;
    for (int i = 0; i < kPartGroups; ++i) {
        // Parts of earlier groups have already been handed on by now, so a list that breaks off
        // here is drawn in part.
        if (!next(records)) {
            report<C>("PlayerPartsCode: part list past its image", std::int64_t(address));
            return;
        }
        for (int k = 0; k < records; ++k, g += kPartRecord) {
            // The position stays the same for all parts; only the record pointer moves, and it
            // points into the image, not to a copy.
            src.part = g;
            if constexpr (C == 3) VdcObjAtbReg(8, &src);
            // Copy 4 writes its own records, kept in its shot layer's list.
            if constexpr (C == 4) DrawShotPiece_4_(g, src.x, src.y);
        }
    }
}

// --- Copy 4's own -----------------------------------------------------------------

void underSubPrtCode() {
    const Ctx x = ctx<4>();
    std::uint16_t v = 0;
    if (op16<4>(x.w, v)) UnderSubAnmPrt_4_ = sw(v);
}
void jiki5SubHitMarkCode() {
    const Ctx x = ctx<4>();
    std::uint16_t a = 0, b = 0;
    // The mark goes 16 pixels from the actor along y, and a and b are passed on unchanged.
    if (op16<4>(x.w, a) && op16<4>(x.w, b)) Jiki5SubHitMark_4_(x.s->x, std::int16_t(x.s->y + 16), a, b);
}
void jikiExplCode() {
    const Ctx x = ctx<4>();
    std::uint16_t dx = 0, dy = 0, n = 0;
    if (!op16<4>(x.w, dx) || !op16<4>(x.w, dy) || !op16<4>(x.w, n)) return;
    NewJikiExpl_4_(std::int16_t(x.s->x + sw(dx)), std::int16_t(x.s->y + sw(dy)), n);
}
void jikiPrtSetCode() {
    const Ctx x = ctx<4>();
    std::uint16_t v = 0;
    // Priority relative to the base that jikiPrtChangeCode keeps, cut to 8 bits: base 0x20 and
    // operand 0x0103 give 0x23.
    if (op16<4>(x.w, v)) setPriority<4>(x.s, std::uint8_t(PrtJiki_4_ + (v & 0xFF)));
}
void jikiPrtChangeCode() {
    const Ctx x = ctx<4>();
    std::uint16_t v = 0;
    if (!op16<4>(x.w, v)) return;
    // The new base applies to later jikiPrtSetCode instructions. Sprites placed with the old base
    // keep their level, apart from the player sprites updated below.
    PrtJiki_4_ = sw(v);
    for (int n : {0, 1}) {
        const PlayerRec& p = Player[n];
        // A player who is not in the game or has no body sprite is passed over, so no priority is
        // set through a negative body number.
        if (!(p.PlayFlags & kPlayInGame) || std::int16_t(p.BodySprite) < 0) continue;
        // The three sprites get neighbouring levels: for v = 10 the body gets 10, EffSprite2 gets
        // 11 and EffSprite1 gets 12.
        AnmPrtSet_4_(std::int16_t(p.BodySprite), std::uint8_t(v));
        AnmPrtSet_4_(std::int16_t(p.EffSprite1), std::uint8_t(v + 2));
        AnmPrtSet_4_(std::int16_t(p.EffSprite2), std::uint8_t(v + 1));
    }
}
void jk2SpShotCode() {
    const Ctx x = ctx<4>();
    std::uint32_t address = 0;
    const std::uint8_t* rec = nullptr;
    std::uint16_t dx = 0, dy = 0, r = 0, n = 0;
    if (!opAddr<4>(x.w, address, rec) || !op16<4>(x.w, dx) || !op16<4>(x.w, dy) || !op16<4>(x.w, r) ||
        !op16<4>(x.w, n)) {
        return;
    }
    int player = 0;
    if (!playerIn<4>(x, r, player, "Jk2SpShotCode: player")) return;
    // r names the register holding the player, while n is a plain value passed on as it is.
    NewJk2SpShot_4_(player, rec, std::int16_t(x.s->x + sw(dx)), std::int16_t(x.s->y + sw(dy)), n);
}
void jiki3SpSmkCode() {
    const Ctx x = ctx<4>();
    std::uint32_t v = 0;
    // Adding 128 turns the angle by half a circle of 256: 200 becomes 328, which the mask brings
    // to 72.
    if (op32<4>(x.w, v)) Jiki3SpSmk_4_(x.s->x, x.s->y, (x.w->angle + 128) & 0xFF, std::int32_t(v), NowFrame2);
}
void jiki0SpShot2Code() {
    const Ctx x = ctx<4>();
    std::uint16_t a = 0, r = 0, c = 0, dx = 0, dy = 0;
    std::uint32_t address = 0;
    const std::uint8_t* rec = nullptr;
    if (!op16<4>(x.w, a) || !op16<4>(x.w, r) || !op16<4>(x.w, c) || !op16<4>(x.w, dx) || !op16<4>(x.w, dy) ||
        !opAddr<4>(x.w, address, rec)) {
        return;
    }
    int player = 0;
    if (!playerIn<4>(x, r, player, "Jiki0SpShot2Code: player")) return;
    // The call takes its arguments in another order than the script, where the player register
    // stands between a and c.
    NewJiki0SpShot2_4_(rec, a, c, player, std::int16_t(x.s->x + sw(dx)), std::int16_t(x.s->y + sw(dy)));
}
void jiki5BombPetalCode() {
    const Ctx x = ctx<4>();
    std::uint16_t a = 0;
    std::uint32_t address = 0;
    const std::uint8_t* rec = nullptr;
    if (op16<4>(x.w, a) && opAddr<4>(x.w, address, rec)) Jiki5BombPetal_4_(x.s->x, x.s->y, a, rec);
}
void jiki3SpShotCode() {
    const Ctx x = ctx<4>();
    std::uint32_t address = 0;
    const std::uint8_t* rec = nullptr;
    std::uint16_t r = 0, dx = 0, dy = 0;
    if (!opAddr<4>(x.w, address, rec) || !op16<4>(x.w, r) || !op16<4>(x.w, dx) || !op16<4>(x.w, dy)) return;
    int player = 0;
    if (!playerIn<4>(x, r, player, "Jiki3SpShotCode: player")) return;
    NewJiki3SpShot_4_(rec, player, std::int16_t(x.s->x + sw(dx)), std::int16_t(x.s->y + sw(dy)));
}
void jiki2SpHitMarkCode() {
    const Ctx x = ctx<4>();
    std::uint16_t n = 0;
    if (op16<4>(x.w, n)) Jiki2SpHitMark_4_(x.s->x, x.s->y, n != 0);
}

// --- Registers --------------------------------------------------------------------

template <int C>
void angleToPlayerCode() {
    const Ctx x = ctx<C>();
    std::uint16_t r = 0, selector = 0, dx = 0, dy = 0;
    if (!op16<C>(x.w, r) || !op16<C>(x.w, selector) || !op16<C>(x.w, dx) || !op16<C>(x.w, dy)) return;
    if (!reg<C>(r, "AngleToPlayerCode: register")) return;
    // The measuring calls below take no position, so the actor itself is moved by the offset for
    // their sake and put back afterwards. A return added between would leave it displaced.
    const std::int16_t ox = x.s->x, oy = x.s->y;
    x.s->x = std::int16_t(ox + sw(dx));
    x.s->y = std::int16_t(oy + sw(dy));
    PlayerVector v;
    if constexpr (C == 3) {
        // Copy 3 picks the target afresh each time. Copy 4 keeps measuring to a target already set
        // and picks one only when there is none.
        x.s->target = CalcLength(selector, v);
    } else if (x.s->target) {
        CalcPLength_4_(x.s->target, selector, v);
    } else {
        x.s->target = CalcLength_4_(selector, v);
    }
    x.s->x = ox;
    x.s->y = oy;
    x.s->Work[r] = std::int16_t(GetTrueAngle(v.dx, v.dy));
}

template <int C>
void regMoveCode() {
    const Ctx x = ctx<C>();
    std::uint16_t dest = 0, src = 0;
    if (!op16<C>(x.w, dest) || !op16<C>(x.w, src)) return;
    // Both operands name pairs, so the register after each must exist too; all four are checked
    // before any is written.
    if (!reg<C>(dest, "RegMoveCode: register") || !reg<C>(dest + 1, "RegMoveCode: register") ||
        !reg<C>(src, "RegMoveCode: register") || !reg<C>(src + 1, "RegMoveCode: register")) {
        return;
    }
    std::int32_t* const w = x.s->Work;
    // The source pair holds a 16.16 position that advances by the work's speed vector on each run.
    // The unsigned sum wraps on overflow, where a signed one would be undefined.
    w[src] = std::int32_t(std::uint32_t(w[src]) + std::uint32_t(x.w->vx));
    w[src + 1] = std::int32_t(std::uint32_t(w[src + 1]) + std::uint32_t(x.w->vy));
    // Only whole pixels go to the destination: 0x00108000 gives 16, and another half pixel makes
    // it 17. The pairs must not overlap, or this store destroys the fraction the source carries to
    // the next run.
    w[dest] = w[src] >> 16;
    w[dest + 1] = w[src + 1] >> 16;
}

void randomCode() {
    const Ctx x = ctx<3>();
    std::uint16_t r = 0, range = 0;
    if (!op16<3>(x.w, r) || !op16<3>(x.w, range) || !reg<3>(r, "RandomCode: register")) return;
    // The mask keeps the result within 0..65535, so the register never turns negative.
    x.s->Work[r] = std::int32_t(Random(range) & 0xFFFF);
}

// Writes only the slots listed and leaves the others as they were. The table must reach at least
// index 249.
template <int C>
void install(SeqFunc* t) {
    t[193] = shadowCode<C>;
    t[196] = hitOwnerCode<C, true>;
    t[197] = hitOwnerCode<C, false>;
    t[198] = scoreCode<C>;
    t[200] = itemDataCode<C>;
    t[201] = itemCode<C>;
    t[202] = powerCheckCode<C>;
    t[204] = explosionCode<C, false>;
    t[205] = piecesCode<C>;
    t[206] = explosionCode<C, true>;
    t[207] = hitMarkCode<C>;
    t[208] = fireCode<C, 0>;
    t[209] = fireCode<C, 1>;
    t[210] = fireCode<C, 2>;
    t[212] = shellEraseCode<C>;
    t[216] = angleToPlayerCode<C>;
    t[217] = regMoveCode<C>;
    t[232] = subShotCountDecCode<C>;
    t[236] = bombPrtChangeCode<C>;
    t[237] = bombPrtSetCode<C>;
    t[238] = playerFlagCode<C>;
    t[240] = reserveWordCode<C>;
    t[241] = hitParams3Code<C>;
    t[245] = ageFreezeCode<C>;
    t[249] = playerPartsCode<C>;
    // The same slot can mean different things here: 225 and 226 start shots in copy 3 but set
    // sprite priorities in copy 4, so a script must run with its own copy's table.
    if constexpr (C == 3) {
        t[218] = randomCode;
        t[225] = jkSpShotCode<CreateJk0SpShot>;
        t[226] = jkSpShotCode<CreateJk4SpShot>;
        t[233] = seqShotCode<3>;
        t[244] = defenseCode<3>;
    } else {
        t[192] = underSubPrtCode;
        t[213] = jiki5SubHitMarkCode;
        t[214] = jikiExplCode;
        t[225] = jikiPrtSetCode;
        t[226] = jikiPrtChangeCode;
        t[229] = jk2SpShotCode;
        t[230] = jiki3SpSmkCode;
        t[231] = jiki0SpShot2Code;
        t[234] = jiki5BombPetalCode;
        t[235] = jiki3SpShotCode;
        t[239] = jiki2SpHitMarkCode;
        t[246] = ageSetCode<4>;
        t[247] = seqShotCode<4>;
    }
}

}  // namespace
}  // namespace seq_detail

// Any copy number other than 3 or 4 leaves the table untouched.
void SeqCodeGameInstall(SeqFunc* table, int copy) {
    if (copy == 3) seq_detail::install<3>(table);
    if (copy == 4) seq_detail::install<4>(table);
}
