#include "arcade/service/viewers.h"

#include <gtest/gtest.h>

#include <vector>

#include "arcade/bg/bg_2.h"
#include "arcade/bigendian.h"
#include "arcade/directory.h"
#include "arcade/phoneptr.h"
#include "arcade/service/screens.h"
#include "service_fixture.h"
#include "support/arcade_image.h"

using namespace service_test;
using testing_support::ArcadeImage;
using testing_support::ArcadeWindow;

namespace {

// Copy 3's object data: pictures of 1, 2, 0 (counts as one) and 3 entries,
// every entry of a run holding its count, the last run at the image's end.
class ViewerTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        seq3.resize(64);
        res3.resize(68);
        const int runs[] = {1, 2, 0, 3};
        objects = res3.size();
        for (int count : runs)
            for (int k = 0; k < (count == 0 ? 1 : count); ++k) {
                const std::size_t at = res3.append(12, 1);
                WriteHost16(res3.data() + at + 2, std::uint16_t(count << 10));
                res3.data()[at + 10] = 1;
            }
        SetDataImages_3_(res3.data(), res3.size(), seq3.data(), seq3.size());
        RESPTR_OBJDT = res3.data() + objects;
        RESCNT_OBJDTPACKED = 4;
    }
    void TearDown() override {
        RESPTR_OBJDT = nullptr;
        RESCNT_OBJDTPACKED = 0;
        ServiceTest::TearDown();
    }
    ArcadeImage res3{ArcadeWindow::Resource3};
    ArcadeImage seq3{ArcadeWindow::Sequence3};
    std::size_t objects = 0;
};

TEST_F(ViewerTest, TheKeyRepeatIsSilentAfterTheSetUpThenRepeatsAtSeventeenThenEveryOther) {
    bm_key_wait = 0;
    std::vector<int> passed;
    Key[0] = kB1;
    for (int step = 0; step < 60; ++step) {
        BitmapKeyRepeat();
        if (bm_rkey1 & kB1) passed.push_back(step);
        if (step == 15) {
            EXPECT_EQ(bm_rkey1 | bm_rkey3, 0);
        }
    }
    // Counted from the first step after the sixteen silent ones.
    const std::vector<int> want = {16, 33, 35, 37, 39, 41, 43, 45, 47, 49, 51, 53, 55, 57, 59};
    EXPECT_EQ(passed, want);
    EXPECT_EQ(bm_b_push, 2 * 43);  // both 1P channels, from the change on
    // Directions always pass.
    Key[0] = kUp | kB1;
    BitmapKeyRepeat();
    EXPECT_EQ(bm_rkey1 & kUp, kUp);
    Key[0] = 0;
}

TEST_F(ViewerTest, StepsWrapAtBothEndsOverARunOfCountZero) {
    Key[0] = 0;
    input = [](int f) -> Keys {
        if (f >= 20 && f < 80) return {kB1, 0};
        if (f >= 90 && f < 150) return {kB2, 0};
        if (f == 160) return {kStart, 0};
        return {};
    };
    std::vector<std::pair<int, int>> seen;  // (picture, first entry) at each change
    onFrame = [&](int) {
        if (seen.empty() || seen.back().first != bm_obj_no) seen.push_back({bm_obj_no, bm_objdt_num});
    };
    cap = 400;
    EXPECT_TRUE(Run(BitmapDump));
    EXPECT_EQ(bm_MaxObjDtNo, 4);
    ASSERT_GE(seen.size(), 6u);
    const std::vector<std::pair<int, int>> forward = {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {0, 0}};
    EXPECT_EQ((std::vector<std::pair<int, int>>(seen.begin(), seen.begin() + 5)), forward);
    // Back from picture 0 (after the forward run) goes to the last.
    bool wrappedBack = false;
    for (std::size_t i = 1; i < seen.size(); ++i)
        if (seen[i - 1].first == 0 && seen[i].first == 3 && i > 4) wrappedBack = seen[i].second == 4;
    EXPECT_TRUE(wrappedBack);
    EXPECT_EQ(BitmapDumpFunc, &BitmapDump_2);
    EXPECT_EQ(bm_break_flg, 0);

    // A second visit runs the step, not the set-up.
    bm_pal_num = 5;
    const int before = frames;
    EXPECT_TRUE(Run(BitmapDump));
    EXPECT_EQ(frames, before + 1);
    EXPECT_EQ(bm_posiv, 112);
}

TEST_F(ViewerTest, AHeldButtonStepsFasterWithTheHoldCount) {
    struct Case {
        std::uint16_t hold;
        int steps;
    };
    for (const Case& c : {Case{239, 1}, Case{240, 2}, Case{359, 2}, Case{360, 5}}) {
        bm_atb_ptr = RESPTR_OBJDT;
        bm_objdt_max = 8;  // past the data: the walk ends at the image
        bm_obj_no = 0;
        bm_objdt_num = 0;
        bm_key_wait = 17;
        bm_orkey1 = bm_orkey2 = kB1;
        bm_cnt1 = bm_cnt2 = 0;
        bm_b_push = std::uint16_t(c.hold - 2);  // the step adds one in each 1P channel
        Key[0] = 0;
        input = [](int) { return Keys{kB1, 0}; };
        BitmapDump_2();
        const int want = c.steps == 5 ? 0 : c.steps;  // five passes the last of 6 entries' pictures
        EXPECT_EQ(bm_obj_no, want) << c.hold;
    }
}

}  // namespace

namespace {

// Two 2 x 2 maps whose first size words are first and first + 1 (host order,
// as the load leaves them), and a table of their addresses; its offset.
std::size_t addTwoMaps(ArcadeImage& img, int first) {
    std::size_t maps[2];
    for (int m = 0; m < 2; ++m) {
        maps[m] = img.append(8 + 2 * 4);
        WriteHost16(img.data() + maps[m] + 4, std::uint16_t(first + m));
        WriteHost16(img.data() + maps[m] + 6, std::uint16_t(2));
    }
    const std::size_t table = img.append(8);
    img.putAddress(table, maps[0]);
    img.putAddress(table + 4, maps[1]);
    return table;
}

// Copy 4's images with a BG table of two maps.
class BgViewer4Test : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        res4.resize(68);
        seq4.resize(64);
        const std::size_t table = addTwoMaps(res4, 2);
        res4.put16(18, 2);
        res4.putAddress(36, table);
        SetDataImages_4_(res4.data(), res4.size(), seq4.data(), seq4.size());
    }
    static std::string ValueAt(const Screen& s, int x, int y) {
        const auto t = At(s, x, y);
        return t ? t->text : "(none)";
    }
    ArcadeImage res4{ArcadeWindow::Resource4};
    ArcadeImage seq4{ArcadeWindow::Sequence4};
};

TEST_F(BgViewer4Test, AMapChangeResetsTheScrollAndStartLeaves) {
    Enter(TestLoopInit_4_);
    input = [](int f) -> Keys {
        if (f >= 2 && f < 7) return {kRight, 0};
        if (f >= 7 && f < 9) return {0, kUp};
        if (f == 10) return {kB1, 0};
        if (f == 12) return {kB2, 0};
        if (f == 16) return {kStart, 0};
        return {};
    };
    EXPECT_TRUE(Run(BgTest_4_));
    EXPECT_EQ(frames, 17);  // the frame with Start held, then one more
    const Screen& scrolled = ScreenAt(9);
    EXPECT_EQ(ValueAt(scrolled, 178, 284), "-5");
    EXPECT_EQ(ValueAt(scrolled, 178, 268), "-2");
    EXPECT_EQ(ValueAt(scrolled, 178, 252), "2");  // map 0's size words
    const Screen& next = ScreenAt(11);
    EXPECT_EQ(ValueAt(next, 90, 284), "1");
    EXPECT_EQ(ValueAt(next, 178, 284), "0");  // the scroll back at 0/0
    EXPECT_EQ(ValueAt(next, 178, 268), "0");
    EXPECT_EQ(ValueAt(next, 178, 252), "3");
    EXPECT_EQ(ValueAt(ScreenAt(13), 90, 284), "0");  // Button2 back to map 0
    EXPECT_EQ(Find(next, "EXIT  =  1P-START")->colour, 0x20);
    // Every read-out stands in front of the map: group 3.
    EXPECT_TRUE(Find(scrolled, "SizeH ="));
    EXPECT_EQ(OutsideGroup(scrolled, 3), std::vector<std::string>{});
}

}  // namespace

namespace {

// Copy 3's BG viewer over two maps of its directory's table.
class BgViewer3Test : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        res3.resize(68);
        seq3.resize(64);
        table = addTwoMaps(res3, 5);
        SetDataImages_3_(res3.data(), res3.size(), seq3.data(), seq3.size());
        RESPTR_BGTBL = res3.data() + table;
        RESCNT_BG = 2;
    }
    void TearDown() override {
        RESPTR_BGTBL = nullptr;
        RESCNT_BG = 0;
        ServiceTest::TearDown();
    }
    ArcadeImage res3{ArcadeWindow::Resource3};
    ArcadeImage seq3{ArcadeWindow::Sequence3};
    std::size_t table = 0;
};

TEST_F(BgViewer3Test, ScrollsTwelveAFrameAMapChangeResetsItAndStartLeaves) {
    input = [](int f) -> Keys {
        if (f == 6 || f == 7) return {kRight, 0};
        if (f == 9) return {kB1, 0};
        if (f == 12) return {kStart, 0};
        return {};
    };
    cap = 100;
    EXPECT_TRUE(Run(BgTest));
    EXPECT_EQ(frames, 12);
    auto value = [&](int n, int x, int y) {
        const auto t = At(ScreenAt(n), x, y);
        return t ? t->text : "(none)";
    };
    EXPECT_EQ(value(8, 178, 284), "-24");
    EXPECT_EQ(value(8, 178, 252), "5");
    EXPECT_EQ(value(10, 90, 284), "1");
    EXPECT_EQ(value(10, 178, 284), "0");
    EXPECT_EQ(value(10, 178, 252), "6");
    EXPECT_TRUE(Find(ScreenAt(8), "- BG Test -"));
    EXPECT_EQ(OutsideGroup(ScreenAt(8), 3), std::vector<std::string>{});
    EXPECT_FALSE(EverShown("EXIT  =  1P-START"));
    EXPECT_EQ(BgTestFunc, &BgTest_2);
}

}  // namespace

namespace {

// Copy 2's object viewer over pictures of 1, 2, 0 and 3 entries in its
// resource image (count at byte 28, list at byte 48 of its header).
class ObjViewer2Test : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        res2.resize(testing_support::kArcadeSeqHeader2 + 64);
        list = res2.size();
        const int runs[] = {1, 2, 0, 3};
        for (int count : runs)
            for (int k = 0; k < (count == 0 ? 1 : count); ++k) {
                const std::size_t at = res2.append(12, 1);
                WriteHost16(res2.data() + at + 2, std::uint16_t(count << 10));
                res2.data()[at + 9] = std::uint8_t(0x80 | (count & 7));
                WriteHost16(res2.data() + at + 10, std::uint16_t(0x100 + count));
            }
        res2.put16(28, 4);
        res2.putAddress(48, list);
        SetDataImages_2_(res2.data(), res2.size());
    }
    ArcadeImage res2{ArcadeWindow::Resource2};
    std::size_t list = 0;
};

TEST_F(ObjViewer2Test, StartsFourHundredAheadShowsTheCodeAndStartLeaves) {
    // Button2 in the silent steps after the set-up (frames 5 to 20) counts for nothing.
    input = [](int f) -> Keys {
        if (f >= 10 && f < 12) return {kB2, 0};
        if (f == 40) return {kStart, 0};
        return {};
    };
    std::vector<std::pair<int, int>> seen;
    std::int32_t codeAt20 = -1;
    onFrame = [&](int f) {
        if (seen.empty() || seen.back().first != bm_obj_no_2_) seen.push_back({bm_obj_no_2_, bm_objdt_num_2_});
        if (f == 20) codeAt20 = bm_obj_code_2_;
    };
    cap = 200;
    EXPECT_TRUE(Run(BitmapDumpMenu_2_));
    // 400 steps over 4 pictures land on picture 0.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front().first, 0);
    EXPECT_EQ(frames, 40);
    EXPECT_EQ(BitmapDumpFunc_2_, &BitmapDump_2_2_);
    EXPECT_EQ(codeAt20, (1 << 16) | 0x101);  // picture 0: code bits 16..18 from byte 9, then byte 10
    EXPECT_TRUE(EverShown("- BitMap  Test -"));
    EXPECT_TRUE(EverShown("Code Num."));
}

TEST_F(ObjViewer2Test, BackBelowPictureZeroFindsTheLastFromEntryZero) {
    bm_atb_ptr_2_ = res2.data() + list;
    bm_objdt_max_2_ = 4;
    bm_obj_no_2_ = 0;
    bm_objdt_num_2_ = 0;
    bm_b_push_2_ = 0;
    ObjWalk w{2, bm_atb_ptr_2_, bm_objdt_max_2_, bm_obj_no_2_, bm_objdt_num_2_, bm_b_push_2_, -1};
    w.back();
    EXPECT_EQ(bm_obj_no_2_, 3);
    EXPECT_EQ(bm_objdt_num_2_, 4);
    w.back();
    EXPECT_EQ(bm_objdt_num_2_, 3);  // over the run of count 0
    w.back();
    EXPECT_EQ(bm_objdt_num_2_, 1);
}

}  // namespace

namespace {

// Copy 2's BG viewer over a table of two maps in its resource image.
class BgViewer2Test : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        res2.resize(testing_support::kArcadeSeqHeader2 + 64);
        table = addTwoMaps(res2, 7);
        res2.put16(18, 2);
        res2.putAddress(36, table);
        SetDataImages_2_(res2.data(), res2.size());
    }
    static std::string ValueAt(const Screen& s, int x, int y) {
        const auto t = At(s, x, y);
        return t ? t->text : "(none)";
    }
    ArcadeImage res2{ArcadeWindow::Resource2};
    std::size_t table = 0;
};

TEST_F(BgViewer2Test, MovesTheLayersWordsByOneAMapChangeClearsThemAndStartLeaves) {
    input = [](int f) -> Keys {
        if (f >= 10 && f < 13) return {kUp, kDown};
        if (f >= 13 && f < 15) return {kLeft, kRight};
        if (f == 25) return {kB1, 0};
        if (f == 35) return {kStart, 0};
        return {};
    };
    struct Words {
        int h = 99, v = 99, expV = 99, expH = 99, maps = -1, fullSet = -1;
        std::uint32_t map = 0, loopAndWidth = 99;  // the layer's map list, read then
    };
    Words moved, changed;
    auto words = [] {
        const BgLayer_2_& l = BgMan_2_[0];
        Words w{l.hPos >> 16, l.vPos >> 16, l.param[0], l.param[1], l.mapCount, l.fullSet};
        if (l.mapList) {
            w.map = ReadBE32(l.mapList);
            w.loopAndWidth = ReadBE32(l.mapList + 4);
        }
        return w;
    };
    onFrame = [&](int f) {
        if (f == 20) moved = words();
        if (f == 30) changed = words();
    };
    cap = 200;
    EXPECT_TRUE(Run(BgTestMenu_2_));
    EXPECT_EQ(frames, 35);
    // 1P Up lowers the horizontal word, Left raises the vertical one; 2P
    // Down raises the horizontal expansion word, Right lowers the vertical one.
    EXPECT_EQ(moved.h, -3);
    EXPECT_EQ(moved.v, 2);
    EXPECT_EQ(moved.expH, 3);
    EXPECT_EQ(moved.expV, -2);
    EXPECT_EQ(moved.maps, 1);
    EXPECT_EQ(moved.fullSet, 1);
    EXPECT_EQ(moved.map, ReadBE32(res2.data() + table));  // map 0, no loop, the map's width
    EXPECT_EQ(moved.loopAndWidth, 0u);
    const Screen& s = ScreenAt(20);
    EXPECT_EQ(ValueAt(s, 178, 284), "2");
    EXPECT_EQ(ValueAt(s, 178, 268), "-3");
    EXPECT_EQ(ValueAt(s, 178, 220), "-2");
    EXPECT_EQ(ValueAt(s, 178, 204), "3");
    EXPECT_EQ(ValueAt(s, 178, 252), "7");
    EXPECT_TRUE(Find(s, "ExpV ="));
    EXPECT_TRUE(Find(s, "EXIT  =  1P-START"));
    EXPECT_EQ(OutsideGroup(s, 3), std::vector<std::string>{});
    // 1P Button1 takes map 1 on a new layer, its words back at 0.
    EXPECT_EQ(changed.h, 0);
    EXPECT_EQ(changed.v, 0);
    EXPECT_EQ(changed.expV, 0);
    EXPECT_EQ(changed.expH, 0);
    EXPECT_EQ(changed.map, ReadBE32(res2.data() + table + 4));
    EXPECT_EQ(ValueAt(ScreenAt(30), 90, 284), "1");
    EXPECT_EQ(ValueAt(ScreenAt(30), 178, 252), "8");
    EXPECT_EQ(BgTestFunc_2_, &BgTest_2_2_);
    EXPECT_EQ(bg_break_flg_2_, 0);

    // A second visit continues with the step.
    const int before = frames;
    EXPECT_TRUE(Run(BgTestMenu_2_));
    EXPECT_EQ(frames, before + 1);
}

TEST_F(BgViewer2Test, AMapAddressOutsideTheImageGivesALayerWithoutMaps) {
    // Far outside, and a map header cut by the image's end.
    for (std::uint32_t address : {0x7FFFFFF0u, res2.address(res2.size() - 4)}) {
        res2.put32(table, address);
        ViewerReset();
        input = [](int f) -> Keys { return f % 12 == 0 ? Keys{kStart, 0} : Keys{}; };
        cap = 100;
        frames = 0;
        EXPECT_TRUE(Run(BgTestMenu_2_));
        EXPECT_EQ(BgMan_2_[0].mapList, nullptr) << address;
        EXPECT_EQ(ValueAt(ScreenAt(0), 178, 252), "0");
    }
}

}  // namespace

namespace {

// Copy 4's object viewer: one set-up over pictures of 2 and 1 entries.
class ObjViewer4Test : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        res4.resize(68);
        seq4.resize(64);
        list = res4.size();
        for (int count : {2, 2, 1}) {
            const std::size_t at = res4.append(12, 1);
            WriteHost16(res4.data() + at + 2, std::uint16_t(count << 10));
        }
        res4.put16(28, 2);
        res4.putAddress(48, list);
    }
    void Load() { SetDataImages_4_(res4.data(), res4.size(), seq4.data(), seq4.size()); }
    // The shown object drawing from `data`, if any.
    static const AnmObjRec* ObjectOf(const std::uint8_t* data) {
        for (int i = 0; i < kAnmObjs; ++i)
            if (AnmObjBuf_4_[i].data == data && !(AnmObjBuf_4_[i].flags & kAnmHidden)) return &AnmObjBuf_4_[i];
        return nullptr;
    }
    ArcadeImage res4{ArcadeWindow::Resource4};
    ArcadeImage seq4{ArcadeWindow::Sequence4};
    std::size_t list = 0;
};

TEST_F(ObjViewer4Test, ShowsTheFirstPictureWithTheTextsAndReturns) {
    Load();
    cap = 50;
    EXPECT_TRUE(Run(BitmapDump_4_));
    const AnmObjRec* shown = ObjectOf(res4.data() + list);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->x, 112);
    EXPECT_EQ(shown->y, 160);
    const Screen s = Live();
    EXPECT_TRUE(Find(s, "- Obj Test -", 4));
    EXPECT_EQ(At(s, 90, 284)->text, "0");
    EXPECT_EQ(At(s, 90, 268)->text, "0");  // set 20 brought into range
    EXPECT_EQ(At(s, 186, 284)->text, "112");
    EXPECT_EQ(At(s, 186, 268)->text, "160");
}

TEST_F(ObjViewer4Test, AListOutsideTheImageShowsNoPicture) {
    for (std::uint32_t address : {0x7FFFFFF0u, 0u}) {
        res4.put32(48, address);
        Load();
        EXPECT_TRUE(Run(BitmapDump_4_));
        EXPECT_EQ(ObjectOf(res4.data() + list), nullptr) << address;
        EXPECT_TRUE(Find(Live(), "- Obj Test -", 4)) << address;
    }
}

}  // namespace
