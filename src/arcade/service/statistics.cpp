/*
 * Draws the book-keeping screens of copies 3 and 4 and turns stage codes and frame counts into
 * text. One loop, statusScreen, owns the cursor, the three rows and the clear question, and calls
 * right, left, clear and print on a page object. Each pass reads the keys first and then draws
 * from the state they left. Numbers and texts go through the shared arrays g_values and g_texts,
 * where items shown together need slots of their own.
 */
#include "arcade/service/statistics.h"

#include <cstring>

#include "arcade/bookkeeping_4.h"
#include "arcade/service/game_setting.h"
#include "arcade/service/screens.h"
#include "arcade/service/service_copy.h"

using namespace service_detail;

namespace {

// The limit all is 2 * perRound * 256, the first code past both rounds, so the last character
// stays a digit from 1 to perRound. With 7 stages a round, code 0x980 gives stage 9, in the second
// round: 9 - 7 = 2, written "2-3". The fraction in the low byte is dropped.
void stageString(std::uint32_t code, char* out, std::uint32_t all, std::uint32_t perRound) {
    if (code >= all) {
        std::memcpy(out, "ALL", 4);
        return;
    }
    const std::uint32_t stage = code / 256;
    const bool second = stage >= perRound;
    out[0] = second ? '2' : '1';
    out[1] = '-';
    out[2] = char('1' + (second ? stage - perRound : stage));
    out[3] = 0;
}

// At 60 frames a second an hour is 216000 frames and a minute 3600. 223500 frames give 1, 62 % 60
// = 2 and 3725 % 60 = 5, written "01:02:05". The modulo holds the hours to 23, so two digits
// suffice; out needs nine characters.
void timeString(std::uint32_t frames, char* out) {
    const std::uint32_t f = frames % kDayOfFrames;
    const std::uint32_t parts[3] = {f / 216000, f / 3600 % 60, f / 60 % 60};
    for (int i = 0; i < 3; ++i) {
        out[3 * i] = char('0' + parts[i] / 10);
        out[3 * i + 1] = char('0' + parts[i] % 10);
        if (i < 2) out[3 * i + 2] = ':';
    }
    out[8] = 0;
}

}  // namespace

void MakeStageString(std::uint32_t code, char* out) {
    stageString(code, out, 0x1000, 8);
}
void MakeStageString_4_(std::uint32_t code, char* out) {
    stageString(code, out, 0xE00, 7);
}
void MakeTimeString(std::uint32_t frames, char* out) {
    timeString(frames, out);
}
void MakeTimeString_4_(std::uint32_t frames, char* out) {
    timeString(frames, out);
}

// Joins two neighbouring 16-bit words in the machine's own byte order; memcpy works at any
// alignment. Testing word + 1 keeps the second half inside the record too, and a ship or word out
// of range gives 0.
std::uint32_t JikiField32_4_(int ship, int word) {
    if (ship < 0 || ship >= kE2Ships_4_ || word < 0 || word + 1 >= kE2JikiWords_4_) return 0;
    std::uint32_t v;
    std::memcpy(&v, &JikiE2Data_4_[ship][word], sizeof v);
    return v;
}

namespace {

constexpr int kRows = 3;  // "Select", the clear row, "Exit"
constexpr int kRowSelect = 0;
constexpr int kRowClear = 1;
constexpr int kRowExit = 2;
// The pass that clears already draws the message; later passes count down before they draw, so
// "Cleared" is drawn in 40 passes.
constexpr int kClearedFrames = 40;
constexpr int kOffScreen = 352;

struct StatusLayout {
    const char* title;
    const char* clearLabel;
    int clearY, exitY;
};

// Values and texts shown live: the layout of the next frame reads them.
std::int32_t g_values[24];
// Slots 0 to 5 hold the ships' texts and 6 the "ALL" row's. The longest, a time, takes nine
// characters with its NUL.
char g_texts[8][12];

std::uint8_t pageColour(int row) {
    return row == kRowSelect ? kColourSelected : kColourOther;
}

// The print call gets the slot's address, so values shown together must not share one. Play Status
// uses 0 to 6 for its rows, 8 to 14 for stage fractions, and 20 and 21 for coins and days.
void value4(int slot, std::int64_t v, int x, int y, std::uint8_t colour) {
    g_values[slot] = std::int32_t(v);
    Colour<4>(ValuePrintDecL_4_(&g_values[slot], std::int16_t(x), std::int16_t(y), 0), colour);
}

// The frame both book-keeping screens share; Page shows the page and knows
// its moves and its clear.
template <int C, class Page>
void statusScreen(const StatusLayout& l, Page& page) {
    WaitFade<C>();
    Fade<C>(kFadeInBlack, 4, 0, C == 3 ? 0x8006 : 6);
    CursorAt<C>(6, 260);
    const int rowY[kRows] = {260, l.clearY, l.exitY};
    const char* const rowText[kRows] = {"Select", l.clearLabel, "Exit"};
    int row = kRowSelect;
    // The loop has three states, tested in this order: the "Cleared" message, during which keys
    // are ignored, the question, and the row choice. asking is dropped before cleared is set, so
    // the two are not on together.
    bool asking = false;
    int answer = kAnswerNo;
    int cleared = 0;
    for (;;) {
        Frame<C>();
        if (cleared > 0) {
            --cleared;
        } else if (asking) {
            if (AnyOf<C>(kKeyDown))
                answer = kAnswerNo;
            else if (AnyOf<C>(kKeyUp))
                answer = kAnswerYes;
            if (AnyOf<C>(kKeyButton1)) {
                asking = false;
                if (answer == kAnswerYes) {
                    page.clear();
                    cleared = kClearedFrames;
                }
            }
        } else {
            // Adding kRows - 1 steps back without a negative remainder: from row 0, 2 % 3 = 2, so
            // up from Select lands on Exit.
            if (AnyOf<C>(kKeyUp))
                row = (row + kRows - 1) % kRows;
            else if (AnyOf<C>(kKeyDown))
                row = (row + 1) % kRows;
            if (row == kRowSelect) {
                if (AnyOf<C>(kKeyRight))
                    page.right();
                else if (AnyOf<C>(kKeyLeft))
                    page.left();
            } else if (AnyOf<C>(kKeyButton1)) {
                if (row == kRowExit) {
                    Frame<C>();
                    return;
                }
                asking = true;
                // The answer returns to No for each new question, so pressing Button1 twice on the
                // clear row erases nothing.
                answer = kAnswerNo;
            }
        }

        if (cleared > 0)
            CursorY<C>(kOffScreen);
        else if (asking)
            CursorAt<C>(134, answer == kAnswerYes ? 28 : 12);
        else
            CursorAt<C>(6, rowY[row]);
        PrintCentred<C>(l.title, 285, kColourSelected);
        for (int r = 0; r < kRows; ++r) Print<C>(rowText[r], 26, rowY[r], r == row ? kColourSelected : kColourOther);
        if (cleared > 0) {
            PrintCentred<C>("Cleared", 20, kColourSelected);
        } else if (asking) {
            Print<C>("Clear?", 46, 20, kColourSelected);
            Print<C>("Yes", 150, 28, answer == kAnswerYes ? kColourSelected : kColourOther);
            Print<C>("No", 150, 12, answer == kAnswerNo ? kColourSelected : kColourOther);
        } else {
            const char* help = row == kRowSelect ? "Select = Left or Right"
                               : row == kRowClear ? "Clear = Button1"
                                                  : "Exit = Button1";
            PrintCentred<C>(help, 20, kColourHelp);
        }
        page.print(pageColour(row));
    }
}

// The totals are 64-bit because six 32-bit fields added up can pass 32 bits. The test for 0 avoids
// a division by zero for a ship not yet played.
std::uint32_t average(std::uint64_t total, std::uint64_t count) {
    return count == 0 ? 0 : std::uint32_t(total / count);
}

constexpr int kShipRowY = 244;
constexpr int kAllRowY = 148;

// "Play Status": five statistics over the six ship records.
struct PlayStatus4 {
    int stat = 0;
    static constexpr int kStats = 5;

    void right() { stat = (stat + 1) % kStats; }
    void left() { stat = (stat + kStats - 1) % kStats; }
    void clear() {
        E2_InitAllJikiData_4_();
        E2_WriteAllJikiData_4_();
    }

    // One row of the average stage or time; row 6 is "ALL".
    void averageRow(int row, std::uint64_t total, std::uint64_t count, int y, std::uint8_t colour) {
        // For stages the average is itself a stage code. Two plays with a stage sum of 1280 give
        // 640, which is 2 * 256 + 128: "1-3", a point and 128 * 100 / 256 = 50.
        const std::uint32_t avg = average(total, count);
        if (stat == 1) {
            MakeStageString_4_(avg, g_texts[row]);
            Print<4>(T(g_texts[row]), 155, y, colour);
            Print<4>(".", 180, y, colour);
            value4(8 + row, (avg % 256) * 100 / 256, 185, y, colour);
        } else {
            MakeTimeString_4_(avg, g_texts[row]);
            Print<4>(T(g_texts[row]), 142, y, colour);
        }
    }

    void print(std::uint8_t colour) {
        static const char* const kNames[kStats] = {"Play Count", "Play Stage[Avr]", "Play Time[Avr]", "High Score",
                                                   "Chain Max"};
        static const char* const kShips[kE2Ships_4_] = {"Jiki0", "Jiki1", "Jiki2", "Jiki3", "Jiki4", "Jiki5"};
        Print<4>(kNames[stat], 108, 260, colour);
        // These feed the "ALL" row, which divides summed totals by summed plays instead of
        // averaging the six averages. One play of 60 seconds on one ship and three of 20 on
        // another give 120 / 4 = 30 seconds, not 40.
        std::uint64_t counts = 0, stageSums = 0, times = 0;
        for (int k = 0; k < kE2Ships_4_; ++k) {
            const int y = kShipRowY - 16 * k;
            const std::uint16_t* rec = JikiE2Data_4_[k];
            const std::uint16_t count = rec[kJikiPlayCount];
            counts += count;
            stageSums += JikiField32_4_(k, kJikiStageSum);
            times += JikiField32_4_(k, kJikiPlayTime);
            Print<4>(kShips[k], 36, y, colour);
            switch (stat) {
                case 0:
                    value4(k, count, 194, y, colour);
                    break;
                case 1:
                    averageRow(k, JikiField32_4_(k, kJikiStageSum), count, y, colour);
                    break;
                case 2:
                    averageRow(k, JikiField32_4_(k, kJikiPlayTime), count, y, colour);
                    break;
                case 3:
                    // The low byte is a whole stage index; times 256 it is a stage code with no
                    // fraction. 13 reads "2-7", and 14 reaches 0xE00, shown as "ALL".
                    MakeStageString_4_(std::uint32_t(rec[kJikiHighStage] & 0xFF) * 256, g_texts[k]);
                    Print<4>(T(g_texts[k]), 112, y, colour);
                    value4(k, std::int32_t(JikiField32_4_(k, kJikiHighScore)), 194, y, colour);
                    break;
                default:
                    value4(k, rec[kJikiChainMax], 194, y, colour);
                    break;
            }
        }
        // Count, stage and time add up over the ships; the two maxima do not, so they get no "ALL"
        // row.
        if (stat <= 2) {
            Print<4>("ALL", 36, kAllRowY, colour);
            if (stat == 0) value4(6, std::int32_t(std::uint32_t(counts)), 194, kAllRowY, colour);
            if (stat == 1) averageRow(6, stageSums, counts, kAllRowY, colour);
            if (stat == 2) averageRow(6, times, counts, kAllRowY, colour);
        }
        Print<4>("Coin", 70, 118, colour);
        value4(20, std::int32_t(CoinCounter_4_), 194, 118, colour);
        Print<4>("Operation", 70, 103, colour);
        Print<4>("Days", 100, 90, colour);
        value4(21, DayCounter_4_, 194, 90, colour);
    }
};

const char* const kVariants[4] = {"St0", "St1", "St2", "St3"};

// Two stages with their four variants each, from y 228 and 164.
template <int C>
void variantLabels(const char* first, const char* second, std::uint8_t colour) {
    Print<C>(first, 28, 228, colour);
    Print<C>(second, 28, 164, colour);
    for (int i = 0; i < 8; ++i) Print<C>(kVariants[i % 4], 54, 228 - 16 * i, colour);
}

template <int C>
void columnHeads(std::uint8_t colour) {
    Print<C>("Clear", 120, 244, colour);
    Print<C>("Dead", 180, 244, colour);
}

// "Stage Status" of copy 4: the random stages' variants, then the fixed stages.
struct StageStatus4 {
    int page = 0;

    void right() { page ^= 1; }
    void left() { page ^= 1; }
    void clear() {
        E2_InitAllDeathData_4_();
        E2_WriteAllDeathData_4_();
    }
    // Clears take the even value slot and deaths the odd one after it, so the rows of one page
    // must differ in slot.
    void counters(int slot, std::uint16_t clears, std::uint16_t deaths, int y, std::uint8_t colour) {
        value4(2 * slot, clears, 132, y, colour);
        value4(2 * slot + 1, deaths, 194, y, colour);
    }
    void print(std::uint8_t colour) {
        columnHeads<4>(colour);
        if (page == 0) {
            Print<4>("Page - 1", 108, 260, colour);
            variantLabels<4>("1-1", "1-2", colour);
            // The random stages' counters lie four variants to a stage: 0 to 3 for 1-1, 4 to 7 for
            // 1-2, and on page 2 from 8 for 1-3.
            for (int i = 0; i < 8; ++i) counters(i, RandStgClear_4_[i], RandStgDeath_4_[i], 228 - 16 * i, colour);
            return;
        }
        static const char* const kStages[kE2Stages_4_] = {"1-4", "1-5", "1-6", "1-7", "2ndRound"};
        Print<4>("Page - 2", 108, 260, colour);
        Print<4>("1-3", 28, 228, colour);
        for (int i = 0; i < 4; ++i) {
            Print<4>(kVariants[i], 54, 228 - 16 * i, colour);
            counters(i, RandStgClear_4_[8 + i], RandStgDeath_4_[8 + i], 228 - 16 * i, colour);
        }
        for (int j = 0; j < kE2Stages_4_; ++j) {
            Print<4>(kStages[j], 28, 164 - 16 * j, colour);
            counters(4 + j, StgClear_4_[j], StgDeath_4_[j], 164 - 16 * j, colour);
        }
    }
};

// Copy 3's "Stage Status": the labels of three pages; it keeps no counters.
struct StageStatus3 {
    int page = 0;

    // Unlike copy 4's two pages, which wrap, these stop at either end.
    void right() {
        if (page < 2) ++page;
    }
    void left() {
        if (page > 0) --page;
    }
    // statusScreen calls clear on whichever page it has, so the member must exist even with
    // nothing to reset.
    void clear() {}
    void print(std::uint8_t colour) {
        static const char* const kPages[3] = {"Page - 1/3", "Page - 2/3", "Page - 3/3"};
        Print<3>(kPages[page], 108, 260, colour);
        columnHeads<3>(colour);
        if (page == 0) variantLabels<3>("1-1", "1-2", colour);
        if (page == 1) variantLabels<3>("1-3", "1-4", colour);
        if (page == 2) {
            static const char* const kStages[5] = {"1-5", "1-6", "1-7", "1-8", "2ndRound"};
            for (int j = 0; j < 5; ++j) Print<3>(kStages[j], 28, 228 - 16 * j, colour);
        }
    }
};

// Play Status prints down to y 90 and Stage Status to 100, so their clear and exit rows start
// below that.
const StatusLayout kPlayStatus{"- Play Status - ", "Status Clear", 53, 38};
const StatusLayout kStageStatus{"- Stage Status - ", "StatusClear", 73, 58};

}  // namespace

void IncomeCheck_4_() {
    // The page is new on each visit, so the screen opens on the first statistic.
    PlayStatus4 page;
    statusScreen<4>(kPlayStatus, page);
}

void DeadCheck_4_() {
    StageStatus4 page;
    statusScreen<4>(kStageStatus, page);
}

void DeadCheck() {
    StageStatus3 page;
    statusScreen<3>(kStageStatus, page);
}
