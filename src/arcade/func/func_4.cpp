// Copy 4's script functions (FncTbl_4_): copy 3's, mostly, with the copy's
// own sound offsets, effects and one-number panel lines.
#include "app/core/records.h"
#include "arcade/func/func.h"
#include "arcade/func/func_common.h"
#include "arcade/player/ship_rec.h"
#include "arcade/subanm/subanm_copies.h"
#include "arcade/subanm/subanm_spawn.h"

using namespace func_detail;

// It goes back to zero together with InfoDispFlg_4_ each time FncIdolInfoPosiSet_4_ runs, so the
// pair should be reset as one.
std::int16_t InfoBlinkTime_4_ = 0;
std::int16_t InfoDispFlg_4_ = 0;

// Gives the text that assertions report as their place. Each function passes its own name, so a
// copied function must have its name changed here too.
#define W(name) FNC_WHERE(name)

namespace {

// The four speeds from words n..n+3 of the ship record.
void speedsFrom(PlayerRec* p, std::size_t word, const char* where) {
    // The range test covers the whole block up to word n+3 before anything is read: word 0 needs
    // 16 bytes of the record, word 8 needs 48. On failure the player keeps all four old speeds, so
    // there is never a mix of old and new ones.
    if (!p->ShipData4 || !DataImageHolds(4, p->ShipData4, 4 * (word + 4))) {
        AssertLog(1, where, "no ship record", word);
        return;
    }
    // The record's order is horizontal, vertical, diagonal vertical, diagonal horizontal. With
    // word 8 the reads fall at bytes 32, 36, 40 and 44.
    p->SpeedH = ShipWord32(p->ShipData4, 4 * word);
    p->SpeedV = ShipWord32(p->ShipData4, 4 * word + 4);
    p->SpeedDiagV = ShipWord32(p->ShipData4, 4 * word + 8);
    p->SpeedDiagH = ShipWord32(p->ShipData4, 4 * word + 12);
}

}  // namespace

// Functions like this one bind the shared template to copy 4. The script's argument goes through
// unchanged, and the template splits it into register numbers and values.
int FncApplyAngle_4_(std::int64_t a) { return applyAngle<4>(a, W(FncApplyAngle_4_)); }
// Nothing is read or changed here; the argument is ignored and the result is fixed.
int FncIamBoss_4_(std::int64_t) { return 1; }
int FncGetJkLength_4_(std::int64_t a) { return getJk<4>(a, JkRead::Length, W(FncGetJkLength_4_)); }
int FncGetJkPosi_4_(std::int64_t a) { return getJk<4>(a, JkRead::Posi, W(FncGetJkPosi_4_)); }
int FncGetJkAngle_4_(std::int64_t a) { return getJk<4>(a, JkRead::Angle, W(FncGetJkAngle_4_)); }
int FncGetJkTrueAngle_4_(std::int64_t a) { return getJk<4>(a, JkRead::TrueAngle, W(FncGetJkTrueAngle_4_)); }
int FncEnemyHpCheck_4_(std::int64_t a) { return enemyHpCheck<4>(a, W(FncEnemyHpCheck_4_)); }
// No box is read in this copy, unlike the shared regionCheck. Work[2] becomes 1 as soon as either
// player's low four flag bits equal kPlayPlaying, wherever that player stands.
int FncRegionCheck_4_(std::int64_t) {
    return on<4>(W(FncRegionCheck_4_), [&](const Cur& x) {
        x.s->Work[2] = (Player1->PlayFlags & 0x0F) == kPlayPlaying || (Player2->PlayFlags & 0x0F) == kPlayPlaying;
    });
}
int FncAngleGet_4_(std::int64_t a) { return angleGet<4>(a, W(FncAngleGet_4_)); }
int FncSpeedSet_4_(std::int64_t a) { return speedSet<4>(a, W(FncSpeedSet_4_)); }
// It works without a running actor, so it does not go through on<4>. The position is the argument
// cut to 16 bits.
int FncIdolInfoPosiSet_4_(std::int64_t a) {
    PushButtonPosition_4_ = s16(whole(a));
    // The blink time and the display flag restart with the new position; leaving either out would
    // carry state over from the previous one.
    InfoBlinkTime_4_ = 0;
    InfoDispFlg_4_ = 0;
    return 1;
}
int FncItemIDCheck_4_(std::int64_t a) { return itemIdCheck<4>(a, W(FncItemIDCheck_4_)); }
int FncPureJkPosi_4_(std::int64_t a) { return pureJkPosi<4>(a, W(FncPureJkPosi_4_)); }
int FncCalcAngle_4_(std::int64_t a) { return calcAngle<4>(a, W(FncCalcAngle_4_)); }
int FncCalcLength_4_(std::int64_t a) { return calcLength<4>(a, W(FncCalcLength_4_)); }
// This and the effect call below take no place text, because they neither look up an actor nor
// touch its registers.
int FncDemoSound_4_(std::int64_t a) { return demoSound<4>(a); }
int FncDemoEffect_4_(std::int64_t a) { return demoEffect<4>(a); }
int FncEnableSound_4_(std::int64_t) { return 1; }
int FncDisableSound_4_(std::int64_t) { return 1; }
int FncNowStage_4_(std::int64_t a) { return nowStage<4>(a, W(FncNowStage_4_)); }
int FncBossAddPoint_4_(std::int64_t) { return 1; }
int FncDeathMethod_4_(std::int64_t a) { return deathMethod<4>(a, W(FncDeathMethod_4_)); }
// Follows the actor's layer to its current screen, from there to the map block shown on it, and
// stores that block's y. Each index is checked before it is used, and the register keeps its old
// value when one is out of range.
int FncGetMapScrollH_4_(std::int64_t a) {
    return on<4>(W(FncGetMapScrollH_4_), [&](const Cur& x) {
        std::int32_t* const r = reg<4>(x.s, whole(a), W(FncGetMapScrollH_4_));
        const int layer = x.s->BgLayer;
        if (!r || layer < 0 || layer >= kBgLayers) return;
        const BgLayer& l = BgBuff_4_[layer];
        // A screen index out of range becomes block -1, which the next test turns away, so one
        // check serves both cases.
        const int block = l.screen >= 0 && l.screen < kBgScreens ? l.screenBlock[l.screen] : -1;
        if (block < 0 || block >= kBgBlocks) return;
        // The mask keeps the page index at 0 or 1 whatever writePage holds.
        const BgMapBlock& b = BgBlock_4_[block];
        *r = b.y[b.writePage & 1];
    });
}
// The register serves as a running counter for the effect: a value of 5 is handed to the spawn and
// 6 is left for the next call.
int FncJiki1_Kirakira_4_(std::int64_t a) {
    return on<4>(W(FncJiki1_Kirakira_4_), [&](const Cur& x) {
        std::int32_t* const r = reg<4>(x.s, whole(a), W(FncJiki1_Kirakira_4_));
        if (!r) return;
        // The spawn has to come before the increment, as it takes the count from before this call.
        NewKiraKira_4_(x.s->x, x.s->y, *r);
        *r = wrap(std::int64_t(*r) + 1);
    });
}
int FncShadeRegSet_4_(std::int64_t a) { return shadeRegSet<4>(a, W(FncShadeRegSet_4_)); }
// The high half names the register that holds the player number, the low half the register that
// receives the value. The status and count readers below split their argument the same way.
int FncGetPlayerDispFlag_4_(std::int64_t a) {
    return withPlayer<4>(a, hiHalf(a), W(FncGetPlayerDispFlag_4_), [&](const Cur& x, PlayerRec* p) {
        if (std::int32_t* r = reg<4>(x.s, loHalf(a), W(FncGetPlayerDispFlag_4_))) *r = p->DispFlag;
    });
}
int FncGetPlayerStatus_4_(std::int64_t a) {
    return withPlayer<4>(a, hiHalf(a), W(FncGetPlayerStatus_4_), [&](const Cur& x, PlayerRec* p) {
        if (std::int32_t* r = reg<4>(x.s, loHalf(a), W(FncGetPlayerStatus_4_))) *r = p->NowStatus;
    });
}
// Here the low half is the flag's index itself, not a register number.
int FncSetSeqEndFlag_4_(std::int64_t a) {
    return withPlayer<4>(a, hiHalf(a), W(FncSetSeqEndFlag_4_), [&](const Cur&, PlayerRec* p) {
        const int n = loHalf(a);
        // SeqDone is indexed with a number straight from the script, so anything but 0, 1 or 2 is
        // logged and dropped before the write.
        if (n < 0 || n >= 3) {
            AssertLog(1, W(FncSetSeqEndFlag_4_), "sequence flag out of range", n);
            return;
        }
        p->SeqDone[n] = 1;
    });
}
// The count handed back is LifeNo, which is separate from the LivesSlot value that
// FncGetZankiCnt_4_ reads.
int FncGetPlayerCnt_4_(std::int64_t a) {
    return withPlayer<4>(a, hiHalf(a), W(FncGetPlayerCnt_4_), [&](const Cur& x, PlayerRec* p) {
        if (std::int32_t* r = reg<4>(x.s, loHalf(a), W(FncGetPlayerCnt_4_))) *r = p->LifeNo;
    });
}
int FncZoomByWork_4_(std::int64_t a) { return zoomByWork<4>(a, W(FncZoomByWork_4_)); }
int FncBgShadeByWork_4_(std::int64_t a) { return bgShadeByWork<4>(a, W(FncBgShadeByWork_4_)); }
int FncInplayKey_4_(std::int64_t a) { return inplayKey<4>(a, W(FncInplayKey_4_)); }
int FncJumpByWork_4_(std::int64_t a) { return jumpByWork<4>(a, W(FncJumpByWork_4_)); }
int FncWaitByWork_4_(std::int64_t a) { return waitByWork<4>(a, W(FncWaitByWork_4_)); }
int FncGetMySpeed_4_(std::int64_t a) { return getMySpeed<4>(a, W(FncGetMySpeed_4_)); }
int FncJiki1SubShot_4_(std::int64_t a) {
    return on<4>(W(FncJiki1SubShot_4_), [&](const Cur& x) { subShot<4>(x, whole(a), W(FncJiki1SubShot_4_)); });
}
int FncLockEnemy_4_(std::int64_t a) {
    return on<4>(W(FncLockEnemy_4_), [&](const Cur& x) { enemyLock<4>(x, whole(a), W(FncLockEnemy_4_)); });
}
// Prepares the demo text without needing a running actor, which is why it returns directly.
int FncStgDemoStringInit_4_(std::int64_t) {
    demoInit<4>();
    return 1;
}
int FncStgDemoString_4_(std::int64_t a) {
    return on<4>(W(FncStgDemoString_4_), [&](const Cur& x) { demoString<4>(x, whole(a), W(FncStgDemoString_4_)); });
}
int FncStgDemoStringInc_4_(std::int64_t a) {
    return on<4>(W(FncStgDemoStringInc_4_),
                 [&](const Cur& x) { demoInc<4>(x, whole(a), W(FncStgDemoStringInc_4_)); });
}
// The low half goes in first and the high half second, the reverse of traceDirectionFn in the
// shared header.
int FncTurnToEnemy_4_(std::int64_t a) {
    return on<4>(W(FncTurnToEnemy_4_),
                 [&](const Cur& x) { turnToEnemy<4>(x, loHalf(a), hiHalf(a), W(FncTurnToEnemy_4_)); });
}
// Only Guard is written. GuardTimer belongs to FncSetMutekiRest_4_, so a script that wants both
// must call both.
int FncInvincible_4_(std::int64_t a) {
    return withPlayer<4>(a, hiHalf(a), W(FncInvincible_4_),
                         [&](const Cur&, PlayerRec* p) { p->Guard = std::uint16_t(loHalf(a)); });
}
int FncAnmModeFlip_4_(std::int64_t) { return anmModeFlip<4>(W(FncAnmModeFlip_4_)); }
// A non-zero low half sets bits 15, 5 and 0 of JikiFlags, and zero clears the same three, since
// 0x7FDE is the complement of 0x8021. Flags of 0x0102 become 0x8123 and then 0x0102 again. A bit
// that was already set beforehand is also lost on clearing.
int FncPlayerErase_4_(std::int64_t a) {
    return withPlayer<4>(a, hiHalf(a), W(FncPlayerErase_4_), [&](const Cur&, PlayerRec* p) {
        if (loHalf(a) != 0) {
            p->JikiFlags |= 0x8021;
        } else {
            p->JikiFlags &= 0x7FDE;
        }
    });
}
// The angle comes from the argument's high half, directly or through a register. If that register
// cannot be reached, no effect is spawned. The whole argument goes along as well, so the effect
// can read further bits from it.
int FncJiki1_KirakiraBomb_4_(std::int64_t a) {
    return on<4>(W(FncJiki1_KirakiraBomb_4_), [&](const Cur& x) {
        int angle = 0;
        if (effectAngle<4>(x, a, W(FncJiki1_KirakiraBomb_4_), angle))
            NewKiraKiraBomb_4_(x.s->x, x.s->y, angle, whole(a));
    });
}
int FncRateCalc_4_(std::int64_t a) { return rateCalc<4>(a, W(FncRateCalc_4_)); }
int FncMakeRoll_4_(std::int64_t a) { return makeRoll<4>(a, W(FncMakeRoll_4_)); }
int FncAnkPrint_4_(std::int64_t) { return 1; }
int FncPrtSet_4_(std::int64_t a) { return prtSet<4>(a, W(FncPrtSet_4_)); }
int FncTerritoryCheck_4_(std::int64_t a) { return territoryCheck<4>(a, W(FncTerritoryCheck_4_)); }
// Uses the same angle rule as FncJiki1_KirakiraBomb_4_; only the effect spawned differs.
int FncStg0Smk_4_(std::int64_t a) {
    return on<4>(W(FncStg0Smk_4_), [&](const Cur& x) {
        int angle = 0;
        if (effectAngle<4>(x, a, W(FncStg0Smk_4_), angle)) NewStg0Smk_4_(x.s->x, x.s->y, angle, whole(a));
    });
}
int FncGetNowDemo_4_(std::int64_t a) { return getNowDemo<4>(a, W(FncGetNowDemo_4_)); }
int FncSetMutekiRest_4_(std::int64_t a) {
    return withPlayer<4>(a, hiHalf(a), W(FncSetMutekiRest_4_),
                         [&](const Cur&, PlayerRec* p) { p->GuardTimer = s16(loHalf(a)); });
}
// The player's register number sits in the low half here, not the high half as in the neighbouring
// setters. Only bit 0 of JikiFlags is cleared, so bits 5 and 15 set by FncPlayerErase_4_ stay.
int FncPlayerShotEnable_4_(std::int64_t a) {
    return withPlayer<4>(a, loHalf(a), W(FncPlayerShotEnable_4_),
                         [&](const Cur&, PlayerRec* p) { p->JikiFlags &= std::uint16_t(~1u); });
}
int FncGetAnyKey_4_(std::int64_t a) { return getAnyKey<4>(a, W(FncGetAnyKey_4_)); }
int FncSetStgDemoFace_4_(std::int64_t a) { return setStgDemoFace<4>(a, W(FncSetStgDemoFace_4_)); }
int FncKanjiPrint_4_(std::int64_t a) { return kanjiPrint<4>(a, W(FncKanjiPrint_4_)); }
// The halves are offsets from the actor, x in the high one and y in the low one. An actor at (100,
// 50) with argument 0x0010FFF8 puts the mark at (116, 42).
int FncNearlyHitMark_4_(std::int64_t a) {
    return on<4>(W(FncNearlyHitMark_4_), [&](const Cur& x) {
        NewNearlyHitMark_4_(s16(x.s->x + hiHalf(a)), s16(x.s->y + loHalf(a)));
    });
}
int FncTraceDirection_4_(std::int64_t a) { return traceDirectionFn<4>(a, W(FncTraceDirection_4_)); }
int FncWorkDirection_4_(std::int64_t a) { return workDirection<4>(a, W(FncWorkDirection_4_)); }
int FncFadeColorSet_4_(std::int64_t a) { return fadeColorSet<4>(a, W(FncFadeColorSet_4_)); }
int FncInplayDemoPossible_4_(std::int64_t a) { return inplayDemoPossible<4>(a, W(FncInplayDemoPossible_4_)); }
// Loads the speeds from the start of the ship record. The whole argument is the register number of
// the player.
int FncJikiSpeedReset_4_(std::int64_t a) {
    return withPlayer<4>(a, whole(a), W(FncJikiSpeedReset_4_),
                         [&](const Cur&, PlayerRec* p) { speedsFrom(p, 0, W(FncJikiSpeedReset_4_)); });
}
int FncGetJkPosition2_4_(std::int64_t a) { return getJkPosition2<4>(a, W(FncGetJkPosition2_4_)); }
// Loads the second set of speeds, at word 8; FncJikiSpeedReset_4_ puts the first set back.
int FncNearlyJikiSpeedSet_4_(std::int64_t a) {
    return withPlayer<4>(a, whole(a), W(FncNearlyJikiSpeedSet_4_),
                         [&](const Cur&, PlayerRec* p) { speedsFrom(p, 8, W(FncNearlyJikiSpeedSet_4_)); });
}
int FncGetPlayerCharNo_4_(std::int64_t a) { return getPlayerCharNo<4>(a, W(FncGetPlayerCharNo_4_)); }
// The middle argument picks the counter: 0 for bombs, 1 for power, 2 for lives.
int FncGetBombCnt_4_(std::int64_t a) { return getCount<4>(a, 0, W(FncGetBombCnt_4_)); }
int FncGetPowCnt_4_(std::int64_t a) { return getCount<4>(a, 1, W(FncGetPowCnt_4_)); }
int FncGetZankiCnt_4_(std::int64_t a) { return getCount<4>(a, 2, W(FncGetZankiCnt_4_)); }
// The high half is the destination register and the low half the one holding the player number.
// Both are resolved before anything is stored.
int FncGetChainMaxCnt_4_(std::int64_t a) {
    return on<4>(W(FncGetChainMaxCnt_4_), [&](const Cur& x) {
        std::int32_t* const d = reg<4>(x.s, hiHalf(a), W(FncGetChainMaxCnt_4_));
        PlayerRec* const p = playerIn<4>(x.s, loHalf(a), W(FncGetChainMaxCnt_4_));
        if (!d || !p) return;
        // Only player 1 has a value here; player 2, or a missing userInfo, yields 0. The stored
        // count is one above the result and is floored at zero: 8 gives 7, while 1 and 0 both give
        // 0.
        const std::int32_t v = p == Player1 && userInfo ? userInfo[10] : 0;
        *d = v > 0 ? v - 1 : 0;
    });
}
int FncDispZankiScore_4_(std::int64_t a) {
    return on<4>(W(FncDispZankiScore_4_), [&](const Cur& x) { panelLine<4>(x, 0, whole(a), W(FncDispZankiScore_4_)); });
}
int FncDispPowScore_4_(std::int64_t a) {
    return on<4>(W(FncDispPowScore_4_), [&](const Cur& x) { panelLine<4>(x, 1, whole(a), W(FncDispPowScore_4_)); });
}
int FncDispBombScore_4_(std::int64_t a) {
    return on<4>(W(FncDispBombScore_4_), [&](const Cur& x) { panelLine<4>(x, 2, whole(a), W(FncDispBombScore_4_)); });
}
int FncDispMaxChainScore_4_(std::int64_t a) {
    return on<4>(W(FncDispMaxChainScore_4_),
                 [&](const Cur& x) { panelLine<4>(x, 3, whole(a), W(FncDispMaxChainScore_4_)); });
}
int FncDispScore_4_(std::int64_t a) {
    return on<4>(W(FncDispScore_4_), [&](const Cur& x) { panelLine<4>(x, 4, whole(a), W(FncDispScore_4_)); });
}
int FncMiniStringPrint_4_(std::int64_t a) { return miniStringPrint<4>(a, W(FncMiniStringPrint_4_)); }
int FncLocalWorkPrint_4_(std::int64_t a) { return localWorkPrint<4>(a, W(FncLocalWorkPrint_4_)); }
int FncDamagePrint_4_(std::int64_t a) { return damagePrint<4>(a, W(FncDamagePrint_4_)); }
int FncLifeTimeSet_4_(std::int64_t a) { return lifeTimeSet<4>(a, W(FncLifeTimeSet_4_)); }
int FncGetLightColorFlg_4_(std::int64_t a) { return getLightColorFlg<4>(a, W(FncGetLightColorFlg_4_)); }
