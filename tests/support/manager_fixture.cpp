/*
 * Surrounds the player-data fixture with what the player managers need and takes it away again.
 * SetUp and TearDown share clearAround, so the same globals are cleared before and after a test.
 * The base set-up has to come first, because it opens the value store that newNMS hands slots out
 * of.
 */
#include "support/manager_fixture.h"

#include "app/core/multi_mode.h"
#include "app/core/values.h"
#include "app/rules/endless.h"
#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/player/manager.h"
#include "arcade/player/player_reset.h"
#include "arcade/seq/seq_work.h"
#include "arcade/settings.h"
#include "play/bridge.h"

namespace testing_support {

namespace {

void clearAround() {
    PlayerResetClear();
    PlayerManagerClear();
    SeqWorkClear();
    SettingsReset();
    BridgeReset();
    endlessMode = 0;
    multiMode = 0;
    NowDemo = 0;
    AssertLogClear();
}

}  // namespace

void ManagerTest::SetUp() {
    PlayerDataTest::SetUp();
    clearAround();
    for (PlayerRec& p : Player)
        for (std::int32_t* slot : {&p.LivesSlot, &p.BombsSlot, &p.ScoreSlot, &p.SubPowerSlot, &p.PowerSlot})
            *slot = newNMS();
    constTbl3[46] = 120;
    constTbl2[70] = 60;
    constTbl4[70] = 30;
    FrameTraceOn = true;
}

void ManagerTest::TearDown() {
    if (ownPool_) ActvBlankFree();
    ownPool_ = false;
    clearAround();
    PlayerDataTest::TearDown();
}

void ManagerTest::UseActorPool() {
    // Once true, the flag stays true: a second call finds the pool made by the first and must not
    // forget that the tear-down has to free it.
    ownPool_ = ownPool_ || ActvBlank == nullptr;
    if (!ActvBlank) ActvBlankAlloc();
    ActvInit_2_();
    ActvInit();
    ActvInit_4_();
}

int ManagerTest::Traced(const std::string& name) {
    int n = 0;
    for (int i = 0; i < FrameTraceCnt; ++i) n += name == FrameTraceBuf[i].name;
    return n;
}

void ManagerTest::SetSlots(int n, int lives, int subPower, int power) {
    setNMS(Player[n].LivesSlot, lives);
    setNMS(Player[n].SubPowerSlot, subPower);
    setNMS(Player[n].PowerSlot, power);
}

}  // namespace testing_support
