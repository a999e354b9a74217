// Copy 3's bomb and the acknowledgement of its action scripts' ends.
#include <cstddef>

#include "app/rules/bombs.h"
#include "app/rules/purse.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/player/charge.h"
#include "arcade/player/charge_common.h"
#include "arcade/player/jiki.h"
#include "arcade/player/option.h"
#include "arcade/player/ship_rec.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"
#include "arcade/seq/sequence_awake.h"
#include "arcade/star_val.h"

namespace {

constexpr std::size_t kRecBombWait = 80;
constexpr std::size_t kRecBombScript = 148;
constexpr int kShips = 6;
constexpr std::uint16_t kKeyBomb = 0x04;
constexpr std::uint16_t kJikiNoBomb = 0x04;
constexpr std::uint16_t kBombFlags = 0x8061;
constexpr std::uint16_t kBombFlags6 = 0x8041;
constexpr std::uint16_t kRollLevel = 3;
constexpr int kWorkBombs = 21;
constexpr int kWorkActions = 23;

// The script-end bits and the SeqDone entry each one answers.
constexpr std::uint16_t seqchk_tbl[4] = {kStatusAttackOver, 0, kStatusBombOver, 1};
// Ship 6's bomb follows the ship; the others fly on their own.
constexpr int BombSeqTbl[kShips] = {kSeqKindPlain, kSeqKindPlain, kSeqKindPlain,
                                    kSeqKindPlain, kSeqKindPlain, kSeqKindBound};

bool pressed(const PlayerRec* p, std::uint16_t key) {
    return (p->KeyNow & key) && !(p->KeyOld & key);
}

}  // namespace

ActvTask* PlaceActorAt(ActvTask* a, std::int16_t x, std::int16_t y) {
    if (!a) return nullptr;
    SeqActv* s = SeqActvOf(a);
    // Block 0 holds the position the script moves from; the position is
    // what others read until the actor's first step. The frame's own sum
    // starts at 0, or the first step would count the point twice.
    SeqWork* w = SeqWorkOf(a, 0);
    w->x = std::int32_t(std::uint32_t(std::uint16_t(x)) << 16);
    w->y = std::int32_t(std::uint32_t(std::uint16_t(y)) << 16);
    s->x = x;
    s->y = y;
    s->frameX = s->frameY = 0;
    return a;
}

ActvTask* PlayerActionPlace(PlayerRec* p, ActvTask* a) {
    if (!PlaceActorAt(a, std::int16_t(p->PosX >> 16), std::int16_t(p->PosY >> 16))) return nullptr;
    SeqActvOf(a)->playerMade = 1;
    return a;
}

ActvTask* PlayerActionAwake(PlayerRec* p, int kind, const std::uint8_t* script) {
    ActvTask* a = PlayerActionPlace(p, SequenceAwake(kind, script));
    if (!a) return nullptr;
    SeqActv* s = SeqActvOf(a);
    s->Work[charge_detail::kArgPlayer] = p->PlayerNo;
    s->Work[charge_detail::kArgLife] = p->LifeNo;
    s->Work[charge_detail::kArgShip] = p->Ship;
    s->Work[charge_detail::kArgAnti] = p->ShipAnti;
    s->anti = p->ShipAnti ? 1 : 0;
    if (p->ShipAnti && s->sprite >= 0) AnmObjAnti(s->sprite);
    return a;
}

void JikiSeqEnd(PlayerRec* p) {
    FrameTrace("JikiSeqEnd");
    bool ended = false;
    for (int i = 0; i < 4; i += 2) {
        if (!(p->NowStatus & seqchk_tbl[i])) continue;
        p->SeqDone[seqchk_tbl[i + 1]] = 0;
        p->NowStatus = std::uint16_t(p->NowStatus & ~seqchk_tbl[i]);
        ended = true;
    }
    if (ended) charge_detail::ActionEnded(p);
}

void charge_detail::ActionEnded(PlayerRec* p) {
    if (p->NowStatus == 0) p->NowStatus = kStatusNormal;
    p->SpecialBusy = 0;
    JkAnmCntClr(p->PlayerNo);
    OpAnmCntClr(p);
    p->ChargeCancel = 0;
    if (p->Ship == kShips && p->NowStatus >= 0x100) {
        p->NowStatus = std::uint16_t(p->NowStatus & 0xFF);
        if (p->NowStatus == 0) p->NowStatus = kStatusNormal;
    }
    if (p->NowStatus >= 0x100)
        SetSpecJikiSpeed(p);
    else if (p->NowStatus & 0x00F0)
        SetBombJikiSpeed(p);
    else
        SetNomlJikiSpeed(p);
}

void JikiBomb(PlayerRec* p) {
    FrameTrace("JikiBomb");
    if (p->BombWait) {
        --p->BombWait;
        return;
    }
    if (!pressed(p, kKeyBomb) || (p->NowStatus & kStatusBomb)) return;
    if (!fCostCheckSub(fBombPriceFast())) return;
    if ((p->JikiFlags & kJikiNoBomb) || p->JikiState == kJikiDown || StageEnd) return;
    if (p->Ship < 1 || p->Ship > kShips || !p->ShipData) return;
    // Nothing is booked or changed unless the bomb's actor runs: a bomb
    // without one would hold the ship in its bomb status for good.
    const std::uint8_t* script = ShipAddress(3, p->ShipData, kRecBombScript);
    ActvTask* bomb = script ? PlayerActionAwake(p, BombSeqTbl[p->Ship - 1], script) : nullptr;
    if (!bomb) return;
    ClrNowStatus(p, kStatusNormal);
    AddNowStatus(p, kStatusBomb);
    p->SpecialBusy = 0;
    p->GuardTimer = 0;
    ++GlobalWork[kWorkBombs];
    ++GlobalWork[kWorkActions];
    if (p->Ship != 4) {
        p->Roll = 0;
        p->RollPtn = kRollLevel;
        p->JikiFlags |= p->Ship == kShips ? kBombFlags6 : kBombFlags;
        p->Guard = 1;
    }
    if (p->RollLock > 0) p->RollLock = -1;
    p->SeqDone[1] = 0;
    SetBombJikiSpeed(p);
    fBombUsed(p->PlayerNo);
    ++starVal[kStarBombs];
    p->BombWait = ShipWord16(p->ShipData, kRecBombWait);
}
