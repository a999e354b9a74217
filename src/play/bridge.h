#pragma once
// Calls of the arcade engine into the in-play host. The stage's start and end
// are least forms for now: the host's side of them (ships from plane codes,
// results and saving) is not built yet. Each such call goes into the frame
// trace (arcade/game/frame_trace.h) so that the engine's flow can be followed.
#include <cstdint>

#include "play/dispatch.h"      // SetPlayerInit, ClearFire, DismissEnemy, ...
#include "play/stage_banks.h"   // SetSprite2, SetSprite3, SetSprite4
#include "play/stage_rules.h"   // ConfirmFrame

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

// The HUD's side of the items. Least forms: traced, nothing shown.
namespace eng {
class Sprite;
}
// Copy 3's equipment item `item` appears: its chest (picture set `icon`) on
// the HUD; the chest sprite, which the item keeps, or null.
eng::Sprite* AddEquipItem(int item, int icon);
// The item's chest leaves the HUD (null: nothing).
void RemoveEquipItem(eng::Sprite* chest);
// Player `player` picked up equipment at (x, y): only player 0 shows it.
void AddImageEffect(int player, int x, int y);
