/*
 * Routes each database answer to the handler for its request id. The hand-over members of
 * FirebaseManager post the four dispatch functions to the engine thread, so a handler can change
 * game state and start the next request of its chain directly. Answered and failed reads share the
 * table in answerRead, where a failure arrives as an empty text; dispatchReadFailure first takes
 * out the ids for which that would be wrong. Writes have separate tables for success and failure.
 */
#include "online/firebase_dispatch.h"

#include "online/firebase_manager.h"
#include "online/host.h"
#include "online/store_manager.h"

namespace {

using namespace firebase_id;

// The read rows whose failure reaches the same handler with the empty text.
void answerRead(const std::string& value, int id, std::int64_t extra) {
    FirebaseManager* fm = FirebaseManager::In();
    // The offset from the first id is the section number: 102 gives 0, 105 gives 3, 110 gives 8.
    // The ids must therefore stay in section order.
    if (id >= kReadScore && id <= kReadStruct) {
        syncAnalyzeSection(id - kReadScore, value);
        return;
    }
    if (id >= kEndlessFirst && id <= kEndlessLast) {
        using Handler = void (FirebaseManager::*)(const std::string&);
        // Indexed by id - 161, so the order of the entries is the order of the ids: 163 picks the
        // third, resultReadEndlessOwnerScore. The range check above is the only bound, so
        // kEndlessLast and this table must grow together.
        static constexpr Handler kEndless[] = {
            &FirebaseManager::resultReadEndlessTopRanking, &FirebaseManager::resultReadEndlessMyRanking,
            &FirebaseManager::resultReadEndlessOwnerScore, &FirebaseManager::resultReadEndlessLastRanking,
            &FirebaseManager::resultReadEndlessLastScore,  &FirebaseManager::resultReadEndlessHallOfFame,
            &FirebaseManager::resultReadEndlessUserRecord, &FirebaseManager::resultCheckEndlessSubmit,
            &FirebaseManager::resultRunEndlessNameNumbering,
        };
        const Handler handler = kEndless[id - kEndlessFirst];
        (fm->*handler)(value);
        return;
    }
    switch (id) {
        case kMailbox: fm->readMailboxSnapshot(value, extra); break;
        case kVersion: fm->resultReadVersion(value); break;
        case kReadCoc: syncAnalyzeCoc(value); break;
        case kReadLoad: fm->resultReadSyncLoaded(value); break;
        case kConfirmLoad: fm->resultReadSyncLoadConfirm(value); break;
        case kConfirmSave: fm->resultReadSyncSaveConfirm(value); break;
        case kFacebookScore: StoreManager::putAppScores(extra, value); break;
        case kAreasScore: fm->resultAreasScore(value, extra); break;
        // The scores are stored before the follow-up step runs. A failed read also comes through
        // here with an empty text, so the network wait ends either way.
        case kAreasScorePopup:
            fm->resultAreasScore(value, extra);
            stopNetworkWait();
            afterAreaScoresShown();
            break;
        case kSeveralConfirm: fm->resultConfirmSeveralCoupon(value, extra); break;
        case kSeveralStatus: fm->resultStatusSeveralCoupon(value, extra); break;
        case kSeveralReward: fm->resultRewardSeveralCoupon(value, extra); break;
        case kWholeConfirm: fm->resultConfirmWholeCoupon(value, extra); break;
        case kWholeStatus: fm->resultStatusWholeCoupon(value, extra); break;
        case kWholeReward: fm->resultRewardWholeCoupon(value, extra); break;
#ifdef QV_OPERATOR_TOOLS
        case 5001: fm->_resultReadInfo(value); break;
        case 5002: fm->_resultReadMailbox(value); break;
        case 5004: fm->_resultReadItem(value); break;
        case 5012: fm->_resultReadLoad(value); break;
        case 5013: fm->_resultConfirmLoad(value); break;
        case 5021: fm->_resultReadRank(value, extra); break;
        case 5022: fm->_resultReadCoupon(value); break;
#endif
        default: break;
    }
}

}  // namespace

void dispatchWriteSuccess(int id) {
    FirebaseManager* fm = FirebaseManager::In();
    switch (id) {
        case kWriteUsers: syncClearPushMask(); break;
        case kWriteSave: fm->resultWriteSyncSaved(); break;
        case kLockLoad:
        case kLockLoadRetry: fm->resultWriteSyncLocked(); break;
        case kWriteAreas: stopNetworkWait(); break;
        case kWriteAreasPopup: fm->resultAreasPopup(); break;
        case kClaimSeveral:
        case kClaimWhole: fm->resultClaimCoupon(id, true, false); break;
        case kEndlessSubmit: fm->resultWriteEndlessSubmit(true); break;
#ifdef QV_OPERATOR_TOOLS
        case 5003: fm->_resultWriteMailbox(0); break;
        case 5011: fm->_resultWriteSave(0); break;
        case 5014: fm->_resultUnlockLoad(0); break;
#endif
        default: break;
    }
}

void dispatchWriteFailure(int id, bool refused) {
    FirebaseManager* fm = FirebaseManager::In();
    switch (id) {
        case kWriteSave: showOnlineBox(kBoxNoNetwork); break;
        // The lock is tried once more under its own id, 1134. If that fails too, the chain goes on
        // as after a success; retrying under 1133 would repeat for as long as the write fails.
        case kLockLoad: fm->lockSyncLoad(kLockLoadRetry); break;
        case kLockLoadRetry: fm->resultWriteSyncLocked(); break;
        case kWriteAreas:
            // A refusal is an answer from the database, so the network box is kept for the other
            // failures.
            if (refused) {
                stopNetworkWait();
            } else {
                showOnlineBox(kBoxNoNetwork);
            }
            break;
        case kWriteAreasPopup:
            if (refused) {
                fm->resultAreasPopup();
            } else {
                showOnlineBox(kBoxNoNetwork);
            }
            break;
        case kClaimSeveral:
        case kClaimWhole: fm->resultClaimCoupon(id, false, refused); break;
        case kEndlessSubmit: fm->resultWriteEndlessSubmit(false); break;
#ifdef QV_OPERATOR_TOOLS
        // The tool handlers take one result code: 0 written, 1 refused, -1 failed otherwise.
        case 5003: fm->_resultWriteMailbox(refused ? 1 : -1); break;
        case 5011: fm->_resultWriteSave(refused ? 1 : -1); break;
        case 5014: fm->_resultUnlockLoad(refused ? 1 : -1); break;
#endif
        default: break;
    }
}

void dispatchReadAnswer(const std::string& value, int id, std::int64_t extra) { answerRead(value, id, extra); }

void dispatchReadFailure(int id, std::int64_t extra) {
    // These two handlers are not given an empty text; the failure is dropped silently.
    if (id == kMailbox || id == kReadCoc) return;
    if (id >= kReadScore && id <= kReadStruct) {
        // Several sections can fail in one round, so the box depends on syncClaimFailureBox, and
        // no section is analyzed from an empty text.
        if (syncClaimFailureBox()) showOnlineBox(kBoxNoSaveData);
        return;
    }
    if (id == kConfirmSave) {
        // An unread flag is no proof that no copy waits: nothing is uploaded over it.
        showOnlineBox(kBoxNoNetwork);
        return;
    }
    // A handler added to answerRead must cope with an empty text. For a coupon's status read it
    // brings up the "not valid" box, and the extra value still carries the tag, so a failure from
    // an old attempt is ignored.
    answerRead(std::string(), id, extra);
}
