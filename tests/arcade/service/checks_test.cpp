#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "app/sound/sound.h"
#include "arcade/bigendian.h"
#include "arcade/boot_state.h"
#include "arcade/game/drivers.h"
#include "arcade/directory.h"
#include "arcade/gamedata.h"
#include "arcade/phoneptr.h"
#include "arcade/service/screens.h"
#include "arcade/service/test_data.h"
#include "arcade/vram.h"
#include "save/option_info.h"
#include "service_fixture.h"
#include "support/arcade_image.h"

using namespace service_test;
using testing_support::ArcadeImage;
using testing_support::ArcadeWindow;

namespace {

// Copy 3's images with a test data table: three pictures and a mesh, two
// palette sets (set 0 loads palette 3; set 1 palettes 5 and 9, a skipped
// word between, then a word that ends the list before a load of palette 12),
// and system graphics entry 73 a large-font text.
class ChecksTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        soundWas_ = optionInfo.sound;
        optionInfo.sound = 1;
        seq3.resize(64);
        colours = seq3.addRecord(64, 0x40);
        blocks = seq3.append(8);
        seq3.putAddress(blocks, colours);  // one block, then the end word 0
        const int counts[] = {1, 1, 1, 1};
        pictures = seq3.addPatterns(counts);
        list0 = seq3.append(10);
        command(list0, 3);
        seq3.put16(list0 + 8, 0);
        list1 = seq3.append(8 * 4);
        command(list1, 5);
        seq3.put16(list1 + 8, 0x8000);  // passed over
        command(list1 + 10, 9);
        seq3.put16(list1 + 18, 0x1234);  // ends the list
        command(list1 + 20, 12);
        kanji = seq3.append(8);
        seq3.put16(kanji, 0x2001);
        seq3.put16(kanji + 2, 0xFFFF);
        sysGraph = seq3.append(4 * 74);
        seq3.putAddress(sysGraph + 4 * 73, kanji);
        table = seq3.append(8 * 8);
        for (int k = 1; k <= 4; ++k) seq3.putAddress(table + 8 * std::size_t(k), pictures + 12 * std::size_t(k - 1));
        seq3.put32(table + 8 * 5, 2);
        seq3.putAddress(table + 8 * 6, list0);
        seq3.putAddress(table + 8 * 7, list1);
        SetDataImages_3_(res3.data(), res3.size(), seq3.data(), seq3.size());
        SEQPTR_TSTDAT = seq3.data() + table;
        SysGraph = seq3.data() + sysGraph;
    }
    void TearDown() override {
        optionInfo.sound = soundWas_;
        SEQPTR_TSTDAT = nullptr;
        SysGraph = nullptr;
        ServiceTest::TearDown();
    }
    void command(std::size_t at, std::uint8_t palette) {
        seq3.put16(at, 0x00A1);
        seq3.put16(at + 2, palette);
        seq3.putAddress(at + 4, blocks);
    }
    // Palette p of copy 3 holds the fixture's colours.
    static bool Loaded(int p) {
        std::uint8_t want[64];
        for (int k = 0; k < 64; ++k) want[k] = std::uint8_t(k + 0x40);
        return std::memcmp(VDCPlt_Addr_3_ + 64 * p, want, 64) == 0;
    }
    // The page whose picture shows: 0 entry 3, 1 entry 1, 2 entry 2; -1 none or more.
    int ShownPage() const {
        int page = -1, shown = 0;
        for (int i = 0; i < AnmObjCnt; ++i) {
            const AnmObjRec3& r = AnmObjBuf[BufBlank[i]];
            if (r.state != kAnmStill || (r.flags & kAnmHidden)) continue;
            for (int k = 1; k <= 3; ++k)
                if (r.data == seq3.bytes().data() + pictures + 12 * std::size_t(k - 1)) {
                    page = k == 3 ? 0 : k;
                    ++shown;
                }
        }
        return shown == 1 ? page : -1;
    }
    static void ClearPalettes() { std::memset(VDCPlt_Addr_3_, 0, 64 * 16); }

    ArcadeImage res3{ArcadeWindow::Resource3, 256};
    ArcadeImage seq3{ArcadeWindow::Sequence3};
    std::size_t colours = 0, blocks = 0, pictures = 0, list0 = 0, list1 = 0, kanji = 0, sysGraph = 0, table = 0;
    std::uint8_t soundWas_ = 0;
};

TEST_F(ChecksTest, PaletteSetsComeIntoRangeAndLoadTheirListsToTheirEnd) {
    Enter(TestLoopInit);
    struct Case {
        std::int16_t number, becomes;
        std::array<bool, 4> loaded;  // palettes 3, 5, 9, 12
    };
    const Case cases[] = {{0, 0, {true, false, false, false}},
                          {1, 1, {false, true, true, false}},
                          {-1, 1, {false, true, true, false}},
                          {2, 0, {true, false, false, false}},
                          {40, 0, {true, false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        ClearPalettes();
        std::int16_t n = c.number;
        TestPltSet(&n);
        WaitDisplayFrame();
        EXPECT_EQ(n, c.becomes);
        EXPECT_EQ((std::array<bool, 4>{Loaded(3), Loaded(5), Loaded(9), Loaded(12)}), c.loaded);
    }
    // No sets: the number goes to 0 and nothing loads.
    seq3.put32(table + 8 * 5, 0);
    ClearPalettes();
    std::int16_t n = 1;
    TestPltSet(&n);
    WaitDisplayFrame();
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(Loaded(3) || Loaded(5));
    // A count past the table holds to the two lists there are.
    seq3.put32(table + 8 * 5, 1000);
    EXPECT_EQ(TestPaletteSets(3), 2);
}

TEST_F(ChecksTest, AListAtTheImagesEndStopsThere) {
    // The last list: one command and no end word, the image's last bytes.
    const std::size_t last = seq3.append(8, 2);
    command(last, 7);
    seq3.putAddress(table + 8 * 7, last);
    ASSERT_EQ(last + 8, seq3.size());
    SetDataImages_3_(res3.data(), res3.size(), seq3.data(), seq3.size());
    Enter(TestLoopInit);
    ClearPalettes();
    std::int16_t n = 1;
    TestPltSet(&n);
    WaitDisplayFrame();
    EXPECT_TRUE(Loaded(7));
}

TEST_F(ChecksTest, TheScreenTestPagesWritesItsWordAndEndsOnAButton) {
    National = 0;
    Enter(TestLoopInit);
    const std::int16_t usedBefore = AnmObjCnt;
    std::uint16_t wordAt[12] = {};
    int pageAt[20] = {};
    onFrame = [&](int f) {
        if (f < 12) wordAt[f] = ReadHost16(VDCAtb_Addr + 16);
        if (f == 1) WriteHost16(VDCAtb_Addr + 16, 0);
        if (f < 20) pageAt[f] = ShownPage();
    };
    input = [](int f) -> Keys {
        if (f == 12) return {kLeft, 0};
        if (f == 14) return {kRight, 0};
        if (f == 16) return {kRight | kUp, 0};  // no page move
        if (f == 18) return {0, kB2};
        return {};
    };
    EXPECT_TRUE(Run(ScreenTest));
    EXPECT_NE(wordAt[8], 240);   // not before its 8th frame
    EXPECT_EQ(wordAt[9], 240);   // written in it
    // Page 0: the large-font text of entry 73 and the first picture (entry 3).
    const Screen& first = ScreenAt(5);
    EXPECT_TRUE(Find(first, "- Screen Test -"));
    EXPECT_EQ(Find(first, "- Screen Test -")->y, 303);
    EXPECT_EQ(Find(first, "Next = Right")->colour, 0x20);
    bool kanjiShown = false;
    for (const Text& t : first) kanjiShown = kanjiShown || (t.x == 22 && t.y == 160);
    EXPECT_TRUE(kanjiShown);
    EXPECT_EQ(pageAt[12], 0);
    EXPECT_EQ(pageAt[13], 2);  // Left on page 0
    EXPECT_EQ(pageAt[15], 0);  // Right on page 2
    EXPECT_EQ(pageAt[17], 0);  // Right with Up
    EXPECT_EQ(AnmObjCnt, usedBefore);  // the three pictures are freed
    EXPECT_EQ(frames, 18);
}

TEST_F(ChecksTest, TheInputTestEndsOnlyOnRightWithButton1AndLightsActiveLowCabinetLamps) {
    Enter(TestLoopInit);
    ExKey = 0xFF;
    exKey = 0xFF & ~0x01;  // Coin-1 active
    input = [](int f) -> Keys {
        if (f >= 3 && f < 6) return {kRight, 0};
        if (f >= 6 && f < 9) return {kB1, 0};
        if (f == 10) return {kRight | kB1, kStart};
        return {};
    };
    int lit = 0, coin1 = 0;
    onFrame = [&](int f) {
        if (f != 8) return;
        for (int i = 0; i < AnmObjCnt; ++i) {
            const AnmObjRec3& r = AnmObjBuf[BufBlank[i]];
            if (!r.data || r.state != kAnmStill) continue;
            std::uint32_t w2;
            std::memcpy(&w2, r.data + 8, 4);
            if (w2 == 0x001C0000) {
                ++lit;
                if (r.x == 190 && r.y == 200) ++coin1;
            }
        }
    };
    const std::int16_t usedBefore = AnmObjCnt;
    EXPECT_TRUE(Run(IOTest));
    EXPECT_EQ(frames, 10);  // neither Right nor Button1 alone ended it
    EXPECT_EQ(coin1, 1);
    EXPECT_EQ(lit, 2);  // Coin-1 and 1P's Button1
    EXPECT_EQ(AnmObjCnt, usedBefore);
    const Screen& s = ScreenAt(5);
    EXPECT_TRUE(Find(s, "Button3"));
    EXPECT_EQ(Find(s, "Coin-1")->x, 130);
    EXPECT_EQ(Find(s, "Exit = 1P-Right + Button1")->colour, 0x20);
}

TEST_F(ChecksTest, HeldRightStepsOnceThenAfterThirtyFramesEveryFrame) {
    Enter(TestLoopInit);
    // Right held from frame 2 to frame 40.
    input = [](int f) { return f >= 2 && f <= 40 ? Keys{kRight, 0} : Keys{}; };
    std::string musicAt[45];
    onFrame = [&](int f) {
        if (f < 45) {
            const auto v = At(ScreenAt(f), 140, 260);
            musicAt[f] = v ? v->text : "";
        }
    };
    cap = 44;
    EXPECT_FALSE(Run(SoundTest_Operater));
    EXPECT_EQ(musicAt[3], "1");   // the frame the key changed
    EXPECT_EQ(musicAt[33], "1");  // thirty frames of nothing
    EXPECT_EQ(musicAt[34], "2");  // then a step a frame
    EXPECT_EQ(musicAt[35], "3");
    EXPECT_EQ(musicAt[41], "9");
    EXPECT_EQ(musicAt[43], "9");  // let go
}

TEST_F(ChecksTest, Button1PlaysTheCopysTrackAndLeavingStopsTheSound) {
    struct Case {
        void (*setUp)();
        void (*screen)();
        int track;
    };
    for (const Case& c : {Case{TestLoopInit, SoundTest_Operater, 20}, Case{TestLoopInit_4_, SoundTest_Operater_4_, 43},
                          Case{TestLoopInit_2_, SoundTest_Operater_2_, 3}}) {
        SCOPED_TRACE(c.track);
        Enter(c.setUp);
        // Right three times, Button1; Down twice to "Exit", Button1.
        Taps(P1({kRight, kRight, kRight, kB1, kDown, kDown, kB1}));
        std::int32_t playing = -1;
        onFrame = [&](int f) {
            if (f == 9) playing = NowPlayMusic;
        };
        EXPECT_TRUE(Run(c.screen));
        EXPECT_EQ(playing, c.track);
        EXPECT_EQ(NowPlayMusic, 255);  // stopped on leaving
        onFrame = nullptr;
    }
}

TEST_F(ChecksTest, TheTrackRowMovesByEightBeforeItLeaves) {
    Enter(TestLoopInit);
    // Down twice to "Track", Right three times, Down (track 11), Down ("All On").
    Taps(P1({kDown, kDown, kRight, kRight, kRight, kDown, kDown}));
    cap = 15;
    EXPECT_FALSE(Run(SoundTest));
    EXPECT_EQ(At(ScreenAt(11), 140, 220)->text, "3");
    EXPECT_EQ(At(ScreenAt(13), 140, 220)->text, "11");
    EXPECT_EQ(Find(ScreenAt(13), "Track")->colour, 0);  // the row stays
    EXPECT_TRUE(At(ScreenAt(13), 17 * 11 - 92, 186));    // the marker on the second row
    EXPECT_TRUE(At(ScreenAt(11), 17 * 3 + 44, 200));
    EXPECT_EQ(Find(ScreenAt(15), "All On")->colour, 0);
    EXPECT_TRUE(Find(ScreenAt(15), "All On = Button1"));
}

}  // namespace
