/*
 * Turns a frame of raw key and switch input into menu keys and credits, and answers whether a
 * start or continue can be paid for. Each copy's manager runs the shared keyManager with its own
 * CopyRules and ManagerMemory: it takes over IOKey, finds switch edges, makes coins into credits
 * and caps the totals. The coin and credit counters are shared by all three copies. The check
 * functions only read them; the matching CreditDec call does the charging and belongs after a
 * check that returned 1.
 */
#include "arcade/key.h"

#include <algorithm>
#include <cstring>

#include "app/sound/sound.h"
#include "arcade/bookkeeping_4.h"
#include "arcade/game_state.h"
#include "arcade/iokey.h"
#include "arcade/settings.h"

std::uint8_t Key[4] = {};
std::uint8_t Key1Rep = 0;
std::uint8_t Key2Rep = 0;
std::uint8_t KeyRepeatStart = 0;
std::uint8_t KeyRepeatInterval = 0;
std::uint8_t ExKey = 0;
std::uint8_t NowCoin1 = 0;
std::uint8_t NowCoin2 = 0;
std::uint8_t NowCredit1 = 0;
std::uint8_t NowCredit2 = 0;
std::uint8_t NowService = 0;
std::uint8_t OldCoin1 = 0;
std::uint8_t OldCoin2 = 0;
std::uint8_t ServiceCheck = 0;
std::int16_t SP_ExitCnt_2_ = 0;
std::int16_t SP_ExitCnt = 0;
std::int16_t SP_ExitCnt_4_ = 0;

namespace {

// A rate word's conversion: so many coins give so many credits.
struct Rate {
    int coins;
    int credits;
};

// The coin rate setting is an index here, so the order matters: word 3 gives 2 credits for 1 coin
// here, but in kRates9 it asks 4 coins for 1 credit.
constexpr Rate kRates2[] = {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}};
// Copies 3 and 4.
constexpr Rate kRates9[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {1, 2}, {1, 3}, {1, 4}};

struct CopyRules {
    const std::int16_t* settings;
    std::int16_t* exitCount;
    const Rate* rates;
    int rateCount;
    int coinSound;
    bool serviceCounter;  // with separate credits the service credits go to NowService
    bool coinCounter;     // every coin is counted for ever (copy 4's bookkeeping)
};

// What a manager remembers of last frame, per copy.
struct ManagerMemory {
    std::uint8_t lastUpper[2];
    std::int16_t repeat[2];
    std::uint8_t lastLower[2];
    std::uint8_t lastService;
    std::uint8_t serviceHold;
    bool exitInactive;  // the 0x40 switch read 1 last frame
};

ManagerMemory g_memory2{}, g_memory3{}, g_memory4{};

CopyRules rules2() {
    return {EEPROM_Setting_2_, &SP_ExitCnt_2_, kRates2, 8, 0, false, false};
}  // "2_ucredit"
CopyRules rules3() {
    return {EEPROM_Setting, &SP_ExitCnt, kRates9, 9, 166, true, false};
}
CopyRules rules4() {
    return {EEPROM_Setting_4_, &SP_ExitCnt_4_, kRates9, 9, 457, true, true};
}  // "4_t02"

// Stops at 255 instead of wrapping; a wrapped serviceHold would fall below the 9 frames that
// serviceCredit asks for.
std::uint8_t addCapped(std::uint8_t count, int add) {
    return std::uint8_t(std::min(255, count + add));
}

// A change of the upper nibble is reported at once and loads the start delay. The count is tested
// after it is lowered, so with delays of 20 and 10 a held nibble comes again 21 frames after the
// change and then every 11 frames. With both delays at 0, as KeyReset leaves them, it is reported
// every frame.
std::uint8_t menuKey(ManagerMemory& m, int player, std::uint8_t key) {
    std::uint8_t report = 0;
    const std::uint8_t upper = key & 0xF0;
    if (upper != m.lastUpper[player]) {
        report |= upper;
        m.repeat[player] = KeyRepeatStart;
    } else if (--m.repeat[player] < 0) {
        report |= upper;
        m.repeat[player] = KeyRepeatInterval;
    }
    m.lastUpper[player] = upper;
    const std::uint8_t lower = key & 0x0F;
    if (lower != m.lastLower[player]) report |= lower;
    m.lastLower[player] = lower;
    return report;
}

// The service switch gives a credit when it is let go after at least 9 frames.
bool serviceCredit(ManagerMemory& m) {
    const std::uint8_t bit = ExKey & kExKeyService;
    bool credit = false;
    // serviceHold counts frames with the bit at 1 and a 0 clears it, so only a fall from 1 to 0
    // can pass: after 9 frames at 1 the credit comes with the next 0, after 8 it does not. The
    // test has to come before the update below, which would clear the count.
    if (bit != m.lastService && m.serviceHold >= 9) {
        credit = true;
        m.serviceHold = 0;
    }
    m.serviceHold = bit ? addCapped(m.serviceHold, 1) : 0;
    m.lastService = bit;
    return credit;
}

void exitSwitch(const CopyRules& r, ManagerMemory& m) {
    const bool inactive = (ExKey & kExKeyExit) != 0;
    if (DebugOk && inactive) {
        if (!m.exitInactive)
            *r.exitCount = kExitCount;
        else if (*r.exitCount > 0)
            --*r.exitCount;
    }
    // Kept up to date even while DebugOk is off, so turning DebugOk on with the bit already at 1
    // does not count as an edge.
    m.exitInactive = inactive;
}

// A reading of 1 arms old, and the first 0 after it counts one coin; a bit that stays at 0 adds
// nothing more.
void coinSwitch(const CopyRules& r, std::uint8_t bit, std::uint8_t& old, std::uint8_t& coins) {
    if (ExKey & bit) {
        old = 1;
        return;
    }
    if (!old) return;
    old = 0;
    coins = addCapped(coins, 1);
    if (r.coinCounter) ++CoinCounter_4_;
    Effect(r.coinSound);
}

void coinsToCredits(const CopyRules& r, std::uint8_t& coins, std::uint8_t& credits, int rateWord) {
    switch (r.settings[kSettingCoinMode]) {
        case 2:
            coins = 0;
            return;
        case 1:
            credits = addCapped(credits, coins);
            coins = 0;
            return;
        case 0: {
            // A rate word outside the table leaves the coins unconverted but kept.
            if (rateWord < 0 || rateWord >= r.rateCount) return;
            const Rate rate = r.rates[rateWord];
            // Only whole groups convert: at 2 coins for 1 credit, 5 coins give 2 credits and 1
            // coin stays for later frames.
            credits = addCapped(credits, coins / rate.coins * rate.credits);
            coins = std::uint8_t(coins % rate.coins);
            return;
        }
        default:
            return;
    }
}

// True in the frame the service switch gives its credit.
bool keyManager(const CopyRules& r, ManagerMemory& m) {
    std::memcpy(Key, IOKey, sizeof Key);
    // Cleared once taken, so a key shows in one manager call only, unless the host writes it
    // again.
    std::memset(IOKey, 0, sizeof IOKey);

    const bool service = serviceCredit(m);
    if (service) Effect(r.coinSound);
    exitSwitch(r, m);

    Key1Rep = menuKey(m, 0, Key[0]);
    Key2Rep = menuKey(m, 1, Key[1]);

    const std::int16_t* s = r.settings;
    const bool separate = s[kSettingCoinSlot] == 1;
    if (s[kSettingCoinMode] != 2) {
        if (service) {
            if (r.serviceCounter) {
                if (separate)
                    NowService = addCapped(NowService, 1);
                else
                    NowCredit1 = addCapped(NowCredit1, 1);
            } else {
                NowCredit1 = addCapped(NowCredit1, 1);
                // There is no service counter to share here, so with separate credits each player
                // gets one.
                if (separate) NowCredit2 = addCapped(NowCredit2, 1);
            }
        }
        coinSwitch(r, kExKeyCoin1, OldCoin1, NowCoin1);
        coinSwitch(r, kExKeyCoin2, OldCoin2, NowCoin2);
    }

    // Also runs in coin mode 2, where the coin switches are not read, to drop coins left from
    // another mode.
    coinsToCredits(r, NowCoin1, NowCredit1, s[kSettingCoin1]);
    // With separate credits both slots use slot 1's rate; otherwise slot 2 has its own rate and
    // pays into the shared NowCredit1.
    if (separate)
        coinsToCredits(r, NowCoin2, NowCredit2, s[kSettingCoin1]);
    else
        coinsToCredits(r, NowCoin2, NowCredit1, s[kSettingCoin2]);

    NowCredit1 = std::min(NowCredit1, kMaxCredits);
    NowCredit2 = std::min(NowCredit2, kMaxCredits);
    if (r.serviceCounter) NowService = std::min(NowService, kMaxCredits);
    return service;
}

std::uint8_t& creditsOf(const std::int16_t* s, int player) {
    return s[kSettingCoinSlot] == 1 && player == 1 ? NowCredit2 : NowCredit1;
}

int needed(const std::int16_t* s, int continuing) {
    return s[kSettingCoinMode] == 1 && !continuing ? 2 : 1;
}

// The subtraction is done in int, so 1 credit less 2 ends at 0 rather than wrapping to 255.
void take(std::uint8_t& credits, int count) {
    credits = std::uint8_t(std::max(0, credits - count));
}

}  // namespace

void KeyManager_2_() {
    keyManager(rules2(), g_memory2);
}
void KeyManager() {
    ServiceCheck = keyManager(rules3(), g_memory3) ? 1 : 0;
}
void KeyManager_4_() {
    keyManager(rules4(), g_memory4);
}

void IOInit_2_() {
    NowCoin1 = NowCoin2 = NowCredit1 = NowCredit2 = 0;
}

void IOInit() {
    KeyRepeatStart = 20;
    KeyRepeatInterval = 10;
    IOInit_2_();
    NowService = 0;
}

void KeyReset() {
    std::memset(Key, 0, sizeof Key);
    std::memset(IOKey, 0, sizeof IOKey);
    Key1Rep = Key2Rep = 0;
    KeyRepeatStart = KeyRepeatInterval = 0;
    ExKey = 0;
    NowCoin1 = NowCoin2 = NowCredit1 = NowCredit2 = NowService = 0;
    OldCoin1 = OldCoin2 = 0;
    ServiceCheck = 0;
    SP_ExitCnt_2_ = SP_ExitCnt = SP_ExitCnt_4_ = 0;
    // Without these, old key and switch states would still count as last frame's and alter the
    // first edges.
    g_memory2 = ManagerMemory{};
    g_memory3 = ManagerMemory{};
    g_memory4 = ManagerMemory{};
}

int CreditCheck_2_(int player, int continuing) {
    const std::int16_t* s = EEPROM_Setting_2_;
    if (s[kSettingCoinMode] == 2) return 1;
    return creditsOf(s, player) >= needed(s, continuing) ? 1 : 0;
}

void CreditDec_2_(int player, int continuing) {
    const std::int16_t* s = EEPROM_Setting_2_;
    if (s[kSettingCoinMode] == 2) return;
    take(creditsOf(s, player), needed(s, continuing));
}

// With separate credits a player's own credits go first; the service credits
// stand in once those are used up, one credit at a time.
int CreditCheck_4_(int player, int continuing) {
    const std::int16_t* s = EEPROM_Setting_4_;
    if (s[kSettingCoinMode] == 2) return 1;
    const std::uint8_t own = creditsOf(s, player);
    // With no own credits left, a single service credit is enough, even for a coin mode 1 start
    // that costs 2 own credits.
    if (s[kSettingCoinSlot] == 1 && own == 0) return NowService >= 1 ? 1 : 0;
    return own >= needed(s, continuing) ? 1 : 0;
}

void CreditDec_4_(int player, int continuing) {
    const std::int16_t* s = EEPROM_Setting_4_;
    if (s[kSettingCoinMode] == 2) return;
    std::uint8_t& own = creditsOf(s, player);
    if (s[kSettingCoinSlot] == 1 && own == 0) {
        take(NowService, 1);
        return;
    }
    take(own, needed(s, continuing));
}

// Copy 3 spends service credits first, whichever player starts; with
// separate credits one of them is enough even for a start in coin mode 1.
namespace {

// Chosen by the current value, so once NowService reaches 0 the next call falls back to the
// player's own credits.
std::uint8_t& counter(int player) {
    return NowService != 0 ? NowService : creditsOf(EEPROM_Setting, player);
}

}  // namespace

int CreditCheck(int player, int continuing) {
    const std::int16_t* s = EEPROM_Setting;
    if (s[kSettingCoinMode] == 2) return 1;
    const std::uint8_t& c = counter(player);
    if (s[kSettingCoinMode] == 1 && !continuing) {
        // The address tells which counter was picked. For a coin mode 1 start with separate
        // credits, 1 service credit passes (1 > 0), while own credits need 2 (2 > 1).
        const int threshold = &c == &NowService && s[kSettingCoinSlot] == 1 ? 0 : 1;
        return c > threshold ? 1 : 0;
    }
    return c != 0 ? 1 : 0;
}

void CreditDec(int player, int continuing) {
    const std::int16_t* s = EEPROM_Setting;
    if (s[kSettingCoinMode] == 2) return;
    std::uint8_t& c = counter(player);
    take(c, s[kSettingCoinMode] == 1 && !continuing && &c != &NowService ? 2 : 1);
}
