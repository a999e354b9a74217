#include "arcade/service/menu.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "arcade/color/fade.h"
#include "arcade/color/screen.h"
#include "arcade/directory.h"
#include "arcade/game_state.h"
#include "arcade/phoneptr.h"
#include "arcade/string/string.h"
#include "arcade/vram.h"
#include "service_fixture.h"
#include "support/arcade_image.h"

using namespace service_test;
using testing_support::ArcadeImage;
using testing_support::ArcadeWindow;

namespace {

struct Copy {
    int copy;
    void (*loop)();
    std::int16_t* mode;
    const char* maintenance;
};
const Copy kCopy3{3, TestLoop, &MenuMode, "Maintenance Code"};
const Copy kCopy4{4, TestLoop_4_, &MenuMode_4_, "Maintenance_4_ Code"};

class MenuTest : public ServiceTest {
  protected:
    // The menu row shown selected (colour 0 at x 70); empty when none.
    static std::string Selected(const Screen& s, int copy = 0) {
        for (const Text& t : s)
            if (t.x == 70 && t.colour == 0 && (copy == 0 || t.copy == copy)) return t.text;
        return "";
    }
    static int Rows(const Screen& s, int copy = 0) {
        int n = 0;
        for (const Text& t : s) n += t.x == 70 && (copy == 0 || t.copy == copy);
        return n;
    }
    static std::int16_t CursorYOf(int copy) {
        return copy == 3 ? AnmObjBuf[CursorObjNo].y : AnmObjBuf_4_[CursorObjNo_4_].y;
    }
    static bool CursorHidden(int copy) {
        const std::uint16_t f = copy == 3 ? AnmObjBuf[CursorObjNo].flags : AnmObjBuf_4_[CursorObjNo_4_].flags;
        return (f & kAnmHidden) != 0;
    }
    static std::uint32_t BackColour(int line) {
        return ReadHost32(VDCAtb_Addr + kBackColorOffset + 4 * std::size_t(line));
    }
    // A developer code as the maintenance screen gives it: the mode turns 256
    // and the next decision's screen returns.
    void codeAt(const Copy& c, int frame) {
        onFrame = [&c, frame](int f) {
            if (f == frame) *c.mode = kMenuDeveloper;
        };
    }
    static std::uint32_t ReadHost32(const std::uint8_t* p) {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
};

TEST_F(MenuTest, MovesWrapAndAMoveWithAnotherKeyInTheSameFrameIsNone) {
    for (const Copy& c : {kCopy3, kCopy4}) {
        SCOPED_TRACE(c.copy);
        screens.clear();
        frames = 0;
        // The set-up's frames are 1 and 2 (copy 3) or none (copy 4); Up is
        // held from the entry on.
        const int first = c.copy == 3 ? 3 : 1;
        input = [first](int f) -> Keys {
            if (f < first + 2) return {kUp, 0};
            if (f == first + 4) return {kDown, 0};
            if (f == first + 6) return {kUp | kLeft, 0};
            if (f == first + 8) return {0, kUp};
            return {};
        };
        cap = first + 11;
        EXPECT_FALSE(Run(c.loop));
        // A frame's texts are printed before its move: the move shows a frame later.
        const int cc = c.copy;
        EXPECT_EQ(Rows(ScreenAt(first + 1), cc), kMenuRowsOperator);
        EXPECT_EQ(Selected(ScreenAt(first + 1), cc), "Screen Test");
        EXPECT_EQ(Selected(ScreenAt(first + 2), cc), "Exit (Reset)");  // held at entry: a new press
        EXPECT_EQ(Selected(ScreenAt(first + 3), cc), "Exit (Reset)");  // still held: no second move
        EXPECT_EQ(Selected(ScreenAt(first + 6), cc), "Screen Test");   // Down on the last row
        EXPECT_EQ(Selected(ScreenAt(first + 8), cc), "Screen Test");   // Up with Left
        EXPECT_EQ(Selected(ScreenAt(first + 10), cc), "Exit (Reset)");  // 2P's Up
        EXPECT_EQ(CursorYOf(c.copy), 260 - 18 * 5);
        const auto title = Find(ScreenAt(first + 1), "- Test Mode -");
        ASSERT_TRUE(title);
        EXPECT_EQ(title->y, 285);
        EXPECT_EQ(title->colour, 0);
        const auto other = Find(ScreenAt(first + 1), "Input Test");
        ASSERT_TRUE(other);
        EXPECT_EQ(other->y, 260 - 18);
        EXPECT_EQ(other->colour, 0x40);
    }
}

TEST_F(MenuTest, AButtonHeldAtEntryDecidesOnTheFirstFrameAndOnlyOnce) {
    // Held until frame 9; Button2 in frame 12 ends the screen test it chose.
    input = [](int f) { return f < 10 ? Keys{kB1, 0} : f == 12 ? Keys{kB2, 0} : Keys{}; };
    bool fadingAt4 = false, fadingAt60 = true;
    onFrame = [&](int f) {
        if (f == 4) fadingAt4 = NowFade != nullptr;
        if (f == 60) fadingAt60 = NowFade != nullptr;
    };
    cap = 60;
    EXPECT_FALSE(Run(TestLoop));
    EXPECT_TRUE(fadingAt4);  // the first frame's decision faded the menu out
    EXPECT_TRUE(EverShown("- Screen Test -"));
    EXPECT_FALSE(fadingAt60);  // back in the menu, nothing more decided
    EXPECT_EQ(Selected(ScreenAt(60)), "Screen Test");
}

TEST_F(MenuTest, ADecisionWhileAFadeRunsIsIgnoredAndExitFreesTheTextsAndBlacksOut) {
    input = [](int f) -> Keys {
        if (f == 3) return {kUp, 0};
        if (f == 7) return {kB1, 0};   // a fade runs
        if (f == 41) return {kB1, 0};  // it has ended
        return {};
    };
    bool fadingAt7 = false, blueAt10 = false;
    onFrame = [&](int f) {
        if (f == 5) ScreenFadeSet(kFadeOutBlack, 20, 0, 6);
        if (f == 7) fadingAt7 = NowFade != nullptr;
        if (f == 10) blueAt10 = BackColour(5) != 0;
    };
    SystemMode = 1;
    EXPECT_TRUE(Run(TestLoop));
    EXPECT_TRUE(fadingAt7);
    EXPECT_TRUE(blueAt10);
    EXPECT_EQ(frames, 41 + 3);  // the decision's frame, then one frame and two more
    for (const Text& t : Live()) ADD_FAILURE() << t.copy << " " << t.text;
    EXPECT_EQ(StrBlankPtr, 255);
    EXPECT_TRUE(CursorHidden(3));
    for (int line : {0, 5, 111, 112, 218, 223}) EXPECT_EQ(BackColour(line), 0u) << line;
    EXPECT_EQ(SystemMode, 2);
}

TEST_F(MenuTest, ADeveloperCodeOpensTheDeveloperMenuOnMaintenanceCode) {
    for (const Copy& c : {kCopy3, kCopy4}) {
        SCOPED_TRACE(c.copy);
        ServiceReset();
        screens.clear();
        frames = 0;
        const int first = c.copy == 3 ? 3 : 1;
        input = [first](int f) -> Keys { return f == first + 1 ? Keys{kB1, 0} : Keys{}; };
        codeAt(c, first + 1);
        cap = 60;
        EXPECT_FALSE(Run(c.loop));
        const Screen& s = ScreenAt(60);
        EXPECT_EQ(Rows(s, c.copy), kMenuRowsDeveloper);
        EXPECT_EQ(Selected(s, c.copy), c.maintenance);
        const auto row9 = Find(s, c.maintenance);
        ASSERT_TRUE(row9);
        EXPECT_EQ(row9->y, 260 - 18 * 9);
        EXPECT_TRUE(Find(s, "Obj Test"));
        EXPECT_FALSE(Find(s, "MASTER-1   9/15"));  // no count: no labels
    }
}

TEST_F(MenuTest, CopyFoursObjTestOnlyFadesOutAndBack) {
    ServiceReset();
    // The code at frame 2, then eight Ups to "Obj Test" and Button1.
    std::vector<Keys> taps = P1({kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kB1});
    Taps(taps, 40);
    input = [taps = input](int f) { return f == 2 ? Keys{kB1, 0} : taps(f); };
    bool fadedAfterObjTest = false;
    onFrame = [&](int f) {
        if (f == 2) MenuMode_4_ = kMenuDeveloper;
        if (f == 40 + 17) fadedAfterObjTest = NowFade_4_ != nullptr;
    };
    cap = 100;
    EXPECT_FALSE(Run(TestLoop_4_));
    EXPECT_TRUE(fadedAfterObjTest);
    EXPECT_EQ(Selected(ScreenAt(100), 4), "Obj Test");
    EXPECT_EQ(Rows(ScreenAt(100), 4), kMenuRowsDeveloper);
}

TEST_F(MenuTest, TheBlueBackgroundFillsBothEndsInEachCopysForm) {
    struct Case {
        void (*fill)();
        std::array<std::uint8_t, 4> step5, step0;
    };
    const Case cases[] = {{MakeBlueBG, {0x7F, 0x21, 0, 0}, {0x7F, 0x1C, 0, 0}},
                          {MakeBlueBG_2_, {0, 0, 0x05, 0x80}, {0, 0, 0, 0x80}},
                          {MakeBlueBG_4_, {0x80, 0, 0, 0x21}, {0x80, 0, 0, 0x1C}}};
    for (const Case& c : cases) {
        std::memset(VDCAtb_Addr + kBackColorOffset, 0xEE, 4 * 256);
        c.fill();
        auto entry = [](int n) {
            std::array<std::uint8_t, 4> e;
            std::memcpy(e.data(), VDCAtb_Addr + kBackColorOffset + 4 * std::size_t(n), 4);
            return e;
        };
        EXPECT_EQ(entry(5), c.step5);
        EXPECT_EQ(entry(218), c.step5);
        EXPECT_EQ(entry(0), c.step0);
        EXPECT_EQ(entry(223), c.step0);
        EXPECT_EQ(entry(224)[0], 0xEE);  // the table has 224 lines
    }
}

// Labels of the developer menu from the data images: the image's first text
// and the text 16 bytes before the script table (copy 3) or before the table
// whose address copy 4's header holds at byte 44.
class MenuLabelTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        DebugOk = 1;
    }
    void TearDown() override {
        DebugOk = 0;
        MenuTest::TearDown();
    }
    static void putText(ArcadeImage& img, std::size_t at, const char* text) {
        std::memcpy(img.data() + at, text, std::strlen(text) + 1);
    }
    // Into the developer menu at frame `code`; the switch is let go at frame 10.
    void developer(const Copy& c, int code) {
        input = [code](int f) { return f == code ? Keys{kB1, 0} : Keys{}; };
        onFrame = [&c, code](int f) {
            if (f == code) *c.mode = kMenuDeveloper;
            ExKey = f >= 10 ? kExKeyExit : 0;
        };
    }
    static int centred(const char* text) { return (224 - StringLength(reinterpret_cast<const std::uint8_t*>(text))) / 2; }

    ArcadeImage res3{ArcadeWindow::Resource3, 256};
    ArcadeImage seq3{ArcadeWindow::Sequence3, 256};
    ArcadeImage res4{ArcadeWindow::Resource4, 256};
    ArcadeImage seq4{ArcadeWindow::Sequence4, 256};
};

TEST_F(MenuLabelTest, CopyThreeShowsTheVersionAndTheImagesTextsWhileTheCountRuns) {
    putText(res3, 0, "RES3 LABEL");
    putText(seq3, 100, "SEQ3 LABEL");
    SetDataImages_3_(res3.data(), res3.size(), seq3.data(), seq3.size());
    RESPTR_SEQ = seq3.data() + 116;
    developer(kCopy3, 4);
    cap = 90;
    EXPECT_FALSE(Run(TestLoop));
    const Screen& s = ScreenAt(20);
    ASSERT_EQ(Rows(s, 3), kMenuRowsDeveloper);
    const auto version = Find(s, "MASTER-1   9/15");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->y, 20);
    EXPECT_EQ(version->x, centred("MASTER-1   9/15"));
    const auto res = Find(s, "RES3 LABEL");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->y, 36);
    const auto seq = Find(s, "SEQ3 LABEL");
    ASSERT_TRUE(seq);
    EXPECT_EQ(seq->y, 52);
    EXPECT_EQ(seq->x, centred("SEQ3 LABEL"));
    // Sixty frames after the switch was let go the labels are gone.
    EXPECT_TRUE(Find(ScreenAt(69), "MASTER-1   9/15"));
    EXPECT_FALSE(Find(ScreenAt(72), "MASTER-1   9/15"));
    EXPECT_FALSE(Find(ScreenAt(72), "RES3 LABEL"));
}

TEST_F(MenuLabelTest, ALabelThatWouldBeginOutsideTheImageIsNotShown) {
    putText(res3, 0, "RES3 LABEL");
    SetDataImages_3_(res3.data(), res3.size(), seq3.data(), seq3.size());
    RESPTR_SEQ = seq3.data() + 8;  // 16 bytes back lies before the image
    developer(kCopy3, 4);
    cap = 30;
    EXPECT_FALSE(Run(TestLoop));
    const Screen& s = ScreenAt(20);
    EXPECT_TRUE(Find(s, "RES3 LABEL"));
    for (const Text& t : s) EXPECT_NE(t.y, 52) << t.text;
}

TEST_F(MenuLabelTest, CopyFourFollowsItsHeaderWordOnlyIntoTheImage) {
    struct Case {
        const char* name;
        std::uint32_t word44;
        bool third;
    };
    const Case cases[] = {{"in the image", ArcadeAddress(ArcadeWindow::Resource4, 216), true},
                          {"outside the windows", 0x7FFFFFF0u, false},
                          {"null", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceReset();
        KeyReset();
        IOInit();
        screens.clear();
        frames = 0;
        putText(res4, 0, "RES4 LABEL");
        putText(res4, 200, "TBL4 LABEL");
        res4.put32(44, c.word44);
        SetDataImages_4_(res4.data(), res4.size(), seq4.data(), seq4.size());
        developer(kCopy4, 2);
        cap = 30;
        EXPECT_FALSE(Run(TestLoop_4_));
        const Screen& s = ScreenAt(20);
        ASSERT_EQ(Rows(s, 4), kMenuRowsDeveloper);
        EXPECT_TRUE(Find(s, "MASTER-1   9/15"));
        const auto res = Find(s, "RES4 LABEL");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->y, 36);
        const auto third = Find(s, "TBL4 LABEL");
        EXPECT_EQ(bool(third), c.third);
        if (third) {
            EXPECT_EQ(third->y, 52);
        } else {
            for (const Text& t : s) EXPECT_NE(t.y, 52) << t.text;
        }
    }
}

// Copy 2's one pass.
class Menu2Test : public MenuTest {
  protected:
    static int rowsOf(const Screen& s) {
        int n = 0;
        for (const Text& t : s) n += t.x == 70 && t.copy == 2;
        return n;
    }
};

TEST_F(Menu2Test, WithoutAButtonThePassReturnsAfterOneFrame) {
    for (std::uint8_t held : {std::uint8_t(0), kB1}) {
        SCOPED_TRACE(int(held));
        frames = 0;
        Key[0] = held;
        SP_ExitCnt_2_ = 30;  // the exit switch was let go a while ago
        EXPECT_TRUE(Run(TestLoop_2_));
        EXPECT_EQ(frames, 3);  // the set-up's two, then the menu's
        const Screen s = Live();
        EXPECT_EQ(rowsOf(s), held ? kMenuRowsDeveloper_2_ : kMenuRowsOperator_2_);
        const auto row1 = Find(s, held ? "BitMap Dump" : "Input Test");
        ASSERT_TRUE(row1);
        EXPECT_EQ(row1->y, 240);
        EXPECT_EQ(row1->colour, 0x40);
        const auto row0 = Find(s, held ? "Stage Select" : "Screen Test");
        ASSERT_TRUE(row0);
        EXPECT_EQ(row0->colour, 0);
        const auto version = Find(s, "MASTER-1   9/15");
        EXPECT_EQ(bool(version), held != 0);  // the developer menu's alone
        if (version) {
            EXPECT_EQ(version->y, 20);
        }
        StringValueInawake_2_();
        EXPECT_EQ(SystemMode, 2);
    }
}

// The exit returns right after starting the fade-out; the next pass's set-up
// discards the fade with the other tasks and must not wait for it.
TEST_F(Menu2Test, UpSelectsTheLastRowAndDownTheNextAlsoRightAfterAnExit) {
    struct Case {
        std::uint8_t p2;
        bool screenRan;  // the last row returns at once after the fade
    };
    for (const Case& c : {Case{kUp, false}, Case{kDown, true}, Case{0, true}}) {
        SCOPED_TRACE(int(c.p2));
        frames = 0;
        Key[0] = kB1;  // the developer menu
        // Row 1 is copy 2's object viewer: 1P Start ends it.
        input = [&c](int f) {
            if (f == 3) return Keys{kB1, c.p2};
            return f >= 30 && c.p2 == kDown ? Keys{kStart, 0} : Keys{};
        };
        EXPECT_TRUE(Run(TestLoop_2_));
        if (c.screenRan) {
            EXPECT_GT(frames, 5);  // a frame, the fade, the new set-up's two
        } else {
            EXPECT_EQ(frames, 3);
        }
    }
}

}  // namespace
