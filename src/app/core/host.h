#pragma once
// The calls the core makes into the layers above it: the arcade engine's
// records, the screens and the scene toolkit. Each is defined by the layer
// that owns what it touches, in that layer's core_host.cpp.
#include <cstdint>

// ---- the arcade engine ----

// A new value-store slot for each player's lives, bombs, score, sub power, power, shield; arcade defines it.
void newPlayerSlots();
// How many player records the engine keeps; arcade defines it.
int playerSlots();
// The value-store slot of player p's bombs; arcade defines it.
std::int32_t playerBombsSlot(int p);
// The value-store slot of player 1's bombs; arcade defines it.
std::int32_t playerOneBombsSlot();
// Word `word` of the current play's mission counters; arcade defines it.
std::int32_t missionCounter(int word);

// The multiplayer room's hold on the player records; arcade defines them.
// True while a stage of copy 2 runs (system mode 1, game mode 9), and once its end came.
bool multiStageRunning();
bool multiStageEnded();
// A peer's movement target, its events (bit 0 hit, 1 power lost, 2 power
// gained) and its end, on player record p.
void multiPlayerTarget(int p, std::int32_t x, std::int32_t y);
void multiPlayerEvents(int p, std::uint32_t events);
void multiPlayerDone(int p);
// The participant rank flying record p (-1 none).
void multiPlayerRank(int p, std::int32_t rank);
// The arcade's frame count.
std::uint32_t arcadeFrames();

// ---- the arcade's renderer ----

// The TTF font file of the screen labels; play/video defines it.
const char* labelFont();

// ---- the scene toolkit ----

// Closes the doors over the running scene, then routes to sceneId; ui defines it.
void closeDoorsTo(int sceneId);
// Opens the box saying the server's time has not come (message 38, OK only); ui defines it.
void showNoServerTimeBox();
// Opens message box code (with its value) over the top popup; ui defines it.
void showMessageBox(int code, int value);
// Shows the network wait on the running layer; ui defines it.
void showNetworkWait();
// Counts a running sign-in wait from 0 again; ui defines it.
void restartSignWait();
// Counts the running layer's currency bar to the held wings, gold or rubies; ui defines them.
void refreshWingBar();
void refreshGoldBar();
void refreshRubyBar();

// ---- the screens ----

// Points the top popup at the rubies or gold the player lacks (the shop turns its tab); shop defines it.
void showLackedCurrency(bool rubies);
// Opens the Infinite Duel's sign-up form, or the move of the registration to
// the signed-in social account, on the running layer under its id; infinite defines them.
void openInfiniteLogin();
void openInfiniteIdChange(bool otherAccount);
// Sets the run screen's day and the day before it; infinite defines it.
void setEndlessDays(std::int32_t day);
// Nonzero when the operator list shows cards of grade g (1 to 4); hangar defines it.
std::uint8_t operatorListGrade(int g);
// Nonzero when the operator list shows locked cards; hangar defines it.
std::uint8_t operatorListLock();
// Nonzero when the operator list's skill filter button b (1 to 16) is on; hangar defines it.
std::uint8_t operatorListSkillButton(int b);
// The operator list's sort: zero highest level first, nonzero lowest; hangar defines it.
std::uint8_t operatorListLevelUpdown();
// Nonzero when the plane list shows planes of level class c (0 to 2); hangar defines it.
std::uint8_t deckListClass(int c);
// Nonzero when the plane list shows locked planes; hangar defines it.
std::uint8_t deckListLock();
// The plane list's sort: nonzero highest level first, zero lowest; hangar defines it.
std::uint8_t deckListUpgradeUpdown();
// Whether the top popup is the operator list or its skill filter; hangar defines it.
bool operatorListOnTop();
// Whether the top popup is the plane list; hangar defines it.
bool deckListOnTop();
