#pragma once
// The cloud database manager: every database request, the account's sign-in
// and the analytics events go to the Java side with a request id the caller
// picks (firebase_dispatch.h); the answers come back through AppFirebase and
// run on the engine thread. Created on first use and kept for the whole
// process; engine thread only, except the hand-over members.
//
//   firebase_manager.cpp   requests, sign-in, the server clock, analytics
//   firebase_dispatch.cpp  the answers by request id
//   coupons.cpp            coupon redemption
//   mailbox.cpp            mailboxes, version check, account record, refused sign-in report
//   cloud_save.cpp         account transfer and the per-user list backup
//   operator_tools.cpp     the operator tools and their answers (QV_OPERATOR_TOOLS only)
//   infinite/endless_records.cpp  the Infinite Duel's day rankings, hall of fame, history, names
//   infinite/area_records.cpp     the area rankings and the friends' stage scores
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <json/json.h>

struct InfiniteRanking;

// Overwrites a text that held a password or secret before it is let go.
void wipeSecret(std::string& text);

class FirebaseManager {
public:
    static FirebaseManager* In();
    virtual ~FirebaseManager() = default;

    // Held by the mailbox readers from parsing an answer to their last save.
    static std::mutex Mutex;

    // ---- Connection and clock ----
    // Asks the Java side to check the connection; no answer comes back.
    void ConnectCheck();
    // The Java side's answer, kept as connected; when true and the game clock
    // has no server offset yet, also asks for the server time.
    bool isFirebaseConnected();
    // Asks the Java side for the server time (nativeFirebaseReadTime).
    void readTime();
    // The server time's answer: a finite value from 0 to 2^53 puts the game
    // clock on server time; any other is ignored.
    void resultReadTime(double millis);

    // ---- Sign-in ----
    bool isSignedIn();
    // With the social account when it is signed in, else the per-device account.
    void signInFirst();
    void signInFacebook();
    // The per-device account; when signed in already only the after-sign-in step.
    void signInAnonymous();
    // Only when signed in.
    void signOut();
    // The Java side's sign-in steps as they reach the engine thread: a
    // fallback that succeeded is recorded; the failure step signs the social
    // account out and, once the map was reached, shows box 24875; a refused
    // drawn password is retried once with the derived one before the refusal
    // is reported (with the e-mail alone).
    void afterSignIn();
    void afterSignError();
    void afterWrongPassword(const std::string& email);

    // The user id and name, read from the Java side while the cache is empty
    // (an empty answer is not kept); the sign-in steps clear the cache.
    const std::string& userId();
    const std::string& userName();
    void clearUserCache();
    // Asked every time, never kept.
    std::string userEmail();

    // ---- Database requests ----
    void setValue(const std::string& path, const std::string& json, int id);
    // Each member of the object under path; a member name may be a path.
    void updateValue(const std::string& path, const std::string& json, int id);
    void removeValue(const std::string& path);
    void runCount(const std::string& path, int id);
    // A new unique child key under path, at once.
    std::string generateKey(const std::string& path);
    void readValue(const std::string& path, int id, std::int64_t extra);
    void readScore(const std::string& path, int id, int area);
    void readEndlessTop(const std::string& path, int id);
    void readEndlessMy(const std::string& path, int id, int count);
    void readEndlessPart(const std::string& path, int id, int from, int to);
    // Only when signed in; each mailbox answers with request id 1.
    void readMailbox();
    // The database's placeholder for its own time at the write.
    static Json::Value serverTimeStamp();

    // ---- Hand-over from the Java threads: each copies and posts its dispatcher ----
    void writeFuncSuccess(int id);
    void writeFuncFailed(int id, bool refused);
    void readFuncSnapshot(const std::string& value, int id, std::int64_t extra);
    void readFuncFailed(int id, std::int64_t extra);

    // Reads one friend's score record (signed in only); its answer reaches
    // StoreManager::putAppScores with the friend's id.
    void readFacebookScore(long long id);

    // ---- Analytics ----
    // Screens 1 world map, 2 in play, 3 continue screen: each event is sent
    // once per change of screen, with the selected stage index + 1.
    void analyticsMapView();
    void analyticsInGame();
    void analyticsInRelay();
    void analyticsString(const std::string& name);
    // 0 "NobleTitle", 1 "StageSingle", 2 "SingleArea"; other indexes send nothing.
    void analyticsUserProperty(int index, const std::string& value);

    // ---- Records of their own parts (firebase_results.cpp until built) ----
    // ---- Mailbox, version and user info (mailbox.cpp) ----
    // The answers of id 1: kind 4 the broadcast mailbox, any other a personal
    // one of that kind; each reader runs on the engine thread under Mutex.
    void readMailboxSnapshot(const std::string& value, std::int64_t kind);
    void readMailboxWhole(const std::string& value);
    // Reads the lowest and recommended app versions (id 2); no sign-in needed.
    void readVersion();
    void resultReadVersion(const std::string& value);
    // The account record "infos/<uid>", signed in only. Without an e-mail on
    // a non-social account the account is signed out, once per process.
    void writeInfo();
    // A refused per-device sign-in, reported with the e-mail alone.
    void writeErrorCodeWrongPassword(const std::string& email);
    // ---- Account transfer (cloud_save.cpp) ----
    // Upload: the flag read (134), box 8716 over a waiting copy, the whole
    // save written signed in only (1132), then the device emptied and signed out.
    void confirmSyncSave();
    void resultReadSyncSaveConfirm(const std::string& value);
    void writeSyncSave();
    void resultWriteSyncSaved();
    // Load: the flag read (133), the copy read (132) and applied when its
    // root is an object, then the lock (1133, once more as 1134).
    void confirmSyncLoad();
    void resultReadSyncLoadConfirm(const std::string& value);
    void readSyncLoad();
    void resultReadSyncLoaded(const std::string& value);
    void lockSyncLoad(int id);
    void resultWriteSyncLocked();
    // ---- Per-user list backup (cloud_save.cpp) ----
    // Writes (signed in only): the counter list (1101), one section with its
    // counter (1102..1110 in the order score, stroke, achieve, operate, item,
    // mail, option, plane, struct), every section whose push bit is set.
    void writeSyncCoc();
    void writeSyncScore();
    void writeSyncStroke();
    void writeSyncAchieve();
    void writeSyncOperate();
    void writeSyncItem();
    void writeSyncMail();
    void writeSyncOption();
    void writeSyncPlane();
    void writeSyncStruct();
    void writeSyncUsers(int request);
    // Reads: the counter list (101), one section (102..110), and every pulled
    // section in order after clearing the round's failure box.
    void readSyncCoc();
    void readSyncScore();
    void readSyncStroke();
    void readSyncAchieve();
    void readSyncOperate();
    void readSyncItem();
    void readSyncMail();
    void readSyncOption();
    void readSyncPlane();
    void readSyncStruct();
    void readSyncUsers();
    // The last pulled section applied: the counters on screen, box 24842.
    void resultReadSyncUsers();
    // ---- Area rankings and friends' scores (infinite/area_records.cpp) ----
    // The player's stage score list under the social account's id, and its
    // score tag (signed in to both only).
    void writeFacebookScore();
    // Reads the area scores of that stage index's area (with the ranking popup when asked).
    void readAreasScore(int stageIndex, bool withPopup);
    // Sends the player's area score of that stage index's area under the
    // ranking name and country (then reads the ranking back with its board
    // when asked); not signed in only the network wait goes.
    void writeAreasScore(int stageIndex, int score, const char* name, const char* country, bool withPopup);
    // An area's answer replaces its entries (an empty or unreadable one changes nothing).
    void resultAreasScore(const std::string& value, std::int64_t area);
    // After the written score with the board: reads the ranking of the stage map's stage.
    void resultAreasPopup();
#ifdef QV_OPERATOR_TOOLS
    // An invented entry under a fresh key of the area (operator tools only).
    void __writeAreasScoreTemp(int stageIndex);
#endif
    // ---- Infinite Duel (infinite/endless_records.cpp) ----
    // Submits a run's score (signed in only); the chain then learns the day
    // it was booked for, reads that day's top list and, when the player is
    // not in it, the player's own entry.
    void writeEndlessSubmit(int score);
    void checkEndlessSubmit();
    void readEndlessTopRanking();
    // The entries around the stored value boundary of today's list.
    void readEndlessMyRanking(int boundary);
    void readEndlessOwnerScore();
    void readEndlessLastRanking();
    void readEndlessLastScore();
    void readEndlessHallOfFame(int from, int to);
    // The 365 days ending yearsBack years after yesterday's.
    void readEndlessUserRecord(int yearsBack);
    void runEndlessNameNumbering();
    // The hall-of-fame entries of the days oldest..newest, latest day first;
    // borrowed, the list keeps them.
    void copyEndlessHallOfFame(std::vector<InfiniteRanking*>& out, int newest, int oldest);
    // ---- Coupons (coupons.cpp) ----
    // Start a redemption, signed in only, of a code the checks accept (1 to
    // 16 characters; hexadecimal digits for a several coupon; upper-case
    // letters, digits, space, "!" and "-" for a whole one); any other sends nothing.
    void checkSeveralCoupon(const std::string& code);
    void checkWholeCoupon(const std::string& code);
    // Claim a redemption whose three answers passed; the rewards are mailed
    // only once the database took the claim (resultClaimCoupon).
    void decideSeveralCoupon();
    void decideWholeCoupon();
    // The claim write's answer (ids 1152, 1155); counts only while its claim is pending.
    void resultClaimCoupon(int id, bool ok, bool refused);
    void resultConfirmSeveralCoupon(const std::string& value, std::int64_t extra);
    void resultStatusSeveralCoupon(const std::string& value, std::int64_t extra);
    void resultRewardSeveralCoupon(const std::string& value, std::int64_t extra);
    void resultConfirmWholeCoupon(const std::string& value, std::int64_t extra);
    void resultStatusWholeCoupon(const std::string& value, std::int64_t extra);
    void resultRewardWholeCoupon(const std::string& value, std::int64_t extra);
    void resultWriteEndlessSubmit(bool ok);
    void resultReadEndlessTopRanking(const std::string& value);
    void resultReadEndlessMyRanking(const std::string& value);
    void resultReadEndlessOwnerScore(const std::string& value);
    void resultReadEndlessLastRanking(const std::string& value);
    void resultReadEndlessLastScore(const std::string& value);
    void resultReadEndlessHallOfFame(const std::string& value);
    void resultReadEndlessUserRecord(const std::string& value);
    void resultCheckEndlessSubmit(const std::string& value);
    void resultRunEndlessNameNumbering(const std::string& value);
#ifdef QV_OPERATOR_TOOLS
    // Writes test mails into the signed-in account's own mailboxes (the social
    // one only while the social account is signed in); nothing in the game
    // calls it, and it mints goods, so only the operator tools' build has it.
    void __writeMailbox();

    // ---- Operator tools (operator_tools.cpp) ----
    // An operator's entry points: they read and rewrite the records of the
    // account toolTarget names, mint mails and seed coupons with whatever
    // account is signed in, so the database's rules must refuse these writes
    // from player accounts. Nothing in the game calls them. All but the two
    // coupon switches need the database account signed in.
    void toolReadInfo();
    void toolReadMailbox();
    void toolWriteMailbox(std::int32_t msg, std::int32_t type, std::int32_t value, std::int32_t option);
    void toolReadItem();
    // The lists read by toolReadLoad, written back under the target's save
    // (only those not empty); one that does not parse writes nothing at all.
    void toolWriteSave();
    void toolReadLoad();
    void toolConfirmLoad();
    void toolUnlockLoad(std::int32_t value);
    void toolReadRank(std::int32_t area);
    void toolReadCoupon();
    // Seeds a coupon group's codes from the file
    // "<toolCouponFolder>/qarnvex_coupon_code<gg>.txt" (one code a line)
    // with the expiry tm, and its reward of count items.
    void toolSeveralCoupon(std::int32_t group, std::int64_t tm, std::int32_t count, const std::int32_t* items,
                           const std::int32_t* counts);
    void toolWholeCoupon(const std::string& code, std::int64_t tm, std::int32_t count, const std::int32_t* items,
                         const std::int32_t* counts);
    void toolCouponWritable();
    void toolCouponBlockable();

    // The account the tools work on (its uid); empty addresses the parent nodes.
    std::string toolTarget;
    // The cloud save's nine lists as JSON texts, in kToolLists order.
    static constexpr int kToolListCount = 9;
    static const char* const kToolLists[kToolListCount];
    std::string toolListTexts[kToolListCount];
    // Where the coupon files are read: QV_COUPON_FOLDER when set, else the
    // working folder.
    std::string toolCouponFolder;
    // "<base><target>"; signed in with a target that is a plain key.
    std::string toolPath(const char* base) const;
    bool toolReady();
    void _resultReadInfo(const std::string& value);
    void _resultReadMailbox(const std::string& value);
    void _resultReadItem(const std::string& value);
    void _resultReadLoad(const std::string& value);
    void _resultConfirmLoad(const std::string& value);
    void _resultReadRank(const std::string& value, std::int64_t extra);
    void _resultReadCoupon(const std::string& value);
    void _resultWriteMailbox(int result);
    void _resultWriteSave(int result);
    void _resultUnlockLoad(int result);
#endif

    // The coupon being redeemed, the attempt number x 10 plus the answers of
    // that attempt that passed, and the reward's three kinds (-1 none) and amounts.
    std::string couponCode;
    std::int32_t couponAttempt = 0;
    std::int32_t couponItems[3] = {-1, -1, -1};
    std::int32_t couponCounts[3] = {0, 0, 0};

    // Score and rank of the last entry of today's and the previous day's top
    // list, and the empty answers of the submission check since the submission.
    std::int32_t endlessTopLastScore = 0;
    std::int32_t endlessTopLastRank = 0;
    std::int32_t endlessPrevLastScore = 0;
    std::int32_t endlessPrevLastRank = 0;
    std::int32_t endlessCheckCount = 0;

    // The last answer of isFirebaseConnected.
    bool connected = false;
    // Set by the world map's start and never cleared: sign-in failures show
    // their box only after it.
    bool mapReached = false;

    // Back to the state at creation (tests).
    void reset();

private:
    FirebaseManager() = default;
    // The per-device sign-in: legacy forces the derived password.
    void signInDevice(bool legacy);
    void sendScreen(int screen, const char* event);
    // One answer of the open attempt: false when its tag is another attempt's.
    bool couponAnswerCounts(std::int64_t tag) const;
    void couponPass();
    void couponFail(int box);
    bool rewardPasses(const std::string& value);
    // Ends the attempt and keeps what the claim's answer needs.
    void beginClaim(int id);
    void deliverCoupon();

    // The claim written and not yet answered: its write id (0 none), and what
    // the receive update and the mail need once it is taken.
    struct CouponClaim {
        int id = 0;
        std::string uid, code;
        std::int32_t items[3] = {-1, -1, -1};
        std::int32_t counts[3] = {0, 0, 0};
    };
    CouponClaim m_claim;

    std::string m_userId;
    std::string m_userName;
    // A drawn password was sent and no derived attempt made since.
    bool m_secretAttempt = false;
    // The derived password was sent after the drawn one was refused.
    bool m_legacyFallback = false;
    // writeInfo has signed out for want of an e-mail.
    bool m_infoSignedOut = false;
};

// The last screen reported to analytics (0 none yet, 1 world map, 2 in play, 3 continue screen).
extern std::int32_t analyticsScreen;
