/*
 * Lets one test body run against copies 2, 3 and 4 of the colour layer. A table holds each copy's
 * functions and the addresses of its variables, and parameterized tests reach a copy through
 * GetParam, others through Copy. The ColorTest fixture allocates and clears the shared state
 * around every test. Its helpers read and write palette memory directly, so that results are
 * checked without relying on the functions under test.
 */
#pragma once
// Shared set-up of the colour-layer tests: the video memory, the task pool,
// a clean colour layer, and each copy's functions side by side so that what
// the copies share is tested once for each.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <vector>

#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/boot_state.h"
#include "arcade/color/color.h"
#include "arcade/color/words.h"
#include "arcade/vram.h"
#include "support/arcade_data_test.h"

namespace color_testing {

// The initializers below are positional, so their order must match the fields. Neighbours of the
// same type, such as mixStop and mixRestart, could be swapped without a compile error.
struct ColorApi {
    const char* name;
    int copy;
    // The address of the copy's pointer, not its value: the table is built once, while the memory
    // is allocated anew in each SetUp. Helpers must follow it at the time of use.
    std::uint8_t** palette;
    int (*queue)(VblankFunc, std::int64_t, std::int64_t, std::int64_t);
    void (*vblank)();
    void (*vblankClear)();
    // Points at the live counter, so a test reads the current value through it.
    std::uint16_t* queued;
    void (*pltSet)(int, int, const std::uint8_t*);
    void (*pltBlockSet)(int, const std::uint8_t*);
    void (*progPltSet)(const std::uint8_t*);
    std::uint16_t progTag;
    void (*actvManager)();
    std::int16_t* actvCount;
    void (*setPause)(std::uint16_t);
    void (*screenFade)(int, int, int, int);
    ActvTask** nowFade;
    void (*fadeColorSet)(std::uint32_t);
    void (*fadePrioSet)(int);
    void (*backColor)(std::uint32_t, std::uint32_t, int, int);
    void (*cycleManager)();
    void (*cycleSet)(int, int, int, const std::uint8_t*);
    void (*cycleStop)(int, int);
    void (*mixManager)();
    void (*mixTimeSet)(int, const std::uint8_t*, const std::uint8_t*, int, int, int, int);
    void (*mixClear)(int);
    void (*mixStop)();
    void (*mixRestart)();
    void (*mixSet)(int, int, int, const std::uint8_t*, const std::uint8_t*);
};

// GoogleTest uses this to print the parameter, so a failure names the copy instead of dumping the
// struct's bytes.
inline std::ostream& operator<<(std::ostream& os, const ColorApi& c) {
    return os << c.name;
}

// Must stay in the order 2, 3, 4 without gaps, because Copy finds an entry by its position.
inline const ColorApi kColorCopies[] = {
    {"copy2",
     2,
     &VDCPlt_Addr_2_,
     VblankFuncSet_2_,
     VblankManager_2_,
     VblankFuncClear_2_,
     &V_FuncNo_2_,
     PltSet_2_,
     PltBlockSet_2_,
     ProgPltSet_2_,
     kPltProgTag_2_,
     ActvManager_2_,
     &ActvCnt_2_,
     SetPause_2_,
     ScreenFadeSet_2_,
     &NowFade_2_,
     [](std::uint32_t w) { FadeColorSet_2_(w); },
     FadePrioSet_2_,
     [](std::uint32_t a, std::uint32_t b, int la, int lb) { BackColorSet_2_(a, b, la, lb); },
     CycleManager_2_,
     CycleColorSet_2_,
     CycleColorStop_2_,
     MixManager_2_,
     MixTimeSet_2_,
     MixClear_2_,
     MixStop_2_,
     MixRestart_2_,
     MixSet_2_},
    {"copy3",         3,
     &VDCPlt_Addr_3_, VblankFuncSet,
     VblankManager,   VblankFuncClear,
     &V_FuncNo,       PltSet,
     PltBlockSet,     ProgPltSet,
     kPltProgTag,     ActvManager,
     &ActvCnt,        SetPause,
     ScreenFadeSet,   &NowFade,
     FadeColorSet,    FadePrioSet,
     BackColorSet,    CycleManager,
     CycleColorSet,   CycleColorStop,
     MixManager,      MixTimeSet,
     MixClear,        MixStop,
     MixRestart,      MixSet},
    {"copy4",          4,
     &VDCPlt_Addr_4_,  VblankFuncSet_4_,
     VblankManager_4_, VblankFuncClear_4_,
     &V_FuncNo_4_,     PltSet_4_,
     PltBlockSet_4_,   ProgPltSet_4_,
     kPltProgTag_4_,   ActvManager_4_,
     &ActvCnt_4_,      SetPause_4_,
     ScreenFadeSet_4_, &NowFade_4_,
     FadeColorSet_4_,  FadePrioSet_4_,
     BackColorSet_4_,  CycleManager_4_,
     CycleColorSet_4_, CycleColorStop_4_,
     MixManager_4_,    MixTimeSet_4_,
     MixClear_4_,      MixStop_4_,
     MixRestart_4_,    MixSet_4_},
};

// Takes 2, 3 or 4 and does not check it: Copy(3) is entry 1, and any other number would index
// outside the table.
inline const ColorApi& Copy(int n) {
    return kColorCopies[n - 2];
}

// 16 colour words as the palette memory holds them.
inline std::vector<std::uint8_t> ColorBytes(std::initializer_list<std::uint32_t> words) {
    // Colours that the list leaves out stay 0. The list must not hold more words than a palette
    // has colours, as the loop does not check the end.
    std::vector<std::uint8_t> b(kPaletteBytes, 0);
    std::size_t at = 0;
    for (std::uint32_t w : words) {
        StoreColorWord(b.data() + at, w);
        at += kColorWordSize;
    }
    return b;
}
// A palette whose every colour is w.
inline std::vector<std::uint8_t> Uniform(std::uint32_t w) {
    std::vector<std::uint8_t> b(kPaletteBytes);
    for (int c = 0; c < kPaletteColors; ++c) StoreColorWord(b.data() + c * kColorWordSize, w);
    return b;
}

// Base of the colour tests. The functions work on global state, so both SetUp and TearDown clear
// it to keep one test's blends and cycles out of the next.
class ColorTest : public testing_support::ArcadeDataTest {
  protected:
    void SetUp() override {
        ArcadeDataTest::SetUp();
        // The memory comes first, so that the clearing and initializing calls below run with it in
        // place.
        VdcMemoryAlloc();
        ActvBlankAlloc();
        ActvStateClear();
        ActvInit();
        ColorStateClear();
        MapVer = 3;
    }
    void TearDown() override {
        // Undoes SetUp: state is cleared while the memory still exists, then the blocks are freed
        // in the reverse order of their allocation.
        ColorStateClear();
        ActvStateClear();
        ActvBlankFree();
        VdcMemoryFree();
        MapVer = 0;
        ArcadeDataTest::TearDown();
    }

    static std::uint32_t Color(const ColorApi& c, int palette, int color) {
        // With 16 colours of four bytes, palette 1 colour 14 lies at 64 + 56 = 120. Neither index
        // is checked against the allocated size.
        return LoadColorWord(*c.palette + palette * kPaletteBytes + color * kColorWordSize);
    }
    static std::vector<std::uint8_t> Palette(const ColorApi& c, int palette) {
        // Returns a copy of the bytes, so a test can keep it and compare after later frames.
        const std::uint8_t* p = *c.palette + palette * kPaletteBytes;
        return std::vector<std::uint8_t>(p, p + kPaletteBytes);
    }
    static void Fill(const ColorApi& c, int palette, std::uint32_t w) {
        const auto set = Uniform(w);
        // Writes past the copy's own functions, so no blend, cycle or queue entry is touched.
        // Tests use it to see whether a later frame writes the palette again.
        std::memcpy(*c.palette + palette * kPaletteBytes, set.data(), kPaletteBytes);
    }
    static std::uint32_t LineWord(int y) {
        return LoadColorWord(VDCAtb_Addr + kLineColorOffset + y * kColorWordSize);
    }
    static std::uint32_t BackWord(int y) {
        return LoadColorWord(VDCAtb_Addr + kBackColorOffset + y * kColorWordSize);
    }
    static std::uint8_t VideoReg(int n) { return SysReg_Addr[kVideoRegOffset + n]; }

    // Hands the copy an image for the window its lists point into; copies 3
    // and 4 get an empty sequence image beside it.
    void Install(const ColorApi& c, testing_support::ArcadeImage& res) {
        if (c.copy == 2) Install2(res);
        if (c.copy == 3) Install3(res, seq3_);
        if (c.copy == 4) Install4(res, seq4_);
        // Drops whatever installing has logged, so a test sees only messages from its own calls.
        AssertLogClear();
    }
    static testing_support::ArcadeWindow ResourceWindow(const ColorApi& c) {
        using testing_support::ArcadeWindow;
        return c.copy == 2   ? ArcadeWindow::Resource2
               : c.copy == 3 ? ArcadeWindow::Resource3
                             : ArcadeWindow::Resource4;
    }

    // Members rather than locals in Install, so that these images live as long as the test that
    // uses them.
    testing_support::ArcadeImage seq3_{testing_support::ArcadeWindow::Sequence3, 64};
    testing_support::ArcadeImage seq4_{testing_support::ArcadeWindow::Sequence4, 64};
};

// Base for suites that run once for each copy; a derived suite picks its copies when it is
// instantiated.
class ColorCopyTest : public ColorTest, public ::testing::WithParamInterface<ColorApi> {};

}  // namespace color_testing
