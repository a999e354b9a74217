/*
 * Drives the three copies of the stage select screen with scripted key taps and checks the rows,
 * texts and globals they leave. Each test hands a `Copy` and a list of taps to `RunWith`, which
 * enters the screen, adds the way to "Exit" and runs it to its end. Meanwhile the fixture's hook
 * stores the printed texts in `screens` and, through `onFrame`, the mode and play switches in
 * `seen`. The checks read both logs, `Rows` and the globals after the run, so a loop over cases
 * must do so before its next `RunWith` clears the logs.
 */
#include "arcade/service/stage_select.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arcade/color/fade.h"
#include "arcade/game_state.h"
#include "arcade/player/manager.h"
#include "arcade/service/screens.h"
#include "arcade/settings.h"
#include "arcade/vram.h"
#include "service_fixture.h"

using namespace service_test;

namespace {

// One copy's entry points together with the memory it works on. All members must belong to the
// same copy, or a test would run one screen and check the values of another.
struct Copy {
    int copy;
    void (*setUp)();
    void (*screen)();
    // A difficulty has to be written here before `RunWith`, as the GameRank row takes its first
    // value from it.
    std::int16_t* settings;
    // Start fills the first four entries: 1P ship, 2P ship, round, stage.
    const std::int16_t* data;
};
const Copy kS2{2, TestLoopInit_2_, StageSelect_2_, EEPROM_Setting_2_, TestPlayData_2_};
const Copy kS3{3, TestLoopInit, StageSelect, EEPROM_Setting, TestPlayData};
const Copy kS4{4, TestLoopInit_4_, StageSelect_4_, EEPROM_Setting_4_, TestPlayData_4_};
const Copy kAll[] = {kS2, kS3, kS4};

constexpr std::uint8_t kB3 = 0x02;

// What a frame of the screen saw of the test play's switches.
struct Seen {
    // Filled by position in `SetUp` and in the debug test's table, so a moved or added field has
    // to change there too. `mode` is 1 in the frames of the test play.
    std::int16_t mode, noHit, bombMany, sokuTame, flag;
};

class StageSelectTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // With the fixture's default the hook would replace the taps by its own Up and Button1 as
        // soon as the title "- Stage Select -" shows, and leave the screen.
        leaveStageSelect = false;
        DebugOk = 0;
        onFrame = [this](int) { seen.push_back({SystemMode, NoHit, BombMany, SokuTame, TestPlayFlg}); };
    }
    void TearDown() override {
        DebugOk = 0;
        // The switches are globals; a test that fails halfway must not hand them on to the next
        // one.
        NoHit = BombMany = SokuTame = 0;
        TestPlayFlg = 0;
        ServiceTest::TearDown();
    }
    // Runs the copy's screen over the taps, then Down onto "Exit" and
    // Button1. A tap is held one frame and let go the next; none is fed while
    // a fade or the test play runs, nor in the few frames after (the service
    // screen's set-up), so each reaches the screen's own loop.
    void RunWith(const Copy& c, std::vector<Keys> taps) {
        // Follows the cursor through the taps by the screen's own wrapping, so that the number of
        // Downs still needed is known. With no taps it is `kRowExit` Downs; after a single Up the
        // cursor is on "Exit" already and none is added.
        int row = 0;
        for (const Keys& k : taps) {
            const std::uint8_t any = k.p1 | k.p2;
            if (any & kUp) row = row == 0 ? kRowExit : row - 1;
            if (any & kDown) row = row == kRowExit ? 0 : row + 1;
        }
        for (; row != kRowExit; ++row) taps.push_back({kDown, 0});
        taps.push_back({kB1, 0});
        // The new `input` is set only after `Enter`, so frames run by the set-up cannot use up
        // taps. Clearing `seen` here drops those frames as well, matching what `Enter` does to
        // `screens`.
        Enter(c.setUp);
        seen.clear();
        int k = 0, quiet = 0;
        input = [taps = std::move(taps), k, quiet](int) mutable {
            // The last busy frame leaves `quiet` at 3, so three more frames stay without keys. The
            // tap counter does not move meanwhile: a tap due during a fade is delayed, not lost.
            if (SystemMode == 1 || NowFade || NowFade_2_ || NowFade_4_) quiet = 4;
            if (quiet > 0) {
                --quiet;
                return Keys{};
            }
            // Even steps hold a tap, odd steps let it go, so two equal taps in a row count as two
            // presses. Past the end of the list no key is held.
            const int i = k++;
            return i % 2 == 0 && i / 2 < int(taps.size()) ? taps[std::size_t(i / 2)] : Keys{};
        };
        // A fatal failure returns from `RunWith` only; the calling test goes on with its own
        // checks.
        ASSERT_TRUE(Run(c.screen)) << "the screen never ended";
    }
    const std::int16_t* Rows(const Copy& c) const { return StageSelectRowValues(c.copy); }
    bool Played() const {
        for (const Seen& s : seen)
            if (s.mode == 1) return true;
        return false;
    }
    std::vector<Seen> seen;
};

TEST_F(StageSelectTest, CopyThreeRefusesStartWhileBothShipsAreEqualAndShowsThemInTheWarningPalette) {
    // Left on the 1P ship makes both "NoUse"; Right twice on the 2P ship makes both "F18  jk0".
    const std::vector<Keys> cases[] = {
        {{kLeft, 0}, {kStart, 0}},
        {{kDown, 0}, {kRight, 0}, {kStart, 0}, {kUp, 0}},
    };
    // Paired with `cases` by index: the name both ship rows must show after those taps. Ship value
    // 0 reads "NoUse" and 1 reads "F18  jk0".
    const char* const names[] = {"NoUse", "F18  jk0"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        RunWith(kS3, cases[i]);
        EXPECT_FALSE(Played()) << "Start is refused";
        bool warned = false;
        for (const Screen& s : screens) {
            // The 1P row is at y 250, the 2P row at y 230. Both must have palette 8 in the same
            // frame, and one such frame is enough, as the ships differ before the first tap.
            auto one = At(s, 136, 250), two = At(s, 136, 230);
            if (one && two && one->text == names[i] && two->text == names[i])
                warned = warned || (one->palette == 8 && two->palette == 8);
        }
        EXPECT_TRUE(warned);
    }
}

TEST_F(StageSelectTest, CopiesTwoAndFourStepOverTheOtherPlayersShip) {
    struct Case {
        std::vector<Keys> taps;
        std::int16_t ship1, ship2;
    };
    const std::vector<Keys> second2{{kDown, 0}, {kRight, 0}, {kUp, 0}};  // 2P: 0 -> 1 is 1P's ship, so 2
    // Puts taps after `second2`, so these cases start with 1P on ship 1 and 2P on ship 2. Right
    // then takes 1P past 2 to 3, and Left from there past 2 back to 1. Two Lefts from the start go
    // to 0, which is free now, and wrap to 6.
    auto with = [&](std::vector<Keys> more) {
        std::vector<Keys> t = second2;
        t.insert(t.end(), more.begin(), more.end());
        return t;
    };
    const Case cases[] = {
        {second2, 1, 2},
        {with({{kRight, 0}}), 3, 2},
        {with({{kRight, 0}, {kLeft, 0}}), 1, 2},
        {with({{kLeft, 0}, {kLeft, 0}}), 6, 2},
        {{{kLeft, 0}}, 6, 0},  // 1 -> 0 is the empty second player's: wraps on to 6
    };
    for (const Copy& c : {kS2, kS4})
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << "copy " << c.copy << " taps " << k.taps.size());
            RunWith(c, k.taps);
            EXPECT_EQ(Rows(c)[kRow1P], k.ship1);
            EXPECT_EQ(Rows(c)[kRow2P], k.ship2);
        }
}

TEST_F(StageSelectTest, ValuesWrapAndButtonTwoTakesTheStageRankFromTheStage) {
    struct Case {
        Copy copy;
        std::vector<Keys> taps;
        int row;
        std::int16_t value;
    };
    // Three Downs from the first row reach the stage row, which starts at 1. Its values run from 1
    // to 8: eight Rights end on 1 again, one Left on 8.
    const std::vector<Keys> toStage{{kDown, 0}, {kDown, 0}, {kDown, 0}};
    auto with = [](std::vector<Keys> a, std::vector<Keys> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Round 2 (Down twice, Right), stage 3 (Down, Right twice), Button2.
    const std::vector<Keys> round2Stage3{{kDown, 0}, {kDown, 0}, {kRight, 0}, {kDown, 0},
                                         {kRight, 0}, {kRight, 0}, {kB2, 0}};
    // Three Lefts from stage 1 pass 8 and 7 and stop at 6. The ranks expected after Button2 fit 8
    // * (round - 1) + stage - 1 in copies 2 and 3: 8 + 2 = 10 for round 2 stage 3, 0 + 5 = 5 here.
    // Copy 4 ends one lower, on 9 and 4.
    const std::vector<Keys> round1Stage6{{kDown, 0}, {kDown, 0}, {kDown, 0}, {kLeft, 0},
                                         {kLeft, 0}, {kLeft, 0}, {kB2, 0}};
    // The first Up wraps from the top row to "Exit", so the stage rank is the third row above
    // "Exit". The life time and shot rank cases below count their Ups the same way.
    const std::vector<Keys> stageRankLeft{{kUp, 0}, {kUp, 0}, {kUp, 0}, {kUp, 0}, {kLeft, 0}};
    const Case cases[] = {
        {kS3, with(toStage, {{kRight, 0}, {kRight, 0}, {kRight, 0}, {kRight, 0}, {kRight, 0}, {kRight, 0},
                             {kRight, 0}, {kRight, 0}}),
         kRowStage, 1},
        {kS3, with(toStage, {{kLeft, 0}}), kRowStage, 8},
        {kS3, stageRankLeft, kRowStageRank, 15},
        {kS2, stageRankLeft, kRowStageRank, 15},
        {kS3, round2Stage3, kRowStageRank, 10},
        {kS2, round2Stage3, kRowStageRank, 10},
        {kS4, round2Stage3, kRowStageRank, 9},
        {kS3, round1Stage6, kRowStageRank, 5},
        {kS4, round1Stage6, kRowStageRank, 4},
        {kS3, {{kUp, 0}, {kUp, 0}, {kUp, 0}, {kRight, 0}}, kRowLifeTime, 1},
        {kS2, {{kUp, 0}, {kUp, 0}, {kLeft, 0}}, kRowShotRank, 8},
        {kS2, {{kUp, 0}, {kUp, 0}, {kUp, 0}, {kLeft, 0}}, kRowLifeTime, 9},
        {kS2, with(toStage, {{kDown, 0}, {kRight, 0}, {kRight, 0}}), kRowPlayMode, 0},
        {kS4, with(toStage, {{kDown, 0}, {kLeft, 0}}), kRowPlayMode, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "copy " << c.copy.copy << " row " << c.row);
        RunWith(c.copy, c.taps);
        EXPECT_EQ(Rows(c.copy)[c.row], c.value);
    }
}

TEST_F(StageSelectTest, RowsStartFromTheirTableAndTheGameRankFromTheDifficulty) {
    for (const Copy& c : kAll) {
        SCOPED_TRACE(c.copy);
        c.settings[kSettingDifficulty] = 2;
        RunWith(c, {});
        const std::int16_t* v = Rows(c);
        // Copy 2 starts two of its rank rows at 1 where the others start at 0.
        const std::int16_t rank = c.copy == 2 ? 1 : 0;
        const std::vector<std::int16_t> want{1, 0, 1, 1, 0, 2, 0, rank, rank, 0};
        EXPECT_EQ(std::vector<std::int16_t>(v, v + kStageSelectRows), want);
        Screen s;
        // The first frame with the title is the one needed: the Downs that `RunWith` adds have not
        // moved the cursor yet, so the top row still has the current row's colour.
        for (const Screen& each : screens)
            if (Find(each, "- Stage Select -")) {
                s = each;
                break;
            }
        auto gameRank = At(s, 136, 150);
        ASSERT_TRUE(gameRank);
        EXPECT_EQ(gameRank->text, c.copy == 2 ? "2" : "Difficult");
        ASSERT_TRUE(At(s, 34, 150));
        EXPECT_EQ(At(s, 34, 150)->text, "GameRank");
        EXPECT_EQ(At(s, 26, 250)->colour, 0x00) << "the current row";
        EXPECT_EQ(At(s, 26, 230)->colour, 0x40);
        EXPECT_EQ(At(s, 136, 250)->text, c.copy == 2 ? "Lightning" : c.copy == 3 ? "F18  jk0" : "Jiki0");
        // Settings outlive the run, so the difficulty goes back to 0 for later runs.
        c.settings[kSettingDifficulty] = 0;
    }
}

TEST_F(StageSelectTest, DebugSwitchesHoldOnlyWithDebugOkAndOnlyDuringThePlay) {
    struct Case {
        Copy copy;
        bool debug;
        std::uint8_t p2;
        Seen during;
        const char* line;
    };
    // The second player's buttons are held in the same frame as Start. With `DebugOk`, Button1
    // sets `NoHit`, Button2 `BombMany` and Button3, in copy 3 only, `SokuTame`. The text line
    // depends on `DebugOk` alone: it shows in the third case although `NoHit` stays 0.
    const Case cases[] = {
        {kS3, false, kB1 | kB2 | kB3, {1, 0, 0, 0, 0}, nullptr},
        {kS3, true, kB1, {1, 1, 0, 0, 0}, "Invincible Player"},
        {kS3, true, kB2 | kB3, {1, 0, 1, 1, 0}, "Invincible Player"},
        {kS2, false, kB1 | kB2, {1, 0, 0, 0, 1}, nullptr},
        {kS2, true, kB1 | kB2 | kB3, {1, 1, 1, 0, 1}, "Invincible Player"},
        {kS4, true, kB1 | kB3, {1, 1, 0, 0, 1}, "Invincible Player_4_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "copy " << c.copy.copy << " debug " << c.debug);
        DebugOk = c.debug;
        RunWith(c.copy, {{kStart, c.p2}});
        std::vector<Seen> during;
        for (const Seen& s : seen)
            if (s.mode == 1) during.push_back(s);
        // Without this check an empty list would let the loop below pass with nothing compared.
        ASSERT_FALSE(during.empty()) << "the game loop ran no frame";
        for (const Seen& s : during) {
            EXPECT_EQ(s.noHit, c.during.noHit);
            EXPECT_EQ(s.bombMany, c.during.bombMany);
            EXPECT_EQ(s.sokuTame, c.during.sokuTame);
            EXPECT_EQ(s.flag, c.during.flag);
        }
        EXPECT_EQ(seen.back().mode, 2);
        EXPECT_EQ(NoHit | BombMany | SokuTame | TestPlayFlg, 0) << "cleared after the play";
        bool shown = false;
        for (const Screen& s : screens)
            for (const Text& t : s)
                if (t.text.rfind("Invincible Player", 0) == 0) {
                    shown = true;
                    EXPECT_EQ(t.text, c.line);
                    EXPECT_EQ(t.y, c.copy.copy == 2 ? 30 : 34);
                    EXPECT_EQ(t.colour, 0x20);
                }
        EXPECT_EQ(shown, c.line != nullptr);
        EXPECT_EQ(EverShown("Play = 1P or 2P-Start"), c.debug && c.copy.copy != 2);
        DebugOk = 0;
    }
}

TEST_F(StageSelectTest, StartWritesTheRecordsAndTheRowsSurviveThePlay) {
    for (const Copy& c : kAll) {
        SCOPED_TRACE(c.copy);
        // 2P ship 3 (copies 2 and 4 pass over 1), round 2, stage 8, play mode 1.
        RunWith(c, {{kDown, 0},
                    {kRight, 0},
                    {kRight, 0},
                    {kRight, 0},
                    {kDown, 0},
                    {kRight, 0},
                    {kDown, 0},
                    {kLeft, 0},
                    {kDown, 0},
                    {kRight, 0},
                    {kStart, 0},
                    {kUp, 0},
                    {kUp, 0},
                    {kUp, 0}});
        ASSERT_TRUE(Played());
        // Three Rights from 0 give 3 in copy 3. Copies 2 and 4 skip 1P's ship 1 and go 2, 3, 4.
        const std::int16_t ship2 = c.copy == 3 ? 3 : 4;
        EXPECT_EQ(std::vector<std::int16_t>(c.data, c.data + 4), (std::vector<std::int16_t>{1, ship2, 2, 8}));
        // Read after the play and after three more Ups. `RunWith` counts those from the play mode
        // row, so the run reaches "Exit" only if the play gives the cursor back where it was.
        const std::int16_t* v = Rows(c);
        EXPECT_EQ(v[kRow2P], ship2);
        EXPECT_EQ(v[kRowStage], 8);
        EXPECT_EQ(v[kRowPlayMode], 1);
        for (const Seen& s : seen) {
            if (s.mode == 1) {
                // In copies 2 and 4 the flag is the play mode plus 1: 2 here, and 1 in the debug
                // test, where the mode stays 0.
                EXPECT_EQ(s.flag, c.copy == 3 ? 0 : 2);
            }
        }
        EXPECT_EQ(SystemMode, 2);
        // Fatal, because the next line reads through the pointer.
        ASSERT_NE(SysReg_Addr, nullptr);
        EXPECT_EQ(SysReg_Addr[233], 0x67);
    }
}

TEST_F(StageSelectTest, CopyTwoTakesNoStartOnExitAndWithoutADebugPermissionShowsNoDebugLines) {
    // Up to "Exit", Start there, then Down and Up back to "Exit".
    RunWith(kS2, {{kUp, 0}, {kStart, 0}, {kDown, 0}});
    // Up from the top row wraps to "Exit", so Start was tapped there and no frame may have run in
    // play mode.
    EXPECT_FALSE(Played());
    EXPECT_FALSE(EverShown("Infinite   Bombs"));
}

}  // namespace
