/*
 * Checks copy 3's frame drivers, its master loop and its video preset through the globals and the
 * frame trace they leave. A driver test sets keys, counters or registers, runs a frame, then reads
 * FrameTraceBuf, which lists the steps in the order they ran with the keys in force at each. The
 * preset is compared byte by byte with a fixed register block, and then with what the copy's own
 * boot writes.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "app/sound/sound.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/bg/bg_layers.h"
#include "arcade/boot_state.h"
#include "arcade/game/boot.h"
#include "arcade/game/drivers.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/iokey.h"
#include "arcade/key.h"
#include "arcade/vram.h"
#include "support/arcade_engine.h"

namespace {

using Steps = std::vector<std::string>;

// Copy 3's four frame drivers, the order of each, and what they share with
// the drivers of copies 2 and 4 (the test hook); copy 3's master loop and
// video preset.
class Drivers3Test : public testing_support::ArcadeEngineTest {
  protected:
    void SetUp() override {
        ArcadeEngineTest::SetUp();
        MapVer = 3;
        IOInit();
    }

    // Copies the names into strings, so the list compares by text and outlives the next
    // FrameTraceClear.
    static Steps trace() {
        Steps s;
        for (int i = 0; i < FrameTraceCnt; ++i) s.emplace_back(FrameTraceBuf[i].name);
        return s;
    }
    // Gives -1 when no step has that name, which is not a valid index into FrameTraceBuf.
    static int firstAt(const char* name) {
        for (int i = 0; i < FrameTraceCnt; ++i)
            if (std::string(FrameTraceBuf[i].name) == name) return i;
        return -1;
    }
};

const std::uint8_t kDemo1 = 0x12;
const std::uint8_t kDemo2 = 0x34;
// Fits the demo driver, which takes two key bytes by address, to the plain signature that
// Driver::run needs.
int demo() {
    return WaitDisplayFrame_D(&kDemo1, &kDemo2);
}

struct Driver {
    const char* name;
    int (*run)();
};
const Driver kPlain{"plain", WaitDisplayFrame};
const Driver kI{"_I", WaitDisplayFrame_I};
const Driver kG{"_G", WaitDisplayFrame_G};
const Driver kD{"_D", demo};

TEST_F(Drivers3Test, EachDriverRunsItsStepsInItsOrder) {
    const Steps colours = {"StringValueInawake", "VblankManager", "CycleManager", "MixManager",
                           "SysReg_Addr[221] |= 1"};
    // Takes a by value and returns it extended, so the shared colours list stays unchanged and
    // calls can be nested.
    auto with = [](Steps a, const Steps& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const Driver& driver;
        Steps steps;
    };
    // The four orders differ in more than their length. Plain has no player, option, item or hit
    // step; _I adds player, option and hit but no item. _G and _D read the keys before
    // GetNowFrame. _G counts SystemTimer before it sets Atb_Cnt, and _D runs PlayerManager ahead
    // of PriorityInit.
    const Case cases[] = {
        {kPlain, with(with(Steps{"Prt_Cnt = 0", "GetNowFrame", "KeyManager", "PriorityInit", "ActvManager",
                                 "SubAnmManager", "ShotManager", "AnmObjManager", "FireManager", "BgManager",
                                 "BgFlip", "StringManager", "PriorityManager", "Atb_Cnt = 2"},
                           colours),
                      {"SystemTimer += 1"})},
        {kI, with(with(Steps{"Prt_Cnt = 0", "GetNowFrame", "KeyManager", "PriorityInit", "PlayerManager",
                             "OptionManager", "ActvManager", "SubAnmManager", "ShotManager", "AnmObjManager",
                             "FireManager", "HitManager", "BgManager", "BgFlip", "StringManager",
                             "PriorityManager", "Atb_Cnt = 2"},
                       colours),
                  {"SystemTimer += 1"})},
        {kG, with(Steps{"Prt_Cnt = 0", "KeyManager", "GetNowFrame", "PriorityInit", "PlayerManager",
                        "OptionManager", "ActvManager", "SubAnmManager", "ItemManager", "ShotManager",
                        "AnmObjManager", "FireManager", "HitManager", "StringManager", "PriorityManager",
                        "BgManager", "SystemTimer += 1", "Atb_Cnt = 2", "BgFlip"},
                  colours)},
        {kD, with(with(Steps{"Prt_Cnt = 0", "KeyManager", "GetNowFrame", "PlayerManager", "PriorityInit",
                             "OptionManager", "ActvManager", "SubAnmManager", "ItemManager", "ShotManager",
                             "AnmObjManager", "FireManager", "HitManager", "StringManager", "PriorityManager",
                             "BgManager", "Atb_Cnt = 2", "BgFlip"},
                       colours),
                  {"SystemTimer += 1"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver.name);
        FrameTraceClear();
        SystemTimer = 500;
        RealDrawing = 7;
        Prt_Cnt = 9;
        // Bit 0 starts clear and bit 7 set: 0x81 afterwards shows that the frame adds its bit and
        // keeps the rest.
        SysReg_Addr[kSysRegFrameDone] = 0x80;
        EXPECT_EQ(c.driver.run(), 0);
        EXPECT_EQ(trace(), c.steps);
        EXPECT_EQ(SystemTimer, 501u);
        EXPECT_EQ(Atb_Cnt, 2);
        EXPECT_EQ(SysReg_Addr[kSysRegFrameDone], 0x81);
        EXPECT_EQ(RealDrawing, 7);  // the host's drawing flag is copy 2's alone
    }
}

TEST_F(Drivers3Test, OnlyThePlayerManagerOfTheDemoFrameSeesTheRecordedKeys) {
    const std::uint8_t live[2] = {0x08, 0x04};
    IOKey[0] = live[0];
    IOKey[1] = live[1];
    demo();
    EXPECT_EQ(Key[0], live[0]);
    EXPECT_EQ(Key[1], live[1]);
    const int at = firstAt("PlayerManager");
    ASSERT_NE(at, -1);
    // Starts after KeyManager, whose own entry need not show the new keys yet. PlayerManager
    // should show 0x12 and 0x34, the steps around it 0x08 and 0x04.
    for (int i = firstAt("GetNowFrame"); i < FrameTraceCnt; ++i) {
        SCOPED_TRACE(FrameTraceBuf[i].name);
        EXPECT_EQ(FrameTraceBuf[i].key[0], i == at ? kDemo1 : live[0]);
        EXPECT_EQ(FrameTraceBuf[i].key[1], i == at ? kDemo2 : live[1]);
    }

    // A missing byte leaves that player's live key.
    FrameTraceClear();
    IOKey[0] = live[0];
    IOKey[1] = live[1];
    WaitDisplayFrame_D(&kDemo1, nullptr);
    const int again = firstAt("PlayerManager");
    ASSERT_NE(again, -1);
    EXPECT_EQ(FrameTraceBuf[again].key[0], kDemo1);
    EXPECT_EQ(FrameTraceBuf[again].key[1], live[1]);
}

// The hook's calls, and the keys its driver's key manager took.
int g_hookCalls = 0;
// The test clears IOKey[0] and Key[0] before each run, so bit 0x80 can come only from here. A
// press visible after the key manager thus proves that the hook ran before it.
void pressUp() {
    ++g_hookCalls;
    IOKey[0] = 0x80;
}

int demo_2_() {
    return WaitDisplayFrame_D_2_(nullptr, nullptr);
}
int demo_4_() {
    return WaitDisplayFrame_D_4_(nullptr, nullptr);
}

TEST_F(Drivers3Test, EveryDriverOfTheThreeCopiesCallsTheHookOnceBeforeItReadsTheKeys) {
    const Driver drivers[] = {
        kPlain,
        kI,
        kG,
        kD,
        {"G_2_", WaitDisplayFrame_G_2_},
        {"G_Skip_2_", WaitDisplayFrame_G_Skip_2_},
        {"G_Boss_2_", WaitDisplayFrame_G_Boss_2_},
        {"_2_", WaitDisplayFrame_2_},
        {"T_2_", WaitDisplayFrame_T_2_},
        {"D_2_", demo_2_},
        {"_4_", WaitDisplayFrame_4_},
        {"G_4_", WaitDisplayFrame_G_4_},
        {"GT_4_", WaitDisplayFrame_GT_4_},
        {"D_4_", demo_4_},
        {"T_4_", WaitDisplayFrame_T_4_},
    };
    FrameDriverHook = pressUp;
    for (const Driver& d : drivers) {
        SCOPED_TRACE(d.name);
        g_hookCalls = 0;
        IOKey[0] = 0;
        Key[0] = 0;
        FrameTraceClear();
        d.run();
        EXPECT_EQ(g_hookCalls, 1);
        int keys = -1;
        // rfind with position 0 tests for a prefix, which matches KeyManager, KeyManager_2_ and
        // KeyManager_4_. The index kept is that of the following step: in the plain driver
        // KeyManager has index 2, so keys is 3. The bound on i + 1 keeps that index inside the
        // trace. The search stops at the first hit, which matters for GT_4_, as it runs the key
        // manager three times.
        for (int i = 0; i + 1 < FrameTraceCnt && keys < 0; ++i)
            if (std::string(FrameTraceBuf[i].name).rfind("KeyManager", 0) == 0) keys = i + 1;
        if (keys < 0) {
            // Copy 4's frame without input reads no keys: the press waits.
            EXPECT_EQ(std::string(d.name), "T_4_");
            EXPECT_EQ(IOKey[0], 0x80);
        } else {
            // Masked, because GT_4_ adds 0x08 to the keys as well.
            EXPECT_EQ(FrameTraceBuf[keys].key[0] & 0x80, 0x80);
        }
    }
    // Unlike FrameTraceClear in the loop, this also drops the hook, so the frame after it must
    // count no call.
    FrameTraceReset();
    EXPECT_EQ(FrameDriverHook, nullptr);
    g_hookCalls = 0;
    WaitDisplayFrame();
    EXPECT_EQ(g_hookCalls, 0);
}

TEST_F(Drivers3Test, TheMasterLoopRunsTheMachineOnlyInModeOne) {
    // These modes fall back to 0 without a line in the assertion log, whereas copy 2's loop
    // reports an unknown mode.
    for (std::int16_t mode : {0, 2, 5}) {
        SCOPED_TRACE(mode);
        SystemMode = mode;
        const std::int16_t effectFrame = EffectFrame;
        FrameTraceClear();
        EXPECT_EQ(MainLoop(), 0);
        EXPECT_EQ(SystemMode, 0);
        EXPECT_EQ(EffectFrame, effectFrame);  // the machine never ran
        EXPECT_EQ(FrameTraceCnt, 0);
        EXPECT_EQ(AssertLogCount(), 0);
    }
}

// Returns a copy, so a block taken earlier can still be compared after VdcMemoryAlloc has renewed
// the registers.
std::array<std::uint8_t, 32> videoBlock() {
    std::array<std::uint8_t, 32> block;
    std::memcpy(block.data(), SysReg_Addr + kVideoRegOffset, block.size());
    return block;
}

TEST_F(Drivers3Test, TheVideoPresetIsTheBootsWithTwoMoreRegisters) {
    // 0x55 marks what the preset leaves alone. Register 221 starts at 0x01 instead, so the
    // expected 0x81 shows that bit 7 is added to the byte.
    std::memset(SysReg_Addr, 0x55, kSysRegSize);
    SysReg_Addr[221] = 0x01;
    VDC_Init();
    EXPECT_EQ(SysReg_Addr[220], 0x84);
    EXPECT_EQ(SysReg_Addr[221], 0x81);
    EXPECT_EQ(SysReg_Addr[219], 0x55);
    // Byte 232 is 0x35 and 235 is 0x87 here; after the object and layer resets of a boot they read
    // 0x13 and 0xC7.
    const std::array<std::uint8_t, 32> expected = {
        0,    0,    0,    0,    0,    0,    0,    0,     // 224..231
        0x35, 0x67, 0x20, 0x87, 0x0F, 0x10, 0x20, 0x38,  // 232..239
        0x00, 0xAA, 0x20, 0x55, 0x83, 0xFF, 0x55, 0x0E,  // 240..247: 243 and 246 not written
        0x55, 0x55, 0x55, 0x55, 0x08, 0x55, 0x00, 0x00,  // 248..255
    };
    EXPECT_EQ(videoBlock(), expected);
    for (std::size_t i = 0; i < 0x4000; ++i) ASSERT_EQ(VDCPlt_Addr_3_[i], 0xFF) << i;
    EXPECT_EQ(VDCPlt_Addr_3_[0x4000], 0);
    std::uint32_t head = 0;
    std::memcpy(&head, VDCAtb_Addr + kVdcPrtOffset, sizeof head);
    EXPECT_EQ(head, 0x40000000u);
    EXPECT_EQ(Atb_Cnt, 2);
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_F(Drivers3Test, CopyThreesBootWritesTheSameBlockButNotTheTwoRegisters) {
    // The boot resets the layers and the objects after its video set-up:
    // VDC_Init followed by those resets gives the boot's block.
    VDC_Init();
    BgManInit();
    AnmObjInit();
    const auto preset = videoBlock();

    // New memory, so an equal block can only come from GameMain and not from the preset above.
    VdcMemoryAlloc();
    SysReg_Addr[221] = 0x01;
    GameMain();
    EXPECT_EQ(videoBlock(), preset);
    EXPECT_EQ(SysReg_Addr[220], 0);
    EXPECT_EQ(SysReg_Addr[221], 0x01);
}

TEST_F(Drivers3Test, WithoutVideoMemoryTheDriversAndThePresetWriteNothing) {
    VdcMemoryFree();
    VDC_Init();
    EXPECT_EQ(WaitDisplayFrame(), 0);
    // SystemTimer += 1 is the plain driver's last step, so a count of 1 shows that the frame ran
    // to its end without the memory.
    EXPECT_EQ(SystemTimer, 1u);
}

}  // namespace
