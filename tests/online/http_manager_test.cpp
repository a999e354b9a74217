// The HTTP pool over the client's test side: slots, queue, the 21-second
// rule, the completions' friend and transition tests, the CDN retries and
// the legacy posts.
#include "online/http_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/cipher/uses.h"
#include "online/http_settings.h"
#include "online/json_manager.h"
#include "online_fixture.h"
#include "platform/base/files.h"
#include "platform/engine/director.h"
#include "platform/engine/transition.h"
#include "shop/popup_friends.h"
#include "ui/popup_box.h"

namespace {

using testing_support::OnlineFixture;

// The helpers look at a request from three sides: the client's pending list, the pool's slots and
// queue, and the client's log of sent lines. These can disagree, since the pool may forget a
// request that the client still holds, so the tests check them separately.
class HttpManagerTest : public OnlineFixture {
  protected:
    // n friends from id 1 whose pictures are asked for, in id order.
    static void download(int from, int to) {
        // Each friend is added just before its download, so on a fresh pool friend n lands in slot
        // n - 1, and friends past 100 enter the queue in id order. The tests that name slots by
        // index rely on this.
        for (int id = from; id <= to; ++id) HttpManager::httpAppDownload(addFriend(id));
    }
    // The pending request for friend id (the url ends with the id).
    static eng::HttpRequest* request(long long id) {
        // Only requests handed to the client are searched. One still waiting in the pool's queue
        // gives nullptr until a slot takes it.
        for (eng::HttpRequest* r : pending())
            if (r->getTag() == std::to_string(id)) return r;
        return nullptr;
    }
    static int busySlots() {
        HttpManager* pool = HttpManager::In();
        // An empty place is a null pointer, so counting the non-null ones gives the slots in use.
        return int(std::count_if(pool->slots, pool->slots + HttpManager::kPoolSize, [](auto* r) { return r; }));
    }
    static int queued() {
        HttpManager* pool = HttpManager::In();
        return int(std::count_if(pool->queue, pool->queue + HttpManager::kPoolSize, [](auto* r) { return r; }));
    }
    static bool wasSent(long long id) {
        // A sent line is method, url and tag, and the friend's id appears in both of the last two.
        // The whole line is compared, so id 10 cannot match the line of id 101. Unlike the pending
        // list, the log still shows requests that were answered.
        const std::string line = "GET http://p/" + std::to_string(id) + " " + std::to_string(id);
        const auto& log = client()->sentLog();
        return std::find(log.begin(), log.end(), line) != log.end();
    }
    static int boxes(int code) {
        int n = 0;
        // The array holds popups of several classes. The cast skips those that are not a PopupBox,
        // and the comparison adds 1 for each box with the wanted code.
        for (const auto& p : MenuLayer::popupArray)
            if (auto* box = dynamic_cast<PopupBox*>(p.get())) n += box->code() == code;
        return n;
    }
};

TEST_F(HttpManagerTest, TheFirstUseSetsTheClientsTimeOuts) {
    HttpManager::In();
    EXPECT_EQ(client()->getTimeoutForConnect(), 30);
    EXPECT_EQ(client()->getTimeoutForRead(), 45);
}

TEST_F(HttpManagerTest, TheHundredAndFirstDownloadWaitsForTheFirstAnswer) {
    download(1, 101);
    // The pool has 100 slots, so of 101 downloads 100 reach the client and the last stays in the
    // queue.
    EXPECT_EQ(pending().size(), 100u);
    EXPECT_EQ(busySlots(), 100);
    EXPECT_EQ(queued(), 1);
    EXPECT_FALSE(wasSent(101));

    ASSERT_TRUE(client()->respond(request(1), 200, "pic1"));
    frame();
    EXPECT_TRUE(wasSent(101));
    EXPECT_EQ(queued(), 0);
    EXPECT_EQ(HttpManager::In()->slots[0], request(101)) << "the freed slot takes the waiting request";
    EXPECT_EQ(text(StoreManager::getAppFriend(1)->picture), "pic1");
}

TEST_F(HttpManagerTest, SlotsBusyTwentyOneSecondsAreFreedByTheNextAnswerAndLateAnswersStillApply) {
    download(1, 101);
    // One second short of the limit: the 99 unanswered requests keep their slots. Friend 50's
    // answer empties slot 49, which friend 101 takes with a start time of 20 s.
    advanceSeconds(20);
    ASSERT_TRUE(client()->respond(request(50), 200, "p50"));
    frame();
    EXPECT_EQ(busySlots(), 100) << "20 s: only the answered slot is freed and refilled";
    EXPECT_TRUE(wasSent(101));

    download(102, 103);  // both wait
    EXPECT_EQ(queued(), 2);
    // The clock now stands at 21 s. The slots filled at the start are 21 s old, while slot 49 is
    // only 1 s old and must survive the sweep that friend 2's answer sets off.
    advanceSeconds(1);
    ASSERT_TRUE(client()->respond(request(2), 200, "p2"));
    frame();
    // Every slot sent at the start is forgotten; slot 49's request was sent at 20 s.
    EXPECT_TRUE(wasSent(102));
    EXPECT_TRUE(wasSent(103));
    EXPECT_EQ(queued(), 0);
    // The three are friend 101 in slot 49 and friends 102 and 103 in slots 0 and 1.
    EXPECT_EQ(busySlots(), 3);
    EXPECT_EQ(HttpManager::In()->slots[0], request(102));
    EXPECT_EQ(HttpManager::In()->slots[1], request(103));

    // Friend 1's request lost its slot 0 to friend 102; its answer still lands and frees nothing.
    ASSERT_TRUE(client()->respond(request(1), 200, "late"));
    frame();
    EXPECT_EQ(text(StoreManager::getAppFriend(1)->picture), "late");
    // A completion may free a slot only if that slot still holds its own request. Freeing by the
    // old index would take slot 0 away from friend 102 here.
    EXPECT_EQ(HttpManager::In()->slots[0], request(102));
    EXPECT_EQ(busySlots(), 3);
}

TEST_F(HttpManagerTest, ANewRequestFreesSlotsBusyTwentyOneSeconds) {
    download(1, 1);
    // Exactly 21 seconds already counts as too long; the test above shows that 20 does not.
    advanceSeconds(21);
    download(2, 2);
    HttpManager* pool = HttpManager::In();
    EXPECT_EQ(pool->slots[0], nullptr) << "forgotten, not cancelled";
    // The new request does not reuse slot 0 within the same call: it sits in slot 1 while slot 0
    // is left empty.
    EXPECT_EQ(pool->slots[1], request(2));
    EXPECT_NE(request(1), nullptr);
}

TEST_F(HttpManagerTest, AFullQueueDestroysItsOldestRequestWithoutCompletion) {
    download(1, 200);
    ASSERT_EQ(queued(), 100);
    // Friend 201 is created before the count is taken, so the two counts enclose nothing but the
    // download call. A dropped request that leaked would show as live + 1.
    AppFriend* last = addFriend(201);
    const std::int64_t live = eng::Ref::liveCount();
    HttpManager::httpAppDownload(last);
    EXPECT_EQ(eng::Ref::liveCount(), live) << "one request made, the oldest waiting one destroyed";
    HttpManager* pool = HttpManager::In();
    // Friends 101 to 200 were waiting. Dropping 101 moves the others up by one, which leaves 102
    // at the front and puts 201 in the last place.
    EXPECT_EQ(pool->queue[0]->getTag(), "102");
    EXPECT_EQ(pool->queue[99]->getTag(), "201");

    // Every slot answered: the queue drains in order and friend 101 is never asked for.
    for (long long id = 1; id <= 100; ++id) ASSERT_TRUE(client()->respond(request(id), 200, "x"));
    // One frame is enough: 100 answers free 100 slots, and exactly 100 requests are waiting for
    // them.
    frame();
    EXPECT_EQ(queued(), 0);
    EXPECT_FALSE(wasSent(101));
    EXPECT_TRUE(wasSent(102));
    EXPECT_TRUE(wasSent(201));
    EXPECT_TRUE(StoreManager::getAppFriend(101)->picture.empty());
}

TEST_F(HttpManagerTest, AnAnswerForARemovedFriendOnlyFreesItsSlot) {
    download(1, 1);
    eng::HttpRequest* r = request(1);
    // Friend 2 takes the place of friend 1 in the store, so an answer applied by position instead
    // of by id would show up in friend 2's picture.
    StoreManager::renewFriends();
    addFriend(2);
    ASSERT_TRUE(client()->respond(r, 200, "pic"));
    // Two frames, because a picture file is written one frame after its answer is applied. After a
    // single frame its absence would prove nothing.
    frame(2);
    EXPECT_EQ(busySlots(), 0);
    EXPECT_TRUE(StoreManager::getAppFriend(2)->picture.empty());
    EXPECT_FALSE(platform::Files::exists(writable() / "pic/1.img"));
}

TEST_F(HttpManagerTest, AFailedDownloadLeavesThePicture) {
    download(1, 1);
    // The picture starts with a byte of its own, so both clearing it and overwriting it would be
    // noticed.
    StoreManager::getAppFriend(1)->picture = {7};
    ASSERT_TRUE(client()->fail(request(1), "refused"));
    frame(2);
    EXPECT_EQ(busySlots(), 0);
    EXPECT_EQ(StoreManager::getAppFriend(1)->picture, (std::vector<std::uint8_t>{7}));
}

TEST_F(HttpManagerTest, ADownloadedPictureIsCachedInTheNextFrame) {
    download(7, 7);
    // The length is given because the body contains a zero byte. Without it the string would end
    // after four bytes instead of six.
    ASSERT_TRUE(client()->respond(request(7), 200, std::string("\x89PNG\0z", 6)));
    frame();
    EXPECT_EQ(StoreManager::getAppFriend(7)->picture.size(), 6u);
    EXPECT_FALSE(platform::Files::exists(writable() / "pic/7.img")) << "written one frame later";
    frame();
    auto bytes = platform::Files::readFile(writable() / "pic/7.img");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, StoreManager::getAppFriend(7)->picture);
}

TEST_F(HttpManagerTest, APictureAnswerDuringATransitionIsDropped) {
    download(1, 1);
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(1.0f, eng::Scene::create()));
    frame();
    // This is the precondition: the transition must still be running when the answer arrives. The
    // slot is released all the same, but the bytes are not kept.
    ASSERT_EQ(MenuLayer::getLayerNoTransition(), nullptr);
    ASSERT_TRUE(client()->respond(request(1), 200, "pic"));
    frame();
    EXPECT_EQ(busySlots(), 0);
    EXPECT_TRUE(StoreManager::getAppFriend(1)->picture.empty());
}

TEST_F(HttpManagerTest, OnlyWebAddressesAreRequested) {
    // The scheme is matched without regard to case, and both slashes are required, so "http:/x" is
    // refused.
    const struct {
        const char* url;
        bool sent;
    } cases[] = {{"file:///data/x", false}, {"content://media/1", false}, {"", false},   {"javascript:x", false},
                 {"http:/x", false},        {"ftp://h/x", false},         {"http://h/x", true}, {"HTTPS://h/x", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The sent count grows over the whole table, so each case looks at its own increase: two
        // for a web address, one from the download and one from the info request.
        const std::size_t before = sentCount();
        AppFriend* f = addFriend(5);
        f->url = c.url;
        HttpManager::httpAppDownload(f);
        HttpManager::httpAppInfo(5, c.url);
        EXPECT_EQ(sentCount() - before, c.sent ? 2u : 0u);
        StoreManager::renewFriends();
    }
    AppFriend* none = addFriend(0);
    HttpManager::httpAppDownload(none);
    // Two accepted addresses with two requests each, none of them answered, keep four slots busy.
    EXPECT_EQ(busySlots(), 4) << "id 0 asks for nothing";
}

TEST_F(HttpManagerTest, AProfilePictureRefreshesTheFriendsPopupOfTheMap) {
    addFriend(3);
    // The lambda returns void because the ASSERT inside it needs that. A failed ASSERT leaves only
    // the lambda, not the test.
    auto answer = [](const std::string& body) {
        HttpManager::httpAppInfo(3, "https://p/3");
        ASSERT_TRUE(client()->respond(request(3), 200, body));
        frame(2);
    };
    // Both popups are open for the first answer, and only the one on the map is told.
    auto* friends = addChild<PopupFriends>(map, MenuMap::kTagFriends);
    openPopup<PopupFriendInfo>();
    answer("abc");
    EXPECT_EQ(calls(), (Calls{"HttpManager.httpAppInfo 3 https://p/3", "PopupFriends.changeFriendPicture 3"}));
    EXPECT_TRUE(StoreManager::getAppFriend(3)->picture.empty()) << "the popup takes the bytes, not the store";

    map->removeChild(friends, true);
    // The calls are read from the log, so it is emptied before each further answer. In the next
    // expectation the 4 is the length of "abcd", as the friend's id is 3.
    platform::clearLog();
    answer("abcd");
    EXPECT_EQ(calls(), (Calls{"HttpManager.httpAppInfo 3 https://p/3", "PopupFriendInfo.changeFriendPicture 4"}));

    MenuLayer::popupArray.clear();
    platform::clearLog();
    answer("abcde");
    EXPECT_EQ(calls(), (Calls{"HttpManager.httpAppInfo 3 https://p/3"}));
}

TEST_F(HttpManagerTest, TheCdnFileIsTriedThreeTimesAndKeptWhenAnObject) {
    // The argument is the attempt number and travels as the request's tag. A failure sends the
    // next attempt, tags 0, 1 and 2, and after the third nothing is pending.
    HttpManager::httpCdn(0);
    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_EQ(pending().size(), 1u) << attempt;
        EXPECT_EQ(pending()[0]->getUrl(), std::string(kCdnServer) + "01x/and016.json");
        EXPECT_EQ(pending()[0]->getTag(), std::to_string(attempt));
        ASSERT_TRUE(client()->fail(pending()[0], "down"));
        frame();
    }
    EXPECT_TRUE(pending().empty());
    EXPECT_EQ(sentCount(), 3u);

    const auto info = writable() / "info.bin";
    HttpManager::httpCdn(0);
    // Status 200 alone is not enough: a body that is no JSON object must not reach the file.
    ASSERT_TRUE(client()->respond(pending()[0], 200, "<html>not json</html>"));
    frame();
    EXPECT_FALSE(platform::Files::exists(info));
    HttpManager::httpCdn(0);
    ASSERT_TRUE(client()->respond(pending()[0], 200, R"({"v":1})"));
    frame();
    EXPECT_EQ(platform::Files::readText(info).value_or(""), R"({"v":1})");
}

TEST_F(HttpManagerTest, APostCarriesTheEncipheredBodyOverHttpsOnly) {
    HttpManager::httpPost("http://legacy/x", 'L', "QTolmII_LOAD", "{}", 1);
    EXPECT_EQ(sentCount(), 0u) << "never over a plain connection";

    HttpManager::httpPost("https://legacy/x", 'L', "QTolmII_LOAD", R"({"ifid":"QTolmII_LOAD"})", 1);
    ASSERT_EQ(pending().size(), 1u);
    eng::HttpRequest* r = pending()[0];
    EXPECT_EQ(r->getRequestType(), eng::HttpRequest::Type::POST);
    EXPECT_EQ(r->getTag(), "L1QTolmII_LOAD");
    // The request data is a plain byte range, so it is copied into a string and its length is
    // passed on to the decryption.
    const std::string sealed(r->getRequestData().begin(), r->getRequestData().end());
    CipherText opened = decrypt_base64(sealed.c_str(), int(sealed.size()));
    ASSERT_TRUE(opened);
    EXPECT_STREQ(opened.get(), R"({"ifid":"QTolmII_LOAD"})");
    // "ifid" occurs only in the body, not in the url or the tag, so any hit means that the plain
    // text was logged.
    for (const auto& line : platform::logLines()) EXPECT_EQ(line.text.find("ifid"), std::string::npos) << line.text;
}

TEST_F(HttpManagerTest, AFailedOrUntaggedPostShowsTheFailureBox) {
    HttpManager::httpPost("https://legacy/x", 'L', "QTolmII_SAVE", "{}", 1);
    ASSERT_TRUE(client()->fail(pending()[0], "down"));
    frame();
    EXPECT_EQ(boxes(362), 1);

    HttpManager::httpPost("https://legacy/x", 'L', "", "{}", 1);  // tag "L1": too short to name an interface
    ASSERT_TRUE(client()->respond(pending()[0], 200, "x"));
    frame();
    // The first box is still in the popup array, so the count rises to two. Here the request
    // itself succeeded, and the short tag alone causes the failure box.
    EXPECT_EQ(boxes(362), 2);
}

TEST_F(HttpManagerTest, VerifyLowersTheTimeOutsAndPostsTheBodyAsItIs) {
    HttpManager::httpVerify("https://v/", "plain");
    // Both values replace the 30 and 45 that the pool set on its first use.
    EXPECT_EQ(client()->getTimeoutForConnect(), 7);
    EXPECT_EQ(client()->getTimeoutForRead(), 7);
    ASSERT_EQ(pending().size(), 1u);
    EXPECT_EQ(std::string(pending()[0]->getRequestData().begin(), pending()[0]->getRequestData().end()), "plain");
    ASSERT_TRUE(client()->respond(pending()[0], 200, R"({"retCode":3})"));
    frame();
    EXPECT_TRUE(pending().empty());
}

}  // namespace
