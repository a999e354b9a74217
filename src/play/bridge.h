#pragma once
// Calls of the arcade engine into the in-play host: free functions, as the
// engine's own, that read the meta-game's records and write the engine's at
// fixed points of its flow. Stage start builds the players from the stage
// record's plane codes, the operator and plane in use and the pre-stage
// items; a continue opens the continue screen; stage end counts the result,
// saves it and changes the scene on the engine thread. Each of the flow calls
// also goes into the frame trace (arcade/game/frame_trace.h).
//
//   bridge.cpp        awake, continue, end, close, the HUD's item calls, empty hooks
//   bridge_start.cpp  GameStart, MultiStart, PlayerGage, PlayerPower
#include <cstdint>

#include "arcade/dispatch.h"      // SetPlayerInit, ClearFire, DismissEnemy, ...
#include "play/stage_banks.h"   // SetSprite2, SetSprite3, SetSprite4
#include "play/stage_rules.h"   // ConfirmFrame
#include "ui/host.h"            // GameAwake, GameClose

namespace eng {
class Sprite;
}

// gameInfo cells the bridge fills (plain values unless named a slot).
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

// The hit points that never run out, and the shot period of a ship that
// never fires on its own.
inline constexpr std::int32_t kHpEndless = 0x7FFFFFFF;
inline constexpr std::int32_t kNoAutoFire = 0x7FFFFFFF;

// Nothing: copy 4's frame without input ends with it.
void DummyUpdate();

// Single-player stage start from copy 2's select step: the skill values, the
// pre-stage items' upgrade mask, and player 1 with its partners built from
// the stage record's plane codes, with hit points, shot switches, auto-fire
// periods, power and gauges. multiMode = 0.
void GameStart();
// The multiplayer stage start: each taken seat flies its copy-2 ship; the
// stage is drawn from the room's shared seed.
void MultiStart();
// The stage draw alone (seed by the room's version, then Random(7)).
void MultiStage();

// Player i's starting charge gauge from its `special` byte (40 at most, -3
// at least; reported when out of that range).
void PlayerGage(int i);
// Player i's power, bombs and sub power from its `attack` and `bomb` bytes
// for its plane code.
void PlayerPower(int i, int code);

// A player's continue: the HUD's touch off, the touch statics reset and the
// continue screen opened at 20300.
void GameRelay();
// The end of an endless run: the HUD's touch off and the run's result popup
// opened at 31994.
void GameEndlessResult();
// End of a stage: outside the Infinite Duel the bonuses, stars and score
// submission, saving when something new was stored; in every mode
// GameEndFinish on the engine thread's next turn.
void GameEnd();
// The scene change after a stage: the Infinite Duel hub, the stage map after
// a quit, else the map's result tab (with the total score to the
// leaderboard).
void GameEndFinish();

// Players placed at stage start; their EntryOrder counts up to it.
extern std::int32_t playerCount;

// Item events to the HUD of a running in-play scene (nothing without one):
// an equipment chest shown for item record `item` (its sprite, or null), the
// chest taken off, a pick-up mark at (x, y) for player 0.
eng::Sprite* AddEquipItem(int item, int kind);
void RemoveEquipItem(eng::Sprite* sprite);
void AddImageEffect(int player, int x, int y);

// Hooks where the arcade board did something of its own: no effect.
void PrintLog(const char* text, ...);
void KoreanStringPrint();
void KoreanStringPrintEnd();
void UsedItem();
void RewardBonus();
void IntroEnd();
void TutoClear();
void TutoDead();
void InitMultiMark();
void ShowMultiMark();
void InitShield();
void InitShieldHero();
void ShowShieldHero();
void HideShieldHero();
void ShowShieldPart();
void HideShieldPart();
// These only look the running layer up.
void FadeOut();
void GameReward();
void GameResult();

// Back to the start values (tests).
void BridgeReset();
