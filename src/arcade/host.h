#pragma once
// The calls the arcade engine makes into the in-play host above it: the stage
// start and end, the continue and endless-result screens, the HUD's item
// marks and the stage graphics banks. The in-play layer (src/play/) defines
// them.

namespace eng {
class Sprite;
}

// Nothing: copy 4's frame without input ends with it. Defined in play/bridge.cpp.
void DummyUpdate();

// Single-player stage start from copy 2's select step: the skill values, the
// pre-stage items' upgrade mask, and player 1 with its partners built from
// the stage record's plane codes, with hit points, shot switches, auto-fire
// periods, power and gauges. multiMode = 0. Defined in play/bridge_start.cpp.
void GameStart();
// The multiplayer stage start: each taken seat flies its copy-2 ship; the
// stage is drawn from the room's shared seed. Defined in play/bridge_start.cpp.
void MultiStart();

// A player's continue: the HUD's touch off, the touch statics reset and the
// continue screen opened at 20300. Defined in play/bridge.cpp.
void GameRelay();
// The end of an endless run: the HUD's touch off and the run's result popup
// opened at 31994. Defined in play/bridge.cpp.
void GameEndlessResult();
// End of a stage: outside the Infinite Duel the bonuses, stars and score
// submission, saving when something new was stored; in every mode
// GameEndFinish on the engine thread's next turn. Defined in play/bridge.cpp.
void GameEnd();

// Item events to the HUD of a running in-play scene (nothing without one):
// an equipment chest shown for item record `item` (its sprite, or null), the
// chest taken off, a pick-up mark at (x, y) for player 0. Defined in
// play/bridge.cpp.
eng::Sprite* AddEquipItem(int item, int kind);
void RemoveEquipItem(eng::Sprite* sprite);
void AddImageEffect(int player, int x, int y);

// Hook where the arcade board counted its reward bonus: no effect. Defined in
// play/bridge.cpp.
void RewardBonus();
// Only look the running layer up. Defined in play/bridge.cpp.
void GameReward();
void GameResult();

// k 0..7 loads stage k's banks of the copy (images already held are kept, a
// missing one is tried again by the next call); any other k, -1 included,
// releases them and loads nothing. A stage other than the loaded one releases
// the old banks first. Defined in play/stage_banks.cpp.
void SetSprite2(int k);
void SetSprite3(int k);
void SetSprite4(int k);

// The touch statics back to their reset values (not touchPause, not the
// double tap's time). Defined in play/main_layer.cpp.
void InitTouchValue();
