/*
 * Runs the operator's game setting screen for three copies from one set of templates, with each
 * copy's limits, texts and row positions reached through Tables. The main loop edits a work copy
 * of the stored record: moveRow and stepValue apply the keys and page draws the result every
 * frame. The edits reach the stored record only after the save question is answered with yes. A
 * record holds its values and a check sum over them, which has to be renewed whenever a value
 * changes.
 */
#include "arcade/service/game_setting.h"

#include <algorithm>

#include "arcade/bookkeeping_4.h"
#include "arcade/service/service_copy.h"

using namespace service_detail;

// The last number is the sum of those before it, 2 + 1 = 3. InitGameSetting copies it as it
// stands, so a changed default needs a changed sum.
const std::int16_t DefaultMatrix[kSettingUsed] = {0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 3};
const std::int16_t DefaultMatrix_2_[kSettingUsed] = {0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 3};
const std::int16_t DefaultMatrix_4_[kSettingUsed] = {0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 3};
// The highest value of each word, inclusive and counted from 0: a 3 allows the four values 0 to 3.
const std::uint8_t MenuStatusMax[kSettingValues] = {1, 3, 1, 3, 1, 1, 2, 8, 8, 1};
// Copy 2 goes one further in word 1, reaching the text "5" at 2 + 4 = 6, and one less in the coin
// rates, as its list has eight of them instead of nine.
const std::uint8_t MenuStatusMax_2_[kSettingValues] = {1, 4, 1, 3, 1, 1, 2, 7, 7, 1};
const std::uint8_t MenuStatusMax_4_[kSettingValues] = {1, 3, 1, 3, 1, 1, 2, 8, 8, 1};

// Twenty texts, found by position: the coin rates that follow must begin at index 20 in all three
// lists. Adding or removing one shifts the later entries of the SettingStringNo tables.
#define SETTING_TEXTS_0_TO_6                                                                                  \
    "Normal", "Reverse", "1", "2", "3", "4", "5", "600,000pts", "800,000pts", "Easy", "Normal", "Difficult",   \
        "More Difficult", "Off", "On", "Same", "Individual", "Normal", "Continue", "Free Play"
#define SETTING_RATES_9                                                                                       \
    "1Coin  = 1Credit", "2Coins = 1Credit", "3Coins = 1Credit", "4Coins = 1Credit", "5Coins = 1Credit",       \
        "6Coins = 1Credit", "1Coin  = 2Credits", "1Coin  = 3Credits", "1Coin  = 4Credits"

const char* const SettingString[kSettingTexts] = {SETTING_TEXTS_0_TO_6, SETTING_RATES_9, "On", "Off"};
const char* const SettingString_4_[kSettingTexts] = {SETTING_TEXTS_0_TO_6, SETTING_RATES_9, "On", "Off"};
const char* const SettingString_2_[kSettingTexts_2_] = {
    SETTING_TEXTS_0_TO_6, "1Coin  = 1Credit",  "2Coins = 1Credit",  "3Coins = 1Credit",  "1Coin  = 2Credits",
    "1Coin  = 3Credits",  "1Coin  = 4Credits", "1Coin  = 5Credits", "1Coin  = 6Credits", "On",
    "Off"};
#undef SETTING_TEXTS_0_TO_6
#undef SETTING_RATES_9

// Index of each word's text for value 0. Words 7 and 8 share the coin rates from 20 on. The last
// word starts at "On", so its 0 reads "On", while word 4's 0 reads "Off" at 13.
const std::uint8_t SettingStringNo[kSettingValues] = {0, 2, 7, 9, 13, 15, 17, 20, 20, 29};
const std::uint8_t SettingStringNo_2_[kSettingValues] = {0, 2, 7, 9, 13, 15, 17, 20, 20, 28};
const std::uint8_t SettingStringNo_4_[kSettingValues] = {0, 2, 7, 9, 13, 15, 17, 20, 20, 29};
// The y of each row. Entries 7 and 8 are repeated as the plain numbers 128 and 110 where page
// prints the coin values, so the two places must change together.
const std::int16_t MenuStirngPosi[kSettingRows] = {260, 242, 224, 206, 188, 164, 146, 128, 110, 92, 68, 50};
const std::int16_t MenuStirngPosi_2_[kSettingRows] = {260, 242, 224, 206, 188, 164, 146, 128, 110, 92, 68, 50};
const std::int16_t MenuStirngPosi_4_[kSettingRows] = {260, 242, 224, 206, 188, 164, 146, 128, 110, 92, 68, 50};

namespace {

// Rows below kSettingValues double as word indexes into the record, which lets the main loop edit
// work[row] directly.
constexpr int kRowCoin1 = 7;
constexpr int kRowCoin2 = 8;
constexpr int kRowContinue = 9;
constexpr int kSavedFrames = 20;

// One copy's tables: defaults, max and first are indexed by word, rowY by row, and texts by
// first[word] + value.
struct SettingTables {
    const std::int16_t* defaults;
    const std::uint8_t* max;
    const char* const* texts;
    int textCount;
    const std::uint8_t* first;
    const std::int16_t* rowY;
};
constexpr SettingTables kTables2{DefaultMatrix_2_, MenuStatusMax_2_, SettingString_2_,
                                 kSettingTexts_2_, SettingStringNo_2_, MenuStirngPosi_2_};
constexpr SettingTables kTables3{DefaultMatrix, MenuStatusMax, SettingString,
                                 kSettingTexts, SettingStringNo, MenuStirngPosi};
constexpr SettingTables kTables4{DefaultMatrix_4_, MenuStatusMax_4_, SettingString_4_,
                                 kSettingTexts, SettingStringNo_4_, MenuStirngPosi_4_};

template <int C>
constexpr const SettingTables& Tables() {
    if constexpr (C == 2) return kTables2;
    if constexpr (C == 3) return kTables3;
    if constexpr (C == 4) return kTables4;
}

// Sums the values without the check sum word itself; the defaults give 3.
std::int16_t checkSum(const std::int16_t* record) {
    int sum = 0;
    for (int w = 0; w < kSettingValues; ++w) sum += record[w];
    return std::int16_t(sum);
}

// Must hold for every value; the check sum word is not looked at.
template <int C>
bool inRange(const std::int16_t* record) {
    for (int w = 0; w < kSettingValues; ++w)
        if (record[w] < 0 || record[w] > Tables<C>().max[w]) return false;
    return true;
}

// Leaves the check sum out, because the work copy's sum is not renewed while values are edited.
bool sameValues(const std::int16_t* a, const std::int16_t* b) {
    return std::equal(a, a + kSettingValues, b);
}

// The text of a value; none for a value the copy has no text for.
template <int C>
const char* valueText(int word, int value) {
    if (value < 0 || value > Tables<C>().max[word]) return nullptr;
    // Word 3 with value 1 gives 9 + 1 = 10, "Normal". The test against textCount keeps a wrong
    // table entry from reading past the list.
    const int at = Tables<C>().first[word] + value;
    return at < Tables<C>().textCount ? Tables<C>().texts[at] : nullptr;
}

template <int C>
void label(const char* text, int row, int y, int highlighted) {
    Print<C>(text, 30, y, row == highlighted ? kColourSelected : kColourOther);
}

template <int C>
void value(const std::int16_t* record, int word, int x, int y, std::uint8_t colour) {
    if (const char* t = valueText<C>(word, record[word])) Print<C>(t, x, y, colour);
}

// Draws the whole screen from a record without changing it. With kSettingRowNone the help line is
// left out, which frees y = 20 for a question or "Saved".
template <int C>
void page(const std::int16_t* record, int row) {
    const std::int16_t* y = Tables<C>().rowY;
    const std::int16_t coinMode = record[kSettingCoinMode];
    const bool oneCoinRow = record[kSettingCoinSlot] == 1;
    PrintCentred<C>("- Game  Setting -", 285, kColourSelected);
    const char* const labels[] = {"Screen", "Fighters", "Extend", "Difficulty", "Demo Sound", "Coin Slot",
                                  "Coin Mode"};
    for (int r = 0; r <= kSettingCoinMode; ++r) label<C>(labels[r], r, y[r], row);
    // Coin mode 0 shows the rates, as one row or two depending on the coin slot word. Mode 1
    // prints fixed texts in their place further down, and mode 2 leaves the space empty.
    if (coinMode == 0) {
        if (oneCoinRow) {
            label<C>("Coin", kRowCoin1, y[kRowCoin1], row);
        } else {
            label<C>("Coin-1", kRowCoin1, y[kRowCoin1], row);
            label<C>("Coin-2", kRowCoin2, y[kRowCoin2], row);
        }
    }
    label<C>("Continue", kRowContinue, y[kRowContinue], row);
    label<C>("Factory Setting", kSettingRowDefault, y[kSettingRowDefault], row);
    label<C>("Exit", kSettingRowExit, y[kSettingRowExit], row);

    if (row < kSettingRowNone) {
        const char* help = row == kSettingRowDefault ? "Default = Button1"
                           : row == kSettingRowExit  ? "Exit = Button1"
                                                     : "Select = Left or Right";
        PrintCentred<C>(help, 20, kColourHelp);
    }

    // Words 7 and 8 are left out, since whether they show depends on the coin mode.
    for (int w : {0, 1, 2, 3, 4, 5, 6, kRowContinue})
        value<C>(record, w, 120, y[w], w == row ? kColourSelected : kColourOther);
    // The coin lines take the tied colour while the cursor is on the coin mode, because that row
    // decides what they show.
    const std::uint8_t tied = row == kSettingCoinMode ? kColourTied : kColourOther;
    if (coinMode == 0) {
        value<C>(record, kSettingCoin1, 100, 128, row == kRowCoin1 ? kColourSelected : tied);
        if (!oneCoinRow) value<C>(record, kSettingCoin2, 100, 110, row == kRowCoin2 ? kColourSelected : tied);
    } else if (coinMode == 1) {
        Print<C>("Start = 2Coins", 114, 128, tied);
        Print<C>("Continue = 1Coin", 95, 110, tied);
    }
}

// Holds its own frame loop and redraws the page under the question each time. Button1 is the one
// way out, with the answer then marked.
template <int C>
int yesNo(const char* text, const std::int16_t* record, int start) {
    int answer = start;
    for (;;) {
        Frame<C>();
        if (Exactly<C>(kKeyDown))
            answer = kAnswerNo;
        else if (Exactly<C>(kKeyUp))
            answer = kAnswerYes;
        CursorAt<C>(134, answer == kAnswerYes ? 28 : 12);
        page<C>(record, kSettingRowNone);
        Print<C>(text, 46, 20, kColourSelected);
        Print<C>("Yes", 150, 28, answer == kAnswerYes ? kColourSelected : kColourOther);
        Print<C>("No", 150, 12, answer == kAnswerNo ? kColourSelected : kColourOther);
        if (AnyOf<C>(kKeyButton1)) return answer;
    }
}

template <int C>
int question(const char* text, const std::int16_t* record, int start) {
    // Copy 2's question takes no start answer and opens on yes, so its "Default?" begins on yes
    // where the other copies begin on no.
    if constexpr (C == 2) return YesNoCheck_2_(text, record);
    if constexpr (C == 3) return YesNoCheck(text, record, start);
    if constexpr (C == 4) return YesNoCheck_4_(text, record, start);
}

// The next row up or down; the coin rows that do not show are passed over.
int moveRow(const std::int16_t* work, int row, int step) {
    // With coin mode 1 or 2, Down from row 6 goes to 9 and Up returns to 6. With a single coin
    // row, 7 and 9 are neighbours. The cursor cannot be left on a hidden row, as mode and slot
    // change only while it stands elsewhere.
    const std::int16_t mode = work[kSettingCoinMode];
    const bool noCoinRows = mode == 1 || mode == 2;
    const bool oneCoinRow = mode == 0 && work[kSettingCoinSlot] == 1;
    if (step < 0) {
        if (row == kRowContinue && noCoinRows) return kSettingCoinMode;
        if (row == kRowContinue && oneCoinRow) return kRowCoin1;
        return row == 0 ? kSettingRows - 1 : row - 1;
    }
    if (row == kSettingCoinMode && noCoinRows) return kRowContinue;
    if (row == kRowCoin1 && oneCoinRow) return kRowContinue;
    return row == kSettingRows - 1 ? 0 : row + 1;
}

// A value one step on; the coin rates stop at their ends, the others wrap.
template <int C>
std::int16_t stepValue(int word, int value, int step) {
    // In copy 3, word 3 at its top value 3 steps on to 0, while a coin rate at 8 stays at 8.
    const int max = Tables<C>().max[word];
    const bool rate = word == kSettingCoin1 || word == kSettingCoin2;
    const int v = value + step;
    if (v < 0) return std::int16_t(rate ? 0 : max);
    if (v > max) return std::int16_t(rate ? max : 0);
    return std::int16_t(v);
}

void store(std::int16_t* stored, const std::int16_t* work) {
    std::copy(work, work + kSettingValues, stored);
    // Computed from the values just copied, as the sum inside the work copy may be out of date.
    stored[kSettingCheckSum] = checkSum(work);
}

template <int C>
void savedPage(const std::int16_t* work) {
    page<C>(work, kSettingRowNone);
    PrintCentred<C>("Saved", 20, kColourSelected);
}

template <int C>
void gameSetting() {
    std::int16_t* stored = Settings<C>();
    if constexpr (C == 4) {
        // A record that had to be reset ends this call before the screen opens; the next call
        // finds valid defaults and goes on.
        if (!E2_GameSettingCheck_4_()) return;
    }
    WaitFade<C>();
    Fade<C>(kFadeInBlack, 4, 0, 0x8006);
    CursorAt<C>(10, kCursorY);
    std::int16_t work[kSettingUsed];
    std::copy(stored, stored + kSettingUsed, work);
    if constexpr (C == 2) {
        // Only the work copy gets the defaults. It then differs from the stored record, so leaving
        // the screen unchanged still brings up the save question.
        if (!inRange<2>(stored)) std::copy(DefaultMatrix_2_, DefaultMatrix_2_ + kSettingUsed, work);
    }
    int row = 0;
    bool forceSave = false;
    for (;;) {
        Frame<C>();
        // Taken before the keys are applied, so that copy 2 can tell whether this frame changed
        // the value.
        const std::int16_t screenWas = work[kSettingScreen];
        if (Exactly<C>(kKeyUp))
            row = moveRow(work, row, -1);
        else if (Exactly<C>(kKeyDown))
            row = moveRow(work, row, 1);
        // The last two rows, default and exit, have no word in the record to step.
        if (row < kSettingValues) {
            if (Exactly<C>(kKeyLeft))
                work[row] = stepValue<C>(row, work[row], -1);
            else if (Exactly<C>(kKeyRight))
                work[row] = stepValue<C>(row, work[row], 1);
        }
        CursorAt<C>(10, Tables<C>().rowY[row]);
        if (C != 2 || work[kSettingScreen] != screenWas) ScreenFlip(work[kSettingScreen]);
        page<C>(work, row);
        if (!AnyOf<C>(kKeyButton1)) continue;
        if (row == kSettingRowExit) break;
        if (row != kSettingRowDefault) continue;
        if (question<C>("Default?", work, kAnswerNo) != kAnswerYes) continue;
        std::copy(Tables<C>().defaults, Tables<C>().defaults + kSettingUsed, work);
        if constexpr (C == 2) {
            // The next frame takes screenWas from the defaults already loaded and would see no
            // change, so copy 2 has to flip here itself.
            ScreenFlip(0);
        } else if ((ExKey & kExKeyExit) == 0) {
            // Makes the save question appear even when the defaults equal the stored values. Copy
            // 4's three calls below run at once, whatever is answered later.
            forceSave = true;
            if constexpr (C == 4) {
                E2_InitAllJikiData_4_();
                E2_InitAllGlobalData_4_();
                E2_InitAllDeathData_4_();
            }
        }
    }
    if (!forceSave && sameValues(work, stored)) return;
    if (question<C>("Save?", work, kAnswerYes) != kAnswerYes) return;
    if constexpr (C == 2) {
        store(stored, work);
        EEP_Write_2_();
        return;
    }
    Frame<C>();
    // Drawn before the frame that precedes the store, so "Saved" is already up when the record is
    // written.
    savedPage<C>(work);
    CursorShown<C>(false);
    Frame<C>();
    store(stored, work);
    if constexpr (C == 4) {
        WriteGameSetting_4_();
        return;
    }
    WriteGameSetting();
    savedPage<C>(work);
    // The page is printed anew in each of these 20 frames to keep the message up.
    for (int i = 0; i < kSavedFrames; ++i) {
        Frame<C>();
        savedPage<C>(work);
    }
}

}  // namespace

void GameSetting() {
    gameSetting<3>();
}
void GameSetting_2_() {
    gameSetting<2>();
}
void GameSetting_4_() {
    gameSetting<4>();
}

void GameSettingPrint(const std::int16_t* record, int row) {
    page<3>(record, row);
}
void GameSettingPrint_2_(const std::int16_t* record, int row) {
    page<2>(record, row);
}
void GameSettingPrint_4_(const std::int16_t* record, int row) {
    page<4>(record, row);
}

int YesNoCheck(const char* text, const std::int16_t* record, int start) {
    return yesNo<3>(text, record, start);
}
int YesNoCheck_4_(const char* text, const std::int16_t* record, int start) {
    return yesNo<4>(text, record, start);
}
int YesNoCheck_2_(const char* text, const std::int16_t* record) {
    return yesNo<2>(text, record, kAnswerYes);
}

void InitGameSetting() {
    std::copy(DefaultMatrix, DefaultMatrix + kSettingUsed, EEPROM_Setting);
}
void InitGameSetting_4_() {
    std::copy(DefaultMatrix_4_, DefaultMatrix_4_ + kSettingUsed, EEPROM_Setting_4_);
}

void WriteGameSetting() {}
void WriteGameSetting_4_() {
    // Renewed right before the write, so a caller may change values in the record without caring
    // for the sum.
    EEPROM_Setting_4_[kSettingCheckSum] = checkSum(EEPROM_Setting_4_);
    EEP_GameSettingWrite_4_();
}

int E2_GameSettingCheck_4_() {
    const std::int16_t* s = EEPROM_Setting_4_;
    // Both tests are needed: 4 in word 1 and -1 in word 3 still add up to 3 but fail the range,
    // while a changed value within its range shows up in the sum.
    if (inRange<4>(s) && s[kSettingCheckSum] == checkSum(s)) return 1;
    InitGameSetting_4_();
    WriteGameSetting_4_();
    // 0 tells the caller that the record was replaced by the defaults and written back.
    return 0;
}
