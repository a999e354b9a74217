#pragma once
// What the online services ask of the game above them: the stage score
// string's words for the friend store, the pending room invitation for the
// multiplayer calls, for the game service the sign-in wait, the "login_app"
// option, the own multiplayer plane and the leaderboard id, for the friend
// store, the HTTP pool and the legacy server the save files, the network
// cipher and the screens they refresh, and for the cloud database its
// account, clock, boxes, backup, mail and transfer steps. Each is defined in
// the layer named.
#include <json/json.h>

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

// ---- The cloud database's calls up ----

// The after-sign-in and after-sign-out steps of the database account, each
// posted to the engine thread. Defined in app/entry/platform_callbacks.cpp.
void hFirebaseAfterSignIn();
void hFirebaseAfterSignOut();

// A message box with that code as a popup at the box layer id (10000).
// Defined in ui/online_host.cpp.
void showOnlineBox(int code);
// Takes the network wait down. Defined in ui/online_host.cpp.
void stopNetworkWait();

// "create_auth" := 1, the options saved at once. Defined in save/online_host.cpp.
void markDeviceAccountCreated();
// The game clock on server time, and its server offset (0: none yet).
// Defined in save/online_host.cpp.
void setGameServerTime(std::int64_t serverMillis);
std::int64_t gameServerOffset();
// The selected stage index (word 2 of the stage record). Defined in save/online_host.cpp.
std::int32_t selectedStageIndex();

// One attempt's sign-in of the per-device account. The password lives only
// for the call: the caller wipes it (wipeSecret). secret: the password comes
// from the drawn secret, so a refused attempt may fall back to the derived one.
struct DeviceSignIn {
    std::string email;
    std::string password;
    std::int32_t createFlag = 0;
    bool secret = false;
};
// legacy: the derived password whatever the auth file says. Defined in save/online_host.cpp.
DeviceSignIn deviceSignIn(bool legacy);
// A derived password was taken after a drawn one was refused: from now on
// the device signs in with the derived one. Defined in save/online_host.cpp.
void deviceAccountIsLegacy();

// The per-user backup's counters: the pulled counter list, one pulled
// section (0 score .. 8 struct), the push mask emptied, and the one failure
// box of a round of reads (true when this failure is the round's first).
// Defined in save/online_host.cpp.
void syncAnalyzeCoc(const std::string& text);
// The backup's writes: {"cocList": the nine local counters}; one section
// (0 score .. 8 struct) with its counter; every section whose push bit is
// set, in that order ("{}" for none); the pull mask's sections in that order;
// the failure box of a new round of reads allowed again.
std::string syncCocText();
std::string syncSectionText(int section);
std::string syncPushText();
std::vector<int> syncPulledSections();
void syncNewReadRound();
void syncAnalyzeSection(int section, const std::string& text);
void syncClearPushMask();
bool syncClaimFailureBox();

// The save layer's JSON reading (parseJson and its typed accessors) for the
// database's answers: the empty text and a text that does not parse give
// nullopt. Defined in save/online_host.cpp.
std::optional<Json::Value> parseAnswer(const std::string& text);
std::optional<std::int64_t> answerInt64(const Json::Value& object, const char* key);
std::optional<std::int32_t> answerInt32(const Json::Value& object, const char* key);
std::optional<std::string> answerText(const Json::Value& object, const char* key);

// The game clock's UTC milliseconds. Defined in save/online_host.cpp.
std::int64_t gameUtcMillis();
// Mails the coupon's rewards, slots 2, 1, 0 (kind >= 0, amount > 0), and
// saves the mailbox; the number of mails. Defined in save/online_host.cpp.
int mailCouponRewards(const std::int32_t items[3], const std::int32_t counts[3]);
// The popup that shows the mailed rewards, reading the three kinds and
// amounts while it builds. Defined in shop/online_host.cpp.
void showCouponRewards(std::int32_t* items, std::int32_t* counts, int mails);

// The mailbox's calls up. A mail into the list (kept newest first); whether
// a broadcast mail's key was received already, and recording one; the end of
// a mailbox read: the mail list (and for broadcasts item.bin, which keeps the
// received keys) saved, "mail_new" := 1 with the options saved, and the
// new-mail mark redrawn. Defined in save/online_host.cpp.
void insertMail(int type, int kind, int count, int msg, std::int64_t time, const std::string& sender, int option);
bool broadcastMailReceived(const std::string& key);
void recordBroadcastMail(const std::string& key);
void mailboxRead(bool broadcast);
// item.bin saved for the received keys alone.
void saveReceivedBroadcasts();
// The new-mail mark on the map's tabs, posted to the engine thread. Defined
// in map/new_marks.cpp.
void hMailNewMark();
// The version answer: the update boxes when the stored code is below force
// or recommend (-1: none), then the stored code cleared. Defined in ui/online_host.cpp.
void checkAppVersion(int force, int recommend);

// The account transfer's save side: the whole save as its cloud copy's text;
// the device emptied after an upload; a downloaded copy applied over it; the
// currency counters on screen refreshed; an unset language set from the
// device's and saved. Defined in save/online_host.cpp.
std::string transferCopyText();
void emptyDeviceAfterTransfer();
void applyTransferCopy(const Json::Value& copy);
void refreshPurseCounters();
void settleLanguageAfterReset();

// After the area scores for the ranking popup: the area ranking board when
// the "ranking" option is on, else the result tab's lucky pack. Defined in
// map/online_host.cpp.
void afterAreaScoresShown();

#ifdef QV_OPERATOR_TOOLS
// ---- the operator tools ----
// Releases and empties the device's mail list. Defined in save/online_host.cpp.
void releaseMailList();
// The device's items back to a new game's, then, when given, the item list
// taken onto the device as the backup's reader does. Defined in save/online_host.cpp.
void replaceDeviceItems(const Json::Value* itemList);
// The area ranking's entries of one area removed; the whole list sorted and
// ranked. Defined in save/online_host.cpp.
void removeAreaScores(int area);
void sortAreaScores();
#endif
