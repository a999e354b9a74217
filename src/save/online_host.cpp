// The core's side of the online services' calls (online/host.h): the stage
// score string's words, the "login_app" option, the own multiplayer plane,
// the owner's stage words, the save-file mutex, the friends and CDN files,
// the account name and the legacy server's save sections, and for the cloud
// database the per-device account, the clock, the selected stage and the
// per-user backup's counters.
#include "online/host.h"

#include <algorithm>

#include "app/core/game_manager.h"
#include "app/core/multi_hero.h"
#include "app/core/records.h"
#include "app/rules/areas.h"
#include "app/rules/mail.h"
#include "app/rules/purse.h"
#include "app/rules/stage_score.h"
#include "save/device_account.h"
#include "save/json_read.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "save/score_info.h"
#include "save/sync_manager.h"

// Turns the score string into stage words in two passes: splitScoreWords gives the numbers, then
// the loop reads the same text again piece by piece to find where the list must end. The walk
// relies on the split giving one word per comma-separated piece, in the same order. Only the words
// kept are passed through scoreWordOf.
std::vector<std::uint32_t> stageWordsOfText(std::string_view text) {
    std::vector<std::uint32_t> words = splitScoreWords(text);
    // A value above 0x7FFFFFFF ends the list: no stage word travels as one. The
    // split keeps a longer piece's low 32 bits, so its digits are looked at too.
    std::size_t at = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::size_t comma = text.find(',', at);
        std::string_view piece = text.substr(at, comma == std::string_view::npos ? text.npos : comma - at);
        // Leading zeros don't count as length. A piece of zeros alone makes find_first_not_of
        // return npos, and the min turns that into the piece's size, so the piece becomes empty
        // instead of remove_prefix running past its end.
        piece.remove_prefix(std::min(piece.find_first_not_of('0'), piece.size()));
        // The length test catches what the value test can't: a piece with nine significant digits
        // may have low 32 bits that look like a small, valid word. The cut drops this word and
        // those after it; words 0 to i-1 stay.
        if (piece.size() > 8 || words[i] > 0x7FFFFFFFu) {
            words.resize(i);
            break;
        }
        // After the last piece comma is npos, so this wraps to 0, still a valid start for substr.
        at = comma + 1;
    }
    for (std::uint32_t& w : words) w = scoreWordOf(w);
    return words;
}

const char* stageWordText(std::int32_t word) { return fScoreString(word); }

// Does nothing unless the flag is exactly 1, so repeated calls cause no further file writes or
// change counts.
void clearLoginApp() {
    if (optionInfo.loginApp != 1) return;
    optionInfo.loginApp = 0;
    SaveManager::In()->saveOptionInfo(1);
}

void setOwnMultiPlane(std::int32_t plane) { multiHero[0].plane = plane; }

std::vector<std::uint32_t> ownStageWords() {
    std::vector<std::uint32_t> words;
    if (!scoreInfo) return words;
    // The words start at kScoreWordBase, so this is how many the table can hold; a table shorter
    // than the base gives 0, not a negative bound, which std::clamp needs.
    const int held = std::max(scoreInfoCells() - kScoreWordBase, 0);
    // The limit stage is an index, hence the + 1. With room for 10 words, a limit of 3 gives 4
    // words, -1 gives none and 50 is held to 10.
    const int n = std::clamp(scoreInfo[kScoreLimStage] + 1, 0, held);
    for (int i = 0; i < n; ++i) words.push_back(std::uint32_t(scoreInfo[kScoreWordBase + i]));
    return words;
}

std::mutex& saveFilesMutex() { return GameManager::_mutex; }

void saveFriendsList() { SaveManager::In()->saveFriendsInfo(); }

void keepCdnDocument(const char* text, int length) { SaveManager::In()->saveDataCdn(text, length); }

const std::string& serviceAccountName() { return GameManager::In()->getAccountName(); }

// Any section other than Profile is taken as the play records. The text is empty when the section
// has no file path yet, so an empty result means there was nothing to send.
std::string legacySectionText(LegacySection section) {
    SaveManager* save = SaveManager::In();
    return section == LegacySection::Profile ? save->saveStringStruct() : save->saveStringRecord();
}

// The file is written only after the text has been applied, so text that does not parse leaves
// both memory and file as they were. False can also mean that the write failed; by then the new
// values are already in memory. The friends' marks are not read from a profile text, but the save
// writes the current ones.
bool legacyLoadSection(LegacySection section, const std::string& text) {
    SaveManager* save = SaveManager::In();
    if (section == LegacySection::Profile) return save->loadStringStruct(text) && save->saveDataStruct();
    return save->loadStringRecord(text) && save->saveDataRecord();
}

// Resets memory first and then saves, so that the file does not bring the old values back on the
// next start. The profile's reset leaves the friends' marks alone, and they are written out again
// here.
void legacyResetSection(LegacySection section) {
    SaveManager* save = SaveManager::In();
    if (section == LegacySection::Profile) {
        save->initDataStruct();
        save->saveDataStruct();
    } else {
        save->initDataRecord();
        save->saveDataRecord();
    }
}

// Saved at once, with the change counted, so the mark outlives the process.
void markDeviceAccountCreated() {
    optionInfo.createAuth = 1;
    SaveManager::In()->saveOptionInfo(1);
}

void setGameServerTime(std::int64_t serverMillis) { GameManager::In()->setServerTime(serverMillis); }

std::int64_t gameServerOffset() { return GameManager::In()->getServerClockOffset(); }

// Without a score table the answer is 0, which a caller can't tell from stage index 0.
std::int32_t selectedStageIndex() { return scoreInfo ? scoreInfo[score_info::kCurStage] : 0; }

DeviceSignIn deviceSignIn(bool legacy) { return buildDeviceSignIn(legacy); }

void deviceAccountIsLegacy() { recordLegacyDeviceAccount(); }

void syncAnalyzeCoc(const std::string& text) { SyncManager::In()->analyzeCoc(text); }

namespace {

// The backup's sections in request order: score, stroke, achieve, operate,
// item, mail, option, plane, struct.
constexpr SyncSection kRequestOrder[kSyncSections] = {
    SyncSection::Score, SyncSection::Stroke, SyncSection::Achieve, SyncSection::Operate, SyncSection::Item,
    SyncSection::Mail,  SyncSection::Option, SyncSection::Plane,   SyncSection::Struct};

void combineSection(SyncManager* sync, SyncSection s, Json::Value& out) {
    switch (s) {
        case SyncSection::Score: sync->combineScore(out); break;
        case SyncSection::Stroke: sync->combineStroke(out); break;
        case SyncSection::Achieve: sync->combineAchieve(out); break;
        case SyncSection::Operate: sync->combineOperate(out); break;
        case SyncSection::Plane: sync->combinePlane(out); break;
        case SyncSection::Item: sync->combineItem(out); break;
        case SyncSection::Mail: sync->combineMail(out); break;
        case SyncSection::Option: sync->combineOption(out); break;
        case SyncSection::Struct: sync->combineStruct(out); break;
        default: break;
    }
}

}  // namespace

std::string syncCocText() {
    Json::Value out(Json::objectValue);
    SyncManager::In()->combineCocAll(out);
    return Json::FastWriter().write(out);
}

// The number is a position in kRequestOrder, not a SyncSection value. A number out of range is no
// error: it gives the text of an empty object.
std::string syncSectionText(int section) {
    Json::Value out(Json::objectValue);
    if (section >= 0 && section < kSyncSections) combineSection(SyncManager::In(), kRequestOrder[section], out);
    return Json::FastWriter().write(out);
}

std::string syncPushText() {
    SyncManager* sync = SyncManager::In();
    // The loop tests this copy, so a change that a combine call makes to pushMask can't alter
    // which sections go into the same text.
    const std::uint32_t mask = sync->pushMask;
    Json::Value out(Json::objectValue);
    for (SyncSection s : kRequestOrder) {
        if (mask & syncSection(s).bit) combineSection(sync, s, out);
    }
    // The bits go only with the write's success (request 1131), so a failed
    // write pushes the same sections again.
    sync->pushMask = mask;
    return Json::FastWriter().write(out);
}

// Returns positions in kRequestOrder, the numbers syncSectionText and syncAnalyzeSection take.
// With only the mail bit set in pullMask the result is {5}.
std::vector<int> syncPulledSections() {
    std::vector<int> out;
    for (int k = 0; k < kSyncSections; ++k) {
        if (SyncManager::In()->pullMask & syncSection(kRequestOrder[k]).bit) out.push_back(k);
    }
    return out;
}

void syncNewReadRound() { SyncManager::In()->failureShown = false; }

// The case numbers repeat the positions in kRequestOrder by hand. Reordering that table without
// this switch would hand one section's text to another section's reader. Other numbers are
// ignored.
void syncAnalyzeSection(int section, const std::string& text) {
    SyncManager* sync = SyncManager::In();
    switch (section) {
        case 0: sync->analyzeScore(text); break;
        case 1: sync->analyzeStroke(text); break;
        case 2: sync->analyzeAchieve(text); break;
        case 3: sync->analyzeOperate(text); break;
        case 4: sync->analyzeItem(text); break;
        case 5: sync->analyzeMail(text); break;
        case 6: sync->analyzeOption(text); break;
        case 7: sync->analyzePlane(text); break;
        case 8: sync->analyzeStruct(text); break;
        default: break;
    }
}

void syncClearPushMask() { SyncManager::In()->pushMask = 0; }

// Lets one failure box through per read round: the first caller gets true and raises the flag,
// later ones get false until syncNewReadRound lowers it.
bool syncClaimFailureBox() {
    SyncManager* sync = SyncManager::In();
    if (sync->failureShown) return false;
    sync->failureShown = true;
    return true;
}

// Empty text is answered here and never reaches the parser. The caller sees nullopt for it, just
// as for text that parseJson gives no value for.
std::optional<Json::Value> parseAnswer(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return parseJson(text.data(), text.size());
}

std::optional<std::int64_t> answerInt64(const Json::Value& object, const char* key) { return jsonInt64(object, key); }

std::optional<std::int32_t> answerInt32(const Json::Value& object, const char* key) { return jsonInt32(object, key); }

std::optional<std::string> answerText(const Json::Value& object, const char* key) { return jsonText(object, key); }

std::int64_t gameUtcMillis() { return GameManager::In()->getUtcMillis(); }

// Inserts one mail per filled slot and returns how many. Slots run from last to first with rising
// times: for items {5, -1, 7} and counts {1, 3, 2}, slot 2 goes in at now, slot 1 is skipped for
// its negative item, slot 0 goes in at now + 2, and the result is 2.
int mailCouponRewards(const std::int32_t items[3], const std::int32_t counts[3]) {
    constexpr int kCouponRewardText = 332;  // TableText "This is the coupon reward."
    const std::int64_t now = GameManager::In()->getUtcMillis();
    int mails = 0;
    for (int slot = 2; slot >= 0; --slot) {
        // Item 0 is a real item; just a negative item or a count of 0 or less marks an empty slot.
        if (items[slot] < 0 || counts[slot] <= 0) continue;
        hMailInsert(1, items[slot], counts[slot], kCouponRewardText, now + (2 - slot), std::string(), 0);
        ++mails;
    }
    // One save after the loop covers all the slots; it runs even when no mail was inserted.
    SaveManager::In()->saveMailInfo(1);
    return mails;
}

// Makes no saveMailInfo call of its own, unlike mailCouponRewards; mailboxRead makes it once after
// a batch.
void insertMail(int type, int kind, int count, int msg, std::int64_t time, const std::string& sender, int option) {
    hMailInsert(type, kind, count, msg, time, sender, option);
}

bool broadcastMailReceived(const std::string& key) {
    const auto& list = SaveManager::In()->broadcastMailList;
    return std::find(list.begin(), list.end(), key) != list.end();
}

// Appends without looking for the key, so ask broadcastMailReceived first or the list gets
// duplicates. The list is saved through saveItemInfo, by saveReceivedBroadcasts or
// mailboxRead(true).
void recordBroadcastMail(const std::string& key) { SaveManager::In()->broadcastMailList.push_back(key); }

void saveReceivedBroadcasts() { SaveManager::In()->saveItemInfo(1); }

// Closes a batch of insertMail calls. Pass true when recordBroadcastMail was used, as the received
// keys go out with the item section and not with the mail file. The new-mail option is set and
// saved before hMailNewMark runs.
void mailboxRead(bool broadcast) {
    SaveManager* save = SaveManager::In();
    save->saveMailInfo(1);
    if (broadcast) save->saveItemInfo(1);
    optionInfo.mailNew = 1;
    save->saveOptionInfo(1);
    hMailNewMark();
}

std::string transferCopyText() {
    Json::Value copy(Json::objectValue);
    SyncManager::In()->combineTransfer(copy);
    return Json::FastWriter().write(copy);
}

void emptyDeviceAfterTransfer() { SyncManager::In()->emptyAfterTransfer(); }

void applyTransferCopy(const Json::Value& copy) { SyncManager::In()->applyTransfer(copy); }

void refreshPurseCounters() {
    fWingEdit();
    fGoldEdit();
    fRubyEdit();
}

// A country of 0 or more is a choice already made and is kept. Only the reset value -1 is replaced
// by the device's code, and only then is the file written.
void settleLanguageAfterReset() {
    if (optionInfo.country >= 0) return;
    optionInfo.country = std::int8_t(GameManager::In()->getCountryCode());
    SaveManager::In()->saveOptionInfo(1);
}

#ifdef QV_OPERATOR_TOOLS
void releaseMailList() { mailInfo.clear(); }

// A null list leaves the items in their initial state; otherwise the list is applied on top of
// that state, so nothing of the former items remains beneath it.
void replaceDeviceItems(const Json::Value* itemList) {
    SaveManager::In()->initItemInfo();
    if (itemList) SyncManager::In()->analyzeItemCore(*itemList);
}

void removeAreaScores(int area) { hAreaRemoveScores(area); }
void sortAreaScores() { hAreaScoresSort(); }
#endif
