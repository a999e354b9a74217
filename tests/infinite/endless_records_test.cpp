// The Infinite Duel's records: submission chain, day lists and their ranks,
// the own entry's estimate, around-me list, hall of fame, history, names.
#include <gtest/gtest.h>

#include "infinite/popup_infinite_honor.h"
#include "infinite/popup_infinite_login.h"
#include "infinite/popup_infinite_rank_history.h"
#include "infinite/popup_infinite_result.h"
#include "infinite/ranking_fixture.h"
#include "save/json_read.h"
#include "ui/popup_box.h"

namespace testing_support {
namespace {

// Drives the endless ranking through FirebaseManager, either by handing it an answer as JSON text
// or by letting the fake database release pending requests. Results land in StoreManager's lists,
// in follow-up requests and in calls to whichever popup or layer is open. Day scores are stored
// negated, so ascending order puts the best first, and the lists hold them positive. A submission
// runs as a chain: write, repeated booking checks (168), the day list (161), then the own entry
// (163) if the player is not listed. Posted work moves only when runPosted, frame or settle is
// called.
class EndlessRecordsTest : public RankingFixture {
  protected:
    static StoreManager* store() { return StoreManager::In(); }
    static FirebaseManager* fm() { return FirebaseManager::In(); }
    static std::vector<std::int32_t> ranks(const std::vector<std::unique_ptr<InfiniteRanking>>& list) {
        std::vector<std::int32_t> out;
        for (const auto& e : list) out.push_back(e->rank);
        return out;
    }
    // The index of the pending request of that id, or -1.
    int pendingOf(int id) const {
        // The first match wins. The index is a position in the queue, so it shifts after each
        // release, and 0 means the request is the next one release(0) answers.
        for (std::size_t i = 0; i < db->pending().size(); ++i)
            if (db->pending()[i].id == id) return int(i);
        return -1;
    }
    static Json::Value parse(const std::string& text) { return *parseJson(text.data(), text.size()); }
};

TEST_F(EndlessRecordsTest, DayListsRankTiesAndKeepTheirLastEntry) {
    runLayer<MenuInfinite>();
    platform::clearLog();
    // Sorted, the scores are 900, 800, 800, 700. The equal ones share rank 2 and the next takes
    // its position, 4, not 3. "e" is no object and is dropped.
    fm()->resultReadEndlessTopRanking(
        R"({"a": {"sc": -800, "na": "A", "cc": "kr"}, "b": {"sc": -900}, "c": {"sc": -700, "na": "C"},
            "d": {"sc": -800}, "e": 5})");
    ASSERT_EQ(store()->currTopRanking.size(), 4u);
    EXPECT_EQ(ranks(store()->currTopRanking), (std::vector<std::int32_t>{1, 2, 2, 4}));
    EXPECT_EQ(store()->currTopRanking[0]->score, 900);
    EXPECT_EQ(store()->currTopRanking[0]->name, "PLAYER");
    EXPECT_STREQ(store()->currTopRanking[0]->country, "zz");
    EXPECT_EQ(store()->currTopRanking[3]->name, "C");
    // The last entry's score and rank are kept because the rank estimate of players outside the
    // list is worked out from them.
    EXPECT_EQ(fm()->endlessTopLastScore, 700);
    EXPECT_EQ(fm()->endlessTopLastRank, 4);
    EXPECT_EQ(screenCount("MenuInfinite.updateRaking 0"), 1);
    // Not in the list: the own entry is read.
    ASSERT_EQ(db->pending().size(), 1u);
    EXPECT_EQ(db->pending()[0].path, "endless/score/17000/me");
    EXPECT_EQ(db->pending()[0].id, 163);

    // The previous day's list of one entry, the player's: rank 1 and the last.
    auto* history = openPopup<PopupInfiniteRankHistory>();
    (void)history;
    platform::clearLog();
    // Here the player is in the list, so the own entry is filled from it and needs no second read.
    fm()->resultReadEndlessLastRanking(R"({"me": {"sc": -321, "na": "Me", "cc": "jp"}})");
    ASSERT_EQ(store()->prevTopRanking.size(), 1u);
    EXPECT_EQ(store()->prevTopRanking[0]->rank, 1);
    EXPECT_TRUE(store()->prevTopRanking[0]->mine);
    EXPECT_EQ(fm()->endlessPrevLastScore, 321);
    EXPECT_EQ(fm()->endlessPrevLastRank, 1);
    ASSERT_TRUE(store()->prevOwnerRanking);
    EXPECT_EQ(store()->prevOwnerRanking->name, "Me");
    EXPECT_STREQ(store()->prevOwnerRanking->country, "jp");
    EXPECT_EQ(screenCalls(), (Calls{"PopupInfiniteRankHistory.updateHistoryScroll 0",
                                    "PopupInfiniteRankHistory.drawOwnerRankingInfo"}));
    // The popup's own opening read waits too, but no own-entry read.
    EXPECT_LT(pendingOf(165), 0) << "no own-entry read when the player is listed";
}

TEST_F(EndlessRecordsTest, UnreadableOrFailedDayListsAsTheyShould) {
    openPopup<PopupInfiniteResult>();
    // A blank entry that shows whether an answer keeps the list or clears it.
    store()->currTopRanking.push_back(std::make_unique<InfiniteRanking>());
    // Empty text stands for a failed read: the list stays, the result popup is told 0 and no
    // further read is queued.
    fm()->resultReadEndlessTopRanking("");
    EXPECT_EQ(store()->currTopRanking.size(), 1u) << "a failed read keeps the list";
    EXPECT_EQ(screenCalls(), (Calls{"PopupInfiniteResult.connectRankFireBase 0"}));
    EXPECT_TRUE(db->pending().empty());

    platform::clearLog();
    // Text that arrives but does not parse is treated differently from a failed read: the list is
    // emptied and the chain goes on to the own entry.
    fm()->resultReadEndlessTopRanking("not json");
    EXPECT_TRUE(store()->currTopRanking.empty());
    EXPECT_EQ(screenCount("MenuInfinite.updateRaking 0"), 0);
    EXPECT_EQ(pendingOf(163), 0) << "the own entry is still read";

    // A failed previous-day list goes on to the own entry of that day.
    fm()->resultReadEndlessLastRanking("");
    ASSERT_GE(pendingOf(165), 0);
    EXPECT_EQ(db->pending()[std::size_t(pendingOf(165))].path, "endless/score/16999/me");
}

TEST_F(EndlessRecordsTest, OwnEntryRankIsEstimatedFromTheDaysLastEntry) {
    // The estimate is score * 100 / lastScore - 100 in whole numbers: 630 against 700 gives 90 -
    // 100 = -10, and 30,000,000 against 25,000,000 gives 120 - 100 = 20. An equal score or a last
    // score of 0 takes the last rank itself, and a last rank of 0 gives 0.
    struct Case {
        std::int32_t score, lastScore, lastRank, rank;
    } cases[] = {
        {630, 700, 50, -10}, {700, 700, 50, 50}, {630, 0, 50, 50}, {630, 700, 0, 0},
        // Beyond 21,474,836 points the product needs 64 bits.
        {30'000'000, 25'000'000, 100, 20}, {2'000'000'000, 1'000'000'000, 7, 100},
    };
    for (const Case& c : cases) {
        // Set by hand in place of a day list, since the estimate reads only these two values and
        // the score.
        fm()->endlessTopLastScore = c.lastScore;
        fm()->endlessTopLastRank = c.lastRank;
        fm()->resultReadEndlessOwnerScore(R"({"sc": -)" + std::to_string(c.score) + R"(, "na": "Me", "cc": "kr"})");
        ASSERT_TRUE(store()->currOwnerRanking);
        EXPECT_EQ(store()->currOwnerRanking->score, c.score);
        EXPECT_EQ(store()->currOwnerRanking->rank, c.rank) << c.score << " against " << c.lastScore;
        EXPECT_TRUE(store()->currOwnerRanking->mine);
        // The answer carries no id, so the key has to come from the signed-in user.
        EXPECT_EQ(store()->currOwnerRanking->key, "me");
    }
    // An answer that does not parse changes nothing.
    const InfiniteRanking* before = store()->currOwnerRanking.get();
    // Comparing the pointer, not the contents, shows that the entry was not rebuilt.
    fm()->resultReadEndlessOwnerScore("{");
    EXPECT_EQ(store()->currOwnerRanking.get(), before);
}

TEST_F(EndlessRecordsTest, FailedOwnReadMakesTheLocalEntryAndTellsTheResult) {
    // The profile must be set before the failure, because the local entry takes its name and
    // country from it.
    setProfile("Local", "br");
    openPopup<PopupInfiniteResult>();
    // No own entry exists yet, so the failure creates one with score 0 and rank 0.
    fm()->resultReadEndlessOwnerScore("");
    ASSERT_TRUE(store()->currOwnerRanking);
    EXPECT_EQ(store()->currOwnerRanking->name, "Local");
    EXPECT_STREQ(store()->currOwnerRanking->country, "br");
    EXPECT_EQ(store()->currOwnerRanking->score, 0);
    EXPECT_EQ(store()->currOwnerRanking->rank, 0);
    EXPECT_EQ(screenCalls(), (Calls{"PopupInfiniteResult.connectRankFireBase 0"}));

    // An existing entry stays; the previous day's failure draws nothing.
    const InfiniteRanking* kept = store()->currOwnerRanking.get();
    // A second failure must not overwrite what is already there, or a real score could be lost to
    // the blank local entry.
    fm()->resultReadEndlessOwnerScore("");
    EXPECT_EQ(store()->currOwnerRanking.get(), kept);
    platform::clearLog();
    // The result popup is still open, so the empty call list shows that this path really tells it
    // nothing.
    fm()->resultReadEndlessLastScore("");
    ASSERT_TRUE(store()->prevOwnerRanking);
    EXPECT_EQ(store()->prevOwnerRanking->name, "Local");
    EXPECT_TRUE(screenCalls().empty());
}

TEST_F(EndlessRecordsTest, SubmissionWaitsForItsBookingThenReadsTheDay) {
    // The layer lets the checks wait between tries; without one they are repeated at once. The
    // popup is there to be told the outcome at the end.
    runLayer<MenuInfinite>();
    auto* result = openPopup<PopupInfiniteResult>();
    (void)result;
    setProfile("Ace", "kr");
    // The old booking is removed along with the write, so that a check cannot pick up the day of
    // an earlier submission. The score goes out positive here, unlike the negated one in the day's
    // list.
    fm()->writeEndlessSubmit(500);
    ASSERT_EQ(requestsOf("JniFirebaseRemoveValue").size(), 1u);
    EXPECT_EQ(requestsOf("JniFirebaseRemoveValue")[0].path, "endless/dates/me");
    auto updates = requestsOf("JniFirebaseUpdateValue");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].path, "endless/users/me");
    EXPECT_EQ(updates[0].id, 1161);
    EXPECT_EQ(parse(updates[0].json), parse(R"({"sc": 500, "na": "Ace", "cc": "kr"})"));
    EXPECT_EQ(updates[0].json.back(), '\n') << "the one-line writer's text";

    // The server books the submission after three empty checks.
    db->release(0);
    runPosted();
    // Each pass answers one check with nothing. The next is queued on the thirtieth frame, so 29
    // frames show none and one more brings it.
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(pendingOf(168), 0) << k;
        db->release(0);
        runPosted();
        frame(29);
        EXPECT_EQ(pendingOf(168), -1) << "half a second between checks";
        frame(1);
    }
    // A fourth check is already pending at this point and will find this date. That is why the
    // count of empty checks ends at 3.
    db->put("endless/dates/me", parse(R"({"date": 17400})"));
    db->put("endless/score/17400", parse(R"({"me": {"sc": -500, "na": "Ace", "cc": "kr"},
                                              "x": {"sc": -900, "na": "X", "cc": "us"}})"));
    // Runs the rest of the chain in one go: the booking, its removal, the day list and the report
    // to the popup.
    db->settle();
    EXPECT_EQ(MenuInfinite::endlessCurrTimes, 17400);
    EXPECT_EQ(MenuInfinite::endlessPrevTimes, 17399);
    EXPECT_TRUE(db->node("endless/dates/me").isNull()) << "the booked day is removed";
    ASSERT_TRUE(store()->currOwnerRanking);
    // The player is in the day's list behind 900, so this is the real rank 2 and not an estimate.
    EXPECT_EQ(store()->currOwnerRanking->rank, 2);
    EXPECT_EQ(screenCount("PopupInfiniteResult.connectRankFireBase 1"), 1);
    EXPECT_EQ(fm()->endlessCheckCount, 3);
}

TEST_F(EndlessRecordsTest, SixteenthEmptyCheckTakesTheClocksDay) {
    // The fifteenth empty answer still waits for the booking.
    fm()->endlessCheckCount = 14;
    fm()->resultCheckEndlessSubmit("");
    frame(30);
    EXPECT_EQ(pendingOf(168), 0);
    EXPECT_EQ(MenuInfinite::endlessCurrTimes, 17000);
    db->release(0);  // the sixteenth: no day node yet
    runPosted();
    EXPECT_EQ(fm()->endlessCheckCount, 16);
    // At sixteen the chain stops waiting for a booking, takes the current day from the clock and
    // reads that day's list, so a submission cannot hang forever.
    EXPECT_EQ(MenuInfinite::endlessCurrTimes, kDay);
    EXPECT_EQ(MenuInfinite::endlessPrevTimes, kDay - 1);
    ASSERT_EQ(pendingOf(161), 0);
    EXPECT_EQ(db->pending()[0].path, "endless/score/" + std::to_string(kDay));
    EXPECT_EQ(pendingOf(168), -1);
}

TEST_F(EndlessRecordsTest, CheckWithoutADateKeepsTheDaysAndWithoutALayerRetriesAtOnce) {
    // The date is text, not a number. The day numbers stay as they are, but the chain still goes
    // on to read the day's list.
    fm()->resultCheckEndlessSubmit(R"({"date": "x"})");
    EXPECT_EQ(MenuInfinite::endlessCurrTimes, 17000);
    EXPECT_EQ(MenuInfinite::endlessPrevTimes, 16999);
    ASSERT_EQ(pendingOf(161), 0);
    EXPECT_EQ(db->pending()[0].path, "endless/score/17000");

    // An empty scene has no layer to time the wait, so the retry is posted instead: nothing is
    // pending right after the call, and the check appears once posted work runs.
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    frame();
    fm()->resultCheckEndlessSubmit("");
    EXPECT_EQ(pendingOf(168), -1);
    runPosted();
    EXPECT_GE(pendingOf(168), 0) << "handed to the engine thread";
}

TEST_F(EndlessRecordsTest, FailedSubmissionTellsTheResultAtOnce) {
    openPopup<PopupInfiniteResult>();
    // Makes the submission's own write fail. Without a write there is nothing to book, so no check
    // may follow.
    db->failWrite(1161, -2);
    fm()->writeEndlessSubmit(10);
    db->settle();
    EXPECT_EQ(screenCalls(), (Calls{"PopupInfiniteResult.connectRankFireBase 0"}));
    EXPECT_EQ(pendingOf(168), -1);

    // Not signed in: nothing sent, nothing told.
    db->signedIn = false;
    platform::clearLog();
    // Counted after the first submission, whose requests remain in the list.
    const std::size_t seen = db->requests().size();
    fm()->writeEndlessSubmit(10);
    EXPECT_EQ(db->requests().size(), seen);
    EXPECT_TRUE(screenCalls().empty());
}

TEST_F(EndlessRecordsTest, NoPathIsBuiltFromAnEmptyUserId) {
    // The account still counts as signed in, so only a test of the id itself can hold these calls
    // back. With an empty id, a path such as "endless/users/" would name the node of all users
    // instead of one.
    db->uid = "";
    openPopup<PopupInfiniteResult>();
    fm()->writeEndlessSubmit(10);
    fm()->checkEndlessSubmit();
    fm()->readEndlessOwnerScore();
    fm()->readEndlessLastScore();
    fm()->readEndlessUserRecord(1);
    fm()->writeAreasScore(20, 100, "N", "kr", true);
    // Requests may be posted rather than sent directly; running them first keeps a late one from
    // escaping the loop below.
    runPosted();
    for (const auto& r : db->requests()) {
        EXPECT_TRUE(r.method != "JniFirebaseRemoveValue" && r.method != "JniFirebaseUpdateValue" &&
                    r.method != "JniFirebaseSetValue" && r.method != "JniFirebaseReadValue")
            << r.method << " " << r.path;
    }
    EXPECT_GE(screenCount("PopupInfiniteResult.connectRankFireBase 0"), 1);
}

TEST_F(EndlessRecordsTest, OutsideValuesCountOnlyAsTheyShould) {
    // Text, a fraction and a number beyond 32 bits all read as 0. Negating -2147483648 does not
    // fit, so it becomes 2147483647, and 5 turns into -5 and clamps to 0. A country must be two
    // lowercase letters to be kept: "k", "KR" and "/." become "zz".
    fm()->resultReadEndlessTopRanking(
        R"({"t": {"sc": "12"}, "u": {"sc": 1e12}, "v": {"sc": -2147483648, "cc": "k"}, "w": {"sc": 5, "cc": "KR"},
            "x": {"sc": -3, "cc": "/."}, "y": {"sc": -4, "cc": "kr", "na": 7}, "z": {"sc": -1.5}})");
    // Looked up by key because several entries tie at 0. The pointers belong to the store's list
    // and hold only until it is replaced.
    std::map<std::string, const InfiniteRanking*> byKey;
    for (const auto& e : store()->currTopRanking) byKey[e->key] = e.get();
    ASSERT_EQ(byKey.size(), 7u);
    EXPECT_EQ(byKey["t"]->score, 0);
    EXPECT_EQ(byKey["u"]->score, 0);
    EXPECT_EQ(byKey["v"]->score, 2147483647);
    EXPECT_EQ(byKey["w"]->score, 0) << "a negative score clamps to 0";
    EXPECT_EQ(byKey["z"]->score, 0);
    for (const char* key : {"v", "w", "x"}) EXPECT_STREQ(byKey[key]->country, "zz") << key;
    EXPECT_STREQ(byKey["y"]->country, "kr");
    EXPECT_EQ(byKey["y"]->name, "PLAYER");

    // Unusable numbers do not drop the day: the entry stays, with score and rank 0.
    fm()->resultReadEndlessUserRecord(R"({"17400": {"sc": "9", "od": 1e10}})");
    ASSERT_EQ(store()->prevMyRanking.size(), 1u);
    EXPECT_EQ(store()->prevMyRanking[0]->score, 0);
    EXPECT_EQ(store()->prevMyRanking[0]->rank, 0);
    // A date out of range is ignored like a missing one, so the current day is still 17000.
    fm()->resultCheckEndlessSubmit(R"({"date": 1e12})");
    EXPECT_EQ(MenuInfinite::endlessCurrTimes, 17000);
}

TEST_F(EndlessRecordsTest, AroundMeTakesTopRanksOrTheEstimate) {
    runLayer<MenuInfinite>();
    // Supplies the known ranks and the basis for the estimate: "b" has rank 2 and is the last
    // entry, with 700.
    fm()->resultReadEndlessTopRanking(R"({"a": {"sc": -900}, "b": {"sc": -700}})");
    platform::clearLog();
    // "b" takes its rank from the top list. The others are estimated: 650 * 100 / 700 is 92 in
    // whole numbers, less 100 gives -8, and 630 gives 90 - 100 = -10.
    fm()->resultReadEndlessMyRanking(R"({"b": {"sc": -700}, "me": {"sc": -630}, "c": {"sc": -650}})");
    ASSERT_EQ(store()->currMyRanking.size(), 3u);
    EXPECT_EQ(store()->currMyRanking[0]->key, "b");
    EXPECT_EQ(ranks(store()->currMyRanking), (std::vector<std::int32_t>{2, -8, -10}));
    EXPECT_EQ(screenCalls(), (Calls{"MenuInfinite.updateRaking 1"}));
    fm()->resultReadEndlessMyRanking("");
    EXPECT_EQ(store()->currMyRanking.size(), 3u);
}

TEST_F(EndlessRecordsTest, HistoryAndHallOfFameGrowLatestDayFirst) {
    openPopup<PopupInfiniteRankHistory>();
    // "od" becomes the rank, and history scores are stored positive. "x" is no object and is
    // skipped.
    fm()->resultReadEndlessUserRecord(R"({"17400": {"sc": 5, "od": 3}, "17402": {"sc": 7, "od": 1}, "x": 1})");
    // The second answer holds a day between the first two, so it must be sorted in, not just
    // appended.
    fm()->resultReadEndlessUserRecord(R"({"17401": {"sc": 6}})");
    std::vector<std::int32_t> days;
    for (const auto& e : store()->prevMyRanking) days.push_back(e->day);
    EXPECT_EQ(days, (std::vector<std::int32_t>{17402, 17401, 17400}));
    EXPECT_EQ(store()->prevMyRanking[0]->rank, 1);
    EXPECT_EQ(store()->prevMyRanking[2]->score, 5);
    EXPECT_EQ(screenCount("PopupInfiniteRankHistory.updateHistoryScroll 1"), 2);

    openPopup<PopupInfiniteHonor>();
    // Opened above the hall-of-fame popup to show that the one underneath is still found and
    // redrawn.
    openPopup<PopupInfiniteHonorDay>();
    platform::clearLog();
    const int d = 18000;
    std::string first = "{", second = "{";
    // Nine days, 17993 to 18001, split by odd and even so that the two answers interleave.
    for (int day = d - 7; day <= d + 1; ++day) {
        std::string& into = day % 2 ? first : second;
        // A size above 1 means the text already holds an entry after its opening brace, so a comma
        // is due.
        if (into.size() > 1) into += ",";
        into += "\"" + std::to_string(day) + R"(": {"p)" + std::to_string(day) + R"(": {"sc": 10, "na": "N"}})";
    }
    fm()->resultReadEndlessHallOfFame(first + "}");
    fm()->resultReadEndlessHallOfFame(second + "}");
    EXPECT_EQ(store()->honorRanking.size(), 9u) << "a second answer adds to the list";
    EXPECT_EQ(screenCount("PopupInfiniteHonor.updateHonorScroll"), 2) << "through the day view on top";
    // Starts with a null element: the expected size of 7 shows that the copy clears the list
    // first.
    std::vector<InfiniteRanking*> out{nullptr};
    // Both ends count, newest first: 18000 down to 17994. Days 18001 and 17993 are in the store
    // but fall outside.
    fm()->copyEndlessHallOfFame(out, d, d - 6);
    ASSERT_EQ(out.size(), 7u);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(out[std::size_t(k)]->day, d - k);
    EXPECT_EQ(out[0]->score, 10) << "hall-of-fame scores are stored positive";
    EXPECT_STREQ(out[0]->country, "zz");
}

TEST_F(EndlessRecordsTest, NameNumberingSetsTheNumberOrClosesWithTheNetworkBox) {
    openPopup<PopupInfiniteLogin>();
    fm()->runEndlessNameNumbering();
    ASSERT_EQ(pendingOf(169), 0);
    EXPECT_EQ(db->pending()[0].path, "endless/names");
    fm()->resultRunEndlessNameNumbering(R"({"cnt": 42})");
    EXPECT_EQ(screenCalls(), (Calls{"PopupInfiniteLogin.setUserNumber 42"}));

    // A failed numbering leaves the login popup without a number, so it closes and the message box
    // takes the top of the stack.
    fm()->resultRunEndlessNameNumbering("");
    ASSERT_FALSE(MenuLayer::popupArray.empty());
    auto* box = dynamic_cast<PopupBox*>(MenuLayer::popupArray.back().get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->code(), 24870);
    // Searches the whole stack, since a login popup merely covered by the box would pass a check
    // of the top alone.
    for (const auto& p : MenuLayer::popupArray) EXPECT_EQ(dynamic_cast<PopupInfiniteLogin*>(p.get()), nullptr);
}

TEST_F(EndlessRecordsTest, RequestsNameTheirDays) {
    MenuInfinite::endlessPrevTimes = 1000;
    // Values other than 0 make the reset visible. Starting a new top read must drop the old last
    // entry, or estimates would rest on an outdated list.
    fm()->endlessTopLastScore = fm()->endlessTopLastRank = 9;
    fm()->readEndlessTopRanking();
    EXPECT_EQ(fm()->endlessTopLastScore, 0);
    EXPECT_EQ(fm()->endlessTopLastRank, 0);
    // ~630 is -631, the value just ahead of -630 in the negated order.
    fm()->readEndlessMyRanking(~630);
    fm()->readEndlessHallOfFame(10, 20);
    fm()->readEndlessUserRecord(1);
    auto my = requestsOf("JniFirebaseReadEndlessMy");
    ASSERT_EQ(my.size(), 1u);
    // This read follows the current day, 17000, and not the previous day changed above.
    EXPECT_EQ(my[0].path, "endless/score/17000");
    EXPECT_EQ(my[0].id, 162);
    auto part = platform::jni::Bridge::instance().callsTo("JniFirebaseReadEndlessPart");
    // The hall of fame and the history use the same Java method, so they are told apart by the
    // order of the calls.
    ASSERT_EQ(part.size(), 2u);
    EXPECT_EQ(part[0].stringArg(0), "endless/halls");
    EXPECT_EQ(part[0].intArg(2), 10);
    EXPECT_EQ(part[0].intArg(3), 20);
    EXPECT_EQ(part[1].stringArg(0), "endless/store/me");
    // The history covers 365 days with both ends included: 636 to 1000.
    EXPECT_EQ(part[1].intArg(2), 1000 - 365 + 1);
    EXPECT_EQ(part[1].intArg(3), 1000);
}

}  // namespace
}  // namespace testing_support
