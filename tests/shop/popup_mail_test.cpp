// The mailbox: what it shows of each mail, its receive taps, receive-all,
// operator mails with preset skills, and the marks and saves around it.
#include "shop/popup_mail.h"

#include "app/core/random.h"
#include "app/rules/operators.h"
#include "app/rules/purse.h"
#include "map/popup_tutorial.h"
#include "shop/mail_fixture.h"

namespace testing_support {
namespace {

constexpr int kTicket = 10;  // a counted item kind
// The distance from the top of one row to the top of the next, used both to aim taps and to check
// offsets.
constexpr int kRowPitch = 129;

// Shared helpers for filling the mailbox, opening it and tapping a row. Tests check the mail list
// and the item counts directly, and the saves through the log of recorded calls.
class PopupMailTest : public MailFixture {
protected:
    static void mail(int kind, int cnt, std::int64_t time, int msg = 0, const std::string& sender = "",
                     int flag = 0) {
        // The helper takes the time before the message number, while hMailInsert wants the message
        // number first. Both are integers, so swapping them would still compile.
        hMailInsert(0, kind, cnt, msg, time, sender, flag);
    }
    PopupMail* open() {
        PopupMail* p = openPopup<PopupMail>(PopupMail::kLayerId);
        // Drops what the opening logged, so that later counts cover only what the test does. A
        // test about the opening itself calls openPopup() instead.
        platform::clearLog();
        return p;
    }
    // A tap at x and at y'' inside row r, in the list's own units.
    static void tapRow(PopupMail* p, float x, float inRow, int r = 0) {
        // The first row starts 12 below the top of the list: row 10 at 50 gives y = 12 + 1290 + 50
        // = 1352.
        p->pushItem(eng::Vec2(x, 12 + float(kRowPitch * r) + inRow));
    }
    static std::int32_t tickets() { return fItemCountReal(kTicket); }
};

TEST_F(PopupMailTest, AnEmptyMailboxClearsTheNewFlagAndRefreshesTheHomeTabAFrameLater) {
    optionInfo.mailNew = 1;
    PopupMail* p = openPopup<PopupMail>(PopupMail::kLayerId);
    EXPECT_EQ(optionInfo.mailNew, 0);
    EXPECT_GE(count("SaveManager.saveOptionInfo"), 1);
    ASSERT_TRUE(p->getButton(p->receiveAllTag()));
    EXPECT_FALSE(p->getButton(p->receiveAllTag())->isEnable());

    // Leaves only the calls made from initMailScroll() on. The refresh of the home tab is put off,
    // so its count is 0 right after the call and 1 after one step.
    platform::clearLog();
    p->initMailScroll();
    EXPECT_EQ(count("MenuMapHome.changeSundryNewMark"), 0);
    step();
    EXPECT_EQ(count("MenuMapHome.changeSundryNewMark"), 1);
}

TEST_F(PopupMailTest, OnlyAMailLaterThanTheLastSeenTimeIsNewUntilTheNextOpening) {
    optionInfo.mailLast = 1000;
    mail(kTicket, 1, 1000);
    mail(kTicket, 2, 2000);
    PopupMail* p = open();
    // The popup keeps the old time for its marks while the saved option moves on to the newest
    // mail. Were the marks compared with the saved 2000, the mail of that time would not count as
    // new.
    EXPECT_EQ(p->lastSeen(), 1000);
    EXPECT_EQ(optionInfo.mailLast, 2000);
    EXPECT_TRUE(row(p, 0)->getChildByTag(PopupMail::kTagNew));   // the 2000 mail, newest first
    EXPECT_FALSE(row(p, 1)->getChildByTag(PopupMail::kTagNew));  // the same time as last seen
    EXPECT_TRUE(p->getButton(p->receiveAllTag())->isEnable());

    // Both close callbacks are run by hand, so that the second open() builds its marks from the
    // saved time of 2000.
    p->onClose_B(nullptr);
    p->onClose_P(nullptr);
    step(2);
    PopupMail* again = open();
    EXPECT_FALSE(row(again, 0)->getChildByTag(PopupMail::kTagNew));
    EXPECT_FALSE(row(again, 1)->getChildByTag(PopupMail::kTagNew));
}

TEST_F(PopupMailTest, OpeningWithNothingNewSavesNoOptions) {
    optionInfo.mailLast = 5000;
    mail(kTicket, 1, 5000);
    // Not open(), which would wipe the log and make the zero count below meaningless.
    openPopup<PopupMail>(PopupMail::kLayerId);
    EXPECT_EQ(count("SaveManager.saveOptionInfo"), 0);
    EXPECT_EQ(optionInfo.mailLast, 5000);
}

TEST_F(PopupMailTest, OnlyATapOnTheReceiveButtonReceives) {
    struct Case {
        float x, inRow;
        bool receives;
    };
    // The button covers x 441 to 538 and y 35 to 83 inside the row, edges included; 440, 539, 34
    // and 84 are the first misses on each side.
    const Case cases[] = {
        {441, 35, true},  {538, 83, true},  {490, 60, true},  {440, 60, false}, {539, 60, false},
        {490, 34, false}, {490, 84, false}, {490, 90, false}, {490, 117, false}, {490, 120, false},
    };
    for (const Case& c : cases) {
        // Each case starts with one mail and an empty log, so a count of 1 belongs to its own tap.
        mailInfo.clear();
        mail(kTicket, 1, 10);
        PopupMail* p = open();
        const std::int32_t before = tickets();
        tapRow(p, c.x, c.inRow);
        EXPECT_EQ(mailInfo.empty(), c.receives) << c.x << " " << c.inRow;
        EXPECT_EQ(tickets() - before, c.receives ? 1 : 0) << c.x << " " << c.inRow;
        EXPECT_EQ(count("SaveManager.saveMailInfo"), c.receives ? 1 : 0);
        EXPECT_EQ(count("SaveManager.saveItemInfo"), c.receives ? 1 : 0);
        MenuLayer::clearPopup(true);
        step();
    }
}

TEST_F(PopupMailTest, ATapBelowTheLastRowOrOnARefusedMailLeavesTheList) {
    mail(77, 1, 10);  // a kind the purse does not take
    PopupMail* p = open();
    // This lands at y = 12 + 129 + 50 = 191, past the only row, and must not be taken for the row
    // above.
    tapRow(p, 490, 50, 1);  // no second row
    tapRow(p, 490, 50, 0);
    EXPECT_EQ(mailInfo.size(), 1u);
    EXPECT_EQ(count("SaveManager.saveMailInfo"), 0);
    EXPECT_EQ(p->rows(), 1);
}

TEST_F(PopupMailTest, AReceiveInTheMiddleOfTheListKeepsTheListInPlace) {
    for (int i = 0; i < 20; ++i) mail(kTicket, 1, 100 + i);
    PopupMail* p = open();
    eng::ScrollView* view = p->getScrollView();
    const float middle = (view->minContainerOffset().y + view->maxContainerOffset().y) / 2;
    view->setContentOffset(eng::Vec2(0, middle), false);
    // With times 119 down to 100, newest first, index 10 holds time 109; once it is received, the
    // mail of time 108 moves up into its place.
    const std::int64_t tenth = mailInfo[10]->time;
    tapRow(p, 490, 50, 10);
    ASSERT_EQ(mailInfo.size(), 19u);
    EXPECT_NE(mailInfo[10]->time, tenth);
    step(60);
    // The list is built anew after a receive, so the view has to be fetched again rather than read
    // through the old pointer.
    eng::ScrollView* rebuilt = p->getScrollView();
    ASSERT_TRUE(rebuilt);
    const float y = rebuilt->getContentOffset().y;
    // The list has become one row shorter, so the offset moves by one pitch, 129, to keep the same
    // part in view.
    EXPECT_NEAR(y, middle + kRowPitch, 0.5);
    EXPECT_GE(y, rebuilt->minContainerOffset().y - 0.5f);
    EXPECT_LE(y, rebuilt->maxContainerOffset().y + 0.5f);
    EXPECT_EQ(p->rows(), 19);
}

TEST_F(PopupMailTest, AReceiveAtTheBottomEndOfTheListStaysWithinTheView) {
    for (int i = 0; i < 12; ++i) mail(kTicket, 1, 100 + i);
    PopupMail* p = open();
    eng::ScrollView* view = p->getScrollView();
    view->setContentOffset(eng::Vec2(0, view->maxContainerOffset().y), false);
    // Receives the last of the 12 rows with the view at its end. The offset must stop at the
    // maximum of the rebuilt view instead of going a row further.
    tapRow(p, 490, 50, 11);
    step(60);
    eng::ScrollView* rebuilt = p->getScrollView();
    EXPECT_NEAR(rebuilt->getContentOffset().y, rebuilt->maxContainerOffset().y, 0.5);
}

TEST_F(PopupMailTest, ReceiveAllGivesWhatItCanAndEmptiesTheMailbox) {
    mail(kTicket, 1, 30);
    mail(77, 1, 20);  // refused
    mail(kTicket, 2, 10);
    PopupMail* p = open();
    const std::int32_t before = tickets();
    // The two ticket mails give 1 + 2 = 3. The refused mail gives nothing but is removed as well,
    // unlike with a single tap, and the whole batch is saved once.
    p->onAll_B(nullptr);
    EXPECT_EQ(tickets() - before, 3);
    EXPECT_TRUE(mailInfo.empty());
    EXPECT_EQ(count("SaveManager.saveMailInfo"), 1);
    EXPECT_EQ(count("SaveManager.saveItemInfo"), 1);
    EXPECT_FALSE(p->getButton(p->receiveAllTag())->isEnable());
    EXPECT_EQ(p->rows(), 0);

    platform::clearLog();
    p->onAll_B(nullptr);  // nothing left: nothing saved
    EXPECT_EQ(count("SaveManager.saveMailInfo"), 0);
}

TEST_F(PopupMailTest, AnOperatorMailWithAnOptionPresetsTheChosenSkillsOnly) {
    const auto received = [](int flag) {
        // Without the same seed the two cards would draw different skills, and the comparison with
        // the plain card would say nothing about the preset.
        Seed(7);  // the same drawn skills for both cards
        MailInfo m;
        m.id = kGiftOperator;
        m.cnt = 3010;
        m.flag = flag;
        EXPECT_TRUE(PopupMail::grant(m));
        const int at = fOperatorFindForUse(kUseAddedLast);
        EXPECT_GE(at, 0);
        OperatorInfo card = *SaveManager::In()->operatorList[std::size_t(at)];
        // Takes the added-last mark off the card, so the next lookup finds the next card granted.
        // The copy made above keeps the mark.
        SaveManager::In()->operatorList[std::size_t(at)]->use = kUseNone;
        return card;
    };
    // Receiving an operator saves the operators itself; the preset saves once more.
    int saves = SaveManager::In()->operatorSaves;
    const OperatorInfo plain = received(0);
    const int plainSaves = SaveManager::In()->operatorSaves - saves;
    saves = SaveManager::In()->operatorSaves;
    // Each field is four bits, lowest first: 33 is 0x21, so field 1 is 1 and field 2 is 2. Fields
    // left at 0 keep the drawn skills, as the comparisons with the plain card show.
    const OperatorInfo preset = received(33);  // field 1 = 1, field 2 = 2
    EXPECT_EQ(SaveManager::In()->operatorSaves - saves, plainSaves + 1);
    EXPECT_EQ(preset.askill[1], 0);
    EXPECT_EQ(preset.askill[2], 10);
    EXPECT_EQ(preset.askill[0], plain.askill[0]);
    EXPECT_EQ(preset.askill[3], plain.askill[3]);
    EXPECT_EQ(preset.mskill, plain.mskill);

    // Fields 3 to 6: attack 14 and make 6 are the tables' last entries.
    const OperatorInfo last = received(0x666E00);
    EXPECT_EQ(last.askill[3], 146);
    EXPECT_EQ(last.mskill[0], 50);
    EXPECT_EQ(last.mskill[1], 50);
    EXPECT_EQ(last.mskill[2], 50);
}

TEST_F(PopupMailTest, ASkillKindPastItsTableLeavesThatSkill) {
    Seed(9);
    MailInfo m;
    m.id = kGiftOperator;
    m.cnt = 3010;
    EXPECT_TRUE(PopupMail::grant(m));
    const OperatorInfo plain = *SaveManager::In()->operatorList[std::size_t(fOperatorFindForUse(kUseAddedLast))];
    SaveManager::In()->operatorList[std::size_t(fOperatorFindForUse(kUseAddedLast))]->use = kUseNone;
    // Seeded again so that the second card draws the same skills as the first; a skill that
    // differs then comes from the flag.
    Seed(9);
    // The last entries are 14 for attack and 6 for make, so 15, 15 and 7 are all out of range. The
    // grant still succeeds and the drawn skills stay.
    m.flag = 0xF | (0xF << 12) | (7 << 16);  // attack 15 in field 1, make 15 and 7 in fields 4 and 5
    EXPECT_TRUE(PopupMail::grant(m));
    const OperatorInfo& odd = *SaveManager::In()->operatorList[std::size_t(fOperatorFindForUse(kUseAddedLast))];
    EXPECT_EQ(odd.askill, plain.askill);
    EXPECT_EQ(odd.mskill, plain.mskill);
}

TEST_F(PopupMailTest, RowsShowTheRewardAndItsCount) {
    // The falling times fix the row order, newest first: plane, operator, then the two ticket
    // mails.
    mail(kGiftPlane, 5, 40);
    mail(kGiftOperator, 3010, 30);
    mail(kTicket, 12345, 20);
    mail(kTicket, 1, 10, 65000, "x");  // a message number past the table
    PopupMail* p = open();
    const auto countText = [&](int r) {
        return labelOf(row(p, r)->getChildByTag(PopupMail::kTagCountBox), PopupMail::kTagCount);
    };
    // The count means something else for some kinds: a plane's 5 is not shown, an operator's 3010
    // shows as a grade, and the tickets' 12345 is a grouped number.
    EXPECT_EQ(countText(0), "");
    EXPECT_EQ(countText(1), "Grade S ");
    EXPECT_EQ(countText(2), "12,345");
    EXPECT_EQ(labelOf(row(p, 3), PopupMail::kTagMessage), "");
    for (int r = 0; r < 4; ++r) {
        EXPECT_TRUE(row(p, r)->getChildByTag(PopupMail::kTagReward)) << r;
        EXPECT_TRUE(row(p, r)->getChildByTag(PopupMail::kTagReceive)) << r;
    }
    // Rows stand 129 apart from the top of the list, anchored at their top-left corner.
    const float height = list(p)->getContentSize().height;
    // Four rows make 4 * 129 - 12 = 504, as no gap follows the last one; row 1 then stands at 504
    // - 1 - 129 = 374.
    EXPECT_FLOAT_EQ(height, 4 * kRowPitch - 12);
    EXPECT_FLOAT_EQ(row(p, 1)->getPositionY(), height - 1 - kRowPitch);
    // The row stays in the list, hidden and without children, so the other rows keep their
    // indexes.
    p->destroyItem(row(p, 0));
    EXPECT_FALSE(row(p, 0)->isVisible());
    EXPECT_TRUE(row(p, 0)->getChildren().empty());
}

TEST_F(PopupMailTest, TheSenderFillsTheMessageAsPlainText) {
    // An entry with another conversion is shown as it is; a sender's own
    // conversions are not read either.
    EXPECT_EQ(PopupMail::messageText(76, "x"), "[Normal] Cleared %d stages");
    // The sender must be pasted in as text and never used as a format: %n there would make a
    // printf call write through an argument nobody passed.
    EXPECT_EQ(PopupMail::messageText(414, "%s%n%d"), "<%s%n%d> Infinite Duel Ranking rewards.");
    EXPECT_EQ(PopupMail::messageText(414, "Ann"), "<Ann> Infinite Duel Ranking rewards.");
    // kTableTexts is the first number past the end; the numbers outside the table give an empty
    // text instead of reading beyond it.
    for (int n : {-1, kTableTexts, 65000}) EXPECT_EQ(PopupMail::messageText(n, "x"), "") << n;
}

TEST_F(PopupMailTest, TheFirstOpeningStartsItsTutorialAndTakesTheHomeArrowDown) {
    // Both flags are cleared so that this counts as the first opening. The test uses openPopup()
    // because the arrow call is logged during the opening, and open() would wipe it.
    userInfo[kTutorial + 13] = 0;
    userInfo[kTutorialArrow + 0] = 0;
    const int saves = SaveManager::In()->dataStructSaves;
    PopupMail* p = openPopup<PopupMail>(PopupMail::kLayerId);
    ASSERT_TRUE(topAs<PopupTutorial>());
    EXPECT_EQ(top()->getParent(), p);
    EXPECT_EQ(PopupTutorialDataManager::In()->chapter, 13);
    EXPECT_EQ(PopupTutorialDataManager::In()->step, 1);
    EXPECT_EQ(userInfo[kTutorialArrow + 0], 1);
    EXPECT_EQ(SaveManager::In()->dataStructSaves, saves + 1);
    const auto calls = recorded();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "MenuMapHome.clearTutoArrow"), 1);
}

TEST_F(PopupMailTest, TapsAreIgnoredWhileTheStackRefusesInput) {
    mail(kTicket, 1, 10);
    PopupMail* p = open();
    MenuLayer::networkOn();
    // The same tap is repeated after networkOff() and receives the mail, which shows that the
    // block stopped it here and not a wrong position.
    tapRow(p, 490, 50);
    EXPECT_EQ(mailInfo.size(), 1u);
    MenuLayer::networkOff();
    tapRow(p, 490, 50);
    EXPECT_TRUE(mailInfo.empty());
}

}  // namespace
}  // namespace testing_support
