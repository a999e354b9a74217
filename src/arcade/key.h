#pragma once
// Input and credits, read the way the arcade boards read them: a key word per
// frame taken over from the host's IOKey, menu versions of it with key repeat
// and edges, coin and service switches that become credits, and the credit
// tests that gate a start or a continue. Copy 2's manager and credit test are
// the live ones; copy 3's and copy 4's serve those copies' own game machines.
#include <cstdint>

extern std::uint8_t Key[4];   // this frame's keys, taken from IOKey
extern std::uint8_t Key1Rep;  // player 1's menu keys: upper nibble with repeat, lower nibble on change
extern std::uint8_t Key2Rep;
extern std::uint8_t KeyRepeatStart;     // 20 after IOInit
extern std::uint8_t KeyRepeatInterval;  // 10 after IOInit

// Service inputs. Nothing writes them in this system, so no coin ever arrives.
extern std::uint8_t ExKey;
inline constexpr std::uint8_t kExKeyCoin1 = 0x01;
inline constexpr std::uint8_t kExKeyCoin2 = 0x02;
inline constexpr std::uint8_t kExKeyService = 0x10;
inline constexpr std::uint8_t kExKeyTest = 0x20;
// A further cabinet switch, active low like the others: the settings screen
// reads it, and letting it go shows the service menus' version labels.
inline constexpr std::uint8_t kExKeyExit = 0x40;

inline constexpr std::uint8_t kMaxCredits = 9;

extern std::uint8_t NowCoin1;  // coins not yet turned into credits
extern std::uint8_t NowCoin2;
extern std::uint8_t NowCredit1;  // player 1's, or shared
extern std::uint8_t NowCredit2;  // player 2's with separate credits
extern std::uint8_t NowService;  // service credits of copies 3 and 4, spent first
extern std::uint8_t ServiceCheck;  // copy 3: 1 in the frame the service switch gave its credit
extern std::uint8_t OldCoin1;    // coin switch held last frame
extern std::uint8_t OldCoin2;

// While DebugOk is set, each copy's manager sets its count to 60 in the
// frame the 0x40 switch is let go and lowers it, down to 0, in each further
// frame the switch stays inactive; the service menus show their version
// labels while it is not 0.
inline constexpr std::int16_t kExitCount = 60;
extern std::int16_t SP_ExitCnt_2_;
extern std::int16_t SP_ExitCnt;
extern std::int16_t SP_ExitCnt_4_;

// Once per frame, first thing of every frame driver of the copy.
void KeyManager_2_();
void KeyManager();
void KeyManager_4_();

// Repeat delays 20 and 10; coins, credits and service credits to 0.
void IOInit();
// Coins and credits to 0 only.
void IOInit_2_();

// 1 when the player (0 or 1) may start (continuing 0) or continue.
int CreditCheck_2_(int player, int continuing);
// Takes the credits of a start or continue; never below 0.
void CreditDec_2_(int player, int continuing);
// Copy 3: NowService while it holds any, else the player's own credits.
int CreditCheck(int player, int continuing);
void CreditDec(int player, int continuing);
int CreditCheck_4_(int player, int continuing);
void CreditDec_4_(int player, int continuing);

// Everything, the managers' own memory of last frame included, back to the
// start of a process (tests).
void KeyReset();
