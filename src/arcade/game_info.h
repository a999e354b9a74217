#pragma once
// The cells of gameInfo (app/core/records.h) that the in-play host fills at
// stage start and end; the engine reads the item line and the equipment it
// has collected from them. Plain values unless named a slot.

inline constexpr int kGamePower = 0;        // + player: shot power
inline constexpr int kGameAutoFire = 4;     // + player: auto-fire period in engine steps
inline constexpr int kGameShots = 8;        // + player: shot switches
inline constexpr int kGameSpecX = 12;       // player 1's spec_x
inline constexpr int kGameKeepGauge = 13;   // + player: non-zero keeps the gauge after a charge shot
inline constexpr int kGameItemLine = 17;    // item drift target y
inline constexpr int kGameContinues = 18;
inline constexpr int kGameScore = 19;       // slot: the score at the end
inline constexpr int kGameUpgradeBonus = 20;  // slot
inline constexpr int kGameSkillBonus = 21;    // slot
inline constexpr int kGameTotal = 22;         // slot
inline constexpr int kGameStars = 23;         // slot
inline constexpr int kGameSubmitted = 24;     // slot: what the score submission returned
inline constexpr int kGameFirstThree = 25;    // slot: three stars for the first time
inline constexpr int kGameEquipFirst = 26;    // slots 26..33: the collected equipment
inline constexpr int kGameEquipLast = 33;
inline constexpr int kGameEquipCount = 34;
inline constexpr int kGameChestBits = 35;     // slot: the stage's chest and mission bits
inline constexpr int kGameItemBomb = 36;
inline constexpr int kGameFreeBomb = 37;
inline constexpr int kGameBought = 38;
inline constexpr int kGameStarted = 39;
inline constexpr int kGameBoss = 40;
