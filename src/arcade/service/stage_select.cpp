// The stage select of the three copies and the test play it starts.
#include "arcade/service/stage_select.h"

#include "arcade/game/boot.h"
#include "arcade/game/machine.h"
#include "arcade/game/machine_3.h"
#include "arcade/game_state.h"
#include "arcade/player/manager.h"
#include "arcade/service/screens.h"
#include "arcade/service/service_copy.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/vram.h"

using namespace service_detail;

// Runs the stage select page and starts a test play from its ten rows. One templated set of
// functions serves the three copies, with the copy number C choosing tables, calls and limits.
// Each visit refills the copy's row values, then loops: draw a frame, print the page, read the
// keys, change a row. Start copies the rows into the TestPlay records, runs that copy's game loop
// to its end and rebuilds the service screen, so the operator comes back to the same rows. Leaving
// through the Exit row returns to the caller.
std::int16_t TestPlayData_2_[4];
std::int16_t TestPlayData[4];
std::int16_t TestPlayData_4_[4];
std::int16_t TestPlayRankData_2_[4];
std::int16_t TestPlayRankData[4];
std::int16_t TestPlayRankData_4_[4];

namespace {

constexpr int kLabelX = 26;
constexpr int kRankLabelX = 34;  // the four rank rows stand in
constexpr int kValueX = 136;
constexpr int kCursorColumn = 6;
constexpr int kTitleCursorY = 280;
constexpr std::uint8_t kWarningPalette = 8;
constexpr std::size_t kRegTestPlay = 233;
constexpr std::uint8_t kTestPlayMark = 0x67;
constexpr std::uint8_t kKeyButton2 = 0x04;
constexpr std::uint8_t kKeyButton3 = 0x02;

// Each row's y and start value; copy 2 starts its life time and shot rank at 1.
struct RowStart {
    std::int16_t y, start;
};
constexpr RowStart kRows[kStageSelectRows] = {{250, 1}, {230, 0}, {210, 1}, {190, 1}, {170, 0},
                                              {150, 0}, {135, 0}, {120, 0}, {105, 0}, {85, 0}};
constexpr RowStart kRows_2_[kStageSelectRows] = {{250, 1}, {230, 0}, {210, 1}, {190, 1}, {170, 0},
                                                 {150, 0}, {135, 0}, {120, 1}, {105, 1}, {85, 0}};
// The limits also guard the text arrays, which are indexed with the row's value: 6 fits the seven
// ship names, 5 the six play modes, 3 the four game ranks. Copy 2 has two play modes, hence its
// maximum of 1. Raise a limit only together with its texts.
constexpr std::int16_t kMin[kStageSelectRows] = {0, 0, 1, 1, 0, 0, 0, 0, 0, 0};
constexpr std::int16_t kMax[kStageSelectRows] = {6, 6, 2, 8, 5, 3, 15, 8, 3, 0};
constexpr std::int16_t kMin_2_[kStageSelectRows] = {0, 0, 1, 1, 0, 0, 0, 1, 1, 0};
constexpr std::int16_t kMax_2_[kStageSelectRows] = {6, 6, 2, 8, 1, 3, 15, 9, 8, 0};

const char* const kLabels[kStageSelectRows] = {"1P Character", "2P Character", "Round",    "Stage",    "PlayMode",
                                               "GameRank",     "StageRank",    "LifeTime", "ShotRank", "Exit"};
const char* const kShips[7] = {"NoUse", "F18  jk0", "F117 jk1", "F22  jk2", "Av8  jk3", "F4   jk4", "X36  jk5"};
const char* const kShips_2_[7] = {"NoUse", "Lightning", "Skimmer", "Focke-wulf", "Hayate", "Shinden", "Mosquito"};
const char* const kShips_4_[7] = {"NoUse", "Jiki0", "Jiki1", "Jiki2", "Jiki3", "Jiki4", "Jiki5"};
const char* const kPlayModes[6] = {"1 Stage Play", "Full Play", "Stage Demo", "Inplay Demo", "Ending Demo", "Deku"};
const char* const kPlayModes_2_[2] = {"1 Stage Only", "Full Play"};
const char* const kGameRanks[4] = {"Easy", "Normal", "Difficult", "More Difficult"};

// The rows of each copy's visit; printed as live numbers, so they stay put.
std::int16_t g_rows[3][kStageSelectRows];

template <int C>
std::int16_t* rows() {
    return g_rows[C - 2];
}
template <int C>
const RowStart* rowTable() {
    return C == 2 ? kRows_2_ : kRows;
}
template <int C>
const std::int16_t* minTable() {
    return C == 2 ? kMin_2_ : kMin;
}
template <int C>
const std::int16_t* maxTable() {
    return C == 2 ? kMax_2_ : kMax;
}
template <int C>
const char* shipName(int ship) {
    if constexpr (C == 2) return kShips_2_[ship];
    if constexpr (C == 3) return kShips[ship];
    if constexpr (C == 4) return kShips_4_[ship];
}

template <int C>
void newPresses() {
    if constexpr (C == 3) NoRepKey();
    if constexpr (C == 4) NoRepKey_4_();
}

// Hands the print call the address of the row's value, not a copy of it.
template <int C>
std::uint16_t number(int row, std::uint8_t colour) {
    const std::int16_t x = std::int16_t(kValueX), y = rowTable<C>()[row].y;
    std::uint16_t n;
    if constexpr (C == 2) n = ValuePrintDecW_2_(&rows<C>()[row], x, y, 0);
    if constexpr (C == 3) n = ValuePrintDecW(&rows<C>()[row], x, y, 0);
    if constexpr (C == 4) n = ValuePrintDecW_4_(&rows<C>()[row], x, y, 0);
    Colour<C>(n, colour);
    return n;
}

// A row's value: ship names, the play mode's and (but in copy 2) the game
// rank's texts, numbers otherwise; "Exit" has none.
template <int C>
std::uint16_t value(int row, std::uint8_t colour) {
    const std::int16_t v = rows<C>()[row];
    const int y = rowTable<C>()[row].y;
    // A game rank the settings record holds outside the texts shows none.
    if (v < minTable<C>()[row] || v > maxTable<C>()[row]) return kAnmObjs;
    switch (row) {
        case kRow1P:
        case kRow2P:
            return Print<C>(shipName<C>(v), kValueX, y, colour);
        case kRowPlayMode:
            return Print<C>(C == 2 ? kPlayModes_2_[v] : kPlayModes[v], kValueX, y, colour);
        case kRowGameRank:
            if constexpr (C != 2) return Print<C>(kGameRanks[v], kValueX, y, colour);
            return number<C>(row, colour);
        case kRowExit:
            return kAnmObjs;
        default:
            return number<C>(row, colour);
    }
}

template <int C>
void page(int current, bool tied) {
    PrintCentred<C>("- Stage Select -", 285, kColourSelected);
    for (int r = 0; r < kStageSelectRows; ++r) {
        const std::uint8_t colour = r == current ? kColourSelected : kColourOther;
        // The test relies on the four rank rows being consecutive, as does the copying in
        // testPlay.
        const bool rank = r >= kRowGameRank && r <= kRowShotRank;
        Print<C>(kLabels[r], rank ? kRankLabelX : kLabelX, rowTable<C>()[r].y, colour);
        const std::uint16_t n = value<C>(r, colour);
        // Only copy 3 passes tied as true; there both ship names change palette while the same
        // ship stands in both rows and start is refused.
        if (tied && (r == kRow1P || r == kRow2P)) PaletteOverride<C>(n, kWarningPalette);
    }
    if (!DebugOk) return;
    const int top = C == 2 ? 30 : 34, bottom = C == 2 ? 10 : 20;
    if constexpr (C != 2) PrintCentred<C>("Play = 1P or 2P-Start", 48, kColourHelp);
    Print<C>(C == 4 ? "Invincible Player_4_" : "Invincible Player", 16, top, kColourHelp);
    Print<C>("Infinite   Bombs", 16, bottom, kColourHelp);
    Print<C>(" = 2P1+START", 120, top, kColourHelp);
    Print<C>(" = 2P2+START", 120, bottom, kColourHelp);
}

// Button2 takes the stage rank from the stage: copy 4 counts its stages 5..8
// one lower; round 2 ranks lie 8 higher.
template <int C>
void stageRankFromStage() {
    // Copy 4 gives stages 4 and 5 the same rank, 3, and stage 8 gives 6; its round 2 adds 7, so
    // the highest is 13. In the other copies stage 8 gives 7 in round 1 and 15 in round 2, which
    // is exactly the row's maximum.
    std::int16_t* v = rows<C>();
    const int stage = v[kRowStage];
    const bool second = v[kRowRound] == 2;
    int rank;
    if constexpr (C == 4)
        rank = (stage <= 4 ? stage - 1 : stage - 2) + (second ? 7 : 0);
    else
        rank = second ? stage + 7 : stage - 1;
    v[kRowStageRank] = std::int16_t(rank);
}

// One step of the row's value with the wrap at both ends.
template <int C>
void stepValue(int row, int by) {
    // A value that starts outside the limits is brought back by the wrap: a game rank of 9 steps
    // to 0 in either direction. The Exit row has both limits at 0 and so stays 0.
    std::int16_t& v = rows<C>()[row];
    const std::int16_t lo = minTable<C>()[row], hi = maxTable<C>()[row];
    v = std::int16_t(v + by);
    if (v < lo) v = hi;
    if (v > hi) v = lo;
}

// Copies 2 and 4 pass over the other player's ship once more.
template <int C>
void change(int row, int by) {
    stepValue<C>(row, by);
    if constexpr (C != 3) {
        if (row == kRow1P || row == kRow2P) {
            const std::int16_t* v = rows<C>();
            // With 1P at 1 and 2P at 0, a step left gives 0, which is taken, and the second step
            // wraps to 6. One extra step is enough, as only one other row can hold a ship. Since 0
            // counts like a ship here, both rows cannot be "NoUse" together.
            if (v[kRow1P] == v[kRow2P]) stepValue<C>(row, by);
        }
    }
}

template <int C>
void clearSwitches() {
    // The first five switches are shared by the copies; only the hit region display has one per
    // copy.
    NoHit = BombMany = SokuTame = DebugWrite = DisposalBar = 0;
    if constexpr (C == 2) HitRegionDisp_2_ = 0;
    if constexpr (C == 3) HitRegionDisp = 0;
    if constexpr (C == 4) HitRegionDisp_4_ = 0;
}

template <int C>
void testPlay() {
    const std::int16_t* v = rows<C>();
    std::int16_t* data = C == 2 ? TestPlayData_2_ : C == 3 ? TestPlayData : TestPlayData_4_;
    std::int16_t* rank = C == 2 ? TestPlayRankData_2_ : C == 3 ? TestPlayRankData : TestPlayRankData_4_;
    // Splits the rows into two records of four: ships, round and stage in one, the game rank to
    // shot rank rows in the other. The order of the rows is thus the layout of the records.
    for (int i = 0; i < 4; ++i) {
        data[i] = v[kRow1P + i];
        rank[i] = v[kRowGameRank + i];
    }
    // One is added so that the first play mode, row value 0, still gives a flag other than 0; 0 is
    // put back after the play.
    if constexpr (C != 3) TestPlayFlg = std::int16_t(v[kRowPlayMode] + 1);
    SystemMode = 1;
    if (SysReg_Addr) SysReg_Addr[kRegTestPlay] = kTestPlayMark;

    // Cleared before the held keys are looked at, so without DebugOk the play starts with every
    // one of these switches off.
    clearSwitches<C>();
    if (DebugOk) {
        // Reads the keys held at this moment, not new presses: the buttons must already be down
        // when start is pressed. The third button counts in copy 3 alone and has no line on the
        // page.
        const std::uint8_t held = Key[1];
        NoHit = (held & kKeyButton1) ? 1 : 0;
        BombMany = (held & kKeyButton2) ? 1 : 0;
        if constexpr (C == 3) SokuTame = (held & kKeyButton3) ? 1 : 0;
    }
    if constexpr (C == 2) {
        PlayerStartupInit_2_();
        GameLoop_2_();
    }
    if constexpr (C == 3) {
        PlayerStartupInit();
        GameLoop();
    }
    if constexpr (C == 4) {
        PlayerStartupInit_4_();
        GameLoop_4_();
    }

    // The way back: service mode is restored and the switches are cleared so that they do not
    // outlast the play, then a fade still running is allowed to end before the screen is set up
    // from scratch.
    SystemMode = 2;
    clearSwitches<C>();
    if constexpr (C != 3) TestPlayFlg = 0;
    WaitFade<C>();
    if constexpr (C == 2) TestLoopInit_2_();
    if constexpr (C == 3) TestLoopInit();
    if constexpr (C == 4) TestLoopInit_4_();
    // The set-up places the cursor anew, so it must be moved back to this page's column; the loop
    // then only sets its height.
    CursorAt<C>(kCursorColumn, kTitleCursorY);
    // Records the keys held now as last frame's, so that in copies 3 and 4 a key still down from
    // the play is not taken as a new press. For copy 2 this does nothing.
    newPresses<C>();
}

template <int C>
void stageSelect() {
    WaitFade<C>();
    Fade<C>(kFadeInBlack, 4, 0, C == 2 ? 6 : 0x8006);
    CursorAt<C>(kCursorColumn, kTitleCursorY);
    newPresses<C>();
    std::int16_t* v = rows<C>();
    for (int r = 0; r < kStageSelectRows; ++r) v[r] = rowTable<C>()[r].start;
    // Replaces the table's start value with the operator's difficulty. Changes made on this page
    // stay in the rows and are not written back to the settings.
    v[kRowGameRank] = Settings<C>()[kSettingDifficulty];
    // Starts true because the start values differ, 1P at 1 and 2P at 0. It is worked out again
    // only when a ship row changes, and only copy 3 lets it block start.
    bool allowed = true;
    int row = 0;
    for (;;) {
        CursorY<C>(rowTable<C>()[row].y - 1);
        Frame<C>();
        // Printed after the frame, and again on every pass, because texts last a single frame.
        page<C>(row, C == 3 && !allowed);

        // Keys are taken once per pass, before any test play, and the tests below all use this
        // snapshot. Only player 1's second button sets the stage rank; the other actions accept
        // either player.
        const std::uint8_t p1 = Pressed<C>(0), any = std::uint8_t(p1 | Pressed<C>(1));
        if (p1 & kKeyButton2) stageRankFromStage<C>();
        if (any & kKeyUp) row = row == 0 ? kRowExit : row - 1;
        if (any & kKeyDown) row = row == kRowExit ? 0 : row + 1;
        // Worked out after the cursor has moved, so left or right pressed together with up or down
        // changes the row just reached.
        const bool ship = row == kRow1P || row == kRow2P;
        if (any & kKeyLeft) change<C>(row, -1);
        if (any & kKeyRight) change<C>(row, 1);
        if (ship && (any & (kKeyLeft | kKeyRight))) allowed = v[kRow1P] != v[kRow2P];

        // Copy 2 refuses start on the Exit row; copies 3 and 4 accept it on any row, copy 3 only
        // while the ships differ.
        const bool start = (any & kKeyStart) && (C == 2 ? row != kRowExit : C == 4 || allowed);
        if (start) testPlay<C>();
        if (row == kRowExit && (any & kKeyButtons)) {
            CursorY<C>(rowTable<C>()[row].y - 1);
            // One more frame before returning, which in copies 3 and 4 also keeps the button that
            // left the page from counting as a new press in the menu.
            Frame<C>();
            return;
        }
    }
}

}  // namespace

void StageSelect() {
    stageSelect<3>();
}
void StageSelect_2_() {
    stageSelect<2>();
}
void StageSelect_4_() {
    stageSelect<4>();
}

// Gives the live rows, not a copy, so later steps show through the pointer. A number outside 2 to
// 4 gives null.
const std::int16_t* StageSelectRowValues(int copy) {
    return copy >= 2 && copy <= 4 ? g_rows[copy - 2] : nullptr;
}

// Zero is below the lower limit of some rows, such as round and stage, which does no harm because
// a visit fills in the start values before anything is drawn.
void StageSelectReset() {
    for (auto& r : g_rows)
        for (std::int16_t& v : r) v = 0;
    for (std::int16_t* rec : {TestPlayData_2_, TestPlayData, TestPlayData_4_, TestPlayRankData_2_, TestPlayRankData,
                              TestPlayRankData_4_})
        for (int i = 0; i < 4; ++i) rec[i] = 0;
}
