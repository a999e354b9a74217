// The hall of fame and its groups of days: the range a fresh popup shows and
// reads, the winners' rows from the cloud's answer, the groups newest first,
// a pick from memory or by a read, and the list emptied on close.
#include "infinite/popup_infinite_honor.h"

#include "infinite/infinite_popup_fixture.h"
#include "platform/engine/scroll_view.h"
#include "platform/jni/bridge.h"
#include "shop/shop_popups.h"

namespace testing_support {
namespace {

// Plays the hall of fame and its list of day groups against a fake cloud and reads back labels,
// list rows and recorded Java calls. Winners have to be put in the cloud before db->settle(),
// because that call delivers the answer to a read already sent when the popup opened. The entries
// received stay in StoreManager's honorRanking, and shown() gives those within the range on
// display, so what one pick has loaded decides whether a later one reads again. A group is picked
// in a second popup laid over the first, and the result is then checked on the first.
class PopupInfiniteHonorTest : public InfinitePopupFixture {
protected:
    struct Read {
        int from, to;
        bool operator==(const Read&) const = default;
    };
    // The hall-of-fame reads sent, in order.
    static std::vector<Read> reads() {
        std::vector<Read> out;
        // The path and the request number 166 must both match, so other reads of parts of the
        // cloud cannot disturb the expected list. The two arguments after them are the first and
        // last day asked for.
        for (const auto& c : java().callsTo("JniFirebaseReadEndlessPart"))
            if (c.stringArg(0) == "endless/halls" && c.intArg(1) == 166) out.push_back({int(c.intArg(2)), int(c.intArg(3))});
        return out;
    }
    // A day's winner in the cloud's node of past winners.
    void winner(int day, const std::string& uid, const std::string& name, int score, const char* country = "kr") {
        Json::Value v(Json::objectValue);
        v["sc"] = score;
        v["na"] = name;
        v["cc"] = country;
        db->put("endless/halls/" + std::to_string(day) + "/" + uid, v);
    }
    // The days are set before the popup is created, since it works out its range and sends its
    // read while opening.
    PopupInfiniteHonor* openHonor(int prev) {
        MenuInfinite::endlessPrevTimes = prev;
        MenuInfinite::endlessCurrTimes = prev + 1;
        return openOnTop<PopupInfiniteHonor>();
    }
    // A missing label gives "(none)", which keeps it apart from a label that is there but empty,
    // as it is before the first group exists.
    static std::string range(PopupInfiniteHonor* h) {
        const eng::Label* l = h->getLabel(h->dropTag(), h->rangeLabel());
        return l ? l->getString() : "(none)";
    }
    static PopupInfiniteHonorDay* openGroups(PopupInfiniteHonor* h) {
        h->onDropBox(nullptr);
        settle();
        return topAs<PopupInfiniteHonorDay>();
    }
    // The groups are computed without putting the popup on the stack. The RefPtr holds the
    // autoreleased object until the result has been copied out.
    static std::vector<PopupInfiniteHonorDay::Group> groupsOn(int prev) {
        MenuInfinite::endlessPrevTimes = prev;
        eng::RefPtr<PopupInfiniteHonorDay> d(eng::createAutoreleased<PopupInfiniteHonorDay>());
        return d->groups();
    }
    static std::vector<int> shownDays(PopupInfiniteHonor* h) {
        std::vector<int> out;
        for (const InfiniteRanking* e : h->shown()) out.push_back(e->day);
        return out;
    }
    // Rows carry their index as their tag in the scroll view's inner layer. An index past the last
    // row gives null, which is how a test shows that the list has ended.
    static eng::Node* listRow(CoreLayer* popup, int k) {
        CoreLayer* inner = popup->getScrollViewLayer();
        return inner ? inner->getChildByTag(k) : nullptr;
    }
};

using Group = PopupInfiniteHonorDay::Group;

TEST_F(PopupInfiniteHonorTest, GroupsRunBy50DaysNewestFirstEndingAtThePreviousDay) {
    // The blocks are fixed to day 17355 and not counted back from the previous day, so only the
    // newest can be short: 17405 opens a block of one day, and 17460 leaves six days, 17455 to
    // 17460, above two full blocks.
    EXPECT_EQ(groupsOn(17404), (std::vector<Group>{{17404, 17355}}));
    EXPECT_EQ(groupsOn(17405), (std::vector<Group>{{17405, 17405}, {17404, 17355}}));
    EXPECT_EQ(groupsOn(17460), (std::vector<Group>{{17460, 17455}, {17454, 17405}, {17404, 17355}}));
    // The edge lies between these two days: 17306 gives one group, 17305 none.
    EXPECT_EQ(groupsOn(17306).size(), 1u);
    EXPECT_TRUE(groupsOn(17305).empty());
    EXPECT_TRUE(groupsOn(0).empty());

    // The list's rows as players count the days.
    auto* h = openHonor(17405);
    db->settle();
    auto* d = openGroups(h);
    ASSERT_NE(d, nullptr);
    // Players' numbers are the day less 17354, so 17405 is 51 and the block from 17355 to 17404 is
    // 1 to 50.
    EXPECT_EQ(labelsOn(listRow(d, 0)), (std::vector<std::string>{"51 ~ 51 times"}));
    EXPECT_EQ(labelsOn(listRow(d, 1)), (std::vector<std::string>{"1 ~ 50 times"}));
    EXPECT_EQ(listRow(d, 2), nullptr);
}

TEST_F(PopupInfiniteHonorTest, AFreshPopupShowsAndReadsTheNewestGroup) {
    // An entry left from earlier makes the check for an empty list meaningful.
    StoreManager::In()->honorRanking.push_back(std::make_unique<InfiniteRanking>());
    auto* h = openHonor(17414);
    EXPECT_TRUE(StoreManager::In()->honorRanking.empty()) << "emptied as it opens";
    // The newest block starts at 17405 and is cut at the previous day, so it holds ten days,
    // numbers 51 to 60.
    EXPECT_EQ(h->fromDay(), 17405);
    EXPECT_EQ(h->toDay(), 17414);
    EXPECT_EQ(range(h), "51 ~ 60 times");
    // The cloud has not been settled yet, so this sees the read as sent and the wait still
    // running.
    EXPECT_EQ(reads(), (std::vector<Read>{{17405, 17414}}));
    EXPECT_TRUE(MenuLayer::noBack()) << "the network wait is on";

    // Before any Duel day: nothing to show, the empty range read all the same.
    MenuLayer::clearPopup(true);
    step();
    // The first popup's read would otherwise still head the list that reads() returns.
    java().clearCalls();
    auto* early = openHonor(17000);
    EXPECT_EQ(early->fromDay(), 0);
    EXPECT_EQ(early->toDay(), 0);
    EXPECT_EQ(range(early), "");
    EXPECT_EQ(reads(), (std::vector<Read>{{0, 0}}));
}

TEST_F(PopupInfiniteHonorTest, TheAnswerListsTheWinnersNewestFirst) {
    winner(17410, "u2", "Ann", 1234567, "de");
    winner(17412, "me", "Me", 2000);
    // This day is outside 17405 to 17414. The fake answers with the whole node, so the entry has
    // to be left out by the popup's own range.
    winner(17380, "u3", "Old", 5);
    auto* h = openHonor(17414);
    db->settle();
    EXPECT_FALSE(MenuLayer::noBack()) << "the wait ends with the answer";
    EXPECT_EQ(shownDays(h), (std::vector<int>{17412, 17410})) << "only the range shown";
    eng::ScrollView* list = h->getScrollView();
    ASSERT_NE(list, nullptr);
    // Two rows of 35 units, less the gap of 5 that the last one does not need, make 65.
    EXPECT_EQ(list->getContentSize().height, 2 * 35 - 5);

    // createItem is called directly so that both rows have their labels before these are read.
    h->createItem(listRow(h, 0), 0);
    h->createItem(listRow(h, 1), 1);
    const eng::Node* mine = listRow(h, 0);
    // Day 17412 less 17354 is 58. The entry stored under the user "me" is the player's own, which
    // gives its name a colour of its own, while the place keeps the colour for first.
    EXPECT_EQ(labelsOn(mine), (std::vector<std::string>{"# 58 times", "1st", "Me", "2,000"}));
    EXPECT_EQ(labelOn(mine, "Me")->getColor(), PopupInfiniteHonor::kOwnColour);
    EXPECT_EQ(labelOn(mine, "1st")->getColor(), PopupInfiniteHonor::kFirstColour);
    const eng::Node* other = listRow(h, 1);
    EXPECT_EQ(labelsOn(other), (std::vector<std::string>{"# 56 times", "1st", "Ann", "1,234,567"}));
    EXPECT_EQ(labelOn(other, "Ann")->getColor(), eng::Color3B::WHITE);
    const eng::Label* score = labelOn(other, "1,234,567");
    EXPECT_EQ(score->getKind(), eng::Label::Kind::BMFont);
    EXPECT_FLOAT_EQ(score->getScale(), 0.75f);
    // Anchored at the right edge, scores of different lengths end at the same point.
    expectPoint(score->getAnchorPoint(), 1, 0.5f);
}

TEST_F(PopupInfiniteHonorTest, PickingAGroupReadsItOnlyWhenNoneOfItsWinnersIsHeld) {
    winner(17412, "u2", "Ann", 10);
    auto* h = openHonor(17414);
    db->settle();
    // One read has gone out at the opening; the counts further down build on it.
    ASSERT_EQ(reads().size(), 1u);

    // The older group has nobody in memory: it is read. (The fake answers
    // the whole node, the server only the days asked for.)
    db->put("endless/halls/17412", Json::Value());
    // With 17412 gone from the cloud, the second answer cannot bring Ann again. When she shows up
    // after the pick of the newest group, she can only come from memory.
    winner(17400, "u3", "Bo", 20);
    auto* d = openGroups(h);
    ASSERT_NE(d, nullptr);
    // Index 1 is the older block, 17355 to 17404, as the list runs newest first. A pick also
    // closes the group list.
    d->onDay(1);
    EXPECT_FALSE(onStack(d));
    EXPECT_EQ(range(h), "1 ~ 50 times");
    EXPECT_EQ(reads(), (std::vector<Read>{{17405, 17414}, {17355, 17404}}));
    db->settle();
    EXPECT_EQ(shownDays(h), (std::vector<int>{17400}));

    // Both groups are in memory now: picks redraw without a read.
    d = openGroups(h);
    d->onDay(0);
    EXPECT_EQ(range(h), "51 ~ 60 times");
    EXPECT_EQ(shownDays(h), (std::vector<int>{17412}));
    d = openGroups(h);
    d->onDay(1);
    EXPECT_EQ(shownDays(h), (std::vector<int>{17400}));
    EXPECT_EQ(reads().size(), 2u);
    EXPECT_TRUE(db->pending().empty());
}

TEST_F(PopupInfiniteHonorTest, AGroupRowTakesATouchOnItsUpper30Units) {
    auto* h = openHonor(17460);
    db->settle();
    struct Case {
        float y;
        bool picks;
    };
    // Rows repeat every 35 units and the last 5 of them are a gap: 30 still picks, 31 and 34.5 do
    // not, and 47 falls 12 units into the second row. Day 17460 gives three groups, so 106 is past
    // the last row, which ends at 105.
    const Case cases[] = {{0, true}, {30, true}, {31, false}, {34.5f, false}, {35 + 12, true}, {3 * 35 + 1, false}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        auto* d = openGroups(h);
        ASSERT_NE(d, nullptr);
        d->pushItem(eng::Vec2(150, c.y));
        EXPECT_EQ(!onStack(d), c.picks);
        // A touch that misses leaves the list open, and it must go before the next case opens its
        // own.
        if (onStack(d)) shop::closePopup(d);
        // A pick may have sent a read. Its answer ends the network wait, under which the next
        // case's touch would be ignored.
        db->settle();
    }
    // Under the network wait a touch does nothing.
    auto* d = openGroups(h);
    MenuLayer::networkDelay(5, false);
    d->pushItem(eng::Vec2(150, 10));
    EXPECT_TRUE(onStack(d));
    // The wait is switched off by hand so that it does not outlast the test.
    MenuLayer::networkOff();
}

TEST_F(PopupInfiniteHonorTest, ClosingTheHallOfFameEmptiesItsList) {
    winner(17412, "u2", "Ann", 10);
    auto* h = openHonor(17414);
    db->settle();
    // The list has to hold something first, or finding it empty after the close would prove
    // nothing.
    ASSERT_FALSE(StoreManager::In()->honorRanking.empty());
    h->onClose_B(nullptr);
    h->onClose_P(nullptr);
    EXPECT_TRUE(StoreManager::In()->honorRanking.empty());
    EXPECT_TRUE(h->shown().empty());
}

}  // namespace
}  // namespace testing_support
