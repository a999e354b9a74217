/*
 * Carries out game events that reach across the three copies: player restarts, joint charge shots,
 * clearing fire and enemies, item replacement and the loss of a ship. Functions about one player
 * or item switch on a copy number and call that copy's routine; the enemy functions walk all three
 * run lists. The player records are shared, so the common fields are set outside the switches.
 */
#include "arcade/dispatch.h"

#include <algorithm>

#include "app/core/random.h"
#include "app/core/records.h"
#include "app/core/stage_part.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/boot_state.h"
#include "arcade/fire/fire.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game/stage_record.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/item/new_item.h"
#include "arcade/phoneptr.h"
#include "arcade/player/charge.h"
#include "arcade/player/jiki.h"
#include "arcade/player/jiki_2.h"
#include "arcade/player/manager.h"
#include "arcade/player/option.h"
#include "arcade/player/player_reset.h"
#include "arcade/seq/seq.h"
#include "arcade/shot/shot_2.h"
#include "arcade/subanm/subanm_spawn.h"
#include "platform/base/log.h"
#include "save/step_data.h"

namespace {

// gameInfo words 8..11: the players' shot switches; bit 3 fires the charge
// shot together with player 1's.
constexpr int kShotSwitchCell = 8;
constexpr std::int32_t kShotWithLeader = 0x08;
constexpr std::int16_t kInvincibleTake = 50;
// The system-graphics entries of the ship explosions' piece lists.
constexpr int kShipPieces_3_ = 78;
constexpr int kShipPieces_4_ = 25;

// The run lists of the three copies, oldest activity first.
ActvTask* const* const kRunTops[3] = {&ActivityTop_2_, &ActivityTop, &ActivityTop_4_};

// Null for an activity with serial 0 or of another kind. The serial is tested first, so the kind
// of an entry without one is not read.
SeqActv* enemyOf(ActvTask* a) {
    SeqActv* s = SeqActvOf(a);
    return a->serial != 0 && s->kind == kSeqKindEnemy ? s : nullptr;
}

// Table entries are 4 bytes each, so entry 78 is read at byte 312. A null table gives a null list.
const std::uint8_t* pieceList(int copy, const std::uint8_t* table, int entry) {
    return table ? DataImageAddressAt(copy, table + 4 * entry) : nullptr;
}

ItemWork* spawn(int copy, const std::uint8_t* record, int x, int y, std::int16_t* xptr, std::int16_t* yptr) {
    switch (copy) {
        case 2: return NewItem_2_(record, x, y, xptr, yptr);
        case 3: return NewItem(record, x, y, xptr, yptr);
        case 4: return NewItem_4_(record, x, y, xptr, yptr);
        default: return nullptr;
    }
}

// Patches the shared EquipDt record, high byte first, and spawns from it at once: kind 2 is stored
// as 0, 2. The next call overwrites the same bytes.
ItemWork* equipment(int copy, int kind, int x, int y, std::int16_t* xptr, std::int16_t* yptr) {
    EquipDt[kItemDtEquipId] = std::uint8_t(kind >> 8);
    EquipDt[kItemDtEquipId + 1] = std::uint8_t(kind);
    EquipDt[kItemDtEquipBit] = EquipDt[kItemDtEquipBit + 1] = 0;
    return spawn(copy, EquipDt, x, y, xptr, yptr);
}

ActvTask* runningActor(int copy) {
    switch (copy) {
        case 2: return NowActv_2_;
        case 3: return NowActv;
        case 4: return NowActv_4_;
        default: return nullptr;
    }
}

}  // namespace

bool GetStg6Warp() {
    if (Stg6WarpEnd != 0 || MapVer != 3) return false;
    // The range test comes before StageBank, which is then called only with a valid map index.
    if (mapCnt < 0 || mapCnt >= kStageMaps) return false;
    // True for banks 6, 14, 22 and so on.
    return StageBank(mapCnt) % 8 == 6;
}

void SetPlayerInit(int flag) {
    FrameTrace(flag ? "SetPlayerInit(1)" : "SetPlayerInit(0)");
    for (int i = 0; i < kPlayers; ++i) {
        // Reset for each player slot, including those skipped just below.
        RetryTimer[i] = -1;
        PlayerRec& p = Player[i];
        // The mask takes in the choosing and waiting bits, so a player still picking a ship or
        // waiting for a continue is not restarted. A status of 0x41 passes, as the bit 0x40 is
        // outside the mask.
        if ((p.PlayFlags & 7) != kPlayInGame) continue;
        switch (p.Copy) {
            case 2:
                PlayerStartInit_2_(i, 0, 0, 0, flag);
                // Cleared after the start routine, so no flag it sets survives, the hidden one
                // included. Copy 3 keeps what its own routine leaves.
                p.JikiFlags = 0;
                break;
            case 3:
                PlayerStartInit(i, flag);
                break;
            case 4:
                PlayerStartInit_4_(i, 0, 0, 0, flag);
                p.JikiFlags = 0;
                break;
            default:
                AssertLog(1, "dispatch.cpp SetPlayerInit", "player of no copy", p.Copy);
                break;
        }
        // Taken off after the switch, from whatever value the start routine left: 180 becomes 130.
        // There is no floor at 0.
        p.Invincible = std::int16_t(p.Invincible - kInvincibleTake);
    }
}

// Works in two steps per player: the running charge is reset for anyone with a body in play, then
// a shot is fired only for those whose switch has bit 3 set.
void NewSpecialShot() {
    for (int i = 0; i < kPlayers; ++i) {
        PlayerRec& p = Player[i];
        if (!(p.PlayFlags & kPlayBody)) continue;
        p.ChargeFrame = 0;
        p.ChargeCount = 0;
        if (p.Copy == 3) {
            // The group rule hides the pods; they appear again after the attack.
            p.NowStatus = std::uint16_t(p.NowStatus & ~kStatusReleased);
            AddNowStatus(&p, kStatusCharge);
            JkAnmCntClr(i);
            OpAnmCntClr(&p);
        }
        if (p.Copy == 2) {
            // The released charge ends the ship's charge (its bit 0x08), so the
            // release is not taken again in the next frame.
            p.ChargeChime = 0;
            JikiNormalize_2_(i);
            // 0xFFFF stands for no body sprite, so there is nothing to recolour.
            if (p.BodySprite != 0xFFFF) AnmPltSet_2_(std::int16_t(p.BodySprite), 0);
        }
        // Without gameInfo the charges are still reset, but no shot is fired.
        if (!gameInfo || !(gameInfo[kShotSwitchCell + i] & kShotWithLeader)) continue;
        // Set before the shot call, which is handed this record, so that the shot goes out at
        // player 1's level and not the player's own.
        p.ChargeLevel = Player1->ChargeLevel;
        switch (p.Copy) {
            case 2: NewChargeShot_2_(&p); break;
            case 3: UsedChargeShot(&p); break;
            case 4: UsedChargeShot_4_(&p); break;
            default: break;
        }
    }
}

void ClearFire() {
    FrameTrace("ClearFire");
    // The clamp keeps the loop inside the fire slots whatever FireBlankPtr holds.
    const int used = std::clamp<int>(FireBlankPtr, 0, kFireSlots);
    // Only marks the shots; no slot is released at this point.
    for (int i = 0; i < used; ++i) FireInUse(i).remove = 1;
}

// Sets health to 0 and leaves the activities in their lists, so nothing is unlinked during the
// walk. Unlike DismissEnemy it takes every enemy, whatever its hitParam.
void ClearEnemy() {
    for (ActvTask* const* top : kRunTops) {
        for (ActvTask* a = *top; a; a = a->next) {
            if (SeqActv* s = enemyOf(a)) s->health = 0;
        }
    }
}

void DismissEnemy() {
    FrameTrace("DismissEnemy");
    // One row per copy: its run list, its current-activity pointer and the two routines that end
    // an activity.
    struct Copy {
        ActvTask* const* top;
        ActvTask** now;
        void (*death)(std::uint16_t);
        void (*end)(ActvTask*);
    };
    const Copy copies[] = {{&ActivityTop_2_, &NowActv_2_, DeathSequence_2_, dismiss_2_},
                           {&ActivityTop, &NowActv, DeathSequence, dismiss},
                           {&ActivityTop_4_, &NowActv_4_, DeathSequence_4_, dismiss_4_}};
    for (const Copy& c : copies) {
        // Saved because the loop points the copy's current activity at each victim; it is put back
        // after the walk, so a caller running inside an activity finds its own again.
        ActvTask* const running = *c.now;
        for (ActvTask* a = *c.top; a;) {
            // Fetched before the activity is ended, as its link may not be usable afterwards.
            ActvTask* const next = a->next;
            const SeqActv* s = enemyOf(a);
            if (s && s->dt && s->hitParam[0] == 0) {
                *c.now = a;
                // Takes no activity argument, which is why the current one is set first. The death
                // sequence has to run before the activity is ended.
                c.death(1);
                c.end(a);
            }
            a = next;
        }
        *c.now = running;
    }
}

// Has three outcomes: null means no change and the old item stays, kItemChangeNothing means the
// old item is gone with nothing in its place, and any other pointer is the new item.
ItemWork* NewItemChange(int type, int slot, int copy, int x, int y, std::int16_t* xptr, std::int16_t* yptr) {
    int value = 0;
    if (type == 1) {
        // For type 1 the enemy now running decides which setting applies: a large one uses the
        // second byte, others the first. With no running activity the first byte is used too.
        ActvTask* a = runningActor(copy);
        const SeqActv* s = a ? SeqActvOf(a) : nullptr;
        if (s && s->large) {
            value = stepI8(step_at::kItemPzako + 1);
        } else {
            // Only reached for enemies that are not large, so a large one with anti set still has
            // its item replaced.
            if (s && s->anti) return nullptr;
            value = stepI8(step_at::kItemPzako);
        }
    } else if (type == 2) {
        value = stepI8(step_at::kItemPzako + 2);
    } else {
        return nullptr;
    }
    if (value == 1) return nullptr;
    // Nothing has been altered up to this line, so the null returns above leave the slot as it
    // was.
    ItemInawake(slot);
    ItemWork* made = nullptr;
    switch (value) {
        case 0: made = spawn(copy, BigGoldDt, x, y, xptr, yptr); break;
        case 2: made = spawn(copy, copy == 4 ? GoldDt_4_ : GoldDt_3_, x, y, xptr, yptr); break;
        case 3: made = spawn(copy, JewelDt, x, y, xptr, yptr); break;
        case 4: made = spawn(copy, LargeJewelDt, x, y, xptr, yptr); break;
        case 8:
            made = Random(2) == 0 ? equipment(copy, int(Random(3)), x, y, xptr, yptr)
                                  : spawn(copy, JewelDt, x, y, xptr, yptr);
            break;
        default:
            // Values 5, 6 and 7 give equipment kinds 0, 1 and 2, while 8 has its own case above. A
            // negative value makes nothing.
            if (value >= 5) made = equipment(copy, value - 5, x, y, xptr, yptr);
            break;
    }
    // The slot is given back already: a refused replacement leaves nothing.
    if (!made) return kItemChangeNothing;
    // Only type 1 replacements count as power items; PowerItemNum rises after the spawn succeeded,
    // so a refused one is not counted.
    if (type == 1) {
        made->PowerCount = 1;
        ++PowerItemNum;
    }
    return made;
}

void PlayerDead(PlayerRec* player) {
    // The index found by comparison: a pointer into another array has no index here.
    int index = -1;
    for (int n = 0; n < kPlayers; ++n)
        if (player == &Player[n]) index = n;
    static const char* const kNames[kPlayers] = {"PlayerDead(0)", "PlayerDead(1)", "PlayerDead(2)", "PlayerDead(3)"};
    FrameTrace(index >= 0 ? kNames[index] : "PlayerDead");
    platform::log(platform::LogLevel::Debug, "dispatch", "PlayerDead %d", index);
    // A ship that is already down returns, so repeated hits in one frame cause a single explosion.
    // The trace and log entries above are written even then, and for a null player.
    if (!player || !(player->PlayFlags & kPlayFlying) || player->JikiState == kJikiDown) return;
    // The upper 16 bits are the whole part of the position, which the effect routines take.
    const auto x = std::int16_t(player->PosX >> 16);
    const auto y = std::int16_t(player->PosY >> 16);
    switch (player->Copy) {
        case 2:
            JikiBaku_2_(x, y);
            break;
        case 3:
            NewSmallRing(x, y);
            NewManyPiece(pieceList(3, SysGraph, kShipPieces_3_), x, y, 0);
            break;
        case 4:
            NewSmallRing_4_(x, y);
            NewManyPiece_4_(pieceList(4, SysGraph_4_, kShipPieces_4_), x, y, 0);
            break;
        default:
            AssertLog(1, "dispatch.cpp PlayerDead", "player of no copy", player->Copy);
            break;
    }
    // Set for a record of no copy as well: it gets no explosion but still goes down, and the check
    // above then stops a second report.
    player->JikiState = kJikiDown;
    player->PlayFlags = std::uint16_t((player->PlayFlags & ~kPlayRunIn) | kPlayBody);
    player->Invincible = 0;
}
