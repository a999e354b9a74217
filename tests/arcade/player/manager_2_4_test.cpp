/*
 * Runs copies 2 and 4 of the player manager a frame at a time and checks what each call leaves in
 * the global player records, counters and frame trace. Typically a test puts a ship in flight with
 * Fly, changes the few fields that matter, calls PlayerManager_2_ or PlayerManager_4_ and
 * compares. Other tests call the builders, the placing routines or the shot switches directly. The
 * state is global, so whatever a test needs is written before the call, and the fixture sets it up
 * and restores it around the test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/core/values.h"
#include "app/rules/skill_value.h"
#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_reset.h"
#include "arcade/key.h"
#include "arcade/player/jiki_2.h"
#include "arcade/player/jiki_4.h"
#include "arcade/player/manager.h"
#include "arcade/player/player_4.h"
#include "arcade/player/player_reset.h"
#include "arcade/player/ship_rec.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"
#include "arcade/settings.h"
#include "save/option_info.h"
#include "support/manager_fixture.h"

namespace {

using testing_support::ManagerTest;

// One whole unit in 16.16 fixed point. Positions and charge values carry a fraction in the low 16
// bits, while thresholds such as ChargeStep3 are plain integers, so 4000 * kOne stands exactly on
// a threshold of 4000.
constexpr int kOne = 0x10000;

class Manager24Test : public ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        savedSound_ = optionInfo.sound;
        optionInfo.sound = 1;
        // No entry may equal a frame number before a test begins. EffectFrame starts at 0 and is
        // only raised here, so -1 cannot match it.
        std::fill(std::begin(EffectFrameTable), std::end(EffectFrameTable), std::int16_t(-1));
        EffectFrame = 0;
    }
    void TearDown() override {
        // The option is global and outlives the test, so the saved value goes back before the base
        // fixture tears down.
        optionInfo.sound = savedSound_;
        ManagerTest::TearDown();
    }
    // One copy-2 frame as its own sound frame; whether the chime sounded.
    static bool chimedInFrame2() {
        // A new number for each call makes old stamps useless: an entry written in frame 1 holds 1
        // and no longer equals EffectFrame in frame 2.
        ++EffectFrame;
        PlayerManager_2_();
        return EffectFrameTable[155] == EffectFrame;
    }

  private:
    std::int32_t savedSound_ = 0;
};

// A charge of 4000 passes both thresholds at once, yet the chimes come apart: one in frame 1, the
// next in frame 6, after which ChargeChime rests at 100. With the charge exactly at 1300 only one
// chime sounds and ChargeChime rests at 1.
TEST_F(Manager24Test, PlayerOnesChimeAtTheSecondAndThirdThreshold) {
    PlayerRec& p = Fly(0, 2, 1);
    ASSERT_EQ(p.ChargeStep2, 1300);
    ASSERT_EQ(p.ChargeStep3, 4000);
    p.ChargeValue = 4000 * kOne;
    std::vector<int> chimes;
    for (int frame = 1; frame <= 10; ++frame)
        if (chimedInFrame2()) chimes.push_back(frame);
    EXPECT_EQ(chimes, (std::vector<int>{1, 6}));
    EXPECT_EQ(p.ChargeChime, 100);

    p.ChargeChime = 0;
    p.ChargeValue = 1300 * kOne;
    chimes.clear();
    for (int frame = 1; frame <= 4; ++frame)
        if (chimedInFrame2()) chimes.push_back(frame);
    EXPECT_EQ(chimes, (std::vector<int>{1}));
    EXPECT_EQ(p.ChargeChime, 1);

    // Only player 1 chimes.
    PlayerRec& q = Fly(1, 2, 1);
    q.ChargeValue = 4000 * kOne;
    // With player 0's charge emptied, a chime in this frame could only come from the other ship.
    p.ChargeValue = 0;
    EXPECT_FALSE(chimedInFrame2());
    EXPECT_EQ(q.ChargeChime, 0);
}

TEST_F(Manager24Test, BuildersOfCopies2And4) {
    std::uint8_t* rec2 = Record(2, 3);
    // The words at 32 to 40 become 20 to 24, one for each power level, so the value read back
    // tells which entry was used: 24 is entry 4.
    for (int k = 0; k < 5; ++k) Put16(rec2, 32 + 2 * std::size_t(k), std::int16_t(20 + k));
    Put16(rec2, 30, 44);
    std::uint8_t* rec4 = Record(4, 5);
    for (int k = 0; k < 4; ++k) Put16(rec4, 80 + 2 * std::size_t(k), std::int16_t(30 + k));
    Put16(rec4, 74, 55);
    Put16(rec4, 76, 66);
    SetSlots(0, 0, 0, 9);
    SetSlots(1, 0, 0, 9);
    Players = 0;
    // The other player is playing in both halves. Copy 2 raises Players from 0 to 1 for it, copy 4
    // leaves the 0.
    Player[1].PlayFlags = kPlayPlaying;
    PlayerStartSet_2_(0, 3);
    const PlayerRec& p = Player[0];
    EXPECT_EQ(p.ShipData2, ShipRecord(2, 3));
    // Ships are numbered from 1 and the table from 0, so ship 3 has entry 2.
    EXPECT_EQ(p.ChargeFunc, JikiChargeTbl_2_[2]);
    EXPECT_EQ(p.MainShotWait, 24) << "power 9 reads power 4's interval";
    EXPECT_EQ(p.BombWait, 44);
    EXPECT_EQ(p.ChargeStep1, 300);
    EXPECT_EQ(p.ChargeStep2, 1300);
    EXPECT_EQ(p.ChargeStep3, 4000);
    EXPECT_EQ(p.LifeTime, 0);
    EXPECT_EQ(p.Copy, 2);
    EXPECT_EQ(Players, 1);

    Players = 0;
    Player[0].PlayFlags = kPlayPlaying;
    PlayerStartSet_4_(1, 5);
    const PlayerRec& q = Player[1];
    EXPECT_EQ(q.ShipData4, ShipRecord(4, 5));
    EXPECT_EQ(q.MainShotWait, 33) << "power 9 reads power 3's interval";
    EXPECT_EQ(q.BombWait, 55);
    EXPECT_EQ(q.TameWait, 66);
    EXPECT_EQ(q.LifeTime, 1);
    EXPECT_EQ(q.ChargeStep1, 50);
    EXPECT_EQ(q.ChargeStep2, 150);
    EXPECT_EQ(q.ChargeStep3, 300);
    EXPECT_EQ(q.PlayFlags, kPlayInGame);
    EXPECT_EQ(Players, 0) << "copy 4 leaves the pair count alone";
}

TEST_F(Manager24Test, AnUnknownShipKeepsTheRecordAndTheChargeRoutine) {
    Fly(0, 2, 4);
    PlayerStartSet_2_(0, 7);
    EXPECT_EQ(Player[0].ShipData2, ShipRecord(2, 4));
    EXPECT_EQ(Player[0].ChargeFunc, JikiChargeTbl_2_[3]);
    EXPECT_TRUE(AssertLogHas("Unknown Charactor"));

    // Without this the message that copy 2 just logged would still be found and fail the check on
    // copy 4.
    AssertLogClear();
    Fly(1, 4, 2);
    PlayerStartSet_4_(1, 0);
    EXPECT_EQ(Player[1].ShipData4, ShipRecord(4, 2));
    EXPECT_FALSE(AssertLogHas("Unknown Charactor")) << "copy 4 keeps it silently";
}

TEST_F(Manager24Test, Copy2VolleysWaitByPowerAndSubShotsNeedAPress) {
    std::uint8_t* rec = Record(2, 1);
    // A wait of 2 leaves two frames without a main volley between shots. Of the six frames run, 1
    // and 4 fire, which gives the 2 expected below.
    for (int k = 0; k < 5; ++k) Put16(rec, 32 + 2 * std::size_t(k), std::int16_t(2));
    for (int k = 0; k < 5; ++k) Put16(rec, 40 + 2 * std::size_t(k), std::int16_t(1));
    PlayerRec& p = Fly(0, 2, 1);
    SetSlots(0, 1, 2, 0);
    gameCells[8] = 3;
    p.ShotTimer = 6;
    // The key is not released again, so only the first frame sees a new press and the sub shot
    // stays at one volley.
    Key[0] = 0x08;
    PlayerManager_2_();  // the press: both volleys; then the key is held
    for (int i = 0; i < 5; ++i) PlayerManager_2_();
    EXPECT_EQ(Traced("NewMainShot_2_"), 2) << "every third frame while the timer runs";
    EXPECT_EQ(Traced("NewSubShot_2_"), 1);
    FrameTraceClear();
    p.ShotTimer = 6;
    p.JikiFlags = 0x01;
    for (int i = 0; i < 6; ++i) PlayerManager_2_();
    EXPECT_EQ(Traced("NewMainShot_2_"), 0) << "main shot busy";
}

TEST_F(Manager24Test, Copy2LosesNoShipWhileNoHitIsSet) {
    PlayerRec& p = Fly(0, 2, 2);
    setNMS(p.LivesSlot, 1);
    // Static, because the global player record still holds the pointer after the test body
    // returns.
    static ActvTask actor{};
    p.ChargeActor = &actor;
    SeqStopWord(SeqActvOf(p.ChargeActor)) = 0;
    p.JikiState = kJikiDown;
    NoHit = 1;
    PlayerManager_2_();
    EXPECT_EQ(p.PlayFlags, kPlayPlaying);
    // JikiState is not set again: the ship is still down from the frame before, and lifting NoHit
    // is enough to let the loss go through.
    NoHit = 0;
    EEPROM_Setting_2_[kSettingContinue] = 1;
    p.LifeNo = 4;
    PlayerManager_2_();
    EXPECT_EQ(p.PlayFlags, 5);
    EXPECT_EQ(p.LifeTime, 120);
    EXPECT_EQ(RetryTimer[0], 90);
    EXPECT_EQ(DeadPlayer_2_, 1);
    EXPECT_EQ(p.LifeNo, 4);
    EXPECT_EQ(SeqStopWord(SeqActvOf(&actor)), 1) << "plane 2's charge attack is told to end";
    EXPECT_EQ(Traced("SequenceAwake_2_"), 0);
}

TEST_F(Manager24Test, Copy4LossRunsItsScriptAndWaits899) {
    PlayerRec& p = Fly(1, 4, 1);
    setNMS(p.LivesSlot, 1);
    p.JikiState = kJikiDown;
    // With this setting at 1 copy 2 waits 120 frames; copy 4 still waits 899.
    EEPROM_Setting_4_[kSettingContinue] = 1;
    PlayerManager_4_();
    EXPECT_EQ(p.PlayFlags, 5);
    EXPECT_EQ(p.LifeTime, 899);
    EXPECT_EQ(GlobalWork_4_[18], 1);
    EXPECT_EQ(p.LifeNo, 1);
    EXPECT_EQ(p.MissCount, 1);
    EXPECT_EQ(DeadPlayer_4_, 1);
}

TEST_F(Manager24Test, Copy4RestartsAndReturns) {
    PlayerRec& p = Fly(0, 4, 2);
    setNMS(p.LivesSlot, 0);
    // One manager call turns 0x41 into 33 (0x21): bit 0x40 is used up, bit 0x20 comes in and bit 0
    // stays. The lives slot goes from 0 to 1 in the same call.
    p.PlayFlags = 0x41;
    p.NowStatus = 7;
    GlobalWork_4_[kGlobalWorkTalk_4_] = 2;
    PlayerManager_4_();
    EXPECT_EQ(GlobalWork_4_[kGlobalWorkTalk_4_], 3);
    EXPECT_EQ(Traced("InitTouchValue"), 1);
    EXPECT_EQ(p.PlayFlags, 33);
    EXPECT_EQ(p.NowStatus, 3);
    EXPECT_EQ(p.JikiFlags, 0x23);
    EXPECT_EQ(p.Invincible, 30 + 180);
    EXPECT_EQ(getNMS(p.LivesSlot), 1);
}

TEST_F(Manager24Test, PlacingAtAGivenPoint) {
    for (int copy : {2, 4}) {
        SCOPED_TRACE(copy);
        PlayerRec& p = Fly(0, copy, 1);
        // Flags and shot timer get values that the placing has to change. With a point given there
        // is no run-in: the ship is playing at once, invincible for 240 frames in copy 2 and 210
        // in copy 4.
        p.PlayFlags = kPlayInGame;
        p.ShotTimer = 5;
        if (copy == 2)
            PlayerStartInit_2_(0, 1, 90, 140, 0);
        else
            PlayerStartInit_4_(0, 1, 90, 140, 0);
        EXPECT_EQ(p.PosX, 90 * kOne);
        EXPECT_EQ(p.PosY, 140 * kOne);
        EXPECT_EQ(p.PlayFlags, kPlayPlaying);
        EXPECT_EQ(p.ShotTimer, 0);
        EXPECT_EQ(p.JikiFlags, 0);
        EXPECT_EQ(p.Invincible, (copy == 2 ? 60 : 30) + 180);
        EXPECT_EQ(p.Copy, copy);
    }
}

TEST_F(Manager24Test, InvincibilityCountsOfCopies2And4) {
    PlayerRec& p = Fly(0, 2, 1);
    p.Invincible = 1001;
    PlayerManager_2_();
    EXPECT_EQ(p.Invincible, 0) << "a stale count is dropped";
    p.Invincible = 5;
    PlayerManager_2_();
    EXPECT_EQ(p.Invincible, 4);

    PlayerRec& q = Fly(1, 4, 1);
    q.Invincible = 5;
    // The count stands still at a pause value of 35 and runs again at 34.
    NowPause = 35;
    PlayerManager_4_();
    EXPECT_EQ(q.Invincible, 5);
    NowPause = 34;
    PlayerManager_4_();
    EXPECT_EQ(q.Invincible, 4);
}

TEST_F(Manager24Test, ShotSwitchesOfPlayersOneAndTwo) {
    Fly(0, 2, 1);
    Fly(1, 2, 1);
    // The two players start with different flags, yet one call brings both to 0x07.
    Player[1].JikiFlags = kJikiCharging_2_;
    Player[0].ShotTimer = 4;
    ShotDisable_2_(1);
    EXPECT_EQ(Player[0].JikiFlags, 0x07);
    EXPECT_EQ(Player[1].JikiFlags, 0x07) << "the running charge is stopped";
    EXPECT_EQ(Player[0].ShotTimer, 0);
    ShotEnable_2_();
    EXPECT_EQ(Player[0].JikiFlags, 0);

    Fly(0, 4, 1);
    Player[0].NowStatus = 8;
    ShotDisable_4_(1);
    EXPECT_EQ(Player[0].NowStatus, 3);
    EXPECT_EQ(Player[0].JikiFlags & 0x07, 0x07);
    ShotEnable_4_();
    EXPECT_EQ(Player[0].JikiFlags & 0x07, 0);
}

TEST_F(Manager24Test, AttackLevelSetsPowerAndSubPower) {
    skillValue[kSkillSubPower] = 2;
    struct Row {
        int power, sub;
    };
    // The sub power is no plain copy of the power: with the skill at 2, powers 0 and 1 give 0, 2
    // gives 3 and 4 gives 5.
    for (const Row& row : {Row{0, 0}, Row{1, 0}, Row{2, 3}, Row{4, 5}}) {
        PlayerAttackSet_4_(2, row.power);
        EXPECT_EQ(getNMS(Player[2].PowerSlot), row.power);
        EXPECT_EQ(getNMS(Player[2].SubPowerSlot), row.sub);
    }
    // EXPECT does not leave the test on a failure, so this reset is reached even after a failing
    // row and the skill does not leak into later tests.
    skillValue[kSkillSubPower] = 0;
}

TEST_F(Manager24Test, StartupOfCopies2And4) {
    for (int n = 0; n < kPlayers; ++n) {
        Fly(n, 4, 1);
        SelectingChar_2_[n] = SelectingChar_4_[n] = 3;
    }
    PlayerStartupInit_2_();
    EXPECT_EQ(PrtJiki_2_, 47);
    for (int n = 0; n < kPlayers; ++n) {
        EXPECT_EQ(SelectingChar_2_[n], 0);
        EXPECT_EQ(Player[n].JikiFlags, kJikiHidden);
    }
    PlayerStartupInit_4_();
    EXPECT_EQ(PrtJiki_4_, 47);
    for (int n = 0; n < kPlayers; ++n) {
        const PlayerRec& p = Player[n];
        EXPECT_EQ(SelectingChar_4_[n], 0);
        EXPECT_EQ(p.LifeNo, 1);
        EXPECT_EQ(p.NowStatus, 3);
        EXPECT_EQ(p.EffSprite1, 0xFFFF);
        EXPECT_EQ(p.EffSprite2, 0xFFFF);
        EXPECT_EQ(p.ShipData4, nullptr);
    }
}

// Copy 4's own flow cleans its ships through the record: the four sprite
// objects and the hit owner go back to their pools; a record that is not one
// of the four players changes nothing.
TEST_F(Manager24Test, Copy4ShipsAreCleanedThroughTheirRecord) {
    HitManagerInit();
    static const std::uint8_t area[8] = {0xFF, 0xF8, 0xFF, 0xF8, 2, 16, 1, 16};
    PlayerRec& p = Fly(0, 4, 1);
    // Both counts are taken after Fly, so the differences checked below come from the init and the
    // hit call alone.
    const int sprites = AnmObjCnt_4_;
    const int owners = HitPointaBlankPtr;
    DispJikiInit_4_(0);
    p.HitOwner = std::int16_t(JikiHitAwake(area, Player_HitAtb_4_, &p, &p.PosX, &p.PosY));
    ASSERT_GT(p.HitOwner, 0);
    ASSERT_EQ(AnmObjCnt_4_, sprites + 4);
    // The copy holds the same sprite numbers and hit owner as the real record and differs only in
    // its address, so a clean that went by content would release the sprites here.
    PlayerRec stranger = p;
    DispJikiClean_4_(&stranger);
    EXPECT_EQ(AnmObjCnt_4_, sprites + 4) << "not a player's record";
    DispJikiClean_4_(&p);
    EXPECT_EQ(AnmObjCnt_4_, sprites);
    EXPECT_EQ(HitPointaBlankPtr, owners);
    EXPECT_EQ(p.HitOwner, -1);
    for (std::uint16_t n : {p.BodySprite, p.EffSprite1, p.EffSprite2, p.MarkSprite}) EXPECT_EQ(n, 0xFFFF);
}

}  // namespace
