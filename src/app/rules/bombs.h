#pragma once
// What the arcade engine asks the meta-game during a stage: the price of the
// next bomb and where it comes from and which pre-stage items are active in
// this play (the magnet's pull is the engine's own: arcade/item/item_magnet.h);
// with the ready screen's item switches and partner choices.
//
// The per-frame questions (fBombPriceFast, fOpusFast) run inside
// the arcade frame: they read the value store without the lock and allocate
// nothing.
#include <cstdint>
#include <map>

#include "app/rules/purse.h"

// gameInfo cells of one play's bombs (plain values, not slots).
inline constexpr int kGameBombItemArmed = 36;  // 1 while pre-stage item 11 may still give its bomb
inline constexpr int kGameFreeBombs = 37;
inline constexpr int kGameBombsBought = 38;

inline constexpr int kItemBomb = 11;    // pre-stage item: one bomb, taken when used
inline constexpr int kItemMagnet = 13;  // pre-stage item: items fly to player 1
inline constexpr int kFirstPreStageItem = 11;
inline constexpr int kLastPreStageItem = 16;

// Price-table entries of the first, second and third bought bomb.
inline constexpr int kBombPriceEntry = 9;
inline constexpr int kBombsToBuy = 3;
// The price of a bomb no balance can pay: the purse refuses it whatever is held.
inline constexpr std::int32_t kBombPriceNone = -2'147'483'647;

// The ready screen's on/off switch per item kind (kinds 11 to 16 are used).
extern std::uint8_t itemCheck[kItemKinds];
// The ready screen's partner per stage number: the partner + 1, 0 for none.
extern std::map<int, int> readyPartner;

// 1 when the kind is a pre-stage item, switched on and held (locked read).
int fItemCheck(int kind);

// Bit `bit` (modulo 32) of the active pre-stage items, unlocked.
int fOpusFast(int bit);
// 1 only for a pre-stage item 11 to 16 whose bit is set, locked. Item 11 never
// has a bit: it works through gameInfo's armed cell.
int fOpusReal(int bit);

// Player 1's next bomb: 0 when free, the signed price (below 0 rubies) when it
// must be bought, kBombPriceNone when no more may be bought this play.
std::int32_t fBombPriceFast();  // unlocked
std::int32_t fBombPriceReal();  // locked

// Takes player p's bomb from the first source that has one: its own count,
// the free bombs, the bomb item, then a purchase charged at once (not booked)
// and saved. The caller has checked the price with fCostCheckSub.
void fBombUsed(int p);

int fTypeValue();

// The partner stored for a stage; an absent stage is stored with 0.
int hReadyGetValue(int stage);
void hReadySetValue(int stage, int value);
// Forgets every choice and saves the items.
void hReadyClear();
