/*
 * Names the script functions of each copy in one macro list per table and expands the lists into
 * declarations. fnctbl.cpp expands the same lists into the tables themselves, so a function's
 * place in its list is the number a script calls it by. The other declarations stand beside the
 * tables: tasks that some functions start, lock-on functions without a slot, and variables shared
 * with panel, ending and raster code.
 */
#pragma once
// The script functions of the three copies, slot by slot of their tables
// (fnctbl.h): the lists below are the tables' order. Each takes the 64-bit
// word of a table entry (a script's 32-bit argument, sign-extended) and
// works on the copy's running actor; copies 2 and 3 return 0 (copy 2's
// background queries and raster hooks 1), copy 4 returns 1.
//
// Slot 0 of every table is FncNone. Copy 3's slots 82..99 are the line-mode
// functions of its background layers (bg_line_3.h); copy 2's raster hooks
// (slots 26..28, 32, 45) take a layer record instead of an argument.
#include <cstdint>

#include "arcade/bg/bg_line_3.h"
#include "arcade/func/fnctbl.h"

// X is applied to each name with nothing in between, so the macro passed in brings its own comma
// or semicolon. Order matters: a name put in the middle shifts the numbers of those after it, and
// layerHook2 in fnctbl.cpp would then hold back the wrong slots. When the count changes,
// kFncTblEntries_2_ has to change with it, or the build stops.
#define FNC_TABLE_2_(X) \
    X(FncNone) \
    X(FncApplyAngle_2_) \
    X(FncIamBoss_2_) \
    X(FncGetJkLength_2_) \
    X(FncGetJkPosi_2_) \
    X(FncGetJkAngle_2_) \
    X(FncEnemyHpCheck_2_) \
    X(FncRegionCheck_2_) \
    X(FncAngleGet_2_) \
    X(FncSpeedSet_2_) \
    X(FncIdolInfoPosiSet_2_) \
    X(FncItemIDCheck_2_) \
    X(FncPureJkPosi_2_) \
    X(FncCalcAngle_2_) \
    X(FncCalcLength_2_) \
    X(FncDemoSound_2_) \
    X(FncDemoEffect_2_) \
    X(FncEnableSound_2_) \
    X(FncDisableSound_2_) \
    X(FncNowStage_2_) \
    X(FncBossAddPoint_2_) \
    X(FncDeathMethod_2_) \
    X(FncGetBgMapNo_2_) \
    X(FncGetBgLoopCnt_2_) \
    X(FncShadeRegSet_2_) \
    X(FncGetBgScrollCnt_2_) \
    X(FncSt6RasterInit_2_) \
    X(FncSt6RasterScroll_2_) \
    X(FncSt6RasterScrollAcc_2_) \
    X(FncZoomByWork_2_) \
    X(FncBgShadeByWork_2_) \
    X(FncGetBgMapCnt_2_) \
    X(FncSt6ScrollChase_2_) \
    X(FncJumpByWork_2_) \
    X(FncWaitByWork_2_) \
    X(FncGetMySpeed_2_) \
    X(FncLILockAngleCalc_2_) \
    X(FncLockPosiGet_2_) \
    X(FncStgDemoStringInit_2_) \
    X(FncStgDemoString_2_) \
    X(FncStgDemoStringInc_2_) \
    X(FncPancakeChargeEnd_2_) \
    X(FncInvincible_2_) \
    X(FncAnmModeFlip_2_) \
    X(FncPlayerErase_2_) \
    X(FncSt7RasterScroll_2_) \
    X(FncRateCalc_2_) \
    X(FncMakeRoll_2_) \
    X(FncAnkPrint_2_) \
    X(FncPrtSet_2_)

// The line-mode names must keep their places, because layerHook3 knows the hooks 82, 85 and 88 to
// 99 by number alone; 83, 84, 86 and 87 between them stay open to scripts. New names can go at the
// end without moving others, together with a larger kFncTblEntries. Numbers do not carry over from
// copy 2: slot 26 is a raster hook there and FncGetNowStatus here.
#define FNC_TABLE_3(X) \
    X(FncNone) \
    X(FncApplyAngle) \
    X(FncIamBoss) \
    X(FncGetJkLength) \
    X(FncGetJkPosi) \
    X(FncGetJkAngle) \
    X(FncGetHpRatio) \
    X(FncRegionCheck) \
    X(FncAngleGet) \
    X(FncSpeedSet) \
    X(FncIdolInfoPosiSet) \
    X(FncItemIDCheck) \
    X(FncPureJkPosi) \
    X(FncCalcAngle) \
    X(FncCalcLength) \
    X(FncDemoSound) \
    X(FncDemoEffect) \
    X(FncEnableSound) \
    X(FncDisableSound) \
    X(FncNowStage) \
    X(FncBossAddPoint) \
    X(FncDeathMethod) \
    X(FncGetMapScrollH) \
    X(FncJiki1_Kirakira) \
    X(FncShadeRegSet) \
    X(FncGetPlayerDispFlag) \
    X(FncGetNowStatus) \
    X(FncAddNowStatus) \
    X(FncSetSeqEndFlag) \
    X(FncGetPlayerCnt) \
    X(FncZoomByWork) \
    X(FncBgShadeByWork) \
    X(FncGetJkTrueAngle) \
    X(FncInplayKey) \
    X(FncJumpByWork) \
    X(FncWaitByWork) \
    X(FncGetMySpeed) \
    X(FncJiki1SubShot) \
    X(FncEnemyLock) \
    X(FncStgDemoStringInit) \
    X(FncStgDemoString) \
    X(FncStgDemoStringInc) \
    X(FncTurnToEnemy) \
    X(FncInvincible) \
    X(FncAnmModeFlip) \
    X(FncClrShotStatus) \
    X(FncJiki1_KirakiraBomb) \
    X(FncRateCalc) \
    X(FncMakeRoll) \
    X(FncAnkPrint) \
    X(FncPrtSet) \
    X(FncTerritoryCheck) \
    X(FncStg0Smk) \
    X(FncGetNowDemo) \
    X(FncSetMutekiRest) \
    X(FncPlayerShotEnable) \
    X(FncGetAnyKey) \
    X(FncSetStgDemoFace) \
    X(FncKanjiPrint) \
    X(FncNearlyHitMark) \
    X(FncTraceDirection) \
    X(FncWorkDirection) \
    X(FncFadeColorSet) \
    X(FncInplayDemoPossible) \
    X(FncJikiSpeedReset) \
    X(FncGetJkPosition2) \
    X(FncNearlyJikiSpeedSet) \
    X(FncGetPlayerCharNo) \
    X(FncGetBombCnt) \
    X(FncGetPowCnt) \
    X(FncGetZankiCnt) \
    X(FncGetChainMaxCnt) \
    X(FncDispZankiScore) \
    X(FncDispPowScore) \
    X(FncDispBombScore) \
    X(FncDispMaxChainScore) \
    X(FncDispScore) \
    X(FncMiniStringPrint) \
    X(FncLocalWorkPrint) \
    X(FncDamagePrint) \
    X(FncLifeTimeSet) \
    X(FncGetLightColorFlg) \
    X(FncBgLineModeSet) \
    X(FncBgLineModeScreenSet) \
    X(FncBgLineModeSpdInit) \
    X(FncBgLineModeSpdMove) \
    X(FncBgLineModeSpdScale) \
    X(FncBgLineModeSpdAccel) \
    X(FncBgLineModeGravity) \
    X(FncBgLineModeFunc1) \
    X(FncBgLineModeFunc2) \
    X(FncBgLineModeFunc3) \
    X(FncBgLineModeFunc4) \
    X(FncBgLineModeFunc5) \
    X(FncBgLineModeFunc6) \
    X(FncBgLineModeFunc7) \
    X(FncBgLineModeFunc8) \
    X(FncBgLineModeFunc9) \
    X(FncBgLineModeFunc10) \
    X(FncBgLineModeFunc11) \
    X(FncObjPriorityM) \
    X(FncSetAnmIntervelByWork) \
    X(FncSetObjPriorityByWork) \
    X(FncSetPlayerOptionCood) \
    X(FncClrNowStatus) \
    X(FncEnemyPos) \
    X(FncClrPlayerDirect) \
    X(FncGetPlayerDirect) \
    X(FncObjPriorityR) \
    X(FncSetStg6WarpEnd) \
    X(FncOrbitEllipse) \
    X(FncSetJibakuTime) \
    X(FncCalcAngleSet) \
    X(FncGetModosi) \
    X(FncPutObjByLwkPtr) \
    X(FncStg2Bos2Smk) \
    X(FncGetJkPosition3) \
    X(FncAddPointsCore) \
    X(FncStg2Snow) \
    X(SetStg5Bos)

// Keeps step with copy 3's list up to slot 25 and then drifts. Copy 3 has FncGetNowStatus and
// FncAddNowStatus where this list has FncGetPlayerStatus_4_ alone, so FncSetSeqEndFlag is slot 28
// there and its twin slot 27 here. A number taken from one copy must therefore be looked up again
// for another. The last slot is 80, and none of the slots is held back as a layer hook.
#define FNC_TABLE_4_(X) \
    X(FncNone) \
    X(FncApplyAngle_4_) \
    X(FncIamBoss_4_) \
    X(FncGetJkLength_4_) \
    X(FncGetJkPosi_4_) \
    X(FncGetJkAngle_4_) \
    X(FncEnemyHpCheck_4_) \
    X(FncRegionCheck_4_) \
    X(FncAngleGet_4_) \
    X(FncSpeedSet_4_) \
    X(FncIdolInfoPosiSet_4_) \
    X(FncItemIDCheck_4_) \
    X(FncPureJkPosi_4_) \
    X(FncCalcAngle_4_) \
    X(FncCalcLength_4_) \
    X(FncDemoSound_4_) \
    X(FncDemoEffect_4_) \
    X(FncEnableSound_4_) \
    X(FncDisableSound_4_) \
    X(FncNowStage_4_) \
    X(FncBossAddPoint_4_) \
    X(FncDeathMethod_4_) \
    X(FncGetMapScrollH_4_) \
    X(FncJiki1_Kirakira_4_) \
    X(FncShadeRegSet_4_) \
    X(FncGetPlayerDispFlag_4_) \
    X(FncGetPlayerStatus_4_) \
    X(FncSetSeqEndFlag_4_) \
    X(FncGetPlayerCnt_4_) \
    X(FncZoomByWork_4_) \
    X(FncBgShadeByWork_4_) \
    X(FncGetJkTrueAngle_4_) \
    X(FncInplayKey_4_) \
    X(FncJumpByWork_4_) \
    X(FncWaitByWork_4_) \
    X(FncGetMySpeed_4_) \
    X(FncJiki1SubShot_4_) \
    X(FncLockEnemy_4_) \
    X(FncStgDemoStringInit_4_) \
    X(FncStgDemoString_4_) \
    X(FncStgDemoStringInc_4_) \
    X(FncTurnToEnemy_4_) \
    X(FncInvincible_4_) \
    X(FncAnmModeFlip_4_) \
    X(FncPlayerErase_4_) \
    X(FncJiki1_KirakiraBomb_4_) \
    X(FncRateCalc_4_) \
    X(FncMakeRoll_4_) \
    X(FncAnkPrint_4_) \
    X(FncPrtSet_4_) \
    X(FncTerritoryCheck_4_) \
    X(FncStg0Smk_4_) \
    X(FncGetNowDemo_4_) \
    X(FncSetMutekiRest_4_) \
    X(FncPlayerShotEnable_4_) \
    X(FncGetAnyKey_4_) \
    X(FncSetStgDemoFace_4_) \
    X(FncKanjiPrint_4_) \
    X(FncNearlyHitMark_4_) \
    X(FncTraceDirection_4_) \
    X(FncWorkDirection_4_) \
    X(FncFadeColorSet_4_) \
    X(FncInplayDemoPossible_4_) \
    X(FncJikiSpeedReset_4_) \
    X(FncGetJkPosition2_4_) \
    X(FncNearlyJikiSpeedSet_4_) \
    X(FncGetPlayerCharNo_4_) \
    X(FncGetBombCnt_4_) \
    X(FncGetPowCnt_4_) \
    X(FncGetZankiCnt_4_) \
    X(FncGetChainMaxCnt_4_) \
    X(FncDispZankiScore_4_) \
    X(FncDispPowScore_4_) \
    X(FncDispBombScore_4_) \
    X(FncDispMaxChainScore_4_) \
    X(FncDispScore_4_) \
    X(FncMiniStringPrint_4_) \
    X(FncLocalWorkPrint_4_) \
    X(FncDamagePrint_4_) \
    X(FncLifeTimeSet_4_) \
    X(FncGetLightColorFlg_4_)

// Gives each listed function the signature of FncEntry, which the tables need in order to compile.
// FncNone stands in all three lists and in fnctbl.h as well; repeating an identical declaration is
// legal. A listed name that has no definition shows up only when the program is linked.
#define FNC_DECLARE(name) int name(std::int64_t);
FNC_TABLE_2_(FNC_DECLARE)
FNC_TABLE_3(FNC_DECLARE)
FNC_TABLE_4_(FNC_DECLARE)
#undef FNC_DECLARE

// Copy 3's twin of copy 2's lock-on homing, and copy 4's; no table holds them.
int FncLILockAngleCalc(std::int64_t);
// Has the signature of a table entry but no number, so code must call it by name; copy 2's
// FncLILockAngleCalc_2_ is script function 36.
int FncLILockAngleCalc_4_(std::int64_t);

// The tasks the turning and orbit functions start.
void TskTraceAngle();
// Like its neighbours it takes no argument and returns nothing, so it does not fit FncEntry and
// cannot be put in a table.
void FncTraceAngleTask_4_();
void TskOrbitEllipse();

// Copy 4's information panel: slot 10 moves its push-button mark and
// restarts its blinking.
extern std::int16_t InfoBlinkTime_4_;
extern std::int16_t InfoDispFlg_4_;

// Copy 3's ending sequence reads what slot 119 sets.
extern std::int32_t EndDemoStg5Bos;

// Copy 2's raster state.
extern std::int32_t RasterPara_2_[224];  // 16.16
// One whole unit is 65536, so a value of 98304 stands for 1.5.
extern std::int32_t ZoomWork_2_;         // 16.16
// A 16-bit integer like the two chase values below, with no room for a 16.16 value such as
// ZoomWork_2_ holds.
extern std::int16_t ZoomCount_2_;
extern std::int16_t ScrollChase_2_;
extern std::int16_t ZoomChase_2_;

// The stage-demo text, the score panel and the raster state back to their
// start (tests).
void FuncStateClear();
