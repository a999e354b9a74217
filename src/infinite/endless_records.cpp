// The Infinite Duel's records in the cloud database: the submission and the
// day it was booked for, the day lists, the player's own entry, the hall of
// fame, the history and the name counter. Every answer runs on the engine
// thread; the screens are told only when they run or are on top.
#include <algorithm>
#include <cstring>
#include <memory>

#include "app/core/game_manager.h"
#include "app/core/records.h"
#include "infinite/menu_infinite.h"
#include "infinite/popup_infinite_honor.h"
#include "infinite/popup_infinite_login.h"
#include "infinite/popup_infinite_rank_history.h"
#include "infinite/popup_infinite_result.h"
#include "infinite/ranking_fields.h"
#include "online/firebase_manager.h"
#include "online/infinite_ranking.h"
#include "online/store_manager.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"
#include "save/json_read.h"
#include "save/score_info.h"
#include "ui/popup_box.h"

namespace {

constexpr int kSubmit = 1161;
constexpr int kTopRanking = 161;
constexpr int kMyRanking = 162;
constexpr int kOwnerScore = 163;
constexpr int kLastRanking = 164;
constexpr int kLastScore = 165;
constexpr int kHallOfFame = 166;
constexpr int kUserRecord = 167;
constexpr int kCheckSubmit = 168;
constexpr int kNameNumbering = 169;
// Empty day checks that wait for the booking before the clock's day is taken.
constexpr int kCheckRetries = 15;
constexpr int kNetworkBox = 24870;
constexpr std::int64_t kDayMillis = 86'400'000;

using Entries = std::vector<std::unique_ptr<InfiniteRanking>>;

// Null when the top popup is of another class or there is none, so an answer that arrives after
// its popup has closed is simply not shown.
template <class T>
T* topPopup() {
    return dynamic_cast<T*>(MenuLayer::getPopup());
}
MenuInfinite* runningHub() { return dynamic_cast<MenuInfinite*>(MenuLayer::getLayer()); }

// The outcome reaches the result popup while that is on top; otherwise it is dropped.
void tellResult(bool ok) {
    if (auto* result = topPopup<PopupInfiniteResult>()) result->connectRankFireBase(ok);
}

std::string dayPath(std::int32_t day) { return "endless/score/" + std::to_string(day); }

std::string infiniteNick() {
    const char* bytes = reinterpret_cast<const char*>(scoreInfo) + score_info::kInfiniteNickByte;
    // The nick is a field of fixed width that may be full without an end zero, so the length is
    // capped at the width.
    return std::string(bytes, strnlen(bytes, score_info::kInfiniteNickChars));
}

const char* infiniteCountryBytes() {
    return reinterpret_cast<const char*>(scoreInfo + score_info::kInfiniteCountry);
}

// One entry of a day list or the around-me list from its database member.
std::unique_ptr<InfiniteRanking> dayEntry(const std::string& key, const Json::Value& value, const std::string& uid) {
    auto e = std::make_unique<InfiniteRanking>();
    e->key = key;
    e->mine = !uid.empty() && key == uid;
    // Day lists are read through rankingNegatedScore, while the hall of fame and the history use
    // rankingScore; the two readers must not be swapped.
    e->score = rankingNegatedScore(value);
    e->name = rankingName(value);
    rankingCountry(value, e->country);
    return e;
}

void appendDayEntries(Entries& list, const Json::Value& root, const std::string& uid) {
    for (const auto& key : root.getMemberNames()) {
        const Json::Value& value = root[key];
        // Members that are not objects are skipped, so one malformed entry does not spoil the
        // list.
        if (value.isObject()) list.push_back(dayEntry(key, value, uid));
    }
}

void sortByScore(Entries& list) {
    // Highest score first. The stable sort leaves equal scores in the order they were appended.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->score > b->score; });
}

// Ties share the rank of the first of them; the last entry's score and rank are kept.
void rankByPosition(Entries& list, std::int32_t& lastScore, std::int32_t& lastRank) {
    // The list must be sorted already, since each score is compared just with the one before it.
    // Scores 900, 700, 700, 500 get the ranks 1, 2, 2, 4. An empty list leaves lastScore and
    // lastRank as they were, which is why the requests zero them beforehand.
    std::int32_t previous = INT32_MIN;
    std::int32_t rank = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        InfiniteRanking& e = *list[i];
        if (e.score != previous) rank = std::int32_t(i + 1);
        e.rank = rank;
        previous = e.score;
    }
    if (!list.empty()) {
        lastScore = list.back()->score;
        lastRank = list.back()->rank;
    }
}

// A player below the top list: minus the percentage above the last entry's
// score, in 64 bits so that high scores keep their result.
std::int32_t rankEstimate(std::int32_t score, std::int32_t lastScore, std::int32_t lastRank) {
    // A last rank of 0 means that no top list has been ranked yet, so there is nothing to estimate
    // from.
    if (lastRank == 0) return 0;
    // The test for a zero last score also guards the division below.
    if (score == lastScore || lastScore == 0) return lastRank;
    // With a last score of 2000, a score of 1500 gives 150000 / 2000 - 100 = -25. The negative
    // sign tells such an estimate from a real rank. The division drops the fraction, so 1999 gives
    // 99 - 100 = -1.
    const std::int64_t estimate = std::int64_t(score) * 100 / lastScore - 100;
    return std::int32_t(std::clamp<std::int64_t>(estimate, INT32_MIN, INT32_MAX));
}

const InfiniteRanking* firstMine(const Entries& list) {
    for (const auto& e : list) {
        if (e->mine) return e.get();
    }
    return nullptr;
}

// The player's own entry from an answer (true) or unchanged (false).
bool readOwnEntry(const std::string& value, std::unique_ptr<InfiniteRanking>& owner, std::int32_t lastScore,
                  std::int32_t lastRank, const std::string& uid) {
    // The entry is built aside and handed to owner at the end, so an unreadable answer leaves the
    // old one in place. Each field is read by itself: one that is missing keeps its default and
    // does not stop the others.
    auto root = rankingAnswer(value);
    if (!root) return false;
    auto e = std::make_unique<InfiniteRanking>();
    e->mine = true;
    e->key = uid;
    if (auto name = jsonText(*root, "na")) e->name = *name;
    if (jsonInt32(*root, "sc")) e->score = rankingNegatedScore(*root);
    if (auto code = rankingCountryOf(jsonMember(*root, "cc"))) std::memcpy(e->country, code->data(), 2);
    // Computed after the score, which it needs. The last score and rank come from the top list of
    // the same day, so that list has to be ranked before this answer is handled.
    e->rank = rankEstimate(e->score, lastScore, lastRank);
    owner = std::move(e);
    return true;
}

// The entry the local profile gives when the database had none.
void makeLocalOwner(std::unique_ptr<InfiniteRanking>& owner, const std::string& uid) {
    // An entry that is already there wins over the local profile. Otherwise the new one gets the
    // nick and country, while score and rank keep their defaults.
    if (owner) return;
    auto e = std::make_unique<InfiniteRanking>();
    e->mine = true;
    e->key = uid;
    e->name = infiniteNick();
    std::memcpy(e->country, infiniteCountryBytes(), sizeof e->country);
    // The whole field was copied, so the last byte is forced to zero in case the stored country
    // had no end.
    e->country[sizeof e->country - 1] = 0;
    owner = std::move(e);
}

}  // namespace

// ---- Requests ----

void FirebaseManager::writeEndlessSubmit(int score) {
    if (!isSignedIn()) return;
    // Each submission starts with a fresh count of retries for resultCheckEndlessSubmit.
    endlessCheckCount = 0;
    const std::string& uid = userId();
    // An empty id would name the whole tree: nothing is sent.
    if (uid.empty()) {
        // The failure takes the same way as a failed write, so the result popup still hears of it.
        resultWriteEndlessSubmit(false);
        return;
    }
    // The old booking goes before the score is sent; otherwise checkEndlessSubmit could find the
    // day of an earlier submission.
    removeValue("endless/dates/" + uid);
    Json::Value v(Json::objectValue);
    v["sc"] = score;
    v["na"] = infiniteNick();
    v["cc"] = std::string(infiniteCountryBytes(), strnlen(infiniteCountryBytes(), 4));
    updateValue("endless/users/" + uid, Json::FastWriter().write(v), kSubmit);
}

void FirebaseManager::checkEndlessSubmit() {
    const std::string& uid = userId();
    // Without an id the check is treated as an empty answer and so uses up one of the retries.
    if (uid.empty()) {
        resultCheckEndlessSubmit("");
        return;
    }
    readValue("endless/dates/" + uid, kCheckSubmit, 0);
}

void FirebaseManager::readEndlessTopRanking() {
    traceRecord("readEndlessTopRanking");
    // Zeroed before the request, so that rankEstimate gives 0 until the new list is ranked, not a
    // figure based on the old one.
    endlessTopLastScore = 0;
    endlessTopLastRank = 0;
    readEndlessTop(dayPath(MenuInfinite::endlessCurrTimes), kTopRanking);
}

void FirebaseManager::readEndlessMyRanking(int boundary) {
    readEndlessMy(dayPath(MenuInfinite::endlessCurrTimes), kMyRanking, boundary);
}

void FirebaseManager::readEndlessOwnerScore() {
    const std::string& uid = userId();
    // Without an id the path would name the whole day, so the empty answer is handled directly and
    // the local entry stands in.
    if (uid.empty()) {
        resultReadEndlessOwnerScore("");
        return;
    }
    readValue(dayPath(MenuInfinite::endlessCurrTimes) + "/" + uid, kOwnerScore, 0);
}

void FirebaseManager::readEndlessLastRanking() {
    // The previous day has its own pair of last values, so reading it does not disturb the
    // estimates for the current day.
    endlessPrevLastScore = 0;
    endlessPrevLastRank = 0;
    readEndlessTop(dayPath(MenuInfinite::endlessPrevTimes), kLastRanking);
}

void FirebaseManager::readEndlessLastScore() {
    const std::string& uid = userId();
    if (uid.empty()) {
        resultReadEndlessLastScore("");
        return;
    }
    readValue(dayPath(MenuInfinite::endlessPrevTimes) + "/" + uid, kLastScore, 0);
}

void FirebaseManager::readEndlessHallOfFame(int from, int to) { readEndlessPart("endless/halls", kHallOfFame, from, to); }

void FirebaseManager::readEndlessUserRecord(int yearsBack) {
    const std::string& uid = userId();
    if (uid.empty()) {
        resultReadEndlessUserRecord("");
        return;
    }
    // Windows of 365 days that join without overlap. With endlessPrevTimes at 20000, yearsBack 1
    // gives w = 19635 and the days 19636 to 20000; yearsBack 2 gives 19271 to 19635. The 64-bit
    // product cannot overflow for any int.
    const std::int64_t w = std::int64_t(MenuInfinite::endlessPrevTimes) - 365 * std::int64_t(yearsBack);
    readEndlessPart("endless/store/" + uid, kUserRecord, int(w + 1), int(w + 365));
}

void FirebaseManager::runEndlessNameNumbering() { runCount("endless/names", kNameNumbering); }

void FirebaseManager::copyEndlessHallOfFame(std::vector<InfiniteRanking*>& out, int newest, int oldest) {
    out.clear();
    // Both ends count. The pointers are borrowed from honorRanking, so out must not be used after
    // those entries are removed.
    for (const auto& e : StoreManager::In()->honorRanking) {
        if (e->day >= oldest && e->day <= newest) out.push_back(e.get());
    }
    std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) { return a->day > b->day; });
}

// ---- The submission chain ----

void FirebaseManager::resultWriteEndlessSubmit(bool ok) {
    // A successful write is just the first link: the booking check follows, then the top list,
    // then if needed the player's own score. The result popup hears of success at the end of that
    // chain, but of a failed write at once.
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "resultWriteEndlessSubmit %d", ok ? 1 : 0);
    if (ok)
        checkEndlessSubmit();
    else
        tellResult(false);
}

// Finds the day the submission was booked for and goes on to that day's top list. An answer that
// is not empty but has no readable date goes on with the days already set. An empty answer asks
// again until the retries run out, and then the clock decides.
void FirebaseManager::resultCheckEndlessSubmit(const std::string& value) {
    traceRecord("resultCheckEndlessSubmit", value);
    if (!value.empty()) {
        const std::string& uid = userId();
        // The booking has been read and is removed, so a later check does not meet it again.
        if (!uid.empty()) removeValue("endless/dates/" + uid);
        if (auto root = rankingAnswer(value)) {
            if (auto date = jsonInt32(*root, "date")) {
                MenuInfinite::endlessCurrTimes = *date;
                // Subtracted in 64 bits, so the step to the day before cannot overflow even at the
                // smallest date.
                MenuInfinite::endlessPrevTimes = std::int32_t(std::int64_t(*date) - 1);
            }
        }
        readEndlessTopRanking();
        return;
    }
    const int n = endlessCheckCount;
    endlessCheckCount = n + 1;
    // Counts 0 to 14 each ask for another check, so the sixteenth empty answer falls through to
    // the clock. With half a second before each retry, the waits add up to 7.5 s.
    if (n < kCheckRetries) {
        if (MenuLayer* layer = MenuLayer::getLayer()) {
            layer->scheduleOnce([](float) { FirebaseManager::In()->checkEndlessSubmit(); }, 0.5f,
                                "_check_endless_submit");
        } else {
            // With no layer running there is no scheduler to wait on, so the check is posted to
            // the queue without the half second.
            platform::HandoverQueue::instance().post([] { FirebaseManager::In()->checkEndlessSubmit(); });
        }
        return;
    }
    // Whole UTC days since 1970: 1,728,000,000,000 ms / 86,400,000 = day 20000.
    const std::int64_t day = GameManager::In()->getUtcMillis() / kDayMillis;
    MenuInfinite::endlessCurrTimes = std::int32_t(day);
    MenuInfinite::endlessPrevTimes = std::int32_t(day - 1);
    readEndlessTopRanking();
}

// ---- Day lists ----

void FirebaseManager::resultReadEndlessTopRanking(const std::string& value) {
    traceRecord("resultReadEndlessTopRanking", value);
    MenuLayer::networkOff();
    // An empty answer is reported as a failure before the clearing below, so the list from an
    // earlier read stays.
    if (value.empty()) {
        tellResult(false);
        return;
    }
    StoreManager* store = StoreManager::In();
    StoreManager::clearCurrTopRanking();
    const std::string& uid = userId();
    if (auto root = rankingAnswer(value)) {
        appendDayEntries(store->currTopRanking, *root, uid);
        // Sorting comes before ranking, and ranking before the redraw: rankByPosition relies on
        // the order, and the hub is told once the ranks are set.
        sortByScore(store->currTopRanking);
        rankByPosition(store->currTopRanking, endlessTopLastScore, endlessTopLastRank);
        if (auto* hub = runningHub()) hub->updateRaking(0);
    }
    // A player on the list already has an exact rank, and the entry is copied so that it outlives
    // the next clearing of the list. A player who is not on it needs a second request for the
    // score, whose rank is then estimated.
    if (const InfiniteRanking* mine = firstMine(store->currTopRanking)) {
        store->currOwnerRanking = std::make_unique<InfiniteRanking>(*mine);
        if (auto* hub = runningHub()) hub->drawOwnerRankingInfo();
        tellResult(true);
    } else {
        readEndlessOwnerScore();
    }
}

// The same steps as for the current day, but for the day before and the history popup. An empty
// answer does not end here: it goes on to the player's own score, with the last values still at
// zero, so that the rank becomes 0.
void FirebaseManager::resultReadEndlessLastRanking(const std::string& value) {
    traceRecord("resultReadEndlessLastRanking", value);
    MenuLayer::networkOff();
    if (value.empty()) {
        readEndlessLastScore();
        return;
    }
    StoreManager* store = StoreManager::In();
    StoreManager::clearPrevTopRanking();
    const std::string& uid = userId();
    if (auto root = rankingAnswer(value)) {
        appendDayEntries(store->prevTopRanking, *root, uid);
        sortByScore(store->prevTopRanking);
        rankByPosition(store->prevTopRanking, endlessPrevLastScore, endlessPrevLastRank);
        if (auto* history = topPopup<PopupInfiniteRankHistory>()) history->updateHistoryScroll(0);
    }
    if (const InfiniteRanking* mine = firstMine(store->prevTopRanking)) {
        store->prevOwnerRanking = std::make_unique<InfiniteRanking>(*mine);
        if (auto* history = topPopup<PopupInfiniteRankHistory>()) history->drawOwnerRankingInfo();
    } else {
        readEndlessLastScore();
    }
}

// ---- The player's own entry ----

void FirebaseManager::resultReadEndlessOwnerScore(const std::string& value) {
    traceRecord("resultReadEndlessOwnerScore", value);
    StoreManager* store = StoreManager::In();
    if (value.empty()) {
        // The local entry gives the screen a name and country to show although the database had
        // none; success is still reported as false.
        makeLocalOwner(store->currOwnerRanking, userId());
        tellResult(false);
        return;
    }
    // The last score and rank were set by resultReadEndlessTopRanking, which asks for this entry
    // after it has ranked the list.
    if (!readOwnEntry(value, store->currOwnerRanking, endlessTopLastScore, endlessTopLastRank, userId())) return;
    if (auto* hub = runningHub()) hub->drawOwnerRankingInfo();
    tellResult(true);
}

void FirebaseManager::resultReadEndlessLastScore(const std::string& value) {
    traceRecord("resultReadEndlessLastScore", value);
    StoreManager* store = StoreManager::In();
    // No popup is told here; the local entry is just put in place for the next drawing of the
    // history.
    if (value.empty()) {
        makeLocalOwner(store->prevOwnerRanking, userId());
        return;
    }
    if (!readOwnEntry(value, store->prevOwnerRanking, endlessPrevLastScore, endlessPrevLastRank, userId())) return;
    if (auto* history = topPopup<PopupInfiniteRankHistory>()) history->drawOwnerRankingInfo();
}

// ---- Around the player ----

void FirebaseManager::resultReadEndlessMyRanking(const std::string& value) {
    traceRecord("resultReadEndlessMyRanking", value);
    MenuLayer::networkOff();
    if (value.empty()) return;
    StoreManager* store = StoreManager::In();
    // The old list goes as soon as an answer has content, even if that content then proves
    // unreadable.
    StoreManager::clearCurrMyRanking();
    auto root = rankingAnswer(value);
    if (!root) return;
    appendDayEntries(store->currMyRanking, *root, userId());
    sortByScore(store->currMyRanking);
    for (auto& e : store->currMyRanking) {
        // A player who is also on the top list takes the exact rank from there, matched by key and
        // not by name or score. The rest get an estimate, so the top list should be in place
        // before this answer is handled.
        auto same = std::find_if(store->currTopRanking.begin(), store->currTopRanking.end(),
                                 [&](const auto& top) { return top->key == e->key; });
        if (same != store->currTopRanking.end())
            e->rank = (*same)->rank;
        else
            e->rank = rankEstimate(e->score, endlessTopLastScore, endlessTopLastRank);
    }
    if (auto* hub = runningHub()) hub->updateRaking(1);
}

// ---- Hall of fame and history ----

void FirebaseManager::resultReadEndlessHallOfFame(const std::string& value) {
    traceRecord("resultReadEndlessHallOfFame", value);
    MenuLayer::networkOff();
    if (value.empty()) return;
    auto root = rankingAnswer(value);
    if (!root) return;
    const std::string& uid = userId();
    StoreManager* store = StoreManager::In();
    // The answer is nested two deep: days on the outside, and the players of that day within.
    // Anything that is not an object is skipped at either level.
    for (const auto& dayName : root->getMemberNames()) {
        const Json::Value& day = (*root)[dayName];
        if (!day.isObject()) continue;
        for (const auto& key : day.getMemberNames()) {
            const Json::Value& value = day[key];
            if (!value.isObject()) continue;
            auto e = std::make_unique<InfiniteRanking>();
            e->key = key;
            e->mine = !uid.empty() && key == uid;
            e->score = rankingScore(value);
            e->day = rankingDay(dayName);
            e->name = rankingName(value);
            rankingCountry(value, e->country);
            // Entries are appended without clearing, so the parts read one after another gather in
            // one list; copyEndlessHallOfFame then picks and sorts a range of days.
            store->honorRanking.push_back(std::move(e));
        }
    }
    MenuLayer* top = MenuLayer::getPopup();
    // The list may be hidden under the day view when the answer comes, so it is looked for below
    // as well; otherwise it would still show the old entries.
    if (auto* honor = dynamic_cast<PopupInfiniteHonor*>(top)) {
        honor->updateHonorScroll();
    } else if (dynamic_cast<PopupInfiniteHonorDay*>(top)) {
        // The hall of fame the day view was opened over.
        for (auto it = MenuLayer::popupArray.rbegin(); it != MenuLayer::popupArray.rend(); ++it) {
            if (auto* below = dynamic_cast<PopupInfiniteHonor*>(it->get())) {
                below->updateHonorScroll();
                break;
            }
        }
    }
}

// Adds one part of the player's history to what is already there. Here each day holds a single
// record, not a set of players, so there is one level less than in the hall of fame.
void FirebaseManager::resultReadEndlessUserRecord(const std::string& value) {
    traceRecord("resultReadEndlessUserRecord", value);
    MenuLayer::networkOff();
    if (value.empty()) return;
    auto root = rankingAnswer(value);
    if (!root) return;
    Entries& history = StoreManager::In()->prevMyRanking;
    for (const auto& dayName : root->getMemberNames()) {
        const Json::Value& day = (*root)[dayName];
        if (!day.isObject()) continue;
        auto e = std::make_unique<InfiniteRanking>();
        e->score = rankingScore(day);
        // A day without a readable "od" gets rank 0 and still appears in the history.
        e->rank = jsonInt32(day, "od").value_or(0);
        e->day = rankingDay(dayName);
        history.push_back(std::move(e));
    }
    // The whole history is sorted, not just the new part, so the newest day stays first whatever
    // order the parts arrive in.
    std::stable_sort(history.begin(), history.end(), [](const auto& a, const auto& b) { return a->day > b->day; });
    if (auto* popup = topPopup<PopupInfiniteRankHistory>()) popup->updateHistoryScroll(1);
}

// ---- Name numbering ----

void FirebaseManager::resultRunEndlessNameNumbering(const std::string& value) {
    traceRecord("resultRunEndlessNameNumbering", value);
    MenuLayer::networkOff();
    // An empty answer means there is no number to give, so the login popup is taken down first and
    // the network box is added in its place.
    if (value.empty()) {
        if (auto* login = topPopup<PopupInfiniteLogin>()) {
            login->removePopup();
            login->removeFromParent();
        }
        MenuLayer::addPopup(PopupBox::create(kNetworkBox, 0), MenuLayer::kIdBox);
        return;
    }
    auto root = rankingAnswer(value);
    if (!root) return;
    // The number is passed on when "cnt" is readable and the login popup is still on top;
    // otherwise the answer has no effect here.
    if (auto cnt = jsonInt32(*root, "cnt")) {
        if (auto* login = topPopup<PopupInfiniteLogin>()) login->setUserNumber(*cnt);
    }
}
