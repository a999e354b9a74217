#pragma once
// Calls of the arcade engine into the in-play host. Most are least forms for
// now: the host's side of a stage (ships from plane codes, results, graphics
// banks, enemy patterns) is not built yet. Each such call goes into the frame
// trace (arcade/game/frame_trace.h) so that the engine's flow can be followed.
#include <cstdint>

// Nothing: copy 4's frame without input ends with it.
void DummyUpdate();

// Single-player stage start, once from the start screen: the players and
// their ships; multiMode = 0.
void GameStart();
// The multiplayer counterpart of GameStart.
void MultiStart();
// End of a stage: results, saving and the scene change. Reads the stage
// score from the value slot in word 19 of gameInfo.
void GameEnd();
// Stage set-up hook; no effect.
void GameReward();
// Empty.
void RewardBonus();
// For each player in play: its copy's start set-up with the flag.
void SetPlayerInit(int flag);
// Marks every live enemy bullet for removal.
void ClearFire();
// Ends every enemy of the three copies through its death script.
void DismissEnemy();
// Once per played frame: counts enemyBossSkip down to 0 (and runs the
// stage's timed patterns).
void ConfirmFrame();

// Load the stage graphics of copy 2, 3 or 4 for bank 0..7; a bank without
// graphics (9, -1) leaves none loaded. The bank loaded, -1 none.
void SetSprite2(int bank);
void SetSprite3(int bank);
void SetSprite4(int bank);
extern std::int32_t SpriteBank2;
extern std::int32_t SpriteBank3;
extern std::int32_t SpriteBank4;

// A player's continue: the continue screen. Least form: traced.
void GameRelay();
// The end of an endless run: the run's result popup. Least form: traced.
void GameEndlessResult();
// Players placed at stage start; their EntryOrder counts up to it.
extern std::int32_t playerCount;
// The stage counters and result flags at their starts before play begins.
void GameAwake();
// The arcade's exit when a screen object exists; nothing otherwise.
void GameClose();

// Back to the start values (tests).
void BridgeReset();
