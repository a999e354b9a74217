// The display instructions of copies 3 and 4: text, the actor's sprite
// object, its background layer, palettes, blends, cycles and fades.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "arcade/anmobj/anmobj.h"
#include "arcade/bg/bg_layers.h"
#include "arcade/boot_state.h"
#include "arcade/color/blend.h"
#include "arcade/color/cycle.h"
#include "arcade/color/fade.h"
#include "arcade/color/palette.h"
#include "arcade/color/screen.h"
#include "arcade/color/vblank.h"
#include "arcade/func/fnctbl.h"
#include "arcade/now_frame.h"
#include "arcade/seq/seq_work.h"
#include "arcade/string/string.h"
#include "arcade/vram.h"
#include "seqcode_fixture.h"

using namespace seqcode_test;

namespace {

// Picture data (patterns without parts) and a second picture.
constexpr std::size_t kPic = 0x800;
// Scripts name this picture by its full address, 0x60840.
constexpr std::size_t kPic2 = 0x840;
// The address of kPic as script text, 0x60000 + 0x800. It has to change together with kPic.
constexpr const char* kPicText = "0x60800";

// The fields the instructions touch, from either copy's record.
struct Obj {
    const std::uint8_t* data;
    int x, y, zoomX, zoomY, pattern, count, first, interval, countdown;
    int palette, blend, group, level, state;
    bool flipV, flipH;
    std::uint16_t flags;
};
// Brings both record layouts into one form so that a check can serve both copies. Blend is bits 4
// to 6 of alpha, so alpha 0x70 gives 7. The flips are bits 7 and 15 of copy 3's flip word, but
// bits 3 and 2 of copy 4's attribute. The result is a snapshot, so callers take a new one after
// each step.
Obj view(int copy, std::int16_t n) {
    if (copy == 3) {
        const AnmObjRec3& r = AnmObjBuf[n];
        return {r.data,     r.x,       r.y,          r.zoomX,       r.zoomY,     r.pattern,
                r.patternCount, r.loopStart, r.interval, r.frameCount, r.palette, (r.alpha >> 4) & 7,
                r.group & 3, r.level,   r.state,      (r.flip & 0x80) != 0, (r.flip & 0x8000) != 0, r.flags};
    }
    const AnmObjRec& r = AnmObjBuf_4_[n];
    return {r.data,     r.x,       r.y,          r.zoomX,       r.zoomY,     r.pattern,
            r.patternCount, r.loopStart, r.interval, r.frameCount, r.palette, (r.alpha >> 4) & 7,
            r.attribute & 3, r.level, r.state,    (r.attribute & 8) != 0, (r.attribute & 4) != 0, r.flags};
}
void drop(int copy, ActvTask* a) {
    copy == 3 ? dismiss(a) : dismiss_4_(a);
}
// Steps the animations alone, without running scripts, so a test can count animation frames
// exactly.
void objectManager(int copy) {
    copy == 3 ? AnmObjManager() : AnmObjManager_4_();
}
// The text objects of a copy, lowest number first.
std::vector<std::int16_t> texts(int copy) {
    // Scans upward, so back() is the text object with the highest number. The list is empty when
    // no object is a text.
    std::vector<std::int16_t> out;
    for (int n = 0; n < kAnmObjs; ++n) {
        const std::uint8_t st = copy == 3 ? AnmObjBuf[n].state : AnmObjBuf_4_[n].state;
        if (st == kAnmText) out.push_back(std::int16_t(n));
    }
    return out;
}

class SeqDisplayTest : public SeqCodeTest {
  protected:
    const std::uint8_t* pic(int copy) { return world.at(copy, kPic); }
};

// The named opcodes of the display blocks have their instruction and an
// assembler row; the numbers between them stay empty.
TEST_F(SeqDisplayTest, TheTablesHoldEveryDisplayInstruction) {
    // The four opcodes 60 to 63, the single 252 and the block 96 to 185 are checked.
    std::vector<int> ops = {60, 61, 62, 63, 252};
    for (int op = 96; op <= 185; ++op) ops.push_back(op);
    for (int copy : {3, 4}) {
        const SeqFunc* table = copy == 3 ? SeqTbl : SeqTbl_4_;
        for (int op : ops) {
            SCOPED_TRACE(std::to_string(copy) + ": " + std::to_string(op));
            const bool named = SeqCodeName(copy, op) != nullptr;
            // Works both ways: a named opcode must have a handler, and an unnamed one must still
            // point to SeqCodeNone.
            EXPECT_EQ(table[op] != SeqCodeNone, named);
            EXPECT_TRUE(!named || testing_support::SeqAsmFind(op) != nullptr);
        }
    }
}

// One script fragment and the check of the actor's object after it. The check gets the copy, a
// snapshot of the object and the address of the first picture in that copy's image.
struct SpriteCase {
    std::string text;
    std::function<void(int copy, const Obj& o, const std::uint8_t* pic)> check;
};

TEST_F(SeqDisplayTest, SpriteInstructionsSetTheActorsObject) {
    // Put before every fragment, so the actor stands at 40, 60 and the first row can check that
    // the object takes over the position.
    const std::string at = "MoveToCode 0x11 40 60\n";
    const std::string P = kPicText;
    const SpriteCase cases[] = {
        {"PictureShowCode " + P,
         [](int, const Obj& o, const std::uint8_t* p) {
             EXPECT_EQ(o.data, p);
             EXPECT_EQ(o.x, 40);
             EXPECT_EQ(o.y, 60);
             EXPECT_EQ(o.state, kAnmStill);
             EXPECT_EQ(o.pattern, 0);
             EXPECT_EQ(o.flags & kAnmHidden, 0);
         }},
        {"HideCode\nPictureCode " + P,
         [](int, const Obj& o, const std::uint8_t* p) {
             EXPECT_EQ(o.data, p);
             EXPECT_NE(o.flags & kAnmHidden, 0);
         }},
        {"PictureShowCode " + P + "\nHideCode\nShowCode",
         [](int, const Obj& o, const std::uint8_t*) { EXPECT_EQ(o.flags & kAnmHidden, 0); }},
        {"PictureShowCode " + P + "\nHideCode",
         [](int, const Obj& o, const std::uint8_t*) { EXPECT_NE(o.flags & kAnmHidden, 0); }},
        // Backward looping starts on the last pattern.
        {"AnimCode " + P + " 5 2 2",
         [](int, const Obj& o, const std::uint8_t* p) {
             EXPECT_EQ(o.data, p);
             // Play mode 2 runs backward, so with 5 patterns it starts on number 4.
             EXPECT_EQ(o.count, 5);
             EXPECT_EQ(o.pattern, 4);
             EXPECT_EQ(o.interval, 2);
             // The countdown starts one above the interval, 2 giving 3, so the first pattern is
             // held one frame longer than the later ones.
             EXPECT_EQ(o.countdown, 3);
             EXPECT_EQ(o.flags & 0x0E00, 0xA00);
             EXPECT_EQ(o.state, kAnmAnimating);
         }},
        {"AnimIntervalCode 7", [](int, const Obj& o, const std::uint8_t*) { EXPECT_EQ(o.interval, 7); }},
        {"CalcWorkCode 8 4 3 1:9\nAnimIntervalCode 0x8003",
         [](int, const Obj& o, const std::uint8_t*) { EXPECT_EQ(o.interval, 9); }},
        // The play bits and both drawn-in bits; the hidden bit is kept.
        {"HideCode\nBlinkModeCode 2\nAnimModeCode 4",
         [](int, const Obj& o, const std::uint8_t*) {
             EXPECT_EQ(o.state, kAnmAnimating);
             // BlinkModeCode 2 alone leaves 0x10 of the two bits in 0x30. AnimModeCode turns on
             // both and sets the play bits to 0x0400.
             EXPECT_EQ(o.flags & 0x0E30, 0x0430);
             EXPECT_NE(o.flags & kAnmHidden, 0);
         }},
        {"InvertCode 3",
         [](int, const Obj& o, const std::uint8_t*) {
             EXPECT_TRUE(o.flipV);
             EXPECT_TRUE(o.flipH);
         }},
        {"InvertCode 3\nInvertCode 1",
         [](int, const Obj& o, const std::uint8_t*) {
             // The second InvertCode replaces the flips of the first and doesn't add to them: bit
             // 0 is the vertical flip, bit 1 the horizontal one.
             EXPECT_TRUE(o.flipV);
             EXPECT_FALSE(o.flipH);
         }},
        {"InvertCode 2",
         [](int, const Obj& o, const std::uint8_t*) {
             EXPECT_FALSE(o.flipV);
             EXPECT_TRUE(o.flipH);
         }},
        {"InvertCode 3\nInvertCode 0",
         [](int, const Obj& o, const std::uint8_t*) { EXPECT_FALSE(o.flipV || o.flipH); }},
        {"InvertCode 3\nInvertCode 4",
         [](int, const Obj& o, const std::uint8_t*) { EXPECT_FALSE(o.flipV || o.flipH); }},
        // 8 patterns a turn, angle 64 (a quarter): pattern 2.
        {"AngleCode 64\nFrameAngleCode " + P + " 8 0x8000",
         [](int, const Obj& o, const std::uint8_t* p) {
             EXPECT_EQ(o.data, p);
             // A full turn is 256, so 64 * 8 / 256 = 2. In the next row only the low byte of 0x1C0
             // counts: 192 * 16 / 256 = 12.
             EXPECT_EQ(o.pattern, 2);
         }},
        {"CalcWorkCode 8 4 2 0:0x1C0\nFrameAngleCode " + P + " 16 2",
         [](int, const Obj& o, const std::uint8_t*) { EXPECT_EQ(o.pattern, 12); }},
        // Pattern 1 of a two-pattern set; the direction of angle 70 of 8 is 2.
        {"AnimCode " + P + " 2 1 3\nAngleCode 70\nFrameDirCode " + P + " 8 0x8000 2",
         [](int, const Obj& o, const std::uint8_t*) {
             // Direction 2 with sets of two patterns starts at 2 * 2 = 4 and ends before 6.
             // AnimCode with play mode 3 left the object on its last pattern, 1, and that place
             // within the set is kept: 4 + 1 = 5.
             EXPECT_EQ(o.first, 4);
             EXPECT_EQ(o.count, 6);
             EXPECT_EQ(o.pattern, 5);
         }},
        // No directions: direction 0; no patterns a set: the pattern stays.
        {"AnimCode " + P + " 3 1 3\nFrameDirCode " + P + " 0 0x8000 0",
         [](int, const Obj& o, const std::uint8_t*) {
             EXPECT_EQ(o.first, 0);
             EXPECT_EQ(o.count, 0);
             // This is the last of the three patterns that AnimCode set up. A set size of 0 must
             // not disturb it.
             EXPECT_EQ(o.pattern, 2);
         }},
        {"PaletteCode 0x1234", [](int, const Obj& o, const std::uint8_t*) { EXPECT_EQ(o.palette, 0x34); }},
        {"BlendSelectCode 0x0F", [](int, const Obj& o, const std::uint8_t*) { EXPECT_EQ(o.blend, 7); }},
        {"ZoomCode 0x120 0x33",
         [](int, const Obj& o, const std::uint8_t*) {
             // Only the low byte of the operand is kept, 0x120 becoming 0x20. The palette and
             // priority rows expect the same, 0x1234 giving 0x34 and 0x155 giving 0x55. Blend
             // keeps three bits, 0x0F giving 7, and the hardware priority two, 6 giving 2.
             EXPECT_EQ(o.zoomX, 0x20);
             EXPECT_EQ(o.zoomY, 0x33);
         }},
        {"PriorityCode 0x155", [](int, const Obj& o, const std::uint8_t*) { EXPECT_EQ(o.level, 0x55); }},
        {"HardPriorityCode 6", [](int, const Obj& o, const std::uint8_t*) { EXPECT_EQ(o.group, 2); }},
        {"BlinkModeCode 2", [](int, const Obj& o, const std::uint8_t*) { EXPECT_EQ(o.flags & 0x30, 0x10); }},
        {"BlinkModeCode 1", [](int, const Obj& o, const std::uint8_t*) { EXPECT_EQ(o.flags & 0x30, 0x20); }},
        {"BlinkModeCode 1\nNormalLookCode",
         [](int, const Obj& o, const std::uint8_t*) { EXPECT_EQ(o.flags & 0x30, 0x30); }},
        {"AnimShowCode " + P + " 4 1 0\nSpriteType2Code",
         [](int, const Obj& o, const std::uint8_t*) { EXPECT_EQ(o.state, kAnmStill); }},
        // The actor's picture only.
        {"PictureShowCode " + P + "\nPictureDataCode 0x60840",
         [](int, const Obj& o, const std::uint8_t* p) { EXPECT_EQ(o.data, p); }},
    };
    for (int copy : {3, 4}) {
        for (const SpriteCase& k : cases) {
            SCOPED_TRACE(std::to_string(copy) + ": " + k.text);
            ActvTask* a = run(copy, at + k.text + "\nwait 1000");
            ASSERT_GE(S(a)->sprite, 0);
            k.check(copy, view(copy, S(a)->sprite), pic(copy));
            // None of these fragments may raise a report; the last message is printed if one does.
            EXPECT_EQ(AssertLogCount(), 0) << AssertLogLast()->message;
            drop(copy, a);
        }
    }
}

TEST_F(SeqDisplayTest, PatternRegisterAndPictureField) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        ActvTask* a = run(copy, std::string("AnimCode ") + kPicText +
                                    " 3 1 3\nPatternToRegCode 5\nPictureShowCode 0x60800\nPictureDataCode 0x60840\n"
                                    "wait 1000");
        // AnimCode with play mode 3 stands on pattern 2 of 3. The register holds a copy, so the
        // PictureShowCode that follows, which goes back to pattern 0, doesn't change it.
        EXPECT_EQ(S(a)->Work[5], 2);
        EXPECT_EQ(S(a)->picture, world.at(copy, kPic2));
        drop(copy, a);
    }
}

TEST_F(SeqDisplayTest, AnimationStepsOnItsIntervalAndNegativeCountsMoveTheBlinkCounter) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        // Each new object also moves the counter on: it is read after the spawn.
        std::uint32_t& pan = copy == 3 ? ShadowPan : BlinkPan_4_;
        // Zero frames: the actor and its object exist but AnimShowCode hasn't run yet, so the
        // counter can be read just before it.
        ActvTask* a = run(copy, std::string("AnimShowCode ") + kPicText + " -4 3 0\nwait 1000", 0);
        std::uint32_t before = pan;
        SeqWorld::frame();
        // The negative pattern count -4 is what moves the counter by one; the object itself stores
        // the count as 4.
        EXPECT_EQ(pan, before + 1);
        const std::int16_t n = S(a)->sprite;
        EXPECT_EQ(view(copy, n).count, 4);
        // The mask includes the hidden bit, so this also shows that AnimShowCode made the object
        // visible.
        EXPECT_EQ(view(copy, n).flags & (kAnmHidden | 0x0E00), kAnmLoop);
        // Frame of each change after the instruction: 4, then every 3, looping.
        std::vector<int> changes;
        int last = view(copy, n).pattern;
        for (int f = 1; f <= 13; ++f) {
            // Calls the manager directly so that f counts animation steps from the instruction on,
            // with no script step in between.
            objectManager(copy);
            const int p = view(copy, n).pattern;
            // Frame and pattern packed into one number: 41 is pattern 1 in frame 4, and 130 is the
            // return to pattern 0 in frame 13.
            if (p != last) changes.push_back(f * 10 + p);
            last = p;
        }
        EXPECT_EQ(changes, (std::vector<int>{41, 72, 103, 130}));
        // A positive count leaves the counter alone.
        ActvTask* b = run(copy, std::string("AnimCode ") + kPicText + " 4 3 0\nwait 1000", 0);
        // Read again because the spawn of b has moved the counter.
        before = pan;
        SeqWorld::frame();
        EXPECT_EQ(pan, before);
        drop(copy, a);
        drop(copy, b);
    }
}

// Play modes 6 and 9 are refused before anything is written. The first text also has a negative
// count, so the blink counter must stay where it was as well.
TEST_F(SeqDisplayTest, APlayModePastTheTableIsReportedAndChangesNothing) {
    for (int copy : {3, 4}) {
        for (const char* text : {"AnimShowCode 0x60800 -4 3 6", "AnimCode 0x60800 4 3 9", "AnimModeCode 6"}) {
            SCOPED_TRACE(std::to_string(copy) + ": " + text);
            std::uint32_t& pan = copy == 3 ? ShadowPan : BlinkPan_4_;
            ActvTask* a = run(copy, std::string(text) + "\nCalcWorkCode 8 4 0 1:1\nwait 1000", 0);
            const std::uint32_t before = pan;
            // Taken after the spawn and before the instruction runs. It is a copy, so it keeps the
            // old values for the comparison below.
            const Obj was = view(copy, S(a)->sprite);
            // Drops earlier reports, so the single one counted below comes from the refused
            // instruction.
            AssertLogClear();
            SeqWorld::frame();
            const Obj now = view(copy, S(a)->sprite);
            EXPECT_EQ(AssertLogCount(), 1);
            EXPECT_TRUE(AssertLogHas("play mode"));
            EXPECT_EQ(now.data, was.data);
            EXPECT_EQ(now.state, was.state);
            EXPECT_EQ(now.flags, was.flags);
            EXPECT_EQ(now.count, was.count);
            EXPECT_EQ(pan, before);
            EXPECT_EQ(S(a)->picture, nullptr);
            EXPECT_EQ(S(a)->Work[0], 1);  // the operands were passed
            drop(copy, a);
        }
    }
}

TEST_F(SeqDisplayTest, AnActorWithoutAnObjectChangesNoObject) {
    const char* text =
        "AnimModeCode 0\nPictureShowCode 0x60800\nAnimShowCode 0x60800 4 1 0\nInvertCode 3\nZoomCode 1 1\n"
        "PaletteCode 3\nPriorityCode 9\nHardPriorityCode 2\nBlendSelectCode 5\nBlinkModeCode 0\nHideCode\n"
        "FrameDirCode 0x60800 8 0x8000 2\nFrameAngleCode 0x60800 8 0x8000\nAnimIntervalCode 4\n"
        "PatternToRegCode 3\nSpriteType2Code\nNormalLookCode\nCalcWorkCode 8 4 0 1:1\nwait 1000";
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        assemble(copy, text);
        // A kind 4 actor owns no sprite object and has -1 as its object number, which every
        // instruction in the text has to notice.
        ActvTask* g = world.spawn(copy, 4, kMain);
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(S(g)->sprite, -1);
        // PatternToRegCode 3 has no pattern to read and must leave this mark alone.
        S(g)->Work[3] = 77;
        // The comparison starts one record before the first object. An instruction that used -1 as
        // an index would write exactly there, and a check from index 0 would miss it.
        const auto* objects = copy == 3 ? static_cast<const void*>(AnmObjBuf - 1)
                                        : static_cast<const void*>(AnmObjBuf_4_ - 1);
        const std::size_t bytes = (kAnmObjs + 1) * (copy == 3 ? sizeof(AnmObjRec3) : sizeof(AnmObjRec));
        const std::vector<std::uint8_t> before(static_cast<const std::uint8_t*>(objects),
                                               static_cast<const std::uint8_t*>(objects) + bytes);
        SeqWorld::frame();
        // Shows that the whole script ran and that every operand was stepped over.
        EXPECT_EQ(S(g)->Work[0], 1);
        EXPECT_EQ(S(g)->Work[3], 77);
        EXPECT_EQ(std::memcmp(before.data(), objects, bytes), 0);
        EXPECT_EQ(AssertLogCount(), 0);
        drop(copy, g);
    }
}

TEST_F(SeqDisplayTest, BlinkModeAlternatesByColumnInCopy3AndByFrameInCopy4) {
    // Two actors in one column take opposite phases in copy 3.
    std::vector<int> bits;
    // Both actors stay alive at the same x. Which of them gets which phase isn't fixed, so the
    // bits are sorted before the comparison.
    for (int i = 0; i < 2; ++i) {
        ActvTask* a = run(3, "MoveToCode 0x11 40 60\nBlinkModeCode 0\nwait 1000");
        bits.push_back(AnmObjBuf[S(a)->sprite].flags & 0x30);
    }
    std::sort(bits.begin(), bits.end());
    EXPECT_EQ(bits, (std::vector<int>{0x10, 0x20}));
    for (std::uint16_t parity : {0, 1}) {
        // Copy 4 goes by the frame counter: an even frame gives 0x10 and an odd one 0x20.
        NowFrame2 = parity;
        ActvTask* a = run(4, "BlinkModeCode 7\nwait 1000");
        EXPECT_EQ(AnmObjBuf_4_[S(a)->sprite].flags & 0x30, parity ? 0x20 : 0x10);
    }
    // Global state, put back for the tests that follow.
    NowFrame2 = 0;
}

TEST_F(SeqDisplayTest, ParentPriorityAndTheSpriteGroupNibbles) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        assemble(copy, "PriorityCode 0xF0\nwait 1000", 0x400);
        ActvTask* parent = world.spawn(copy, 2, 0x400);
        // The parent must run first so that its level is 0xF0 when the child reads it.
        SeqWorld::frame();
        assemble(copy, "ParentPriorityCode 0x20\nwait 1000");
        ActvTask* child = world.spawn(copy, 2, kMain, parent);
        ActvTask* orphan = world.spawn(copy, 2, kMain);
        SeqWorld::frame();
        // 0xF0 + 0x20 = 0x110, of which the low byte 0x10 is kept.
        EXPECT_EQ(view(copy, S(child)->sprite).level, 0x10);
        // Without a parent there is nothing to add to, so the object keeps the level it got at
        // creation.
        EXPECT_EQ(view(copy, S(orphan)->sprite).level, kAnmAwakeLevel);
        drop(copy, child);
        drop(copy, orphan);
        drop(copy, parent);
    }
    // Select numbers 0 and 1 replace the high and the low half of register 232, and 2 and 3 those
    // of register 233. Only the low four bits of the value are used: 0x27 under select 0 turns
    // 0xAB into 0x7B. Select 4 changes nothing.
    struct Nibble {
        int select, value, byte232, byte233;
    };
    for (const Nibble& k : {Nibble{1, 0x27, 0xA7, 0xCD}, Nibble{0, 0x27, 0x7B, 0xCD},
                            Nibble{2, 0x1F, 0xAB, 0xFD}, Nibble{3, 0x1F, 0xAB, 0xCF},
                            Nibble{4, 0x1F, 0xAB, 0xCD}}) {
        SCOPED_TRACE(k.select);
        // Reset for each row, because the half that isn't selected must keep its old content.
        SysReg_Addr[232] = 0xAB;
        SysReg_Addr[233] = 0xCD;
        ActvTask* a = run(4, "LayerPriorityCode " + std::to_string(k.select) + " " + std::to_string(k.value) +
                                 "\nwait 1000");
        EXPECT_EQ(SysReg_Addr[232], k.byte232);
        EXPECT_EQ(SysReg_Addr[233], k.byte233);
        drop(4, a);
    }
}

// --- Text -------------------------------------------------------------------

TEST_F(SeqDisplayTest, TextInstructionsPrintAndMarkTheirObjects) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        // A large-font text, a normal text, and a table of text addresses
        // (copy 3: 8-byte entries, copy 4: 4-byte entries).
        world.words(copy, 0xA00, {0x4100, 0x4200, 0xFFFF});
        // The literal is split because a hex escape takes every hex digit that follows: unsplit,
        // the C and D would be read as part of \xFE.
        std::memcpy(world.image(copy).data() + 0xA10, "AB\xFE" "CD\xFF", 7);
        const std::size_t stride = copy == 3 ? 8 : 4;
        // Fills entry 2, at 0xB10 in copy 3 and 0xB08 in copy 4. The script passes the table
        // address in register 1 and the index 2 in register 2.
        world.put32(copy, 0xB00 + 2 * stride, world.address(copy, 0xA00));
        ActvTask* a = run(copy,
                          "CalcWorkCode 8 4 1 0:0x60B00\nCalcWorkCode 8 4 2 1:2\nKanjiTableCode 1 2 30 40\n"
                          "StringCode 0x60A10 50 60 0x1207\nSkipThreeCode 1 1 1\n"
                          "TextCode 0x60A00 0x60A10 5 90 7\nCalcWorkCode 8 4 0 1:1\nwait 1000");
        // Also shows that SkipThreeCode stepped over exactly its three operands.
        EXPECT_EQ(S(a)->Work[0], 1);
        const std::vector<std::int16_t> t = texts(copy);
        // TextCode makes an object in copy 3 only, hence three texts there and two in copy 4.
        ASSERT_EQ(t.size(), copy == 3 ? 3u : 2u);
        // From the top of the stack down: the table's text, the string, the text.
        const Obj kanji = view(copy, t.back());
        EXPECT_EQ(kanji.data, world.at(copy, 0xA00));
        EXPECT_EQ(kanji.x, 30);
        EXPECT_EQ(kanji.y, 40);
        const Obj string = view(copy, t[t.size() - 2]);
        EXPECT_EQ(string.data, world.at(copy, 0xA10));
        // The palette is the low byte of the operand 0x1207.
        EXPECT_EQ(string.palette, 7);
        EXPECT_EQ(copy == 3 ? StringCrOff : StringCrOff_4_, 15);
        if (copy == 3) {
            const Obj text = view(3, t.front());
            EXPECT_EQ(text.data, world.at(3, 0xA00));
            EXPECT_EQ(text.x, 5);
            // The last operand, 7, is cut to its two low bits.
            EXPECT_EQ(text.group, 3);
            EXPECT_FALSE(text.flipV || text.flipH);
        }
        EXPECT_EQ(AssertLogCount(), 0);
        drop(copy, a);
    }
}

TEST_F(SeqDisplayTest, TheRegionTextIsCentredThreePixelsUp) {
    // With National set, TextCode prints the string at its second address instead of the text at
    // the first.
    National = 1;
    // A value other than 15, so that the check below shows TextCode setting the offset itself.
    StringCrOffsetSet(4);
    std::memcpy(world.image(3).data() + 0xA10, "AB\xFF", 3);
    ActvTask* a = run(3, "TextCode 0x60A00 0x60A10 5 90 6\nwait 1000");
    const std::vector<std::int16_t> t = texts(3);
    ASSERT_EQ(t.size(), 1u);
    // The operand is 90, and the text is placed three pixels higher.
    EXPECT_EQ(view(3, t[0]).y, 87);
    EXPECT_EQ(view(3, t[0]).group, 2);
    EXPECT_EQ(StringCrOff, 15);
    // A region text that prints nothing answers object 0, which is not a
    // text: it keeps its group and flips.
    ASSERT_EQ(S(a)->sprite, 0);
    AnmObjBuf[0].flip = 0x8080;
    AnmObjBuf[0].group = 1;
    ActvTask* b = run(3, "TextCode 0x60A00 0 5 90 6\nwait 1000");
    EXPECT_TRUE(AssertLogHas("String Data is NULL"));
    // Applying the operand 6 here would have set the group to 2.
    EXPECT_EQ(AnmObjBuf[0].group, 1);
    EXPECT_EQ(AnmObjBuf[0].flip, 0x8080);
    National = 0;
    dismiss(b);
    dismiss(a);
}

TEST_F(SeqDisplayTest, ATextTableEntryOutsideTheImageIsReportedAndSkipped) {
    struct Case {
        std::int64_t table;
        int index;
        const char* reg;  // the register operands
        const char* report;
    };
    // The image's last four bytes. Index 1 from here reaches past the end. Index -1 would land
    // inside the image, so that row shows that a negative index is refused in itself.
    const std::size_t last = world.image(3).size() - 4;
    const Case cases[] = {
        {0x60000 + std::int64_t(last), 1, "1 2", "table entry outside"},
        {0x60000 + std::int64_t(last), -1, "1 2", "table entry outside"},
        {0, 0, "1 2", "table entry outside"},
        {0x12345678, 0, "1 2", "table entry outside"},
        {0x60B00, 0, "1 24", "KanjiTableCode: register"},
    };
    for (int copy : {3, 4}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::to_string(copy) + ": " + std::to_string(k.table) + " " + std::to_string(k.index));
            ActvTask* a = run(copy, "CalcWorkCode 8 4 1 0:" + std::to_string(k.table) + "\nCalcWorkCode 8 4 2 0:" +
                                        std::to_string(k.index) + "\nKanjiTableCode " + k.reg +
                                        " 0 0\nCalcWorkCode 8 4 0 1:1\nwait 1000");
            EXPECT_TRUE(AssertLogHas(k.report));
            EXPECT_TRUE(texts(copy).empty());
            // A refused entry doesn't stop the script; the next instruction still runs.
            EXPECT_EQ(S(a)->Work[0], 1);
            AssertLogClear();
            drop(copy, a);
        }
    }
}

// --- Background layer ---------------------------------------------------------

struct LayerCase {
    // A script fragment and the check of the layer after it. The block is the one behind the
    // layer's current screen, or null when that screen has no map, so checks of the map test for
    // null first.
    const char* text;
    std::function<void(const BgLayer& l, const BgMapBlock* b)> check;
};

TEST_F(SeqDisplayTest, BackgroundInstructionsSetTheOwnersLayer) {
    const LayerCase cases[] = {
        {"BgShowCode", [](const BgLayer& l, const BgMapBlock*) { EXPECT_EQ(l.disp, 1); }},
        {"BgShowCode\nBgHideCode", [](const BgLayer& l, const BgMapBlock*) { EXPECT_EQ(l.disp, 0); }},
        {"BgPrioCode 5", [](const BgLayer& l, const BgMapBlock*) { EXPECT_EQ(l.priority, 5); }},
        {"CalcWorkCode 8 4 6 1:12\nBgShadeCode 0x8006",
         [](const BgLayer& l, const BgMapBlock*) { EXPECT_EQ(l.shade, 12); }},
        {"BgShadeCode 3", [](const BgLayer& l, const BgMapBlock*) { EXPECT_EQ(l.shade, 3); }},
        {"BgCfdCode 0x44", [](const BgLayer& l, const BgMapBlock*) { EXPECT_EQ(l.colorOffset, 0x44); }},
        {"BgScreenNoCode 3", [](const BgLayer& l, const BgMapBlock*) { EXPECT_EQ(l.screen, 3); }},
        {"BgScrollParamCode 2 9", [](const BgLayer& l, const BgMapBlock*) { EXPECT_EQ(l.param[2], 9); }},
        {"CalcWorkCode 8 4 1 0:-5\nBgScrollParamCode 1 0x8001",
         [](const BgLayer& l, const BgMapBlock*) { EXPECT_EQ(l.param[1], -5); }},
        {"BgUpdateCode 0", [](const BgLayer& l, const BgMapBlock*) { EXPECT_EQ(l.update, 0); }},
        {"BgMapEntryCode 0x60C00",
         [](const BgLayer&, const BgMapBlock* b) {
             ASSERT_NE(b, nullptr);
             // The list at 0xC00 holds one map of two lines; the one at 0xC20 gives 3.
             EXPECT_EQ(b->listLength, 2);
         }},
        {"BgMapEntryPCode 0x60C00 5 -7",
         [](const BgLayer&, const BgMapBlock* b) {
             ASSERT_NE(b, nullptr);
             EXPECT_EQ(b->offAcross, 5);
             EXPECT_EQ(b->offAlong, -7);
         }},
        // In place: the list before stays the back list; the clear drops it.
        {"BgMapEntryCode 0x60C00\nBgMapEntryUCode 0x60C20",
         [](const BgLayer&, const BgMapBlock* b) {
             ASSERT_NE(b, nullptr);
             EXPECT_EQ(b->listLength, 3);
         }},
        {"BgMapEntryCode 0x60C00\nBgMapEntryUPCode 0x60C20 1 2\nBgMapListClearCode",
         [](const BgLayer&, const BgMapBlock* b) {
             ASSERT_NE(b, nullptr);
             EXPECT_EQ(b->listLength, 3);
             EXPECT_EQ(b->offAcross, 1);
             // The second entry had kept the first list as the back list, and BgMapListClearCode
             // removes it while the new list stays.
             EXPECT_EQ(b->backList, nullptr);
         }},
        {"BgMapEntryCode 0x60C00\nBgFullScreenCode 1\nBgCharCode 0x60900 16 0x8007",
         [](const BgLayer&, const BgMapBlock* b) { ASSERT_NE(b, nullptr); }},
    };
    for (int copy : {3, 4}) {
        // Two map lists: one map of 2 lines, then one of 3.
        for (std::size_t at : {std::size_t(0xC00), std::size_t(0xC20)}) {
            // A list is the address of its map followed by a count of 1. The map headers go 0x100
            // further on, at 0xD00 and 0xD20, so they don't overlap the lists.
            world.put32(copy, at, world.address(copy, at + 0x100));
            world.put32(copy, at + 4, 1);
            const std::int16_t lines = at == 0xC00 ? 2 : 3;
            // The second long packs two halves: 1 in the low one and the number of lines in the
            // high one, so two lines give 0x20001.
            const std::uint32_t header[2] = {0, std::uint32_t(1) | std::uint32_t(lines) << 16};
            std::memcpy(world.image(copy).data() + at + 0x100, header, sizeof header);
        }
        for (const LayerCase& k : cases) {
            SCOPED_TRACE(std::to_string(copy) + ": " + k.text);
            assemble(copy, std::string(k.text) + "\nwait 1000");
            ActvTask* g = world.spawn(copy, 4, kMain);
            ASSERT_NE(g, nullptr);
            const int n = S(g)->BgLayer;
            const std::int16_t* delay = copy == 3 ? DelayFuncNo : DelayFuncNo_4_;
            // Summed over both delay lists before the frame, so that only what this script adds is
            // counted.
            const int delayed = delay[0] + delay[1];
            SeqWorld::frame();
            const BgLayer& l = copy == 3 ? BgBuff[n] : BgBuff_4_[n];
            const int b = l.screenBlock[l.screen];
            // A negative block number means that the screen has no map block.
            k.check(l, b >= 0 ? &(copy == 3 ? BgBlock : BgBlock_4_)[b] : nullptr);
            if (std::string(k.text).find("BgFullScreenCode") != std::string::npos) {
                // The paste and the tile rectangles each come again next frame.
                EXPECT_EQ(delay[0] + delay[1], delayed + 2);
            }
            EXPECT_EQ(AssertLogCount(), 0) << AssertLogLast()->message;
            drop(copy, g);
        }
    }
}

TEST_F(SeqDisplayTest, LayerNumbersPassToTheServicesAndSyncNumbersAreChecked) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        // The services refuse a screen or a parameter out of range.
        ActvTask* g = run(copy, "BgScreenNoCode 11\nBgScrollParamCode 4 1\nBgPluginCode 1 2\nwait 1000", 1, 4);
        const BgLayer& l = copy == 3 ? BgBuff[S(g)->BgLayer] : BgBuff_4_[S(g)->BgLayer];
        EXPECT_TRUE(AssertLogHas("BG screen number out of range"));
        EXPECT_TRUE(AssertLogHas("BG parameter number out of range"));
        EXPECT_EQ(l.screen, 0);
        // BgPluginCode 1 2 turns its numbers into functions through the copy's table: the first
        // runs once, the second in each frame.
        EXPECT_EQ(l.oneShot, copy == 3 ? GetFunctionProcess(1) : GetFunctionProcess_4_(1));
        EXPECT_EQ(l.perFrame, copy == 3 ? GetFunctionProcess(2) : GetFunctionProcess_4_(2));
        AssertLogClear();
        // 148 with a pointer out of range, an empty one, and one in use.
        ActvTask* other = run(copy, "SyncSetCode 3\nwait 1000", 1, 4);
        ActvTask* a = run(copy, "BgCharOtherCode 0x60900 0 0 16\nBgCharOtherCode 0x60900 0 0 4\n"
                                "BgCharOtherCode 0x60900 0 0 3\nCalcWorkCode 8 4 0 1:1\nwait 1000");
        EXPECT_EQ(S(a)->Work[0], 1);
        EXPECT_TRUE(AssertLogHas("BgCharOtherCode: sync number"));
        EXPECT_TRUE(AssertLogHas("BgCharOtherCode: no actor in the sync pointer"));
        drop(copy, a);
        drop(copy, other);
        drop(copy, g);
    }
}

// --- Palette, blends, cycles, fades -------------------------------------------

struct Queued {
    VblankFunc func;
    std::int64_t a0, a1, a2;
};
// Copies the waiting entries in the order they were queued, without running them. Only the first
// three arguments are kept.
std::vector<Queued> queued(int copy) {
    const VblankEntry* buf = copy == 3 ? V_FuncBuf : V_FuncBuf_4_;
    const int n = copy == 3 ? V_FuncNo : V_FuncNo_4_;
    std::vector<Queued> out;
    for (int i = 0; i < n; ++i) out.push_back({buf[i].func, buf[i].arg[0], buf[i].arg[1], buf[i].arg[2]});
    return out;
}

TEST_F(SeqDisplayTest, PaletteAndFadeInstructionsQueueTheirServices) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        const std::uint8_t* data = world.at(copy, 0xE00);
        // Empties the queue so that the five entries below come from this script alone.
        copy == 3 ? VblankFuncClear() : VblankFuncClear_4_();
        ActvTask* a = run(copy, "PaletteSetCode 0x105 0x60E00\nPaletteBlockCode 7 0x60E00\nFadePrioCode 5\n"
                                "FadeColorCode 0x112233FF\n" +
                                    std::string(copy == 3 ? "FadeCode 9" : "FadeCode_4_") +
                                    "\nCalcWorkCode 8 4 0 1:1\nwait 1000");
        EXPECT_EQ(S(a)->Work[0], 1);
        const std::vector<Queued> q = queued(copy);
        ASSERT_EQ(q.size(), 5u);
        EXPECT_EQ(q[0].func, copy == 3 ? PltSetV : PltSetV_4_);
        // The palette id 0x105 is split: the low byte 5 becomes the first argument and the high
        // byte 1 the second.
        EXPECT_EQ(q[0].a0, 5);
        EXPECT_EQ(q[0].a1, 1);
        EXPECT_EQ(VblankBytes(q[0].a2), data);
        EXPECT_EQ(q[1].func, copy == 3 ? PltBlockSetV : PltBlockSetV_4_);
        EXPECT_EQ(q[1].a0, 7);
        EXPECT_EQ(q[2].func, copy == 3 ? FadePrioSetV : FadePrioSetV_4_);
        EXPECT_EQ(q[2].a0, 5);
        EXPECT_EQ(q[3].func, copy == 3 ? FadeColorSetV : FadeColorSetV_4_);
        // The colour passes as a full 32-bit value, low byte included.
        EXPECT_EQ(q[3].a0, 0x112233FF);
        EXPECT_EQ(q[4].func, copy == 3 ? FadeSetV : FadeSetV_4_);
        drop(copy, a);
    }
}

TEST_F(SeqDisplayTest, ScreenFadeFadesTheCopyWhoseStageRuns) {
    for (int ver : {3, 4}) {
        SCOPED_TRACE(ver);
        // MapVer decides which copy's fade is started, whatever copy the script belongs to.
        MapVer = std::int16_t(ver);
        VblankFuncClear();
        VblankFuncClear_4_();
        // Run from copy 3's script either way: the service picks the copy.
        ActvTask* a = run(3, "ScreenFadeCode 10 2 3\nwait 1000");
        ActvTask* fade = ver == 3 ? NowFade : NowFade_4_;
        ASSERT_NE(fade, nullptr);
        // The full range 0x800000 is divided over the 10 frames of the operand, giving 838860 a
        // frame after rounding down.
        EXPECT_EQ(FadeWorkOf(fade)->step, 0x800000 / 10);
        EXPECT_EQ(FadeWorkOf(fade)->color & 0xFFFFFF00u, 0u);  // out to black
        bool prio = false;
        // The priority may stand anywhere among the queued entries, so the whole queue is searched
        // for it.
        for (const Queued& e : queued(ver)) prio |= e.func == (ver == 3 ? FadePrioSetV : FadePrioSetV_4_) && e.a0 == 3;
        EXPECT_TRUE(prio);
        // The fade must be stopped while MapVer still names its copy, before the next round or the
        // reset below.
        ScreenFadeSet(kFadeStop, 0, 0, 0);
        dismiss(a);
    }
    MapVer = 3;
}

TEST_F(SeqDisplayTest, BlendsCyclesAndBackColours) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        std::uint8_t* pal = copy == 3 ? VDCPlt_Addr_3_ : VDCPlt_Addr_4_;
        ASSERT_NE(pal, nullptr);
        // A colour list of two words, the second the last.
        world.words(copy, 0xF00, {0x1020, 0x3000, 0x4050, 0x6001});
        ActvTask* a = run(copy, "MixCode 0x0105 4 0x60E00 0x60E40 0x42 0x1208\nMixOnceCode 0x0106 2 0x60E00 "
                                "0x60E40 0x40\nColorCycleCode 9 3 2 0x60F00\nColorCycleCode 9 4 2 0x60F00\n"
                                "ColorCycleStopCode 9 4\nBackColorCode 0x10203000 0x10203000 0x104 0x106\n"
                                "wait 1000");
        if (copy == 3) {
            // Copy 3 takes the whole id: palettes 0x105 and 0x106.
            const MixSlot* s = nullptr;
            const MixSlot* once = nullptr;
            // Copy 3's slots are found by the palette number stored in them, not by their index.
            for (const MixSlot& m : FadeWork) {
                if (m.palette == 0x105) s = &m;
                if (m.palette == 0x106) once = &m;
            }
            ASSERT_NE(s, nullptr);
            ASSERT_NE(once, nullptr);
            EXPECT_EQ(s->interval, 4);
            EXPECT_EQ(s->mode, 0x42);
            // The step is the low byte of the operand 0x1208.
            EXPECT_EQ(s->step, 8);
            EXPECT_EQ(s->limit, 63);
            EXPECT_EQ(once->step, 1);
        } else {
            // Copy 4 takes the id's low byte.
            EXPECT_EQ(FadeWork_4_[5].mode, 0x42);
            EXPECT_EQ(FadeWork_4_[5].step, 8);
            EXPECT_EQ(FadeWork_4_[5].limit, 63);
            EXPECT_EQ(FadeWork_4_[6].step, 1);
        }
        const CycleSlot* slots = copy == 3 ? CycleWork : CycleWork_4_;
        int cycling = 0;
        for (int i = 0; i < kCycleSlots; ++i) {
            // A slot without a list is free. Of the two cycles started, the one on colour 4 was
            // stopped again, so just the one on colour 3 may remain.
            if (!slots[i].list) continue;
            ++cycling;
            // The target is a direct address in palette memory: palette 9, colour 3.
            EXPECT_EQ(slots[i].target, pal + 9 * kPaletteBytes + 3 * kColorWordSize);
            EXPECT_EQ(slots[i].list, world.at(copy, 0xF00));
        }
        EXPECT_EQ(cycling, 1);
        // Lines 4 and 5 of the back-colour table take the colour.
        const std::uint8_t* back = VDCAtb_Addr + kBackColorOffset;
        EXPECT_NE(LoadColorWord(back + 4 * kColorWordSize), 0u);
        EXPECT_EQ(LoadColorWord(back + 6 * kColorWordSize), 0u);
        // The clear stops the blend.
        ActvTask* b = run(copy, "MixClearCode " + std::string(copy == 3 ? "0x105" : "5") + "\nwait 1000");
        if (copy == 4) {
            // In copy 4 the slot belongs to the palette and stays, with only its running bit
            // cleared; in copy 3 no slot may carry the number any more.
            EXPECT_EQ(FadeWork_4_[5].mode & kMixRunning, 0);
        } else {
            for (const MixSlot& m : FadeWork) EXPECT_NE(m.palette, 0x105);
        }
        // The slots are global and outlive the actor, so blends and cycles have to be cleared
        // apart from dismissing it.
        MixClear(kMixClearAll);
        MixClear_4_(kMixClearAll);
        copy == 3 ? CycleInit() : CycleInit_4_();
        drop(copy, a);
        drop(copy, b);
    }
}

// An address outside the windows becomes a null pointer. The cycle is then not set up at all,
// while the palette load is still queued without data, and the script goes on to its last
// instruction.
TEST_F(SeqDisplayTest, AnAddressTheWindowsRefuseIsPassedOnAsNone) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        copy == 3 ? VblankFuncClear() : VblankFuncClear_4_();
        ActvTask* a = run(copy, "MixCode 1 4 0x12345678 0x60E40 0x42 8\nColorCycleCode 9 3 2 0x12345678\n"
                                "PaletteSetCode 3 0x12345678\nCalcWorkCode 8 4 0 1:1\nwait 1000");
        EXPECT_EQ(S(a)->Work[0], 1);
        const CycleSlot* slots = copy == 3 ? CycleWork : CycleWork_4_;
        for (int i = 0; i < kCycleSlots; ++i) EXPECT_EQ(slots[i].list, nullptr);
        // The queued load carries no data; its run writes nothing.
        const std::vector<Queued> q = queued(copy);
        ASSERT_EQ(q.size(), 1u);
        EXPECT_EQ(VblankBytes(q[0].a2), nullptr);
        drop(copy, a);
    }
}

TEST_F(SeqDisplayTest, KanjiLineOffset) {
    for (int copy : {3, 4}) {
        ActvTask* a = run(copy, "KanjiLineOffsetCode 0xFFEE\nwait 1000");
        // The operand is a signed 16-bit number: 0xFFEE is 65518 - 65536 = -18.
        EXPECT_EQ(copy == 3 ? KanjiCrOff : KanjiCrOff_4_, -18);
        drop(copy, a);
    }
}

}  // namespace
