#pragma once
// What the online services ask of the game above them: the stage score
// string's words for the friend store, the pending room invitation for the
// multiplayer calls, for the game service the sign-in wait, the "login_app"
// option, the own multiplayer plane and the leaderboard id, and for the
// friend store, the HTTP pool and the legacy server the save files, the
// network cipher and the screens they refresh. Each is defined in the layer
// named.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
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

// ---- the friend store and the HTTP pool ----
// The own stage words the owner's friend entry copies: words 0 to
// "lim_stage" of the score record, none while it is -1. Defined in
// save/online_host.cpp.
std::vector<std::uint32_t> ownStageWords();
// The mutex that guards the save files, held around each friend picture file.
// Defined in save/online_host.cpp.
std::mutex& saveFilesMutex();
// Writes the friends file. Defined in save/online_host.cpp.
void saveFriendsList();
// Keeps a content-delivery answer as "info.bin" when it is a JSON object.
// Defined in save/online_host.cpp.
void keepCdnDocument(const char* text, int length);

// The network cipher: the text enciphered and in Base64, and back (nothing
// when the input's length or padding is wrong). Defined in app/cipher/online_host.cpp.
std::string networkSeal(const std::string& text);
std::optional<std::string> networkOpen(const char* data, std::size_t length);

// True while a scene transition runs (no layer may be refreshed). Defined in
// ui/online_host.cpp.
bool sceneInTransition();
// A failed network exchange: the network wait goes and box 362 is shown.
// Defined in ui/online_host.cpp.
void showNetworkFailure();
// A friend's new picture for the friends popups of the running world map.
// Defined in app/entry/online_host.cpp.
void friendPictureArrived(long long id, const std::vector<std::uint8_t>& bytes);

// ---- the legacy server's save sections ----
enum class LegacySection { Profile, Records };  // "data3.bin", "data4.bin"
// The game-service account name (empty until the Java side reported it).
// Defined in save/online_host.cpp.
const std::string& serviceAccountName();
// The section's legacy text; its load from one (and its save when it loaded:
// true); its reset to the start values and save. Defined in save/online_host.cpp.
std::string legacySectionText(LegacySection section);
bool legacyLoadSection(LegacySection section, const std::string& text);
void legacyResetSection(LegacySection section);

// ---- the multiplayer room ----
// The pending invitation's id ("" none). Defined in ui/online_host.cpp.
std::string pendingInvitationId();
// The network wait over the running layer while a room opens. Defined in ui/online_host.cpp.
void showRoomWait();
// The room's key schedule and start, the own country taken now; the own
// play's messages to the room; a received Active or Done applied (nothing
// unless msg holds nine words). Defined in app/core/multi_room.cpp.
void openMultiRoom(std::int32_t plane);
void sendMultiActive(std::int32_t score, std::uint32_t position, std::uint32_t events);
void sendMultiDone(std::int32_t score);
void sendMultiAlive();
void applyMultiActive(const char* id, const std::vector<std::int32_t>& msg);
void applyMultiDone(const char* id, const std::vector<std::int32_t>& msg);
