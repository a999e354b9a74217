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
#include "arcade/game_info.h"     // the gameInfo cells
#include "arcade/host.h"          // the calls the engine itself makes
#include "play/stage_banks.h"
#include "arcade/game/stage_rules.h"  // ConfirmFrame
#include "ui/host.h"           // GameAwake, GameClose

// The hit points that never run out, and the shot period of a ship that
// never fires on its own.
inline constexpr std::int32_t kHpEndless = 0x7FFFFFFF;
inline constexpr std::int32_t kNoAutoFire = 0x7FFFFFFF;

// The stage draw alone (seed by the room's version, then Random(7)).
void MultiStage();

// Player i's starting charge gauge from its `special` byte (40 at most, -3
// at least; reported when out of that range).
void PlayerGage(int i);
// Player i's power, bombs and sub power from its `attack` and `bomb` bytes
// for its plane code.
void PlayerPower(int i, int code);

// The scene change after a stage: the Infinite Duel hub, the stage map after
// a quit, else the map's result tab (with the total score to the
// leaderboard).
void GameEndFinish();

// Hooks where the arcade board did something of its own: no effect.
void PrintLog(const char* text, ...);
void KoreanStringPrint();
void KoreanStringPrintEnd();
void UsedItem();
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
// Only looks the running layer up.
void FadeOut();

// Back to the start values (tests).
void BridgeReset();
