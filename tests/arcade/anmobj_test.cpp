/*
 * Checks three copies of an animated-object manager against shared expectations, reaching the copy
 * under test through a table of function pointers and field accessors. A test typically takes an
 * object number, gives it picture data and flags, runs a manager pass with frame(), and then reads
 * the sprite records, priority lists or assert log that the pass left behind. Those results, the
 * object tables and the pause and parity values are globals, so the fixtures allocate the video
 * memory and then reset the engine before a test body runs. Tests of record bytes for copies 2 and
 * 4, and of behaviour peculiar to one copy, have their own fixtures. The last fixture registers
 * damaged pictures as data images and expects one report per fault.
 */
#include "arcade/anmobj/anmobj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/game_state.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/vram.h"
#include "support/anm_data.h"

using testing_support::AnmCodes;
using testing_support::AnmData;
using testing_support::AnmPartDesc;

namespace {

// One copy's calls and fields, so that what the copies share is tested for each.
struct AnmApi {
    const char* name;
    // Lets a shared test pick the expectations that differ by copy, such as the order in which a
    // picture's parts become records.
    int copy;
    // Bits merged into a record's x word above the 10-bit position. With 0x2000, an object at x 94
    // (0x05E) is stored as 0x205E.
    std::uint16_t copyField;
    // The NowPause value from which an object with neither parity bit set is drawn. For 21, a
    // pause of 20 draws nothing and 21 draws it on both parities.
    std::uint16_t showPause;
    void (*init)();
    std::int16_t (*awake)();
    void (*inawake)(std::int16_t);
    void (*initBuf)(std::int16_t);
    void (*objSet)(std::int16_t, std::int16_t, std::int16_t, const std::uint8_t*);
    void (*anmSet)(std::int16_t, std::int16_t, std::int16_t, const std::uint8_t*, std::int16_t, std::int16_t,
                   std::uint16_t);
    void (*manager)();
    // The stack of object numbers. Its first *count entries are in use, and the next awake() hands
    // out blank[*count].
    std::uint16_t* blank;
    std::int16_t* count;
    // The highest stack index awake() may still hand out; entries above it belong to text objects.
    std::int16_t* strBlank;
    // Goes up by one per successful awake(), and its low bit decides the new object's blinkPhase:
    // even gives 2, odd gives 1.
    std::uint32_t* blinkPan;
    // The accessors that return references let a test overwrite a field directly; those that
    // return by value are for reading, and hide differences in how the copies' records store the
    // same thing.
    std::uint8_t& (*state)(int);
    std::uint16_t& (*flags)(int);
    std::int16_t& (*pattern)(int);
    std::int16_t& (*loopStart)(int);
    std::uint8_t& (*level)(int);
    int (*group)(int);
    std::uint8_t (*zoomX)(int);
    std::uint8_t (*blinkPhase)(int);
    int (*palette)(int);
    int (*alpha)(int);
    const std::uint8_t* (*data)(int);
    // Where and what the stack's reports say.
    const char* overflowAt;
    const char* overflow;
    const char* underflowAt;
    const char* underflow;
};

// B is a template argument bound to the buffer pointer itself, not a function parameter. The
// lambdas below therefore capture nothing, which is what allows them to convert to the plain
// function pointers of AnmApi.
template <AnmObjRec* const& B>
AnmApi api24(const char* name, int copy, std::uint16_t field, std::uint16_t pause, void (*init)(),
             std::int16_t (*awake)(), void (*inawake)(std::int16_t), void (*initBuf)(std::int16_t),
             decltype(AnmApi::objSet) objSet, decltype(AnmApi::anmSet) anmSet, void (*manager)(),
             std::uint16_t* blank, std::int16_t* count, std::int16_t* strBlank, std::uint32_t* pan,
             const char* overflowAt, const char* overflow, const char* underflowAt, const char* underflow) {
    // This list is positional and must follow the order of AnmApi's members. Neighbours of one
    // type, such as overflowAt and overflow, could be swapped without a compile error.
    return {name,
            copy,
            field,
            pause,
            init,
            awake,
            inawake,
            initBuf,
            objSet,
            anmSet,
            manager,
            blank,
            count,
            strBlank,
            pan,
            [](int n) -> std::uint8_t& { return B[n].state; },
            [](int n) -> std::uint16_t& { return B[n].flags; },
            [](int n) -> std::int16_t& { return B[n].pattern; },
            [](int n) -> std::int16_t& { return B[n].loopStart; },
            [](int n) -> std::uint8_t& { return B[n].level; },
            [](int n) { return B[n].attribute & 3; },
            [](int n) { return B[n].zoomX; },
            [](int n) { return B[n].blinkPhase; },
            [](int n) { return int(B[n].palette); },
            [](int n) { return int(B[n].alpha); },
            [](int n) { return B[n].data; },
            overflowAt,
            overflow,
            underflowAt,
            underflow};
}

const AnmApi kCopy2 = api24<AnmObjBuf_2_>(
    "copy2", 2, 0x0000, 21, AnmObjInit_2_, AnmObjAwake_2_, AnmObjInawake_2_, InitAnmObjBuf_2_, ObjSet_2_,
    AnmSet_2_, AnmObjManager_2_, BufBlank_2_, &AnmObjCnt_2_, &StrBlankPtr_2_, &BlinkPan_2_, "AnmObjAwake_2_",
    "AnmObjBuf_2_ is OverFlow", "AnmObjInawake_2_()", "AnmObjBuf_2_ UnderFlow");
const AnmApi kCopy4 = api24<AnmObjBuf_4_>(
    "copy4", 4, 0x2000, 36, AnmObjInit_4_, AnmObjAwake_4_, AnmObjInawake_4_, InitAnmObjBuf_4_, ObjSet_4_,
    AnmSet_4_, AnmObjManager_4_, BufBlank_4_, &AnmObjCnt_4_, &StrBlankPtr_4_, &BlinkPan_4_, "AnmObjAwake_4_",
    "AnmObjBuf_4_ is OverFlow", "AnmObjInawake_4_()", "AnmObjBuf_4_ UnderFlow");
// Filled in by hand because api24 takes the group from the low two bits of attribute, whereas this
// copy's record has a group member. The counter behind the blink phases is ShadowPan here.
const AnmApi kCopy3{"copy3",
                    3,
                    0x1000,
                    40,
                    AnmObjInit,
                    AnmObjAwake,
                    AnmObjInawake,
                    InitAnmObjBuf,
                    ObjSet,
                    AnmSet,
                    AnmObjManager,
                    BufBlank,
                    &AnmObjCnt,
                    &StrBlankPtr,
                    &ShadowPan,
                    [](int n) -> std::uint8_t& { return AnmObjBuf[n].state; },
                    [](int n) -> std::uint16_t& { return AnmObjBuf[n].flags; },
                    [](int n) -> std::int16_t& { return AnmObjBuf[n].pattern; },
                    [](int n) -> std::int16_t& { return AnmObjBuf[n].loopStart; },
                    [](int n) -> std::uint8_t& { return AnmObjBuf[n].level; },
                    [](int n) { return int(AnmObjBuf[n].group); },
                    [](int n) { return AnmObjBuf[n].zoomX; },
                    [](int n) { return AnmObjBuf[n].blinkPhase; },
                    [](int n) { return int(AnmObjBuf[n].palette); },
                    [](int n) { return int(AnmObjBuf[n].alpha); },
                    [](int n) { return AnmObjBuf[n].data; },
                    "AnmObjAwake",
                    "AnmObjBuf is OverFlow",
                    "AnmObjInawake()",
                    "AnmObjBuf UnderFlow"};

// An entry added here is run through both suites that use this array. Its name must be unique and
// made of letters, digits or underscores, since it becomes the suffix of the test names.
const AnmApi* const kCopies[] = {&kCopy2, &kCopy3, &kCopy4};

// Puts all three copies back to their start state, whichever one is under test. Tests also call it
// between the cases of a loop, so that each case begins with object number 0 and an empty log.
void resetEngine() {
    AnmObjInit_2_();
    AnmObjInit();
    AnmObjInit_4_();
    PriorityInit();
    // Records 0 and 1 are the header records that the resets write, so the first free record is
    // number 2.
    Atb_Cnt = 2;
    NowPause = 0;
    NowFrame2 = 0;
    // With a shadow size of 0, parts marked as shadow casters give no extra record, which keeps
    // record counts predictable for tests that don't set a size.
    ShadowSize_2_ = ShadowLengthV_2_ = ShadowLengthH_2_ = 0;
    ShadowSize = ShadowLengthV = ShadowLengthH = 0;
    ShadowSize_4_ = ShadowLengthV_4_ = ShadowLengthH_4_ = 0;
    // Cleared last, so that nothing reported during the resets is counted against a test.
    AssertLogClear();
}

// One manager pass of the copy, with the frame's records starting at 2.
void frame(const AnmApi& a) {
    // The manager appends records from here on, so after the pass Atb_Cnt - 2 is the number of
    // records written. Without this line the records of successive passes would pile up.
    Atb_Cnt = 2;
    PriorityInit();
    a.manager();
}

// The records written by the last pass, in the order written.
std::vector<VdcAtb> written() {
    std::vector<VdcAtb> out;
    for (int n = 2; n < Atb_Cnt; ++n) out.push_back(VdcAtbLoad(n));
    return out;
}

// A visible object on both frame parities showing `data` as an animation.
std::int16_t shown(const AnmApi& a, const std::vector<std::uint8_t>& data, int count = 1, int interval = 1,
                   std::uint16_t flags = 0) {
    // The object keeps a pointer to the data, which later passes read, so the caller's vector must
    // outlive those passes. anmSet leaves the object hidden, so the hidden bit has to be cleared
    // after that call and not before it.
    const std::int16_t n = a.awake();
    a.anmSet(n, 100, 150, data.data(), std::int16_t(count), std::int16_t(interval), flags);
    a.flags(n) &= std::uint16_t(~kAnmHidden);
    return n;
}

// The newest report, whole: a text that loses its copy's mark or takes
// another copy's is caught.
void expectLastReport(const char* location, const char* message) {
    const AssertReport* r = AssertLogLast();
    // A failed ASSERT returns from this helper alone, not from the calling test; here it guards
    // the two reads through r below.
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->location, location);
    EXPECT_STREQ(r->message, message);
}

class AnmObjTest : public ::testing::TestWithParam<const AnmApi*> {
  protected:
    void SetUp() override {
        // The memory must exist before the reset, because the copies' init calls write header
        // records and registers into it.
        VdcMemoryAlloc();
        resetEngine();
    }
    void TearDown() override { VdcMemoryFree(); }
    const AnmApi& a() const { return *GetParam(); }
};

TEST_P(AnmObjTest, AwakeGivesTheStacksNextNumberWithItsDefaults) {
    // The counter is compared with its value at the start of the test, not with 0, because nothing
    // here relies on the reset clearing it.
    const std::uint32_t pan = *a().blinkPan;
    const std::int16_t first = a().awake();
    const std::int16_t second = a().awake();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(*a().count, 2);
    EXPECT_EQ(*a().blinkPan, pan + 2);
    EXPECT_EQ(a().state(first), kAnmAnimating);
    // 0xA030 is the hidden bit 0x8000, the two parity bits 0x30 and 0x2000: a new object stays
    // invisible until someone clears the hidden bit.
    EXPECT_EQ(a().flags(first), 0xA030);
    EXPECT_EQ(a().level(first), 16);
    EXPECT_EQ(a().zoomX(first), 63);
    EXPECT_EQ(a().group(first), 1);
    EXPECT_EQ(a().palette(first), 0);
    EXPECT_EQ(a().alpha(first), 0);
    EXPECT_EQ(a().pattern(first), 0);
    // Blink phases alternate from object to object.
    EXPECT_EQ(a().blinkPhase(first), 2 - (pan & 1));
    EXPECT_EQ(a().blinkPhase(second), 2 - ((pan + 1) & 1));
    EXPECT_EQ(AssertLogCount(), 0);
}

// Freeing swaps the number's entry with the last one in use and lowers the count. Here 0 1 2 3
// becomes 0 3 2 1 with a count of 3, so index 3, the next to be handed out, holds the freed 1.
TEST_P(AnmObjTest, FreeingSwapsTheNumberWithTheLastOneInUse) {
    for (int i = 0; i < 4; ++i) a().awake();
    a().inawake(1);
    EXPECT_EQ(*a().count, 3);
    EXPECT_EQ(a().blank[0], 0);
    EXPECT_EQ(a().blank[1], 3);
    EXPECT_EQ(a().blank[2], 2);
    EXPECT_EQ(a().blank[3], 1);
    EXPECT_EQ(a().state(1), kAnmFree);
    EXPECT_EQ(a().flags(1), 0x8000);
    EXPECT_EQ(a().awake(), 1);  // the freed number comes back first
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_P(AnmObjTest, BadNumbersAndFreeObjectsDoNoHarm) {
    const auto data = AnmCodes(1, 7);
    const std::int16_t n = shown(a(), data);
    a().inawake(n);
    // A snapshot with no object in use. The refused calls below must leave the order of the
    // numbers as it is here, which is compared at the end.
    const std::vector<std::uint16_t> stack(a().blank, a().blank + kAnmObjs);

    // -1 ("none") is quietly ignored; it lands on the dummy, which is never drawn.
    a().objSet(-1, 1, 2, data.data());
    a().anmSet(-1, 1, 2, data.data(), 1, 1, 0);
    a().initBuf(-1);
    a().inawake(-1);
    EXPECT_EQ(AssertLogCount(), 0);

    struct Case {
        std::int16_t n;
        const char* message;
    };
    for (const Case& c : {Case{256, "out of range"}, Case{-2, "out of range"}, Case{300, "out of range"}}) {
        AssertLogClear();
        a().objSet(c.n, 1, 2, data.data());
        a().anmSet(c.n, 1, 2, data.data(), 1, 1, 0);
        a().initBuf(c.n);
        a().inawake(c.n);
        // The four calls made for this number must each leave a report of their own.
        EXPECT_EQ(AssertLogCount(), 4) << c.n;
        EXPECT_TRUE(AssertLogHas(c.message)) << c.n;
    }
    // Freeing an object twice would hand a live number out again.
    const std::int16_t live = a().awake();
    AssertLogClear();
    a().inawake(std::int16_t(live + 1));
    EXPECT_TRUE(AssertLogHas("not in use"));
    EXPECT_EQ(*a().count, 1);
    // This free is legitimate and empties the stack; the one after the log is cleared finds
    // nothing in use and must give the underflow report without taking the count below 0.
    a().inawake(live);
    AssertLogClear();
    a().inawake(live);
    expectLastReport(a().underflowAt, a().underflow);
    EXPECT_EQ(*a().count, 0);
    EXPECT_EQ(std::vector<std::uint16_t>(a().blank, a().blank + kAnmObjs), stack);

    frame(a());
    EXPECT_EQ(Atb_Cnt, 2);  // nothing drawn
}

TEST_P(AnmObjTest, AwakeRefusesOnceTheNumbersMeetTheTextObjects) {
    *a().strBlank = 250;  // entries 251..255 are text objects
    // A limit of 250 is inclusive: indices 0 to 250 are handed out, 251 numbers in all, and the
    // next request gets -1 with the count unmoved.
    for (int i = 0; i <= 250; ++i) ASSERT_EQ(a().awake(), i);
    EXPECT_EQ(AssertLogCount(), 0);
    EXPECT_EQ(a().awake(), -1);
    expectLastReport(a().overflowAt, a().overflow);
    EXPECT_EQ(*a().count, 251);
    *a().strBlank = 255;
    // The refused request took no number, so once the limit is raised the sequence goes on at 251
    // without a gap.
    for (int i = 251; i < kAnmObjs; ++i) ASSERT_EQ(a().awake(), i);
    EXPECT_EQ(a().awake(), -1);
    EXPECT_EQ(*a().count, kAnmObjs);
}

// One way of playing an animation: the flags given to anmSet, the pattern expected after each
// pass, and the state expected one pass after the last of those.
struct StepCase {
    const char* name;
    int count;
    std::uint16_t flags;
    std::vector<int> patterns;  // after each pass, interval 1
    std::uint8_t finalState;
};

TEST_P(AnmObjTest, PatternStepping) {
    // Ping-pong is the one case whose expectation depends on the copy. Where it is supported the
    // end patterns are not repeated: 3 is followed by 2, and 0 by 1.
    const bool copy2 = a().copy == 2;
    const std::vector<StepCase> cases = {
        {"loop", 4, kAnmLoop, {0, 1, 2, 3, 0, 1}, kAnmAnimating},
        {"stop", 4, 0, {0, 1, 2, 3, 3, 3}, kAnmStill},
        {"backward", 4, kAnmBackward, {3, 2, 1, 0, 0}, kAnmStill},
        {"backward loop", 3, kAnmBackward | kAnmLoop, {2, 1, 0, 2, 1}, kAnmAnimating},
        // Copy 2 has no ping-pong: it stops at the end.
        {"ping-pong", 4, kAnmPingPong,
         copy2 ? std::vector<int>{0, 1, 2, 3, 3, 3} : std::vector<int>{0, 1, 2, 3, 2, 1, 0, 1},
         copy2 ? kAnmStill : kAnmAnimating},
    };
    const auto data = AnmCodes(4, 10);
    for (const StepCase& c : cases) {
        // A fresh engine for each case keeps earlier objects from being animated and drawn
        // alongside the one under test.
        resetEngine();
        const std::int16_t n = shown(a(), data, c.count, 1, c.flags);
        // With interval 1 the first pass (counter 2 -> 1) keeps the first pattern.
        frame(a());
        for (std::size_t i = 0; i < c.patterns.size(); ++i) {
            if (i > 0) frame(a());
            EXPECT_EQ(a().pattern(n), c.patterns[i]) << c.name << " pass " << i;
        }
        // One more pass lets a stopping animation settle. For example, "backward" lists five
        // passes, and its state is read after the sixth.
        frame(a());
        EXPECT_EQ(a().state(n), c.finalState) << c.name;
    }
}

// The counter starts at interval + 1 and is reloaded with the interval. For interval 3 it runs 4,
// 3, 2, 1 and steps on pass 4, then steps every 3 passes.
TEST_P(AnmObjTest, TheFirstPatternChangesAfterIntervalPlusOnePasses) {
    const auto data = AnmCodes(4, 10);
    const std::int16_t n = shown(a(), data, 4, 3, kAnmLoop);
    std::vector<int> codes;
    for (int pass = 1; pass <= 11; ++pass) {
        frame(a());
        ASSERT_EQ(Atb_Cnt, 3);
        // Pattern i of this data carries code 10 + i, so the subtraction gives the pattern that
        // was drawn. Reading the record and not the field also shows that a step takes effect in
        // the pass that makes it.
        codes.push_back(VdcAtbLoad(2).code - 10);
    }
    // Changes at passes 4, 7 and 10.
    EXPECT_EQ(codes, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3}));
    EXPECT_EQ(a().state(n), kAnmAnimating);
}

TEST_P(AnmObjTest, PatternsStepOnlyBelowPauseLevel30) {
    const auto data = AnmCodes(4, 10);
    const std::int16_t n = shown(a(), data, 4, 1, kAnmLoop);
    NowPause = 30;
    // Without the pause, three passes at interval 1 would have reached pattern 2.
    for (int i = 0; i < 3; ++i) frame(a());
    EXPECT_EQ(a().pattern(n), 0);
    NowPause = 29;
    // Two passes are what a fresh animation needs for its first step, counter 2 to 1 and then the
    // step. Ending on pattern 1 shows that the counter stood still during the pause too.
    frame(a());
    frame(a());
    EXPECT_EQ(a().pattern(n), 1);
}

TEST_P(AnmObjTest, FrameParityAndPauseDecideWhatIsDrawn) {
    const auto data = AnmCodes(1, 5);
    const std::int16_t n = shown(a(), data);
    // Bit 0x10 shows the object when NowFrame2 is 0 and bit 0x20 when it is 1. With neither bit,
    // the pause level alone decides, and the parity no longer matters.
    struct Case {
        std::uint16_t show;
        std::uint16_t parity;
        std::uint16_t pause;
        bool drawn;
    };
    const std::uint16_t t = a().showPause;
    const Case cases[] = {
        {0x10, 0, 0, true}, {0x10, 1, 0, false}, {0x20, 1, 0, true},  {0x20, 0, 0, false},
        {0x30, 0, 0, true}, {0x30, 1, 0, true},  {0x00, 0, 0, false}, {0x00, 1, std::uint16_t(t - 1), false},
        {0x00, 0, t, true}, {0x00, 1, t, true},
    };
    for (const Case& c : cases) {
        // Replaces the two parity bits and keeps the rest, so that one object can serve for the
        // whole table.
        a().flags(n) = std::uint16_t((a().flags(n) & ~0x30) | c.show);
        NowFrame2 = c.parity;
        NowPause = c.pause;
        frame(a());
        EXPECT_EQ(Atb_Cnt == 3, c.drawn) << c.show << " " << c.parity << " " << c.pause;
    }
    // Hidden objects are never drawn, and held ones not by this manager.
    NowPause = 0;
    NowFrame2 = 0;
    // The last case left both parity bits clear. The even bit is set again so that the hidden bit
    // is the sole reason for nothing being drawn.
    a().flags(n) |= kAnmShowEven | kAnmHidden;
    frame(a());
    EXPECT_EQ(Atb_Cnt, 2);
    a().flags(n) &= std::uint16_t(~kAnmHidden);
    a().state(n) = kAnmHeld;
    frame(a());
    EXPECT_EQ(Atb_Cnt, 2);
    a().state(n) = kAnmStill;
    frame(a());
    EXPECT_EQ(Atb_Cnt, 3);
}

// The object is visible and in use but has a null data pointer; the pass must go on without
// writing a record for it.
TEST_P(AnmObjTest, AVisibleObjectWithoutDataIsSkippedAndReported) {
    const std::int16_t n = a().awake();
    a().objSet(n, 10, 10, nullptr);
    a().flags(n) &= std::uint16_t(~kAnmHidden);
    frame(a());
    EXPECT_EQ(Atb_Cnt, 2);
    EXPECT_TRUE(AssertLogHas("without Data"));
}

TEST_P(AnmObjTest, HitFlashRequestedEveryFrameFlashesOnceEvery8Frames) {
    // Two parts, of which the one with sizeX 0x20 reacts to flashes. The other is there to show
    // that a flash doesn't spread over the whole object.
    const auto data = AnmData({{AnmPartDesc{.sizeX = 0x20, .palette = 5}, AnmPartDesc{.palette = 6}}});
    const std::int16_t n = shown(a(), data);
    a().flags(n) &= std::uint16_t(~kAnmNoFlash);
    std::vector<int> flashed;
    for (int f = 1; f <= 17; ++f) {
        // The request is raised again before every pass because the pass clears it, even when the
        // flash itself is held back by the spacing of 8 frames.
        a().flags(n) |= kAnmHitFlash;
        frame(a());
        const auto recs = written();
        ASSERT_EQ(recs.size(), 2u);
        // Only the part that takes part in flashes changes palette.
        const VdcAtb& flashing = a().copy == 3 ? recs[1] : recs[0];
        const VdcAtb& plain = a().copy == 3 ? recs[0] : recs[1];
        EXPECT_EQ(plain.palette, 6);
        if (flashing.palette == 16)
            flashed.push_back(f);
        else
            EXPECT_EQ(flashing.palette, 5);
        EXPECT_FALSE(a().flags(n) & kAnmHitFlash);
    }
    // A flash on frame 1 holds off the requests of frames 2 to 8; the one on frame 9 is accepted,
    // and then the one on frame 17.
    EXPECT_EQ(flashed, (std::vector<int>{1, 9, 17}));

    // With no flash of any kind the request changes nothing.
    a().flags(n) |= kAnmNoFlash | kAnmHitFlash;
    for (int f = 0; f < 9; ++f) {
        frame(a());
        for (const VdcAtb& r : written()) EXPECT_NE(r.palette, 16);
    }
}

TEST_P(AnmObjTest, PeriodicFlashFollowsTheTableAndStopsDuringPause) {
    const auto data = AnmData({{AnmPartDesc{.sizeX = 0x20, .palette = 5}}});
    const std::int16_t n = shown(a(), data);
    // The low flag bits choose the period, and the no-flash bit must be cleared or nothing would
    // show. Flashes then fall on frames 1, 1 + 7 and 1 + 14, with palette 32 where a hit flash
    // uses 16.
    a().flags(n) = std::uint16_t((a().flags(n) & ~kAnmNoFlash) | 1);  // period 7
    std::vector<int> flashed;
    for (int f = 1; f <= 16; ++f) {
        frame(a());
        if (VdcAtbLoad(2).palette == 32) flashed.push_back(f);
    }
    EXPECT_EQ(flashed, (std::vector<int>{1, 8, 15}));
    NowPause = 1;
    // Ten passes are longer than the period of 7, so a flash that was still running would show up
    // at least once.
    for (int f = 0; f < 10; ++f) {
        frame(a());
        EXPECT_EQ(VdcAtbLoad(2).palette, 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Copies, AnmObjTest, ::testing::ValuesIn(kCopies),
                         [](const auto& info) { return std::string(info.param->name); });

// The bytes of the records that copies 2 and 4 make from a part.
class AnmObjRecordTest : public ::testing::TestWithParam<const AnmApi*> {
  protected:
    void SetUp() override {
        VdcMemoryAlloc();
        resetEngine();
    }
    void TearDown() override { VdcMemoryFree(); }
};

TEST_P(AnmObjRecordTest, ARecordFromAPart) {
    const AnmApi& a = *GetParam();
    const bool four = a.copy == 4;
    // 32 x 16 part at (-6, 9): width 32 in x for the x flip, height 16 for the y flip.
    const auto data = AnmData({{AnmPartDesc{
        .dx = -6, .dy = 9, .sizeX = 0x21, .sizeY = 0x30, .palette = 7, .bank = 0x85, .code = 0x1234}}});
    // Offsets scale by (zoom + 1) / 64: at zoom 31 the part's -6 and 9 become -3 and 4, the half
    // being dropped. A flip mirrors the part around the object's position, so x becomes 100 - (-6
    // + 32) = 74. An object palette of 0 keeps the part's own 7, while 9 replaces it.
    struct Case {
        const char* name;
        std::uint8_t flips;  // attribute bits 2..3
        std::uint8_t zoom;
        std::uint8_t palette;
        std::uint8_t group;
        int x, y;                        // expected position
        std::uint8_t sizeX, sizeY, pal;  // expected bytes 4, 6, 8
    };
    const Case cases[] = {
        {"plain", 0, 63, 0, 1, 100 - 6, 150 + 9, 0x21, 0x10, 7},
        {"flip x", 4, 63, 0, 1, 100 - (-6 + 32), 150 + 9, 0xA1, 0x10, 7},
        {"flip y", 8, 63, 0, 2, 100 - 6, 150 - (9 + 16), 0x21, 0xA0, 7},
        {"both", 12, 63, 9, 3, 100 - 26, 150 - 25, 0xA1, 0xB0, 9},
        {"zoom 127 doubles", 0, 127, 0, 1, 100 - 12, 150 + 18, 0x21, 0x10, 7},
        {"zoom 31 halves", 0, 31, 0, 1, 100 - 3, 150 + 4, 0x21, 0x10, 7},
    };
    for (const Case& c : cases) {
        resetEngine();
        const std::int16_t n = shown(a, data);
        (four ? AnmInvSet_4_ : AnmInvSet_2_)(n, c.flips);
        (four ? AnmZoomSet_4_ : AnmZoomSet_2_)(n, c.zoom, c.zoom);
        (four ? AnmPltSet_4_ : AnmPltSet_2_)(n, c.palette);
        (four ? AnmHardPrtSet_4_ : AnmHardPrtSet_2_)(n, c.group);
        (four ? AnmObjBuf_4_ : AnmObjBuf_2_)[n].alpha = 0x50;
        frame(a);
        ASSERT_EQ(Atb_Cnt, 3) << c.name;
        // A record takes 16 bytes and the first two are headers, so the object's single part is at
        // byte 32. Reading raw bytes checks the layout itself, independently of VdcAtbLoad.
        const std::uint8_t* raw = VDCAtb_Addr + 2 * 16;
        EXPECT_EQ(raw[0] | (raw[1] << 8), ((c.x & 0x3FF) | a.copyField)) << c.name;
        EXPECT_EQ(raw[2] | (raw[3] << 8), c.y & 0x3FF) << c.name;
        EXPECT_EQ(raw[4], c.sizeX) << c.name;
        EXPECT_EQ(raw[5], c.zoom) << c.name;
        // Bits 4 and 5 of this byte carry the object's group, whatever the part has there. For
        // "flip y", 0xA0 keeps 0x80 and gains group 2 as 0x20, giving 0xA0 again.
        EXPECT_EQ(raw[6], std::uint8_t((c.sizeY & 0xCF) | (c.group << 4))) << c.name;
        EXPECT_EQ(raw[7], c.zoom) << c.name;
        EXPECT_EQ(raw[8], c.pal) << c.name;
        // The part's 0x85 lies wholly within the bits it supplies, so the byte is 0x85 | 0x50.
        EXPECT_EQ(raw[9], 0xD5) << c.name;  // part bits 0..3 and 7, the object's alpha in 4..6
        EXPECT_EQ(raw[10] | (raw[11] << 8), 0x1234) << c.name;
    }
}

TEST_P(AnmObjRecordTest, BlinkPartsAndShadowsFollowTheParityAndTheBlinkPhase) {
    const AnmApi& a = *GetParam();
    // The first part casts a shadow and the second one blinks, so the codes of the two records
    // tell which of them a frame produced.
    const auto data = AnmData(
        {{AnmPartDesc{.dx = 8, .dy = 16, .code = 1, .shadow = true}, AnmPartDesc{.code = 2, .blink = true}}});
    std::int16_t& size = a.copy == 4 ? ShadowSize_4_ : ShadowSize_2_;
    std::int16_t& v = a.copy == 4 ? ShadowLengthV_4_ : ShadowLengthV_2_;
    std::int16_t& h = a.copy == 4 ? ShadowLengthH_4_ : ShadowLengthH_2_;
    std::int16_t& under = a.copy == 4 ? UnderSubAnmPrt_4_ : UnderSubAnmPrt_2_;
    const std::int16_t n = shown(a, data);
    (a.copy == 4 ? AnmObjBuf_4_ : AnmObjBuf_2_)[n].blinkPhase = 2;
    // Phase 2: frames with NowFrame2 = 0 show blink parts and no shadows.
    size = 31, v = 5, h = -7;
    NowFrame2 = 0;
    frame(a);
    auto recs = written();
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0].code, 1);
    EXPECT_EQ(recs[1].code, 2);
    // The other parity: the blinking part drops out and the first part's shadow takes its place,
    // so the record count stays at 2 while the contents change.
    NowFrame2 = 1;
    frame(a);
    recs = written();
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0].code, 1);
    const VdcAtb& shadow = recs[1];
    EXPECT_EQ(shadow.code, 1);
    EXPECT_EQ(shadow.zoomX, 31);
    EXPECT_EQ(shadow.zoomY, 31);
    EXPECT_EQ(shadow.palette, 48);
    // The offset 8 becomes 8 x 32 / 64 = 4, which puts the shadow at x 109; in y, 16 becomes 8 and
    // the result is 151.
    EXPECT_EQ(shadow.x & 0x3FF, 100 + 4 + 5);  // offset halved at zoom 31, plus V
    EXPECT_EQ(shadow.y & 0x3FF, 150 + 8 - 7);  // plus H
    // The shadow goes under the effects' level: before the object (level 16).
    under = 12;
    frame(a);
    const std::uint16_t* list = a.copy == 4 ? Normal_Prt_4_ : Normal_Prt_2_;
    // Record 3 is the shadow and record 2 the part. The shadow was written later but comes first
    // in the list because its level is the lower one.
    EXPECT_EQ(list[0], 3);
    EXPECT_EQ(list[1], 2);
    // No shadow size, no shadows.
    size = 0;
    frame(a);
    EXPECT_EQ(written().size(), 1u);
}

// The list runs from the lowest level to the highest, and within a level from the newest record to
// the oldest. Levels 40, 12, 20, 40, 5 in records 2 to 6 give 6, 3, 4, then 5 before 2.
TEST_P(AnmObjRecordTest, TheCountingSortOrdersByLevelNewestFirstAndSplits) {
    const AnmApi& a = *GetParam();
    const auto data = AnmCodes(1, 1);
    std::int16_t& under = a.copy == 4 ? UnderSubAnmPrt_4_ : UnderSubAnmPrt_2_;
    std::int16_t& jiki = a.copy == 4 ? PrtJiki_4_ : PrtJiki_2_;
    const std::uint16_t* list = a.copy == 4 ? Normal_Prt_4_ : Normal_Prt_2_;
    const std::int16_t& subInt = a.copy == 4 ? SubInt_4_ : SubInt_2_;
    const std::int16_t& jikiInt = a.copy == 4 ? JikiInt_4_ : JikiInt_2_;
    const std::uint16_t& count = a.copy == 4 ? NormalPrtCnt_4_ : NormalPrtCnt_2_;
    under = 12;
    jiki = 30;
    // Records 2..6 by level: 40, 12, 20, 40, 5.
    for (int level : {40, 12, 20, 40, 5}) a.level(shown(a, data)) = std::uint8_t(level);
    frame(a);
    ASSERT_EQ(count, 5);
    EXPECT_EQ(std::vector<std::uint16_t>(list, list + 5), (std::vector<std::uint16_t>{6, 3, 4, 5, 2}));
    // The split values are counts of list entries from the front. Levels 5 and 12 are within the
    // limit of 12, which gives 2; level 20 is also below 30, which gives 3.
    EXPECT_EQ(subInt, 2);   // levels up to 12
    EXPECT_EQ(jikiInt, 3);  // levels up to 29

    // A level beyond the 128 counters is taken as 127 and reported.
    resetEngine();
    // The higher level goes to the older object. Once 200 is taken as 127 the two tie, and the
    // newer record 3 must lead; the order thus shows that the level was really clamped.
    const std::int16_t high = shown(a, data);
    const std::int16_t low = shown(a, data);
    a.level(high) = 200;
    a.level(low) = 127;
    frame(a);
    EXPECT_TRUE(AssertLogHas("Priority Level out of range"));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(list[0], 3);
    EXPECT_EQ(list[1], 2);
}

TEST_P(AnmObjRecordTest, RecordsPastTheLastAreDroppedNotWrittenOverTheList) {
    const AnmApi& a = *GetParam();
    const auto data = AnmData({{AnmPartDesc{}, AnmPartDesc{}, AnmPartDesc{}, AnmPartDesc{}}});
    // Four parts for every object number ask for more records than remain after the two headers.
    for (int i = 0; i < kAnmObjs; ++i) shown(a, data);
    // Fills the list memory with a marker byte, entries being two bytes wide. A record written
    // beyond its table into the list would disturb the marker, which is checked byte by byte
    // below.
    std::memset(VDCPrt_Addr, 0x5A, kVdcPrtEntries * 2);
    frame(a);
    EXPECT_EQ(Atb_Cnt, kVdcAtbRecords);
    EXPECT_TRUE(AssertLogHas("Sprite Record OverFlow"));
    const std::uint8_t* list = reinterpret_cast<const std::uint8_t*>(VDCPrt_Addr);
    for (int i = 0; i < kVdcPrtEntries * 2; ++i) ASSERT_EQ(list[i], 0x5A) << i;
    const std::uint16_t& count = a.copy == 4 ? NormalPrtCnt_4_ : NormalPrtCnt_2_;
    // The internal list counts the records that were really written: the full table less its two
    // headers.
    EXPECT_EQ(count, kVdcAtbRecords - 2);
}

TEST_P(AnmObjRecordTest, SettersOfCopies2And4) {
    const AnmApi& a = *GetParam();
    const bool four = a.copy == 4;
    const auto data = AnmCodes(3, 1);
    const std::int16_t n = a.awake();
    // A reference into the object table, so the checks below see what the setters did without
    // reading the field again by number.
    AnmObjRec& r = (four ? AnmObjBuf_4_ : AnmObjBuf_2_)[n];
    (four ? ObjDisp_4_ : ObjDisp_2_)(n);
    EXPECT_FALSE(r.flags & kAnmHidden);
    (four ? ObjUndisp_4_ : ObjUndisp_2_)(n);
    EXPECT_TRUE(r.flags & kAnmHidden);
    (four ? AnmArrySet_4_ : AnmArrySet_2_)(n, -3, 400);
    EXPECT_EQ(r.x, -3);
    EXPECT_EQ(r.y, 400);
    (four ? AnmPrtSet_4_ : AnmPrtSet_2_)(n, 99);
    EXPECT_EQ(r.level, 99);
    (four ? AnmTypeSet_4_ : AnmTypeSet_2_)(n, 0x0030, 0x0010);
    // The second argument says which bits to replace and the third gives their new value: 0xA030
    // with bits 0x30 replaced by 0x10 is 0xA010.
    EXPECT_EQ(r.flags, 0xA010);
    (four ? AnmPatSet_4_ : AnmPatSet_2_)(n, 9);
    EXPECT_EQ(r.patternCount, 9);
    (four ? AnmHardPrtSet_4_ : AnmHardPrtSet_2_)(n, 6);
    // The group takes the low two bits of its argument, so 6 is stored as 2.
    EXPECT_EQ(r.attribute, 2);
    (four ? AnmInvSet_4_ : AnmInvSet_2_)(n, 0xFF);
    // The flip setter touches bits 2 and 3 and leaves the group below them alone: 0x0C | 2 = 0x0E.
    EXPECT_EQ(r.attribute, 0x0E);

    // An animation starts hidden with flag bits 8..11 from the argument; a
    // held object stays held.
    r.flags = 0x0033;
    a.anmSet(n, 1, 2, data.data(), 3, 5, 0xFFFF);
    // The low byte 0x33 survives, bits 8 to 11 come from the argument as 0x0F00, and 0x8000 hides
    // the object. The other argument bits are ignored.
    EXPECT_EQ(r.flags, 0x8F33);
    EXPECT_EQ(r.frameCount, 6);
    EXPECT_EQ(r.pattern, 2);  // backward starts on the last pattern
    EXPECT_EQ(r.state, kAnmAnimating);
    r.state = kAnmHeld;
    a.anmSet(n, 1, 2, data.data(), 3, 5, 0);
    EXPECT_EQ(r.state, kAnmHeldAnimating);
    // Setting a still picture does not change the state of an object that is held and animating,
    // whereas the same call on an animating one, a few lines below, makes it still and returns it
    // to pattern 0.
    a.objSet(n, 4, 5, data.data());
    EXPECT_EQ(r.state, kAnmHeldAnimating);
    r.state = kAnmAnimating;
    a.objSet(n, 4, 5, data.data());
    EXPECT_EQ(r.state, kAnmStill);
    EXPECT_EQ(r.pattern, 0);
    (four ? AnmZoomSet_4_ : AnmZoomSet_2_)(n, 1, 2);
    // Restores the zoom and the level 99 set earlier to the defaults of a new object, while the
    // object stays in use.
    a.initBuf(n);
    EXPECT_EQ(a.zoomX(n), 63);
    EXPECT_EQ(a.level(n), 16);
    EXPECT_EQ(a.state(n), kAnmStill);

    // -1 changes nothing that is drawn, and reports nothing.
    (four ? ObjDisp_4_ : ObjDisp_2_)(-1);
    (four ? AnmPrtSet_4_ : AnmPrtSet_2_)(-1, 3);
    EXPECT_EQ(AssertLogCount(), 0);
    (four ? ObjDisp_4_ : ObjDisp_2_)(256);
    EXPECT_TRUE(AssertLogHas("out of range"));
}

// These tests choose functions by asking whether the copy is 4 and otherwise take copy 2's. Adding
// copy 3 here would run its manager against copy 2's objects.
INSTANTIATE_TEST_SUITE_P(Copies, AnmObjRecordTest, ::testing::Values(&kCopy2, &kCopy4),
                         [](const auto& info) { return std::string(info.param->name); });

// For calls and results peculiar to one copy; the tests name the copy's functions directly instead
// of taking a parameter.
class AnmObjCopyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        VdcMemoryAlloc();
        resetEngine();
    }
    void TearDown() override { VdcMemoryFree(); }
};

TEST_F(AnmObjCopyTest, Copy4PingPongsFromItsLoopStart) {
    const auto data = AnmCodes(4, 1);
    const std::int16_t n = shown(kCopy4, data, 4, 1, kAnmPingPong);
    // The loop start is where the way back turns round. The first run begins at 0, but after
    // reaching 3 the pattern goes down to 1 and up again, so 0 is not shown a second time.
    AnmObjBuf_4_[n].loopStart = 1;
    std::vector<int> seen{AnmObjBuf_4_[n].pattern};
    for (int i = 0; i < 8; ++i) {
        frame(kCopy4);
        // The first pass merely takes the counter from 2 to 1, so its unchanged pattern is left
        // out of the sequence.
        if (i > 0) seen.push_back(AnmObjBuf_4_[n].pattern);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 2, 1, 2, 3}));
}

TEST_F(AnmObjCopyTest, NAnmSetTakesTheHiddenBitFromItsArgument) {
    const auto data = AnmCodes(2, 1);
    const std::int16_t n = AnmObjAwake_4_();
    NAnmSet_4_(n, 0, 0, data.data(), 2, 1, 0x0230);
    // Awake gave 0xA030. The argument has no hidden bit, so 0x8000 goes, and its 0x0200 is taken
    // over, leaving 0x2230.
    EXPECT_EQ(AnmObjBuf_4_[n].flags, 0x2230);
    const std::int16_t m = AnmObjAwake();
    NAnmSet(m, 0, 0, data.data(), 2, 1, 0x8800);
    EXPECT_EQ(AnmObjBuf[m].flags, 0xA830);
    // Flag 0x0800 plays backward, so an animation of two patterns starts on pattern 1.
    EXPECT_EQ(AnmObjBuf[m].pattern, 1);
    ObjSetPatNo_4_(n, 3, 4, data.data(), 1);
    EXPECT_EQ(AnmObjBuf_4_[n].pattern, 1);
    EXPECT_EQ(AnmObjBuf_4_[n].state, kAnmStill);
    // Changes the data pointer, here to null, and leaves the position set by the earlier call.
    ObjSetNoCood(m, nullptr);
    EXPECT_EQ(AnmObjBuf[m].data, nullptr);
    EXPECT_EQ(AnmObjBuf[m].x, 0);
}

TEST_F(AnmObjCopyTest, Copy3DrawsFromTheLastPartIntoItsLevelChains) {
    const auto data = AnmData({{AnmPartDesc{.code = 1}, AnmPartDesc{.code = 2}, AnmPartDesc{.code = 3}}});
    const std::int16_t n = shown(kCopy3, data);
    AnmObjBuf[n].level = 70;
    frame(kCopy3);
    const auto recs = written();
    ASSERT_EQ(recs.size(), 3u);
    // The parts are written from the last to the first, so record 2 holds code 3 and record 4
    // holds code 1.
    EXPECT_EQ(recs[0].code, 3);
    EXPECT_EQ(recs[2].code, 1);
    EXPECT_EQ(recs[0].x & 0x7000, 0x1000);
    // The chain is newest first: the first part ends up drawn last, on top.
    std::vector<int> chain;
    // The table holds the newest record of level 70, and the links lead to older ones. A link of 0
    // ends the chain, which works because record 0 is a header and is not linked as a sprite.
    for (int r = PriorityTbl[70]; r; r = AtbLinkTbl[r]) chain.push_back(VdcAtbLoad(r).code);
    EXPECT_EQ(chain, (std::vector<int>{1, 2, 3}));
}

TEST_F(AnmObjCopyTest, Copy3MirroredObjectsAndShadows) {
    const auto data = AnmData({{AnmPartDesc{.dx = 4, .dy = 10, .sizeY = 0x01, .code = 9, .shadow = true}}});
    const std::int16_t n = shown(kCopy3, data);
    // Turns the object into a mirrored one; the position is then written straight into the record
    // fields, so the expected values below start from plain x 50 and y 100.
    AnmObjAnti(n);
    AnmObjBuf[n].x = 50;
    AnmObjBuf[n].y = 100;
    AnmObjBuf[n].zoomX = AnmObjBuf[n].zoomY = 63;
    ShadowSize = 32;  // (32 x 63) / 64 = 31: half size
    NowFrame2 = 1;    // shadow frames of blink phase 2
    AnmObjBuf[n].blinkPhase = 2;
    frame(kCopy3);
    const auto recs = written();
    ASSERT_EQ(recs.size(), 2u);
    // Mirrored: drawn at 319 - y with the y flip inverted (height 32).
    EXPECT_EQ(recs[0].y, 319 - 100 - (10 + 32));
    EXPECT_EQ(recs[0].sizeY & 0x80, 0x80);
    EXPECT_EQ(recs[0].x & 0x3FF, 54);
    EXPECT_EQ(recs[1].zoomX, 31);
    EXPECT_EQ(recs[1].palette, 48);
    // The part is record 2 at the object's own level 16, and its shadow, written next, is record 3
    // in a separate chain.
    EXPECT_EQ(PriorityTbl[49], 3);  // shadows at level 49
    EXPECT_EQ(PriorityTbl[16], 2);
}

// The function keeps a state per band and flips it on each call, so results are compared with the
// first answer for the band and not with a fixed 0 or 1. A third call in the same band gives the
// first answer again.
TEST_F(AnmObjCopyTest, BlinkCheckVAlternatesPerBand) {
    const int first = BlinkCheckV(40);
    EXPECT_EQ(BlinkCheckV(47), 1 - first);  // the same band
    const int other = BlinkCheckV(208);
    EXPECT_EQ(BlinkCheckV(223), 1 - other);
    EXPECT_EQ(BlinkCheckV(5000), other);  // above 223: band 13, as 223
    // The bands are 16 high, and values from -15 to 15 share band 0, so -15, the clamped -3000 and
    // 15 count as three calls to one band.
    const int low = BlinkCheckV(-15);
    EXPECT_EQ(BlinkCheckV(-3000), 1 - low);  // below -15: band 0
    EXPECT_EQ(BlinkCheckV(15), low);
}

TEST_F(AnmObjCopyTest, TheObjectResetWritesHeadersRegistersAndCounters) {
    // These values differ from the ones the reset should leave, so a register or counter that it
    // skipped would be noticed.
    SysReg_Addr[224] = 9;
    SysReg_Addr[231] = 9;
    SubPrtCnt_2_ = 5;
    ItemUnderPrtCnt_4_ = 3;
    PrtJiki_2_ = 40;
    StrBlankPtr_4_ = 100;
    // The copies write the same two header records, so the last init to run decides the copy field
    // found in them: 0x2000 here, and 0x1000 once copy 3's init has run further down.
    AnmObjInit_2_();
    AnmObjInit_4_();
    EXPECT_EQ(SysReg_Addr[224], 0);
    EXPECT_EQ(SysReg_Addr[231], 0);
    EXPECT_EQ(SysReg_Addr[232], 0x13);
    EXPECT_EQ(SysReg_Addr[233], 0x67);
    EXPECT_EQ(SubPrtCnt_2_, 0);
    EXPECT_EQ(SubUnderPrtCnt_2_, 223);
    EXPECT_EQ(ItemUnderPrtCnt_2_, 39);
    EXPECT_EQ(ShotUpperPrtCnt_2_, 255);
    EXPECT_EQ(StringPrtCnt_2_, 1023);
    EXPECT_EQ(ItemUnderPrtCnt_4_, 255);
    EXPECT_EQ(SubUnderPrtCnt_4_, 255);
    EXPECT_EQ(PrtJiki_2_, 12);
    EXPECT_EQ(StrBlankPtr_4_, 255);
    EXPECT_EQ(StringPrt_2_, 127);
    const VdcAtb r0 = VdcAtbLoad(0);
    const VdcAtb r1 = VdcAtbLoad(1);
    EXPECT_EQ(r0.x, 0x1C0 | 0x2000);  // copy 4's reset ran last
    EXPECT_EQ(r0.y, 0x200);
    EXPECT_EQ(r0.code, 3);
    EXPECT_EQ(r0.zoomX, 63);
    EXPECT_EQ(r1.x, 0x2000);
    EXPECT_EQ(r1.sizeX, 13);
    EXPECT_EQ(r1.sizeY, 0x31);
    EXPECT_EQ(r1.zoomY, 63);
    AnmObjInit();
    EXPECT_EQ(Atb_Cnt, 2);
    EXPECT_EQ(VdcAtbLoad(0).x, 0x1C0 | 0x1000);
    EXPECT_EQ(StringPrt, 125);
    EXPECT_EQ(DebStringPrt, 127);
    // The stack starts as 0, 1, 2 and so on, which is why a fresh engine hands out numbers in
    // ascending order.
    for (int i = 0; i < kAnmObjs; ++i) {
        ASSERT_EQ(BufBlank[i], i);
        ASSERT_EQ(AnmObjBuf[i].state, kAnmFree);
        ASSERT_EQ(AnmObjBuf[i].flags, kAnmHidden);
    }
}

}  // namespace

namespace {

// Pictures in a loaded data image whose patterns or parts run past its end.
class AnmObjImageTest : public ::testing::TestWithParam<const AnmApi*> {
  protected:
    void SetUp() override {
        VdcMemoryAlloc();
        resetEngine();
    }
    void TearDown() override {
        // The images point into vectors local to the test bodies, which are gone by now. Dropping
        // them keeps a later test's data from being measured against a dead range.
        DataImagesReset();
        VdcMemoryFree();
    }
    const AnmApi& a() const { return *GetParam(); }

    // The bytes as the copy's only image, in an allocation of their own size
    // so that a read past its end is caught under the address sanitizer.
    static void load(int copy, std::vector<std::uint8_t>& image) {
        if (copy == 2) SetDataImages_2_(image.data(), image.size());
        if (copy == 3) SetDataImages_3_(image.data(), image.size(), nullptr, 0);
        if (copy == 4) SetDataImages_4_(image.data(), image.size(), nullptr, 0);
        AssertLogClear();  // copy 2's image is too short for its sequence header
    }

    // A visible still object showing pattern `pattern` of the picture at `data`.
    std::int16_t still(const std::uint8_t* data, std::int16_t pattern) const {
        const std::int16_t n = a().awake();
        a().objSet(n, 100, 150, data);
        // Must come after objSet, which sets the pattern back to 0.
        a().pattern(n) = pattern;
        a().flags(n) &= std::uint16_t(~kAnmHidden);
        return n;
    }
};

// Shortens the data by n bytes at its end, leaving the headers to promise more than is there; n
// must not exceed the size.
std::vector<std::uint8_t> cut(std::vector<std::uint8_t> bytes, std::size_t n) {
    bytes.resize(bytes.size() - n);
    return bytes;
}

// Changes the part count of the first pattern, held in bits 2 to 7 of byte 3, without adding any
// parts. The low two bits are kept.
std::vector<std::uint8_t> withCount(std::vector<std::uint8_t> bytes, int parts) {
    bytes[3] = std::uint8_t((bytes[3] & 0x03) | (parts << 2));
    return bytes;
}

TEST_P(AnmObjImageTest, APictureLeavingItsImageIsReportedOnceAndNotDrawn) {
    const char* manager = a().copy == 2   ? "AnmObjManager_2_()"
                          : a().copy == 4 ? "AnmObjManager_4_()"
                                          : "AnmObjManager()";
    const char* kList = "AnmObj pattern list runs past its data image";
    const char* kParts = "AnmObj pattern parts run past its data image";
    // The list fault means that the wanted pattern could not be reached, the parts fault that it
    // was found but its parts don't fit. A pattern is reached by passing over those before it, so
    // a wrong count in pattern 0 makes pattern 1 a list fault.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> picture;  // laid in the image right after a sound one
        std::int16_t pattern;
        const char* fault;  // null: drawn
        std::uint16_t code;
    };
    const Case cases[] = {
        {"last pattern ends at the image's end", AnmCodes(3, 20), 2, nullptr, 22},
        {"pattern number past the list", AnmCodes(2, 20), 3, kList, 0},
        {"pattern number just past the list", AnmCodes(2, 20), 2, kList, 0},
        {"earlier pattern's count runs past the end", withCount(AnmCodes(2, 20), 9), 1, kList, 0},
        {"part count runs past the end", withCount(AnmCodes(1, 20), 3), 0, kParts, 0},
        {"last of its parts cut short", cut(AnmCodes(2, 20), 1), 1, kParts, 0},
        {"picture's first pattern cut to two bytes", {0x00, 0x04}, 0, kList, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEngine();
        // The sound picture takes the first 12 bytes, hence the offset of 12 for the damaged one,
        // which ends where the image ends.
        std::vector<std::uint8_t> image = AnmCodes(1, 7);
        image.insert(image.end(), c.picture.begin(), c.picture.end());
        load(a().copy, image);
        const std::int16_t sound = still(image.data(), 0);
        const std::int16_t damaged = still(image.data() + 12, c.pattern);

        // The sound object must appear in every pass, so a damaged neighbour doesn't stop the
        // manager. Three passes also show that the report isn't repeated.
        for (int pass = 0; pass < 3; ++pass) {
            frame(a());
            std::vector<std::uint16_t> codes;
            for (const VdcAtb& r : written()) codes.push_back(r.code);
            std::vector<std::uint16_t> expected{7};
            if (!c.fault) expected.push_back(c.code);
            // Sorted because the test is about which pictures are drawn, not about their order in
            // the records.
            std::sort(codes.begin(), codes.end());
            EXPECT_EQ(codes, expected) << "pass " << pass;
        }
        if (!c.fault) {
            EXPECT_EQ(AssertLogCount(), 0);
            continue;
        }
        EXPECT_EQ(AssertLogCount(), 1);
        expectLastReport(manager, c.fault);
        // The report's value carries the number of the object at fault, which must not be the
        // sound one.
        EXPECT_EQ(AssertLogLast()->value, damaged);
        EXPECT_NE(sound, damaged);
    }
}

TEST_P(AnmObjImageTest, ANewPictureOrPatternIsCheckedAndReportedAfresh) {
    std::vector<std::uint8_t> image = AnmCodes(2, 20);
    load(a().copy, image);
    // The picture has patterns 0 and 1, so 5 is out of its range; two passes with it leave a
    // single report.
    const std::int16_t n = still(image.data(), 5);
    frame(a());
    frame(a());
    EXPECT_EQ(AssertLogCount(), 1);
    // Another bad pattern is a new fault.
    a().pattern(n) = 6;
    frame(a());
    EXPECT_EQ(AssertLogCount(), 2);
    // A sound one draws again.
    a().pattern(n) = 1;
    frame(a());
    ASSERT_EQ(written().size(), 1u);
    EXPECT_EQ(written()[0].code, 21);
    // The same fault on an object awoken afresh in the freed number is reported.
    a().inawake(n);
    // The number freed last is handed out first, so this is the same number with the same fault as
    // at the start. Getting a third report shows that the memory of a reported fault doesn't
    // outlive the object.
    EXPECT_EQ(still(image.data(), 5), n);
    frame(a());
    EXPECT_EQ(AssertLogCount(), 3);
}

// A picture in another copy's image is held to that image.
TEST_P(AnmObjImageTest, APictureInAnotherCopysImageIsHeldToIt) {
    // The copy under test has no image of its own here, so the limit can only come from the image
    // registered for the other copy.
    const int other = a().copy == 2 ? 4 : 2;
    std::vector<std::uint8_t> image = withCount(AnmCodes(1, 20), 2);
    load(other, image);
    still(image.data(), 0);
    frame(a());
    EXPECT_TRUE(written().empty());
    EXPECT_EQ(AssertLogCount(), 1);
    EXPECT_TRUE(AssertLogHas("AnmObj pattern parts run past its data image"));
}

INSTANTIATE_TEST_SUITE_P(Copies, AnmObjImageTest, ::testing::ValuesIn(kCopies),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
