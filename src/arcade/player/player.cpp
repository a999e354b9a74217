/*
 * Holds the player records and the basic operations on them: status bits, speeds, the position
 * history and the charge gauge. ChargeWords reads three words per ship from the copy's table.
 * SetChargeSteps turns them into thresholds stored in the record, while the step conversions work
 * the same limits out afresh through bands. AddNowStatus also switches the pods' display, and the
 * pods' animation calls it in turn to advance a charge.
 */
#include "arcade/player/player.h"

#include <algorithm>

#include "app/core/records.h"
#include "arcade/assert_log.h"
#include "arcade/gamedata.h"
#include "arcade/player/option.h"
#include "arcade/player/ship_rec.h"

PlayerRec Player[kPlayers];
PlayerRec* Player1 = &Player[0];
PlayerRec* Player2 = &Player[1];
PlayerRec* Player3 = &Player[2];
PlayerRec* Player4 = &Player[3];

std::uint8_t Player_HitAtb[8] = {0, 1, 0, 0, 0, 6, 0, 0};
std::uint8_t Player_HitAtb_4_[8] = {0, 1, 0, 0, 0, 6, 0, 0};
std::int16_t EncountPosi[kPlayers][4] = {};
std::int8_t SelectingChar[kPlayers] = {-1, -1, -1, -1};
std::int16_t SelectingChar_2_[kPlayers] = {};
std::int16_t SelectingChar_4_[kPlayers] = {};
// Three groups of status bits, each holding one state at a time: AddNowStatus clears the whole
// group before setting a bit in it.
const std::uint16_t nowsts_tbl[3] = {0x000F, 0x00F0, 0xFF00};
const std::uint8_t JikiStartPosTbl[8] = {56, 112, 168, 0, 37, 87, 137, 187};
std::int32_t playerCount = 0;

namespace {

constexpr int kShips = 6;
constexpr int kStartLevelCell = 13;  // gameInfo 13 + n: player n's start gauge level

std::int32_t integerPart(std::int32_t v) {
    return v >> 16;
}

// Reads four 32-bit words from copy 3's record only; without that record the speeds stay as they
// are.
void speedsAt(PlayerRec* p, std::size_t at) {
    if (!p->ShipData) return;
    p->SpeedH = ShipWord32(p->ShipData, at);
    p->SpeedV = ShipWord32(p->ShipData, at + 4);
    p->SpeedDiagV = ShipWord32(p->ShipData, at + 8);
    p->SpeedDiagH = ShipWord32(p->ShipData, at + 12);
}

// The d0..d2 and t1..t3 of a ship's gauge.
struct Bands {
    // d is the gauge value one step is worth in each band, t the value at which each band ends.
    std::int32_t d[3];
    std::int32_t t1, t2, t3;
};

bool bands(int copy, int n, const int parts[3], Bands& b) {
    if (n < 0 || n >= kPlayers) return false;
    std::int32_t w[3];
    if (!ChargeWords(copy, Player[n].Ship, w)) return false;
    // The division rounds down and the limits are built from the rounded widths. A word of 125
    // over 12 parts gives a width of 10 and an end at 120, not 125.
    for (int k = 0; k < 3; ++k) b.d[k] = w[k] / parts[k];
    b.t1 = parts[0] * b.d[0];
    b.t2 = b.t1 + parts[1] * b.d[1];
    b.t3 = b.t2 + parts[2] * b.d[2];
    return true;
}

// These add up to 68, the top step of copy 3.
constexpr int kParts3[3] = {12, 20, 36};
constexpr int kParts4[3] = {5, 10, 15};
constexpr int kTopStep3 = 68;
constexpr int kTopStep4 = 60;

}  // namespace

void InitNowStatus(PlayerRec* p, std::uint16_t now, std::uint16_t saved) {
    p->NowStatus = now;
    p->SavedStatus = saved;
}

void SetNowStatus(PlayerRec* p, std::uint16_t s) {
    p->NowStatus = s;
}

// Brings back the status InitNowStatus saved; SetNowStatus and AddNowStatus do not update the
// saved one.
void RetNowStatus(PlayerRec* p) {
    p->NowStatus = p->SavedStatus;
}

// Replaces within a group and leaves the other groups alone: adding 0x0020 to 0x0011 gives 0x0021.
void AddNowStatus(PlayerRec* p, std::uint16_t bit) {
    if (!(p->NowStatus & bit)) {
        const int group = (bit & 0x000F) ? 0 : (bit & 0x00F0) ? 1 : 2;
        p->NowStatus = std::uint16_t((p->NowStatus & ~nowsts_tbl[group]) | bit);
        if (group < 2) return;
    }
    // The pods change with these bits even when the bit was set already.
    // OptDispStatus is written here directly: ClrOptDispStatus refuses in the
    // charge statuses, which is where these bits are set.
    if (bit == kStatusOptions) {
        OpObjAllDisp(p);
        OpSetAllDispFlag(p);
        p->OptDispStatus = kOptShown;
        const int level = gameInfo ? gameInfo[kStartLevelCell + std::clamp(int(p->PlayerNo), 0, kPlayers - 1)] : 0;
        if (p->Ship == kShips && level != 0) {
            const std::uint16_t steps[3] = {p->ChargeStep1, p->ChargeStep2, p->ChargeStep3};
            // Level 1 empties the gauge; 2, 3 and 4 fill it to the first, second and third
            // threshold.
            const std::int32_t value = level == 1 ? 0 : steps[std::clamp(level, 2, 4) - 2];
            // Sets the integer half and keeps the fraction. The shift is done unsigned because a
            // threshold above 32767 would reach the sign bit.
            p->ChargeValue = std::int32_t((std::uint32_t(value) << 16) | (std::uint32_t(p->ChargeValue) & 0xFFFF));
            p->ChargeLeft = 0;
        }
    }
    if (bit == kStatusCharge) {
        OpObjAllUndisp(p);
        OpClrAllDispFlag(p);
        p->OptDispStatus = kOptHidden;
    }
}

// Unlike AddNowStatus, this leaves the pods' display as it is.
void ClrNowStatus(PlayerRec* p, std::uint16_t bits) {
    p->NowStatus = std::uint16_t(p->NowStatus & ~(p->NowStatus & bits));
}

void SetNomlJikiSpeed(PlayerRec* p) {
    speedsAt(p, 0);
}
void SetBombJikiSpeed(PlayerRec* p) {
    speedsAt(p, 16);
}
void SetSpecJikiSpeed(PlayerRec* p) {
    speedsAt(p, 48);
}

void JkSetDispFlag(PlayerRec* p) {
    p->DispFlag = 1;
}
void JkClrDispFlag(PlayerRec* p) {
    p->DispFlag = 0;
}

void PlayerPosHstClear(PlayerRec* p, std::int32_t x, std::int32_t y) {
    // Every entry is filled, so trailing pods find a valid place at once and start out gathered at
    // this point.
    for (PosHstRec& h : p->PosHst) h = {x, y};
    p->HstCount = 0;
}

void PlayerPosHstRegist(PlayerRec* p) {
    const int count = std::clamp(int(p->HstCount), 0, kPosHistory - 1);
    // The newest entry is the one before the write slot, or the last of the ring when that slot is
    // 0. An unmoved ship adds nothing, which is what lets trailing pods come to rest.
    const PosHstRec& last = p->PosHst[count == 0 ? kPosHistory - 1 : count - 1];
    if (last.x == p->PosX && last.y == p->PosY) return;
    p->PosHst[count] = {p->PosX, p->PosY};
    p->HstCount = std::int16_t(count + 1 == kPosHistory ? 0 : count + 1);
}

bool ChargeWords(int copy, int ship, std::int32_t w[3]) {
    const std::int32_t* table = copy == 2 ? ConstTbl_2_ : copy == 3 ? ConstTbl : copy == 4 ? ConstTbl_4_ : nullptr;
    if (!table || ship < 1 || ship > kShips) {
        AssertLog(1, "player  ChargeWords()", "no gauge words for the ship", ship);
        return false;
    }
    // Copy 3's words begin at the table's start: ship 1 has 0 to 2, ship 6 has 15 to 17. In the
    // other copies ship 1 has 8 to 10 and ship 6 has 23 to 25.
    const int first = copy == 3 ? 3 * (ship - 1) : 3 * ship + 5;
    for (int k = 0; k < 3; ++k) w[k] = table[first + k];
    return true;
}

// Copy and Ship must be set first. If the words cannot be read, the old thresholds stay.
void SetChargeSteps(PlayerRec* p) {
    std::int32_t w[3];
    if (!ChargeWords(p->Copy, p->Ship, w)) return;
    std::int32_t t1, t2, t3;
    if (p->Copy == 2) {
        // Copy 2's words are the worth of a single step and are multiplied up. In the other copies
        // they are whole bands, rounded down to a multiple of the parts: copy 4's 52 becomes 50.
        t1 = 6 * w[0];
        t2 = t1 + 10 * w[1];
        t3 = t2 + 18 * w[2];
    } else {
        const int* parts = p->Copy == 3 ? kParts3 : kParts4;
        t1 = parts[0] * (w[0] / parts[0]);
        t2 = t1 + parts[1] * (w[1] / parts[1]);
        t3 = t2 + parts[2] * (w[2] / parts[2]);
    }
    p->ChargeStep1 = std::uint16_t(t1);
    p->ChargeStep2 = std::uint16_t(t2);
    p->ChargeStep3 = std::uint16_t(t3);
}

// With words 120, 200 and 360 each step is worth 10 and the bands end at 120, 320 and 680. A value
// of 150 is then step 12 + 30 / 10 = 15.
int ChargeLevelToGegeNo(int n) {
    Bands b;
    if (!bands(3, n, kParts3, b)) return 0;
    const std::int32_t v = integerPart(Player[n].ChargeValue);
    if (v < b.t1) return b.d[0] ? v / b.d[0] : 0;
    // A band of width 0 cannot be entered, so the divisor here and on the next line is not 0.
    if (v < b.t2) return 12 + (v - b.t1) / b.d[1];
    if (v < b.t3) return 32 + (v - b.t2) / b.d[2];
    return kTopStep3;
}

// Gives the lowest value of a step, reversing the conversion above: with the same words step 15
// returns 120 + 3 * 10 = 150. Steps past 67 give the full gauge.
int GegeNoToChargeLevel(int step, int n) {
    Bands b;
    if (!bands(3, n, kParts3, b)) return 0;
    if (step <= 11) return step * b.d[0];
    if (step <= 31) return b.t1 + (step - 12) * b.d[1];
    if (step <= 67) return b.t2 + (step - 32) * b.d[2];
    return b.t3;
}

int ChargeLevelToGegeNo_4_(int n) {
    Bands b;
    if (!bands(4, n, kParts4, b)) return 0;
    const std::int32_t v = integerPart(Player[n].ChargeValue);
    std::int32_t step;
    if (v < b.t1)
        step = b.d[0] ? v / b.d[0] : 0;
    else if (v < b.t2)
        step = 5 + (v - b.t1) / b.d[1];
    else if (b.d[2] == 0)
        step = kTopStep4;  // a last band of width 0: t2 is t3 already
    else
        step = 15 + (v - b.t2) / b.d[2];
    // The last band has no end of its own, so large values run on until this cap. With words 50,
    // 100 and 150, a value of 200 is step 20, and 700 would be 70 but becomes 60.
    return std::min(step, std::int32_t(kTopStep4));
}

int GegeNoToChargeLevel_4_(int step, int n) {
    Bands b;
    if (!bands(4, n, kParts4, b)) return 0;
    // Goes on past the last band at the same width: with those words step 20 gives 200 and step 60
    // gives 600.
    if (step > 14) return b.t2 + (step - 15) * b.d[2];
    if (step > 4) return b.t1 + (step - 5) * b.d[1];
    return step * b.d[0];
}

PlayerRec* LongLifePlayer_2_() {
    return Player1;
}
PlayerRec* LongLifePlayer() {
    return Player1;
}
// Null when player 1 is not flying, so callers must check, unlike with the two functions above.
PlayerRec* LongLifePlayer_4_(int) {
    return (Player1->PlayFlags & kPlayFlying) ? Player1 : nullptr;
}

void PlayerRecordsClear() {
    for (int i = 0; i < kPlayers; ++i) {
        Player[i] = PlayerRec{};
        // Has to follow the reset, which would wipe the number.
        Player[i].PlayerNo = std::int8_t(i);
        for (auto& e : EncountPosi[i]) e = 0;
        SelectingChar[i] = -1;
        SelectingChar_2_[i] = SelectingChar_4_[i] = 0;
    }
    // Pointed back at their own records, in case they were changed during play.
    Player1 = &Player[0];
    Player2 = &Player[1];
    Player3 = &Player[2];
    Player4 = &Player[3];
}
