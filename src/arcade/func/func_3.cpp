// Copy 3's script functions (FncTbl).
#include "arcade/func/func.h"
#include "arcade/func/func_common.h"
#include "arcade/now_frame.h"
#include "arcade/player/jiki.h"
#include "arcade/player/player_reset.h"
#include "arcade/star_val.h"
#include "arcade/subanm/subanm_spawn.h"

using namespace func_detail;

// Answers copy 3's script calls, which read and change the current actor, its sprite, the players
// and the background. A call brings one packed integer: as a whole it is a value or register
// number, while split in halves it mostly carries a player in the upper half and a register or
// value in the lower. The on and withPlayer helpers find the actor and player and run the body
// given to them; results go back to the script through a register obtained with reg. Longer
// routines live in templates shared with the other copies. EndDemoStg5Bos is set by SetStg5Bos and
// zeroed by FuncStateClear.
std::int32_t EndDemoStg5Bos = 0;

#define W(name) FNC_WHERE(name)

int FncApplyAngle(std::int64_t a) { return applyAngle<3>(a, W(FncApplyAngle)); }
// Takes no notice of the argument and changes nothing, like the other functions here that consist
// of return 0.
int FncIamBoss(std::int64_t) { return 0; }
int FncGetJkLength(std::int64_t a) { return getJk<3>(a, JkRead::Length, W(FncGetJkLength)); }
int FncGetJkPosi(std::int64_t a) { return getJk<3>(a, JkRead::Posi, W(FncGetJkPosi)); }
int FncGetJkAngle(std::int64_t a) { return getJk<3>(a, JkRead::Angle, W(FncGetJkAngle)); }
// Same reader as the three above, with one more mode.
int FncGetJkTrueAngle(std::int64_t a) { return getJk<3>(a, JkRead::TrueAngle, W(FncGetJkTrueAngle)); }

int FncGetHpRatio(std::int64_t a) {
    return on<3>(W(FncGetHpRatio), [&](const Cur& x) {
        // The ratio is that of the calling actor, so the argument is free to be just the register
        // number.
        if (std::int32_t* r = reg<3>(x.s, whole(a), W(FncGetHpRatio))) *r = hpRatio<3>(x.s);
    });
}
int FncRegionCheck(std::int64_t a) { return regionCheck<3>(a, W(FncRegionCheck)); }
int FncAngleGet(std::int64_t a) { return angleGet<3>(a, W(FncAngleGet)); }
int FncSpeedSet(std::int64_t a) { return speedSet<3>(a, W(FncSpeedSet)); }
int FncIdolInfoPosiSet(std::int64_t) { return 0; }
int FncItemIDCheck(std::int64_t a) { return itemIdCheck<3>(a, W(FncItemIDCheck)); }
int FncPureJkPosi(std::int64_t a) { return pureJkPosi<3>(a, W(FncPureJkPosi)); }
int FncCalcAngle(std::int64_t a) { return calcAngle<3>(a, W(FncCalcAngle)); }
int FncCalcLength(std::int64_t a) { return calcLength<3>(a, W(FncCalcLength)); }
int FncDemoSound(std::int64_t a) { return demoSound<3>(a); }
int FncDemoEffect(std::int64_t a) { return demoEffect<3>(a); }
int FncEnableSound(std::int64_t) { return 0; }
int FncDisableSound(std::int64_t) { return 0; }
int FncNowStage(std::int64_t a) { return nowStage<3>(a, W(FncNowStage)); }
int FncBossAddPoint(std::int64_t) { return 0; }
int FncDeathMethod(std::int64_t a) { return deathMethod<3>(a, W(FncDeathMethod)); }

// The scroll position of the block the actor's layer shows.
int FncGetMapScrollH(std::int64_t a) {
    return on<3>(W(FncGetMapScrollH), [&](const Cur& x) {
        std::int32_t* const r = reg<3>(x.s, whole(a), W(FncGetMapScrollH));
        const int layer = x.s->BgLayer;
        // From here on a bad layer, screen or block ends the call quietly and the register keeps
        // its old value.
        if (!r || layer < 0 || layer >= kBgLayers) return;
        const BgLayer& l = BgBuff[layer];
        // An out-of-range screen becomes block -1, so the one test below catches both a bad screen
        // and a screen with no usable block.
        const int block = l.screen >= 0 && l.screen < kBgScreens ? l.screenBlock[l.screen] : -1;
        if (block < 0 || block >= kBgBlocks) return;
        // The block keeps its position in two pages, and the low bit of writePage picks the one
        // read here.
        const BgMapBlock& b = BgBlock[block];
        *r = b.y[b.writePage & 1];
    });
}
int FncJiki1_Kirakira(std::int64_t) { return 0; }
int FncShadeRegSet(std::int64_t a) { return shadeRegSet<3>(a, W(FncShadeRegSet)); }

int FncGetPlayerDispFlag(std::int64_t a) {
    return withPlayer<3>(a, hiHalf(a), W(FncGetPlayerDispFlag), [&](const Cur& x, PlayerRec* p) {
        std::int32_t* const r = reg<3>(x.s, loHalf(a), W(FncGetPlayerDispFlag));
        if (!r) return;
        // Any of bits 4 to 7 of the status counts as bombing.
        const bool bombing = (p->NowStatus & 0xF0) != 0;
        // Ship 6 is reported hidden while bombing, and other ships report their stored flag while
        // not bombing. The two remaining cases, ship 6 not bombing and another ship bombing, go by
        // the invincibility value below.
        if (p->Ship == 6 && bombing) {
            *r = 0;
        } else if (p->Ship != 6 && !bombing) {
            *r = p->DispFlag;
        } else if (p->Invincible < 1) {
            *r = 1;
        } else {
            // Works out the blinking from the body sprite with the frame number plus one. With
            // blinkPhase 2, frame 5 gives 6 & 2, so shown; frame 7 gives 8 & 2 = 0, so hidden. A
            // missing sprite counts as hidden.
            const AnmObjRec3* const o = anmObj<3>(p->BodySprite);
            *r = o && (o->blinkPhase & (NowFrame2 + 1)) ? 1 : 0;
        }
    });
}
// Returns the whole status word, from which a script can pick the bits that FncAddNowStatus and
// FncClrNowStatus work on.
int FncGetNowStatus(std::int64_t a) {
    return withPlayer<3>(a, hiHalf(a), W(FncGetNowStatus), [&](const Cur& x, PlayerRec* p) {
        if (std::int32_t* r = reg<3>(x.s, loHalf(a), W(FncGetNowStatus))) *r = p->NowStatus;
    });
}
int FncAddNowStatus(std::int64_t a) {
    return withPlayer<3>(a, hiHalf(a), W(FncAddNowStatus),
                         [&](const Cur&, PlayerRec* p) { AddNowStatus(p, std::uint16_t(loHalf(a))); });
}
int FncClrNowStatus(std::int64_t a) {
    return withPlayer<3>(a, hiHalf(a), W(FncClrNowStatus),
                         [&](const Cur&, PlayerRec* p) { ClrNowStatus(p, std::uint16_t(loHalf(a))); });
}
int FncSetSeqEndFlag(std::int64_t a) {
    return withPlayer<3>(a, hiHalf(a), W(FncSetSeqEndFlag), [&](const Cur&, PlayerRec* p) {
        const int n = loHalf(a);
        // The number comes from script data and indexes a three-entry array, so a wrong one is
        // reported and dropped before it can write elsewhere in the player record.
        if (n < 0 || n >= 3) {
            AssertLog(1, W(FncSetSeqEndFlag), "sequence flag out of range", n);
            return;
        }
        // Only raises the flag; lowering it is not possible through this function.
        p->SeqDone[n] = 1;
    });
}
int FncGetPlayerCnt(std::int64_t a) {
    return withPlayer<3>(a, hiHalf(a), W(FncGetPlayerCnt), [&](const Cur& x, PlayerRec* p) {
        // The count handed out is the player's LifeNo field.
        if (std::int32_t* r = reg<3>(x.s, loHalf(a), W(FncGetPlayerCnt))) *r = p->LifeNo;
    });
}
int FncZoomByWork(std::int64_t a) { return zoomByWork<3>(a, W(FncZoomByWork)); }
int FncBgShadeByWork(std::int64_t a) { return bgShadeByWork<3>(a, W(FncBgShadeByWork)); }
int FncInplayKey(std::int64_t a) { return inplayKey<3>(a, W(FncInplayKey)); }
int FncJumpByWork(std::int64_t a) { return jumpByWork<3>(a, W(FncJumpByWork)); }
int FncWaitByWork(std::int64_t a) { return waitByWork<3>(a, W(FncWaitByWork)); }
int FncGetMySpeed(std::int64_t a) { return getMySpeed<3>(a, W(FncGetMySpeed)); }

// The next four functions differ in how they read the argument: the first two take it whole,
// FncEnemyPos takes the low half, and FncTurnToEnemy takes both halves, the low one first.
int FncJiki1SubShot(std::int64_t a) {
    return on<3>(W(FncJiki1SubShot), [&](const Cur& x) { subShot<3>(x, whole(a), W(FncJiki1SubShot)); });
}
int FncEnemyLock(std::int64_t a) {
    return on<3>(W(FncEnemyLock), [&](const Cur& x) { enemyLock<3>(x, whole(a), W(FncEnemyLock)); });
}
int FncEnemyPos(std::int64_t a) {
    return on<3>(W(FncEnemyPos), [&](const Cur& x) { enemyPos<3>(x, loHalf(a), W(FncEnemyPos)); });
}
int FncTurnToEnemy(std::int64_t a) {
    return on<3>(W(FncTurnToEnemy),
                 [&](const Cur& x) { turnToEnemy<3>(x, loHalf(a), hiHalf(a), W(FncTurnToEnemy)); });
}
// Resets copy 3's text state without needing a current actor, unlike the two functions that
// follow.
int FncStgDemoStringInit(std::int64_t) {
    demoInit<3>();
    return 0;
}
int FncStgDemoString(std::int64_t a) {
    return on<3>(W(FncStgDemoString), [&](const Cur& x) { demoString<3>(x, whole(a), W(FncStgDemoString)); });
}
int FncStgDemoStringInc(std::int64_t a) {
    return on<3>(W(FncStgDemoStringInc),
                 [&](const Cur& x) { demoInc<3>(x, whole(a), W(FncStgDemoStringInc)); });
}
int FncInvincible(std::int64_t a) {
    return withPlayer<3>(a, hiHalf(a), W(FncInvincible),
                         [&](const Cur&, PlayerRec* p) { p->Guard = std::uint16_t(loHalf(a)); });
}
int FncAnmModeFlip(std::int64_t) { return anmModeFlip<3>(W(FncAnmModeFlip)); }

int FncClrShotStatus(std::int64_t a) {
    return withPlayer<3>(a, hiHalf(a), W(FncClrShotStatus), [&](const Cur&, PlayerRec* p) {
        const bool six = p->Ship == 6;
        if (loHalf(a) == 2) {
            // Value 2 clears bit 0x4000. For ship 6 with status bits 4 to 7 all zero, the state
            // FncGetPlayerDispFlag calls not bombing, it clears 0x8000 and bit 0 as well, since
            // 0x3FFE is the complement of 0xC001.
            p->JikiFlags &= six && (p->NowStatus & 0xFF) < 16 ? 0x3FFE : 0xBFFF;
        } else if (loHalf(a) == 1) {
            // Value 1 clears 0x8061, or 0x8041 for ship 6, which thus keeps bit 0x0020. A low half
            // other than 1 or 2 changes nothing.
            p->JikiFlags &= six ? 0x7FBE : 0x7F9E;
        }
    });
}
int FncJiki1_KirakiraBomb(std::int64_t) { return 0; }
int FncRateCalc(std::int64_t a) { return rateCalc<3>(a, W(FncRateCalc)); }
int FncMakeRoll(std::int64_t a) { return makeRoll<3>(a, W(FncMakeRoll)); }

int FncAnkPrint(std::int64_t a) {
    return on<3>(W(FncAnkPrint), [&](const Cur& x) {
        // Always registers 0 to 4, since the argument is used for the alpha bits: text address, x,
        // y, alignment, flag bits.
        const std::int32_t* const r = regs<3>(x.s, 0, 5, W(FncAnkPrint));
        if (!r || r[3] < 0 || r[3] > 2) return;
        const std::uint8_t* const t = native<3>(std::uint32_t(r[0]), 1, W(FncAnkPrint));
        if (!t) return;
        std::int16_t px = s16(r[1]);
        // Moves the start left by the text's length or half of it. With x = 200 and a length of
        // 48, alignment 1 starts at 152 and alignment 2 at 176.
        if (r[3] == 1) px = s16(px - ExStringLength(t));
        if (r[3] == 2) px = s16(px - ExStringLength(t) / 2);
        if (AnmObjRec3* const o = anmObj<3>(ExtStringPrint(t, px, s16(r[2])))) {
            // Replaces the two lowest flag bits and keeps the others that printing has set. If no
            // sprite came back there is nothing to adjust.
            o->flags = std::uint16_t((o->flags & ~3u) | (std::uint32_t(r[4]) & 3u));
            o->alpha = std::uint8_t((o->alpha & 0x8F) | ((std::uint32_t(whole(a)) << 4) & 0x70));
        }
    });
}
int FncPrtSet(std::int64_t a) { return prtSet<3>(a, W(FncPrtSet)); }
int FncTerritoryCheck(std::int64_t a) { return territoryCheck<3>(a, W(FncTerritoryCheck)); }
int FncStg0Smk(std::int64_t a) {
    return on<3>(W(FncStg0Smk), [&](const Cur& x) {
        int angle = 0;
        // The same argument is used twice, for finding the angle and as the last parameter of the
        // smoke. If no angle can be found, no smoke is made.
        if (effectAngle<3>(x, a, W(FncStg0Smk), angle)) NewStg0Smk(x.s->x, x.s->y, angle, whole(a));
    });
}
int FncGetNowDemo(std::int64_t a) { return getNowDemo<3>(a, W(FncGetNowDemo)); }
int FncSetMutekiRest(std::int64_t a) {
    return withPlayer<3>(a, hiHalf(a), W(FncSetMutekiRest),
                         [&](const Cur&, PlayerRec* p) { p->GuardTimer = s16(loHalf(a)); });
}
int FncPlayerShotEnable(std::int64_t a) {
    // Here the player number is in the low half, unlike in most player functions of this file.
    // Clearing bit 0 undoes the same bit that FncClrShotStatus can clear for ship 6.
    return withPlayer<3>(a, loHalf(a), W(FncPlayerShotEnable),
                         [&](const Cur&, PlayerRec* p) { p->JikiFlags &= std::uint16_t(~1u); });
}
int FncGetAnyKey(std::int64_t a) { return getAnyKey<3>(a, W(FncGetAnyKey)); }
int FncSetStgDemoFace(std::int64_t a) { return setStgDemoFace<3>(a, W(FncSetStgDemoFace)); }
int FncKanjiPrint(std::int64_t a) { return kanjiPrint<3>(a, W(FncKanjiPrint)); }
int FncNearlyHitMark(std::int64_t) { return 0; }
int FncTraceDirection(std::int64_t a) { return traceDirectionFn<3>(a, W(FncTraceDirection)); }
int FncWorkDirection(std::int64_t a) { return workDirection<3>(a, W(FncWorkDirection)); }
int FncFadeColorSet(std::int64_t a) { return fadeColorSet<3>(a, W(FncFadeColorSet)); }
int FncInplayDemoPossible(std::int64_t a) { return inplayDemoPossible<3>(a, W(FncInplayDemoPossible)); }
int FncJikiSpeedReset(std::int64_t a) {
    // The whole argument is the player number, as there is no register or value to pass.
    return withPlayer<3>(a, whole(a), W(FncJikiSpeedReset), [&](const Cur&, PlayerRec* p) { SetNomlJikiSpeed(p); });
}
int FncGetJkPosition2(std::int64_t a) { return getJkPosition2<3>(a, W(FncGetJkPosition2)); }
int FncGetJkPosition3(std::int64_t a) {
    return withPlayer<3>(a, whole(a), W(FncGetJkPosition3), [&](const Cur& x, PlayerRec* p) {
        const int n = p->PlayerNo;
        // Moves the actor onto the player just while that player's retry timer is -1; otherwise
        // the actor stays where it is. The number is checked first because it indexes the timer
        // array.
        if (n >= 0 && n < kPlayers && RetryTimer[n] == -1) onto(x, p);
    });
}
int FncNearlyJikiSpeedSet(std::int64_t) { return 0; }
int FncGetPlayerCharNo(std::int64_t a) { return getPlayerCharNo<3>(a, W(FncGetPlayerCharNo)); }
// The middle argument, 0 to 2, tells the shared reader which of the player's counts is wanted.
int FncGetBombCnt(std::int64_t a) { return getCount<3>(a, 0, W(FncGetBombCnt)); }
int FncGetPowCnt(std::int64_t a) { return getCount<3>(a, 1, W(FncGetPowCnt)); }
int FncGetZankiCnt(std::int64_t a) { return getCount<3>(a, 2, W(FncGetZankiCnt)); }
int FncGetChainMaxCnt(std::int64_t a) {
    return on<3>(W(FncGetChainMaxCnt), [&](const Cur& x) {
        // The register number is in the high half here; the low half is not used.
        if (std::int32_t* r = reg<3>(x.s, hiHalf(a), W(FncGetChainMaxCnt)))
            *r = starVal[18] > 0 ? starVal[18] - 1 : 0;
    });
}
int FncDispZankiScore(std::int64_t a) {
    // The second parameter picks the panel line. The functions here use 0, 1, 2 and 4; number 3 is
    // not requested, as FncDispMaxChainScore draws nothing.
    return on<3>(W(FncDispZankiScore), [&](const Cur& x) { panelLine<3>(x, 0, whole(a), W(FncDispZankiScore)); });
}
int FncDispPowScore(std::int64_t a) {
    return on<3>(W(FncDispPowScore), [&](const Cur& x) { panelLine<3>(x, 1, whole(a), W(FncDispPowScore)); });
}
int FncDispBombScore(std::int64_t a) {
    return on<3>(W(FncDispBombScore), [&](const Cur& x) { panelLine<3>(x, 2, whole(a), W(FncDispBombScore)); });
}
int FncDispMaxChainScore(std::int64_t) { return 0; }
int FncDispScore(std::int64_t a) {
    return on<3>(W(FncDispScore), [&](const Cur& x) { panelLine<3>(x, 4, whole(a), W(FncDispScore)); });
}
int FncMiniStringPrint(std::int64_t a) { return miniStringPrint<3>(a, W(FncMiniStringPrint)); }
int FncLocalWorkPrint(std::int64_t a) { return localWorkPrint<3>(a, W(FncLocalWorkPrint)); }
int FncDamagePrint(std::int64_t a) { return damagePrint<3>(a, W(FncDamagePrint)); }
int FncLifeTimeSet(std::int64_t a) { return lifeTimeSet<3>(a, W(FncLifeTimeSet)); }
int FncGetLightColorFlg(std::int64_t a) { return getLightColorFlg<3>(a, W(FncGetLightColorFlg)); }

// --- 100 and up ---------------------------------------------------------------------

int FncObjPriorityM(std::int64_t a) {
    return on<3>(W(FncObjPriorityM), [&](const Cur& x) {
        // A parent whose serial is 0 is treated as no parent at all, so the sprite keeps its
        // level. This has to be settled before the parent's actor data is used.
        if (!x.a->parent || x.a->parent->serial == 0) return;
        const AnmObjRec3* const p = sprite<3>(SeqActvOf(x.a->parent));
        // Set from the parent's level, so repeated calls give the same result: parent 20 and
        // argument -1 give 19 each time. FncObjPriorityR, by contrast, adds to the sprite's own
        // level and moves it further with each call.
        if (AnmObjRec3* const o = sprite<3>(x.s); o && p) o->level = std::uint8_t(p->level + whole(a));
    });
}
int FncSetAnmIntervelByWork(std::int64_t a) {
    return on<3>(W(FncSetAnmIntervelByWork), [&](const Cur& x) {
        const std::int32_t* const r = reg<3>(x.s, whole(a), W(FncSetAnmIntervelByWork));
        AnmObjRec3* const o = sprite<3>(x.s);
        if (!r || !o) return;
        // The running count starts one above the interval: a register value of 4 gives a count of
        // 5 and an interval of 4. The sum is made in 64 bits so that the largest register value
        // doesn't overflow.
        o->frameCount = s16(std::int64_t(*r) + 1);
        o->interval = s16(*r);
    });
}
int FncSetObjPriorityByWork(std::int64_t a) {
    return on<3>(W(FncSetObjPriorityByWork), [&](const Cur& x) {
        const std::int32_t* const r = reg<3>(x.s, whole(a), W(FncSetObjPriorityByWork));
        // Keeps the low eight bits, so 256 becomes level 0 and -1 becomes 255.
        if (AnmObjRec3* const o = sprite<3>(x.s); r && o) o->level = std::uint8_t(*r);
    });
}
int FncSetPlayerOptionCood(std::int64_t a) {
    return withPlayer<3>(a, hiHalf(a), W(FncSetPlayerOptionCood), [&](const Cur& x, PlayerRec* p) {
        const std::int32_t* const r = reg<3>(x.s, loHalf(a), W(FncSetPlayerOptionCood));
        if (!r) return;
        // The register comes from the script and picks an entry of the pod array, so it is checked
        // before anything is written.
        if (*r < 0 || *r >= kOptions) {
            AssertLog(1, W(FncSetPlayerOptionCood), "option pod out of range", *r);
            return;
        }
        // Pod positions are 16.16 fixed point, so the whole coordinate goes into the upper half
        // with a zero fraction. Shifting it as unsigned keeps negative values well defined: -3
        // becomes 0xFFFD0000.
        p->Opt[*r].OptX = std::int32_t(std::uint32_t(std::uint16_t(x.s->x)) << 16);
        p->Opt[*r].OptY = std::int32_t(std::uint32_t(std::uint16_t(x.s->y)) << 16);
        // Puts the actor's sprite at the same place at once, so that pod and picture agree. The
        // sprite record takes whole coordinates, not fixed point.
        if (AnmObjRec3* const o = sprite<3>(x.s)) {
            o->x = x.s->x;
            o->y = x.s->y;
        }
    });
}
int FncClrPlayerDirect(std::int64_t a) {
    return withPlayer<3>(a, hiHalf(a), W(FncClrPlayerDirect), [&](const Cur&, PlayerRec* p) {
        // The roll and its picture level are set together; clearing just the roll would leave a
        // picture that belongs to the old one.
        p->Roll = 0;
        p->RollPtn = GetDirectToDirLev(0);
    });
}
int FncGetPlayerDirect(std::int64_t a) {
    return withPlayer<3>(a, hiHalf(a), W(FncGetPlayerDirect), [&](const Cur& x, PlayerRec* p) {
        // Asks the drawing code for the picture number instead of returning a stored field.
        if (std::int32_t* r = reg<3>(x.s, loHalf(a), W(FncGetPlayerDirect))) *r = DispJikiBody_GetPtn(p);
    });
}
int FncObjPriorityR(std::int64_t a) {
    return on<3>(W(FncObjPriorityR), [&](const Cur& x) {
        // The level is eight bits wide and wraps: 250 plus 10 gives 4.
        if (AnmObjRec3* const o = sprite<3>(x.s)) o->level = std::uint8_t(o->level + whole(a));
    });
}
int FncSetStg6WarpEnd(std::int64_t a) {
    // Just the low bit counts, so 2 clears the flag and 3 sets it. No actor is needed.
    Stg6WarpEnd = std::int16_t(whole(a) & 1);
    return 0;
}
int FncOrbitEllipse(std::int64_t a) {
    return on<3>(W(FncOrbitEllipse), [&](const Cur& x) { orbitEllipse<3>(x, whole(a), W(FncOrbitEllipse)); });
}
int FncSetJibakuTime(std::int64_t a) {
    // The argument is a time from now on, added to the actor's age: at age 100, a value of 60 sets
    // the limit to 160.
    return on<3>(W(FncSetJibakuTime), [&](const Cur& x) { x.s->timeLimit = s16(x.s->age + whole(a)); });
}
int FncCalcAngleSet(std::int64_t a) {
    return on<3>(W(FncCalcAngleSet), [&](const Cur& x) {
        // The halves are a fixed point to aim at, x in the high half and y in the low. The
        // differences are cut to 16 bits before the angle is taken.
        x.w->angle = std::uint16_t(GetTrueAngle(s16(hiHalf(a) - x.s->x), s16(loHalf(a) - x.s->y)));
        // Has to follow the new angle, because the movement is derived from it; without this step
        // the actor would go on in its old direction.
        speedVector<3>(x.w);
    });
}
int FncGetModosi(std::int64_t a) {
    return on<3>(W(FncGetModosi), [&](const Cur& x) {
        // Answers 1 whatever the actor's state, so a script that branches on it takes the same way
        // each time.
        if (std::int32_t* r = reg<3>(x.s, whole(a), W(FncGetModosi))) *r = 1;
    });
}
int FncPutObjByLwkPtr(std::int64_t a) {
    return on<3>(W(FncPutObjByLwkPtr), [&](const Cur& x) {
        const std::int32_t* const r = reg<3>(x.s, whole(a), W(FncPutObjByLwkPtr));
        if (!r) return;
        // Two steps lead to the picture: the register holds the address of a four-byte word, and
        // that word holds the address of the picture itself.
        const std::uint8_t* const p = native<3>(std::uint32_t(*r), 4, W(FncPutObjByLwkPtr));
        const std::uint8_t* const picture = addressAt<3>(p, W(FncPutObjByLwkPtr));
        AnmObjRec3* const o = sprite<3>(x.s);
        // Tested before anything changes, so a bad address leaves the sprite with its present
        // picture and visibility.
        if (!picture || !o) return;
        ObjSet(x.s->sprite, x.s->x, x.s->y, picture);
        // Shown after the new picture is set, so the old one doesn't become visible in between.
        o->flags &= std::uint16_t(~kAnmHidden);
    });
}
int FncStg2Bos2Smk(std::int64_t a) {
    return on<3>(W(FncStg2Bos2Smk), [&](const Cur& x) {
        // The actor's first 16 work words are eight pairs of x and y offsets, which a script must
        // fill in before this call.
        for (int i = 0; i < 16; i += 2) {
            const std::int32_t dx = x.s->Work[i], dy = x.s->Work[i + 1];
            // 999 as the x offset marks an unused pair, which is skipped while later pairs are
            // still tried. The y offset isn't tested. All puffs get the fixed angle 128.
            if (dx != 999) NewStg0Smk(s16(x.s->x + dx), s16(x.s->y + dy), 128, whole(a));
        }
    });
}
int FncAddPointsCore(std::int64_t) {
    // The points come from the actor alone; the script's argument has no effect.
    return on<3>(W(FncAddPointsCore), [&](const Cur& x) { addPointsCore(x); });
}
int FncStg2Snow(std::int64_t) {
    // Starts the effect without looking for a current actor, so no position is taken from one.
    NewStg2Snow();
    return 0;
}
int SetStg5Bos(std::int64_t a) {
    // Stores the full value, not just a flag; it stays until the next call or until
    // FuncStateClear.
    EndDemoStg5Bos = whole(a);
    return 0;
}
