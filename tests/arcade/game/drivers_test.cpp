/*
 * Pins down the step order, the counters and the key handling of the frame drivers of copies 2 and
 * 4. Expected step lists are put together from shared fragments and compared with the names in
 * FrameTraceBuf for each listed pair of driver and map version. Other tests look at effects beyond
 * the order: sprite records kept over undrawn frames, the effects switch during triple speed, and
 * demo keys that apply to one step. Drivers and tests work on the same globals, so SetUp brings
 * them to a known state and TearDown clears up after each test.
 */
#include "arcade/game/drivers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/boot_state.h"
#include "arcade/color/color.h"
#include "arcade/color/vblank.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/iokey.h"
#include "arcade/key.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/vram.h"

namespace {

using Steps = std::vector<std::string>;

// Needed because std::vector has no + of its own. The left list is taken by value, so the shared
// fragments are copied and stay unchanged.
Steps operator+(Steps a, const Steps& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Steps 1 to 20 of the in-game frame, and its vblank queues, cycles and blends.
const Steps kInGameFront = {"Prt_Cnt = 0",      "KeyManager_2_",    "GetNowFrame",      "PlayerManager_4_",
                            "ActvManager_4_",   "PriorityInit",     "PlayerManager",    "OptionManager",
                            "ActvManager",      "SubAnmManager",    "ItemManager",      "ShotManager",
                            "AnmObjManager",    "FireManager",      "ActvManager_2_",   "PlayerManager_2_",
                            "AnmObjManager_2_", "AnmObjManager_4_", "SubAnmManager_2_", "SubAnmManager_4_"};
const Steps kColours_4_ = {"VblankManager_4_", "CycleManager_4_", "MixManager_4_"};
const Steps kColours_2_ = {"VblankManager_2_", "CycleManager_2_", "MixManager_2_"};
const Steps kColours_3_ = {"VblankManager", "CycleManager", "MixManager"};
// Objects of one source file are initialised in the order they are written, so the three parts
// must stay above their sum. The copies run in the order 4, 2, 3.
const Steps kAllColours = kColours_4_ + kColours_2_ + kColours_3_;
const Steps kTexts = {"StringManager_4_", "StringManager_2_", "StringManager"};
const Steps kReleases = {"StringValueInawake", "StringValueInawake_2_", "StringValueInawake_4_"};
const Steps kCounters_4_ = {"SystemTimer += 1", "LifeTimer_4_ += 1"};
// Here the counters come before BgFlip_4_, the release and the colours. The plain and demo frames
// of copy 4 flip right after BgManager_4_ and count last, so they cannot use this list. It has 17
// steps.
const Steps kInGame_4_ =
    Steps{"Prt_Cnt = 0",      "KeyManager_4_",    "GetNowFrame",  "PlayerManager_4_",   "ActvManager_4_",
          "SubAnmManager_4_", "StringManager_4_", "BgManager_4_", "PriorityManager_4_", "Atb_Cnt = 2"} +
    kCounters_4_ + Steps{"BgFlip_4_", "StringValueInawake_4_"} + kColours_4_;

struct Driver {
    const char* name;
    int (*run)();
};

const std::uint8_t kDemo1 = 0x12;
const std::uint8_t kDemo2 = 0x34;
int demo_2_() {
    return WaitDisplayFrame_D_2_(&kDemo1, &kDemo2);
}
int demo_4_() {
    return WaitDisplayFrame_D_4_(&kDemo1, &kDemo2);
}

const Driver kG_2_{"G_2_", WaitDisplayFrame_G_2_};
const Driver kSkip_2_{"G_Skip_2_", WaitDisplayFrame_G_Skip_2_};
const Driver kBoss_2_{"G_Boss_2_", WaitDisplayFrame_G_Boss_2_};
const Driver k_2_{"_2_", WaitDisplayFrame_2_};
const Driver kT_2_{"T_2_", WaitDisplayFrame_T_2_};
const Driver kD_2_{"D_2_", demo_2_};
const Driver k_4_{"_4_", WaitDisplayFrame_4_};
const Driver kG_4_{"G_4_", WaitDisplayFrame_G_4_};
const Driver kGT_4_{"GT_4_", WaitDisplayFrame_GT_4_};
const Driver kD_4_{"D_4_", demo_4_};
const Driver kT_4_{"T_4_", WaitDisplayFrame_T_4_};

class DriversTest : public ::testing::Test {
  protected:
    void SetUp() override {
        VdcMemoryAlloc();
        ActvBlankAlloc();
        ActvStateClear();
        ActvInit_2_();
        ActvInit();
        ActvInit_4_();
        AnmObjInit_2_();
        AnmObjInit();
        AnmObjInit_4_();
        PriorityInit();
        ColorStateClear();
        KeyReset();
        AssertLogClear();
        Prt_Cnt = 0;
        // Records 0 and 1 are the header records, so the first sprite a frame appends lands at
        // record 2.
        Atb_Cnt = 2;
        SystemTimer = 0;
        LifeTimer_4_ = 0;
        RealDrawing = 0;
        NowEffectSoundOff = 0;
        MapVer = 3;
        FrameTraceReset();
        FrameTraceOn = true;
    }
    // The globals outlive the fixture, so the buffers are freed and MapVer goes back to 0 before
    // another test in the same program looks at them.
    void TearDown() override {
        FrameTraceReset();
        KeyReset();
        ColorStateClear();
        ActvBlankFree();
        ActvStateClear();
        VdcMemoryFree();
        MapVer = 0;
        NowEffectSoundOff = 0;
        AssertLogClear();
    }

    static Steps trace() {
        Steps s;
        for (int i = 0; i < FrameTraceCnt; ++i) s.emplace_back(FrameTraceBuf[i].name);
        return s;
    }
    // Index of the first step of that name from `from` on; -1 when none.
    static int firstAt(const char* name, int from = 0) {
        for (int i = from; i < FrameTraceCnt; ++i)
            if (std::string(FrameTraceBuf[i].name) == name) return i;
        return -1;
    }
};

TEST_F(DriversTest, EachDriverRunsItsStepsInOrderForEachMapOfTheCopies) {
    // BgManager_2_ runs before HitManager here. On maps of copies 3 and 4 the background runs
    // after PriorityManager_2_ and is flipped once Atb_Cnt is 2, so this tail fits copy 2's map
    // alone.
    const Steps g2Tail2 = Steps{"BgManager_2_", "HitManager"} + kTexts +
                          Steps{"PriorityManager_2_", "Atb_Cnt = 2"} + kReleases + kAllColours +
                          Steps{"SystemTimer += 1", "RealDrawing = 1"};
    const Steps copy2Alone = {"Prt_Cnt = 0",    "KeyManager_2_",    "GetNowFrame",
                              "ActvManager_2_", "AnmObjManager_2_", "SubAnmManager_2_"};
    // Stops before the counters because its users end differently: _2_ adds SystemTimer and
    // RealDrawing, D_2_ only RealDrawing.
    const Steps copy2AloneTail =
        Steps{"StringManager_2_", "PriorityManager_2_", "Atb_Cnt = 2", "StringValueInawake_2_"} + kColours_2_;
    const Steps tFront = {"Prt_Cnt = 0",      "KeyManager_2_",   "GetNowFrame",   "PriorityInit",
                          "OptionManager",    "ActvManager",     "SubAnmManager", "ItemManager",
                          "ShotManager",      "AnmObjManager",   "FireManager",   "ActvManager_2_",
                          "AnmObjManager_2_", "SubAnmManager_2_"};
    struct Case {
        const Driver& driver;
        int mapVer;
        Steps steps;
    };
    // For copy 2's drivers MapVer decides which background steps run, and where. _2_ has
    // BgManager_2_ on copy 2's map and none on copy 3's, T_2_ has none on copy 4's, while D_2_
    // runs BgManager_2_ even on a map of copy 3. The skipped frame leaves out the texts but keeps
    // the hit check and the releases; the boss frame leaves out all three. GT_4_ changes IOKey
    // once and then repeats the in-game frame three times: 1 + 3 * 17 = 52 steps.
    const Case cases[] = {
        {kG_2_, 2, kInGameFront + g2Tail2},
        {kG_2_, 3,
         kInGameFront + Steps{"HitManager"} + kTexts +
             Steps{"PriorityManager_2_", "BgManager", "Atb_Cnt = 2", "BgFlip"} + kReleases + kAllColours +
             Steps{"SystemTimer += 1", "RealDrawing = 1"}},
        {kG_2_, 4,
         kInGameFront + Steps{"HitManager"} + kTexts +
             Steps{"PriorityManager_2_", "BgManager_4_", "Atb_Cnt = 2", "BgFlip_4_"} + kReleases +
             kAllColours + Steps{"SystemTimer += 1", "RealDrawing = 1"}},
        {kSkip_2_, 2,
         kInGameFront + Steps{"BgManager_2_", "HitManager", "PriorityManager_Skip_2_", "Atb_Cnt = 2"} +
             kReleases + kAllColours + Steps{"SystemTimer += 1", "RealDrawing = 0"}},
        {kSkip_2_, 4,
         kInGameFront +
             Steps{"HitManager", "PriorityManager_Skip_2_", "BgManager_4_", "Atb_Cnt = 2", "BgFlip_4_"} +
             kReleases + kAllColours + Steps{"SystemTimer += 1", "RealDrawing = 0"}},
        {kBoss_2_, 2,
         kInGameFront + Steps{"BgManager_2_", "PriorityManager_Skip_2_", "Atb_Cnt = 2"} + kAllColours +
             Steps{"SystemTimer += 1", "RealDrawing = 0"}},
        {kBoss_2_, 3,
         kInGameFront + Steps{"PriorityManager_Skip_2_", "BgManager", "Atb_Cnt = 2", "BgFlip"} + kAllColours +
             Steps{"SystemTimer += 1", "RealDrawing = 0"}},
        {k_2_, 2,
         copy2Alone + Steps{"BgManager_2_"} + copy2AloneTail + Steps{"SystemTimer += 1", "RealDrawing = 1"}},
        {k_2_, 3, copy2Alone + copy2AloneTail + Steps{"SystemTimer += 1", "RealDrawing = 1"}},
        {kT_2_, 2,
         tFront +
             Steps{"BgManager_2_", "HitManager", "StringManager_2_", "StringManager", "PriorityManager_2_",
                   "Atb_Cnt = 2", "StringValueInawake", "StringValueInawake_2_"} +
             kColours_2_ + kColours_3_ + Steps{"RealDrawing = 0"}},
        {kT_2_, 3,
         tFront +
             Steps{"HitManager", "StringManager_2_", "StringManager", "PriorityManager_2_", "BgManager",
                   "Atb_Cnt = 2", "BgFlip", "StringValueInawake", "StringValueInawake_2_"} +
             kColours_2_ + kColours_3_ + Steps{"RealDrawing = 0"}},
        {kT_2_, 4,
         tFront +
             Steps{"HitManager", "StringManager_2_", "StringManager", "PriorityManager_2_", "Atb_Cnt = 2",
                   "StringValueInawake", "StringValueInawake_2_"} +
             kColours_2_ + kColours_3_ + Steps{"RealDrawing = 0"}},
        {kD_2_, 3,
         Steps{"Prt_Cnt = 0", "KeyManager_2_", "GetNowFrame", "ActvManager_2_", "PlayerManager_2_",
               "AnmObjManager_2_", "SubAnmManager_2_", "BgManager_2_"} +
             copy2AloneTail + Steps{"RealDrawing = 1"}},
        {k_4_, 4,
         Steps{"Prt_Cnt = 0", "KeyManager_4_", "GetNowFrame", "ActvManager_4_", "SubAnmManager_4_",
               "BgManager_4_", "BgFlip_4_", "StringManager_4_", "PriorityManager_4_", "Atb_Cnt = 2",
               "StringValueInawake_4_"} +
             kColours_4_ + kCounters_4_},
        {kG_4_, 4, kInGame_4_},
        {kG_4_, 2, kInGame_4_},
        {kGT_4_, 4, Steps{"IOKey |= 0x08"} + kInGame_4_ + kInGame_4_ + kInGame_4_},
        {kD_4_, 4,
         Steps{"Prt_Cnt = 0", "KeyManager_4_", "GetNowFrame", "PlayerManager_4_", "ActvManager_4_",
               "SubAnmManager_4_", "BgManager_4_", "BgFlip_4_", "StringManager_4_", "PriorityManager_4_",
               "Atb_Cnt = 2", "StringValueInawake_4_"} +
             kColours_4_ + kCounters_4_},
        {kT_4_, 4,
         Steps{"Prt_Cnt = 0", "GetNowFrame", "ActvManager_4_", "SubAnmManager_4_", "BgManager_4_",
               "PriorityManager_4_", "Atb_Cnt = 2"} +
             kCounters_4_ + Steps{"BgFlip_4_", "StringValueInawake_4_"} + kColours_4_ + Steps{"DummyUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.driver.name) + " on a map of copy " + std::to_string(c.mapVer));
        FrameTraceClear();
        MapVer = c.mapVer;
        EXPECT_EQ(c.driver.run(), 0);
        EXPECT_EQ(trace(), c.steps);
        // A full trace would cut the list short, and a mismatch would then say nothing about the
        // driver.
        EXPECT_EQ(FrameTraceDropped, 0);
        EXPECT_EQ(Atb_Cnt, 2);
    }
}

TEST_F(DriversTest, FramesAreCountedAndMarkedDrawnAsEachDriverDoes) {
    struct Case {
        const Driver& driver;
        std::uint32_t frames;  // SystemTimer
        std::int32_t lifeFrames;
        std::int32_t drawn;  // -1: left as it was
    };
    const Case cases[] = {
        {kG_2_, 1, 0, 1},   {kSkip_2_, 1, 0, 0}, {kBoss_2_, 1, 0, 0}, {k_2_, 1, 0, 1},
        {kT_2_, 0, 0, 0},   {kD_2_, 0, 0, 1},    {k_4_, 1, 1, -1},    {kG_4_, 1, 1, -1},
        {kGT_4_, 3, 3, -1}, {kD_4_, 1, 1, -1},   {kT_4_, 1, 1, -1},
    };
    for (const Case& c : cases) {
        // Both starting values are needed: a driver that leaves RealDrawing alone must keep 0 and
        // 1 alike, and one that writes it must reach its value from either.
        for (std::int32_t before : {0, 1}) {
            SCOPED_TRACE(std::string(c.driver.name) + " after RealDrawing " + std::to_string(before));
            SystemTimer = 100;
            LifeTimer_4_ = 200;
            RealDrawing = before;
            c.driver.run();
            // GT_4_ takes this timer from 100 to 103 and the life timer from 200 to 203; T_2_ and
            // D_2_ leave both where they were.
            EXPECT_EQ(SystemTimer, 100 + c.frames);
            EXPECT_EQ(LifeTimer_4_, 200 + c.lifeFrames);
            EXPECT_EQ(RealDrawing, c.drawn < 0 ? before : c.drawn);
        }
    }
}

// A copy-3 activity that writes one sprite record a frame at its level, one
// step further along x each frame.
std::uint16_t g_moved = 0;
void drawOneRecord() {
    ++g_moved;
    SetPriority(50, 1);
    VdcAtb rec;
    // The copy's tag shares the word with the position, so the test masks x with kVdcPosMask when
    // it reads it back.
    rec.x = std::uint16_t(kVdcCopy_3_ | g_moved);
    rec.code = 7;
    VdcAtbAppend(rec);
}
const ActvDesc kDrawer{drawOneRecord, nullptr, nullptr, nullptr};

// Takes the length from the caller, because a frame that is not drawn sets Prt_Cnt to 0 and leaves
// the list itself in memory.
std::vector<std::uint16_t> listed(int count) {
    return std::vector<std::uint16_t>(VDCPrt_Addr, VDCPrt_Addr + count);
}
bool lists(int record) {
    for (int i = 2; i < Prt_Cnt; ++i)
        if (VDCPrt_Addr[i] == record) return true;
    return false;
}

TEST_F(DriversTest, AFrameNotDrawnMovesAndCollidesButLeavesTheMergedListToTheNextDrawnFrame) {
    g_moved = 0;
    ASSERT_NE(Summon(&kDrawer, nullptr), nullptr);

    WaitDisplayFrame_G_2_();
    ASSERT_TRUE(lists(2));
    const int drawnCount = Prt_Cnt;
    const auto drawnList = listed(drawnCount);
    EXPECT_EQ(VdcAtbLoad(2).x & kVdcPosMask, 1);

    FrameTraceClear();
    WaitDisplayFrame_G_Skip_2_();
    EXPECT_EQ(Prt_Cnt, 0);
    EXPECT_EQ(Atb_Cnt, 2);
    EXPECT_EQ(listed(drawnCount), drawnList);
    EXPECT_NE(firstAt("HitManager"), -1);
    EXPECT_EQ(firstAt("StringManager_2_"), -1);
    EXPECT_EQ(g_moved, 2);

    // The next drawn frame shows where both frames left the record, once.
    WaitDisplayFrame_G_2_();
    // Equal to the first count, so the record handled in the skipped frame is not listed twice.
    // Its x is 3 after three frames, the skipped one included.
    EXPECT_EQ(Prt_Cnt, drawnCount);
    EXPECT_EQ(listed(drawnCount), drawnList);
    EXPECT_EQ(VdcAtbLoad(2).x & kVdcPosMask, 3);

    FrameTraceClear();
    WaitDisplayFrame_G_Boss_2_();
    // The boss frame still runs the tasks, which makes four moves, but it has no hit check and no
    // texts.
    EXPECT_EQ(g_moved, 4);
    EXPECT_EQ(Prt_Cnt, 0);
    EXPECT_EQ(firstAt("HitManager"), -1);
    for (const char* text : {"StringManager_4_", "StringManager_2_", "StringManager", "StringValueInawake",
                             "StringValueInawake_2_", "StringValueInawake_4_"})
        EXPECT_EQ(firstAt(text), -1) << text;
}

// Copy 4's task sees the effects switch; its vblank entry sees it after the
// task manager is done.
std::vector<std::int32_t> g_inTasks;
std::vector<std::int32_t> g_afterTasks;
// Runs from VblankManager_4_, which comes after ActvManager_4_ in the frame. The three arguments
// are not used.
void seenAfterTasks(std::int64_t, std::int64_t, std::int64_t) {
    g_afterTasks.push_back(NowEffectSoundOff);
}
void seenInTasks() {
    g_inTasks.push_back(NowEffectSoundOff);
    // Entered anew in each pass, so three passes must give three values in both lists.
    VblankFuncSet_4_(seenAfterTasks);
}
const ActvDesc kWatcher_4_{seenInTasks, nullptr, nullptr, nullptr};

TEST_F(DriversTest, TripleSpeedSilencesEffectsOnlyWhileCopy4sTasksRun) {
    ASSERT_NE(Summon_4_(&kWatcher_4_, nullptr), nullptr);
    // Starting from 1 as well shows that the old value is restored and not just set to 0.
    for (std::int32_t was : {0, 1}) {
        SCOPED_TRACE(was);
        g_inTasks.clear();
        g_afterTasks.clear();
        NowEffectSoundOff = was;
        WaitDisplayFrame_GT_4_();
        // With was at 0 the tasks see 1, 1, 1 and the vblank entries 0, 0, 0, so the switch is put
        // back within each pass and not after the third.
        EXPECT_EQ(g_inTasks, (std::vector<std::int32_t>{1, 1, 1}));
        EXPECT_EQ(g_afterTasks, (std::vector<std::int32_t>{was, was, was}));
        EXPECT_EQ(NowEffectSoundOff, was);
    }
    // The plain frame leaves the switch alone.
    g_inTasks.clear();
    NowEffectSoundOff = 0;
    WaitDisplayFrame_G_4_();
    EXPECT_EQ(g_inTasks, (std::vector<std::int32_t>{0}));
}

TEST_F(DriversTest, TripleSpeedFiresForBothPlayersFromItsFirstPass) {
    IOKey[0] = kIOKeyBomb;
    WaitDisplayFrame_GT_4_();
    const int first = firstAt("PlayerManager_4_");
    ASSERT_NE(first, -1);
    // Player 1's own bomb key must survive beside the added shot bit, so the bit is or-ed in;
    // player 2 pressed nothing and has the shot alone. The first pass is the one checked, as later
    // passes could hide a late start.
    EXPECT_EQ(FrameTraceBuf[first].key[0], kIOKeyShot | kIOKeyBomb);
    EXPECT_EQ(FrameTraceBuf[first].key[1], kIOKeyShot);
}

TEST_F(DriversTest, DemoBytesAreInForceOnlyForThePlayerManager) {
    const std::uint8_t live[2] = {kIOKeyShot, kIOKeyBomb};
    for (const auto& [driver, player] : {std::pair{kD_2_, "PlayerManager_2_"}, {kD_4_, "PlayerManager_4_"}}) {
        SCOPED_TRACE(driver.name);
        FrameTraceClear();
        IOKey[0] = live[0];
        IOKey[1] = live[1];
        driver.run();
        EXPECT_EQ(Key[0], live[0]);
        EXPECT_EQ(Key[1], live[1]);
        const int at = firstAt(player);
        ASSERT_NE(at, -1);
        // From the step after the key manager on, every step but the player
        // manager sees the live keys.
        for (int i = firstAt("GetNowFrame"); i < FrameTraceCnt; ++i) {
            SCOPED_TRACE(FrameTraceBuf[i].name);
            const bool demo = i == at;
            EXPECT_EQ(FrameTraceBuf[i].key[0], demo ? kDemo1 : live[0]);
            EXPECT_EQ(FrameTraceBuf[i].key[1], demo ? kDemo2 : live[1]);
        }
    }
}

TEST_F(DriversTest, AMissingDemoByteLeavesThatPlayersLiveKey) {
    IOKey[0] = kIOKeyShot;
    IOKey[1] = kIOKeyBomb;
    // Null for player 1 and a byte for player 2: the two are looked at separately, and player 2's
    // live key must be back after the frame.
    WaitDisplayFrame_D_2_(nullptr, &kDemo2);
    const int at = firstAt("PlayerManager_2_");
    ASSERT_NE(at, -1);
    EXPECT_EQ(FrameTraceBuf[at].key[0], kIOKeyShot);
    EXPECT_EQ(FrameTraceBuf[at].key[1], kDemo2);
    EXPECT_EQ(Key[1], kIOKeyBomb);
}

TEST_F(DriversTest, TheTraceIsSilentWhenOffAndKeepsItsFirstStepsWhenFull) {
    FrameTraceOn = false;
    WaitDisplayFrame_G_2_();
    EXPECT_EQ(FrameTraceCnt, 0);

    FrameTraceOn = true;
    WaitDisplayFrame_G_2_();
    const int perFrame = FrameTraceCnt;
    // The division rounds down, so one more frame is sure to overflow. On a map of copy 3 G_2_
    // takes 42 steps; a trace with room for 100 would get 100 / 42 + 1 = 3 frames, 126 steps, and
    // drop 26.
    const int frames = kFrameTraceSteps / perFrame + 1;
    FrameTraceClear();
    for (int frame = 0; frame < frames; ++frame) WaitDisplayFrame_G_2_();
    EXPECT_EQ(FrameTraceCnt, kFrameTraceSteps);
    EXPECT_EQ(FrameTraceDropped, frames * perFrame - kFrameTraceSteps);
    // Frames follow each other without a gap, so index perFrame is the first step of the second
    // frame. This needs a trace longer than one frame.
    EXPECT_STREQ(FrameTraceBuf[perFrame].name, "Prt_Cnt = 0");
    // Steps repeat every perFrame entries, so the last one kept must have the same name as the one
    // a frame earlier.
    EXPECT_STREQ(FrameTraceBuf[kFrameTraceSteps - 1].name,
                 FrameTraceBuf[kFrameTraceSteps - 1 - perFrame].name);
}

}  // namespace
