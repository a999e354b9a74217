#pragma once
// What the online services ask of the game above them: the stage score
// string's words for the friend store, the pending room invitation for the
// multiplayer calls, and for the game service the sign-in wait, the
// "login_app" option, the own multiplayer plane and the leaderboard id. Each
// is defined in the layer named.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The packed stage words a stage score string carries, each value turned back
// into its stage word; reading stops at the first bad piece. Defined in
// save/online_host.cpp.
std::vector<std::uint32_t> stageWordsOfText(std::string_view text);
// The stage score string's text of one packed stage word. Defined in
// save/online_host.cpp.
const char* stageWordText(std::int32_t word);

// True while a room invitation's id is kept. Defined in ui/online_host.cpp.
bool hasPendingInvitation();
// Forgets the kept room invitation's id. Defined in ui/online_host.cpp.
void clearPendingInvitation();

// Puts up the sign-in wait on the running layer. Defined in ui/online_host.cpp.
void showSignInWait();

// The game-service account is no longer taken as signed in: "login_app" goes
// from 1 to 0 and the options are saved at once; nothing when it is 0
// already. Defined in save/online_host.cpp.
void clearLoginApp();

// The own player's plane in the multiplayer record. Defined in save/online_host.cpp.
void setOwnMultiPlane(std::int32_t plane);

// The id of the game service's total-score leaderboard, a setting of the
// build. Defined in app/rules/leaderboard.cpp.
const std::string& leaderboardTotal();
