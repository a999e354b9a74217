/*
 * Runs the operator's game settings page of copies 2, 3 and 4 with scripted key taps and compares
 * the drawn text, the stored record and the write strobe with what each copy should give. A test
 * fills a copy's stored record, enters with that copy's setup, queues taps and runs the screen
 * until it returns or the frame cap stops it. Tap n, counted from 0, falls in frame 1 + 2n, and
 * the frame numbers and caps follow from that. Records, EEP and the system registers are globals,
 * so a test sets those it depends on first.
 */
#include "arcade/service/game_setting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "arcade/bookkeeping_4.h"
#include "arcade/settings.h"
#include "arcade/string/string.h"
#include "arcade/vram.h"
#include "service_fixture.h"

using namespace service_test;

namespace {

// Ties one copy's record to its own setup and page functions, so a test body can run the same
// steps on any copy. The number is also compared with Text::copy, which keeps Row and Value to
// text drawn by that copy.
struct Copy {
    int copy;
    std::int16_t* stored;
    void (*setUp)();
    void (*screen)();
    void (*print)(const std::int16_t*, int);
};
const Copy kC2{2, EEPROM_Setting_2_, TestLoopInit_2_, GameSetting_2_, GameSettingPrint_2_};
const Copy kC3{3, EEPROM_Setting, TestLoopInit, GameSetting, GameSettingPrint};
const Copy kC4{4, EEPROM_Setting_4_, TestLoopInit_4_, GameSetting_4_, GameSettingPrint_4_};
// Any number other than 2 or 3 gives copy 4.
const Copy& copyOf(int n) {
    return n == 2 ? kC2 : n == 3 ? kC3 : kC4;
}

// Both bits belong to the flip: Reverse sets the pair and Normal clears it, so tests compare the
// masked byte with 0xC0 or 0.
constexpr std::uint8_t kFlipBits = 0xC0;

class GameSettingTest : public ServiceTest {
  protected:
    // This overload hides the base class's Enter, so the call has to name ServiceTest.
    void Enter(const Copy& c) { ServiceTest::Enter(c.setUp); }
    // Fills only the first kSettingUsed words. The default values add up to 3 (fighters 2,
    // difficulty 1, the rest 0), the base for the checksums worked out in the tests.
    static void Defaults(const Copy& c) { std::copy(DefaultMatrix, DefaultMatrix + kSettingUsed, c.stored); }
    // The highlighted label (x 30, colour 0) and the highlighted value.
    static std::string Row(const Screen& s, int copy) {
        for (const Text& t : s)
            if (t.copy == copy && t.x == 30 && t.colour == 0) return t.text;
        return "";
    }
    // Coin rates are drawn at x 100 and the other values at x 120, so both columns are searched.
    // An empty result means the row has no highlighted value, as on Exit and Factory Setting.
    static std::string Value(const Screen& s, int copy) {
        for (const Text& t : s)
            if (t.copy == copy && (t.x == 120 || t.x == 100) && t.colour == 0) return t.text;
        return "";
    }
    static std::uint8_t Flip() { return SysReg_Addr[238] & kFlipBits; }
};

// Moves of the page: (copy, record, keys) -> the highlighted row and value.
TEST_F(GameSettingTest, MovesSkipTheHiddenCoinRowsAndValuesWrapExceptTheRates) {
    // Each case starts from the defaults with one word changed, so a wrong row or value points at
    // that word or at the keys. Stored values count from 0: fighters 0 shows "1", and Left wraps
    // it to 3, shown as "4", or to 4 in copy 2, shown as "5".
    struct Case {
        const char* name;
        int copy;
        int word, value;  // one word of the defaults changed
        std::vector<std::uint8_t> keys;
        const char* row;
        const char* shown;  // the row's value text, "" for none
    };
    // Coin Mode is the seventh row, so six Downs from Screen reach it, past Fighters, Extend,
    // Difficulty, Demo Sound and Coin Slot.
    const std::vector<std::uint8_t> toCoinMode(6, kDown);
    // Appends to a fresh copy of the six Downs, so the cases don't add to each other's keys.
    auto then = [&](std::vector<std::uint8_t> more) {
        std::vector<std::uint8_t> k = toCoinMode;
        k.insert(k.end(), more.begin(), more.end());
        return k;
    };
    // Rates stop at both ends where other values wrap, and the top index differs: 8 in copies 3
    // and 4, 7 in copy 2. With coin mode 1 or 2 the coin rates can't be selected, so one Down goes
    // from Coin Mode straight to Continue.
    const Case cases[] = {
        {"free play: down from coin mode", 3, kSettingCoinMode, 2, then({kDown}), "Continue", "On"},
        {"free play: and up again", 3, kSettingCoinMode, 2, then({kDown, kUp}), "Coin Mode", "Free Play"},
        {"continue mode: down from coin mode", 4, kSettingCoinMode, 1, then({kDown}), "Continue", "On"},
        {"copy 2 free play", 2, kSettingCoinMode, 2, then({kDown}), "Continue", "On"},
        {"individual: the one coin row", 3, kSettingCoinSlot, 1, then({kDown}), "Coin", "1Coin  = 1Credit"},
        {"individual: past it to continue", 3, kSettingCoinSlot, 1, then({kDown, kDown}), "Continue", "On"},
        {"individual: up from continue", 3, kSettingCoinSlot, 1, then({kDown, kDown, kUp}), "Coin",
         "1Coin  = 1Credit"},
        {"normal, same: both coin rows", 3, kSettingCoinSlot, 0, then({kDown, kDown}), "Coin-2",
         "1Coin  = 1Credit"},
        {"left on rate 0 keeps it", 3, kSettingCoin1, 0, then({kDown, kLeft}), "Coin-1", "1Coin  = 1Credit"},
        {"right on the top rate keeps it", 3, kSettingCoin1, 8, then({kDown, kRight}), "Coin-1",
         "1Coin  = 4Credits"},
        {"copy 2: right on its top rate", 2, kSettingCoin1, 7, then({kDown, kRight}), "Coin-1",
         "1Coin  = 6Credits"},
        {"copy 4: right on its top rate", 4, kSettingCoin2, 8, then({kDown, kDown, kRight}), "Coin-2",
         "1Coin  = 4Credits"},
        {"left on fighters 1 wraps to the top", 3, kSettingFighters, 0, {kDown, kLeft}, "Fighters", "4"},
        {"copy 2: its top is 5 fighters", 2, kSettingFighters, 0, {kDown, kLeft}, "Fighters", "5"},
        {"right on the top wraps to the bottom", 4, kSettingDifficulty, 3, {kDown, kDown, kDown, kRight},
         "Difficulty", "Easy"},
        {"up on the first row", 3, kSettingScreen, 0, {kUp}, "Exit", ""},
        {"down on exit", 3, kSettingScreen, 0, {kUp, kDown}, "Screen", "Normal"},
        {"up with left moves nothing", 3, kSettingScreen, 0, {kDown, kUp | kLeft}, "Fighters", "3"},
        {"left on factory setting changes nothing", 3, kSettingScreen, 0, {kUp, kUp, kLeft}, "Factory Setting", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Copy& k = copyOf(c.copy);
        Defaults(k);
        k.stored[c.word] = std::int16_t(c.value);
        // Swaps the changed word's share of the sum: fighters from 2 to 0 gives 3 - 2 + 0 = 1.
        // Without it copy 4 would take the record as invalid, restore the defaults and return
        // before any key is read.
        k.stored[kSettingCheckSum] = std::int16_t(3 - DefaultMatrix[c.word] + c.value);  // valid for copy 4
        Enter(k);
        std::vector<Keys> taps;
        for (std::uint8_t key : c.keys) taps.push_back({key, 0});
        Taps(taps);
        // The last of n taps falls in frame 2n - 1, so its effect is on the screen by frame 2n +
        // 1. The page is still open then, which is why Run gives false.
        cap = 2 * int(c.keys.size()) + 1;
        EXPECT_FALSE(Run(k.screen));
        const Screen& s = ScreenAt(cap);
        EXPECT_EQ(Row(s, c.copy), c.row);
        EXPECT_EQ(Value(s, c.copy), c.shown);
        // With individual slots a single "Coin" row stands in for the two numbered ones, so
        // neither numbered label may be drawn.
        if (c.word == kSettingCoinSlot && c.value == 1) {
            EXPECT_FALSE(Find(s, "Coin-1"));
            EXPECT_FALSE(Find(s, "Coin-2"));
        }
    }
}

// Calls the print function directly on a local record, so no keys, frames or stored settings take
// part.
TEST_F(GameSettingTest, ThePageShowsLabelsValuesAndHelpByRowAndCoinMode) {
    std::int16_t record[kSettingUsed];
    std::copy(DefaultMatrix, DefaultMatrix + kSettingUsed, record);
    record[kSettingCoin2] = 6;
    GameSettingPrint(record, kSettingCoinMode);
    Screen s = Live();
    const auto title = Find(s, "- Game  Setting -");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->y, 285);
    struct Label {
        const char* text;
        int y;
        std::uint8_t colour;
    };
    // Rows lie 18 apart, with 24 where a new group begins: 188 to 164 before Coin Slot and 92 to
    // 68 before Factory Setting.
    for (const Label& l : {Label{"Screen", 260, 0x40}, Label{"Demo Sound", 188, 0x40}, Label{"Coin Slot", 164, 0x40},
                           Label{"Coin Mode", 146, 0}, Label{"Coin-1", 128, 0x40}, Label{"Coin-2", 110, 0x40},
                           Label{"Continue", 92, 0x40}, Label{"Factory Setting", 68, 0x40}, Label{"Exit", 50, 0x40}}) {
        SCOPED_TRACE(l.text);
        const auto t = Find(s, l.text);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->x, 30);
        EXPECT_EQ(t->y, l.y);
        EXPECT_EQ(t->colour, l.colour);
    }
    // Values: the selected one in colour 0, the rates tied to Coin Mode in 0x10.
    const auto mode = At(s, 120, 146);
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->text, "Normal");
    EXPECT_EQ(mode->colour, 0);
    const auto rate2 = At(s, 100, 110);
    ASSERT_TRUE(rate2);
    EXPECT_EQ(rate2->text, "1Coin  = 2Credits");
    EXPECT_EQ(rate2->colour, 0x10);
    EXPECT_EQ(At(s, 120, 242)->text, "3");
    EXPECT_EQ(At(s, 120, 206)->text, "Normal");  // difficulty 1
    EXPECT_EQ(At(s, 120, 92)->text, "On");
    const auto help = Find(s, "Select = Left or Right");
    ASSERT_TRUE(help);
    EXPECT_EQ(help->y, 20);
    EXPECT_EQ(help->colour, 0x20);
    StringValueInawake();

    // Coin mode 1 shows its two fixed lines; row 12 highlights nothing and has no help.
    record[kSettingCoinMode] = 1;
    // The later checks that "Coin-1" is absent hold only if the first print's text is no longer
    // live, hence the call before this second print.
    GameSettingPrint(record, kSettingRowNone);
    s = Live();
    const auto start = At(s, 114, 128);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->text, "Start = 2Coins");
    EXPECT_EQ(start->colour, 0x40);
    EXPECT_EQ(At(s, 95, 110)->text, "Continue = 1Coin");
    EXPECT_FALSE(Find(s, "Coin-1"));
    // The help line sits at y 20, so no text may be there. With no row selected, everything but
    // the title has the plain colour 0x40.
    for (const Text& t : s) {
        EXPECT_NE(t.y, 20) << t.text;
        if (t.text != "- Game  Setting -") {
            EXPECT_EQ(t.colour, 0x40) << t.text;
        }
    }
    StringValueInawake();

    GameSettingPrint(record, kSettingRowDefault);
    EXPECT_TRUE(Find(Live(), "Default = Button1"));
    StringValueInawake();
    GameSettingPrint(record, kSettingRowExit);
    EXPECT_TRUE(Find(Live(), "Exit = Button1"));
    StringValueInawake();
}

// Up twice to "Factory Setting", Button1, the answer, Button1, Down to
// "Exit", Button1; then Button1 for a "Save?" that preselects Yes.
std::vector<Keys> defaultsThenExit(bool yes) {
    std::vector<Keys> t = {{kUp, 0}, {kUp, 0}, {kB1, 0}};
    // The extra Up moves the "Default?" answer from No to Yes. Without it Button1 takes whichever
    // answer is preselected, which in copy 2 is already Yes.
    if (yes) t.push_back({kUp, 0});
    for (Keys k : {Keys{kB1, 0}, Keys{kDown, 0}, Keys{kB1, 0}, Keys{kB1, 0}}) t.push_back(k);
    return t;
}

// The switch is active low: exKey 0 means active and kExKeyExit inactive. In copies 3 and 4 an
// active switch brings up "Save?" even when nothing differs; copy 2 asks only for a difference.
TEST_F(GameSettingTest, DefaultThenExitAsksSaveOnlyForADifferenceOrTheSwitch) {
    struct Case {
        const char* name;
        int copy;
        std::int16_t fighters;  // stored
        std::uint8_t exKey;
        bool asked;
    };
    const Case cases[] = {
        {"defaults, switch inactive", 3, 2, kExKeyExit, false},
        {"defaults, switch active", 3, 2, 0, true},
        {"a difference, switch inactive", 3, 0, kExKeyExit, true},
        {"copy 4, switch active", 4, 2, 0, true},
        {"copy 4, switch inactive", 4, 2, kExKeyExit, false},
        {"copy 2 has no force save", 2, 2, 0, false},
        {"copy 2, a difference", 2, 0, kExKeyExit, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Copy& k = copyOf(c.copy);
        Defaults(k);
        k.stored[kSettingFighters] = c.fighters;
        // Difficulty adds 1 and the other words but fighters add 0, so the sum is 1 + fighters: 3
        // for the defaults, 1 when fighters is 0.
        k.stored[kSettingCheckSum] = std::int16_t(1 + c.fighters);
        // Cleared first, so a strobe found afterwards must come from this run.
        EEP = 0;
        Enter(k);
        exKey = c.exKey;
        // Copy 2's question starts on Yes: no Up to answer it.
        Taps(defaultsThenExit(c.copy != 2));
        cap = 80;
        EXPECT_TRUE(Run(k.screen));
        EXPECT_TRUE(EverShown("Default?"));
        EXPECT_EQ(EverShown("Save?"), c.asked);
        if (c.asked) {
            EXPECT_EQ(k.stored[kSettingFighters], 2);
            EXPECT_EQ(k.stored[kSettingCheckSum], 3);
            EXPECT_EQ(EverShown("Saved"), c.copy != 2);
            // Copy 3 is left out because its write leaves EEP as it was, which the last test
            // checks.
            if (c.copy != 3) {
                EXPECT_EQ(EEP, kEepWriteStrobe);
            }
        } else {
            // When no question is asked, the last Button1 of the script goes unused, and neither
            // the record nor EEP may change.
            EXPECT_EQ(k.stored[kSettingFighters], c.fighters);
            EXPECT_EQ(EEP, 0);
        }
    }
}

TEST_F(GameSettingTest, ASaveStoresTheValuesWithTheirSumAndNoKeepsTheRecord) {
    for (bool save : {true, false}) {
        SCOPED_TRACE(save);
        Defaults(kC3);
        Enter(kC3);
        // Fighters up to 4, Extend to 800,000, then Up three times to Exit.
        std::vector<Keys> t = P1({kDown, kRight, kDown, kRight, kUp, kUp, kUp, kB1});
        // "Save?" starts on Yes, so one Down selects No before the confirming Button1.
        if (!save) t.push_back({kDown, 0});
        t.push_back({kB1, 0});
        Taps(t);
        cap = 80;
        EXPECT_TRUE(Run(GameSetting));
        if (save) {
            EXPECT_EQ(EEPROM_Setting[kSettingFighters], 3);
            EXPECT_EQ(EEPROM_Setting[kSettingExtend], 1);
            // Screen 0, fighters 3, extend 1 and difficulty 1 make 5; the remaining words are 0.
            EXPECT_EQ(EEPROM_Setting[kSettingCheckSum], 0 + 3 + 1 + 1);
            // The decision's frame, a frame, the store, then twenty frames of "Saved".
            const int decided = 1 + 2 * 8;
            EXPECT_EQ(frames, decided + 22);
            const auto saved = Find(ScreenAt(frames), "Saved");
            ASSERT_TRUE(saved);
            EXPECT_EQ(saved->y, 20);
        } else {
            EXPECT_TRUE(std::equal(DefaultMatrix, DefaultMatrix + kSettingUsed, EEPROM_Setting));
            EXPECT_FALSE(EverShown("Saved"));
        }
    }
}

TEST_F(GameSettingTest, CopyFourRepairsAnInvalidRecordAndReturns) {
    struct Case {
        const char* name;
        int word, value;
        bool valid;
    };
    const Case cases[] = {{"valid", kSettingScreen, 0, true},
                          {"wrong checksum", kSettingCheckSum, 4, false},
                          {"rate past its top", kSettingCoin1, 9, false},
                          {"negative", kSettingScreen, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Defaults(kC4);
        EEPROM_Setting_4_[c.word] = std::int16_t(c.value);
        // Makes the sum fit the bad value, 12 for a rate of 9 and 2 for a screen of -1, so that
        // only the range check can reject the record.
        if (c.word != kSettingCheckSum) EEPROM_Setting_4_[kSettingCheckSum] = std::int16_t(3 + c.value);
        EEP = 0;
        // Returns 1 and writes nothing for a valid record. Otherwise it puts the defaults back,
        // strobes the write and returns 0.
        EXPECT_EQ(E2_GameSettingCheck_4_(), c.valid ? 1 : 0);
        EXPECT_TRUE(std::equal(DefaultMatrix, DefaultMatrix + kSettingUsed, EEPROM_Setting_4_) || c.valid);
        EXPECT_EQ(EEP, c.valid ? 0 : kEepWriteStrobe);
    }
    // The screen with a bad record: repaired, written, and back to the menu at once.
    Defaults(kC4);
    EEPROM_Setting_4_[kSettingCheckSum] = 9;
    EEP = 0;
    Enter(kC4);
    cap = 10;
    EXPECT_TRUE(Run(GameSetting_4_));
    // The page returns before its first frame, so the operator has to open it again to edit the
    // repaired record.
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(EEPROM_Setting_4_[kSettingCheckSum], 3);
    EXPECT_EQ(EEP, kEepWriteStrobe);
}

TEST_F(GameSettingTest, CopyFoursQuestionShowsTheSelectedAnswerInColourZero) {
    Defaults(kC4);
    Enter(kC4);
    Taps(P1({kUp, kUp, kB1, kUp}));
    cap = 9;
    EXPECT_FALSE(Run(GameSetting_4_));
    // Preselected on No.
    const Screen& asked = ScreenAt(7);
    ASSERT_TRUE(Find(asked, "Default?"));
    EXPECT_EQ(Find(asked, "Default?")->x, 46);
    EXPECT_EQ(Find(asked, "No")->colour, 0);
    EXPECT_EQ(Find(asked, "Yes")->colour, 0x40);
    EXPECT_EQ(Find(asked, "Yes")->y, 28);
    EXPECT_EQ(Find(asked, "No")->y, 12);
    // Up selects Yes; the cursor follows.
    const Screen& yes = ScreenAt(9);
    EXPECT_EQ(Find(yes, "Yes")->colour, 0);
    EXPECT_EQ(Find(yes, "No")->colour, 0x40);
    // Read after the run stopped at frame 9. The cursor's y of 28 is that of "Yes".
    EXPECT_EQ(AnmObjBuf_4_[CursorObjNo_4_].x, 134);
    EXPECT_EQ(AnmObjBuf_4_[CursorObjNo_4_].y, 28);
}

// Taking the defaults clears the coin and day counters only while the switch is active; the
// settings need not be saved for that, as the run stops before Exit.
TEST_F(GameSettingTest, CopyFoursDefaultsWithTheSwitchActiveClearTheStatistics) {
    for (std::uint8_t ex : {std::uint8_t(0), kExKeyExit}) {
        SCOPED_TRACE(int(ex));
        Defaults(kC4);
        CoinCounter_4_ = 12;
        DayCounter_4_ = 5;
        Enter(kC4);
        exKey = ex;
        Taps(P1({kUp, kUp, kB1, kUp, kB1}));
        cap = 11;
        EXPECT_FALSE(Run(GameSetting_4_));
        EXPECT_EQ(CoinCounter_4_, ex ? 12u : 0u);
        EXPECT_EQ(DayCounter_4_, ex ? 5 : 0);
    }
    // The second pass leaves 12 and 5 in the counters, so they are reset for the tests that
    // follow.
    BookkeepingReset_4_();
}

TEST_F(GameSettingTest, CopyTwoEditsTheDefaultsInPlaceOfAnOutOfRangeRecord) {
    Defaults(kC2);
    // Past copy 2's top index of 4. Unlike copy 4, this copy leaves the stored word alone and
    // edits the defaults instead, so the page shows "3" while the record keeps 7.
    EEPROM_Setting_2_[kSettingFighters] = 7;
    Enter(kC2);
    cap = 2;
    EXPECT_FALSE(Run(GameSetting_2_));
    const auto fighters = At(ScreenAt(2), 120, 242);
    ASSERT_TRUE(fighters);
    EXPECT_EQ(fighters->text, "3");
    EXPECT_EQ(EEPROM_Setting_2_[kSettingFighters], 7);
}

TEST_F(GameSettingTest, ThePictureFlipFollowsTheWorkingScreenValue) {
    for (int copy : {3, 4, 2}) {
        SCOPED_TRACE(copy);
        const Copy& k = copyOf(copy);
        Defaults(k);
        Enter(k);
        EXPECT_EQ(Flip(), 0);
        std::uint8_t flipAt[8] = {};
        // Right on Screen in frame 1, Left in frame 3; frame 5 sets the bits from outside.
        Taps(P1({kRight, kLeft}));
        // The flip is sampled before frame 5 sets the bits, so the outside change can't show in
        // flipAt[5] and is judged two frames later.
        onFrame = [&](int f) {
            if (f >= 2 && f <= 7) flipAt[f] = Flip();
            if (f == 5) SysReg_Addr[238] |= kFlipBits;
        };
        cap = 7;
        EXPECT_FALSE(Run(k.screen));
        EXPECT_EQ(flipAt[2], kFlipBits);  // Reverse
        EXPECT_EQ(flipAt[4], 0);          // Normal again
        // Copies 3 and 4 apply the value every frame; copy 2 only when it changes.
        EXPECT_EQ(flipAt[7], copy == 2 ? kFlipBits : 0);
        // The lambda refers to this pass's flipAt, so it has to go before the array does.
        onFrame = nullptr;
        // Copy 2 ends with the bits still set; clearing them keeps the flip from carrying over
        // into later runs.
        SysReg_Addr[238] = 0;
    }
}

TEST_F(GameSettingTest, CopyThreeShowsNoTextForAValueItCannotShowAndKeepsIt) {
    Defaults(kC3);
    // The checksum stays at 3 although the words now add up to 9 (-1 + 1 + 9). Copy 3 opens the
    // page all the same, where copy 4 would repair the record and return.
    EEPROM_Setting[kSettingCoinMode] = 9;
    EEPROM_Setting[kSettingFighters] = -1;
    Enter(kC3);
    Taps(P1({kUp, kB1}));
    EXPECT_TRUE(Run(GameSetting));  // nothing changed: no question
    const Screen& s = ScreenAt(2);
    EXPECT_FALSE(At(s, 120, 146));
    EXPECT_FALSE(At(s, 120, 242));
    // Coin mode 9 matches none of the known modes, so neither the coin rows nor the fixed Start
    // line is drawn.
    EXPECT_FALSE(Find(s, "Coin-1"));
    EXPECT_FALSE(Find(s, "Start = 2Coins"));
    EXPECT_TRUE(At(s, 120, 260));
    EXPECT_EQ(EEPROM_Setting[kSettingCoinMode], 9);
    EXPECT_EQ(EEPROM_Setting[kSettingFighters], -1);
}

TEST_F(GameSettingTest, InitAndWriteOfTheStoredRecord) {
    std::fill(EEPROM_Setting, EEPROM_Setting + kSettingWords, 5);
    InitGameSetting();
    EXPECT_TRUE(std::equal(DefaultMatrix, DefaultMatrix + kSettingUsed, EEPROM_Setting));
    EXPECT_EQ(EEPROM_Setting[kSettingUsed], 5);  // the unused words stay
    EEP = 0;
    WriteGameSetting();
    EXPECT_EQ(EEP, 0);
    InitGameSetting_4_();
    // Changes a value without touching the checksum: the write itself must bring it from 3 to 3 +
    // 4 = 7.
    EEPROM_Setting_4_[kSettingCoin1] = 4;
    WriteGameSetting_4_();
    EXPECT_EQ(EEPROM_Setting_4_[kSettingCheckSum], 7);
    EXPECT_EQ(EEP, kEepWriteStrobe);
}

}  // namespace
