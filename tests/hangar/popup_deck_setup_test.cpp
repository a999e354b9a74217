// The deck job set-up popups: the development popup's pieces and their
// purchase, the upgrade and dismantle popup's materials, and the operator
// choice with its reductions and the job start.
#include <algorithm>

#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "hangar/deck_fixture.h"
#include "hangar/popup_deck_development.h"
#include "hangar/popup_deck_operator.h"
#include "hangar/popup_deck_progress.h"
#include "hangar/popup_deck_remodeling_decomposition.h"
#include "platform/engine/label.h"
#include "platform/engine/scroll_view.h"

namespace testing_support {
namespace {

// The tests follow a job from its materials to its start: the development and upgrade popups fill
// up what is missing, the operator popup takes price and time from them, applies the chosen
// operator's reductions and starts the timer. Each test writes its holdings and globals before
// creating a popup, because the popup reads them while it is built.
class PopupDeckSetUpTest : public DeckFixture {
protected:
    void SetUp() override {
        DeckFixture::SetUp();
        // The popups find their pictures by frame name, so the frames used here are given sizes.
        // The piece pictures need two each, _0 for missing and _1 for held.
        for (int k = 1; k <= 3; ++k) sized(name("deckf%d_btn_next", k), 120, 60);
        sized("deckf1_btn_buy", 120, 60);
        for (int i = 1; i <= 12; ++i)
            for (int f = 0; f < 2; ++f) sized(name("deckf1_img_piece%02d_%d", i, f), 40, 40);
        for (int b = 1; b <= 3; ++b) sized(name("deckcm_btn_buy%02d", b), 60, 40);
        for (const char* f : {"deckop_btn_start", "deckop_textbox", "oper_spr_sel"}) sized(f, 120, 60);
        // With no operators left over, the one a test adds is the only one and sits in row 0 of
        // the list.
        SaveManager::In()->operatorList.clear();
        std::srand(5);
        platform::clearLog();
    }
    static std::string label(CoreLayer* l, int tag, int label) {
        eng::Label* t = l->getLabel(tag, label);
        return t ? t->getString() : "<none>";
    }
    static int pieces() { return getNMS(itemInfo[20]); }
    // The frames the twelve piece pictures show, as their flag digits.
    static std::string pieceFlags(PopupDeckDevelopment* d) {
        std::string out;
        for (int i = 0; i < 12; ++i)
            out += shows(d->getButton(d->m_nFirstPiece + i), strFormat("deckf1_img_piece%02d_1", i + 1)) ? '1' : '0';
        return out;
    }
    // A make skill row of that kind and percent.
    static int makeRow(int kind, int value) {
        for (int r = 0; r < kSkillMakeRows; ++r)
            if (skillMake[std::size_t(r)].kind == kind && skillMake[std::size_t(r)].value == value) return r;
        return -1;
    }
    // An operator with these make skills, free, in the owned list.
    static OperatorInfo& crew(std::initializer_list<int> rows) {
        const int i = fOperatorAddInfo(1001);
        OperatorInfo& op = *SaveManager::In()->operatorList[std::size_t(i)];
        op.mskill = {-1, -1, -1};
        int k = 0;
        for (int r : rows) op.mskill[std::size_t(k++)] = std::int16_t(r);
        op.use = 0;
        return op;
    }
    // Chooses listed operator `row` through the list's select button.
    static void choose(PopupDeckOperator* op, int row) {
        // The rows are 126 high and the point lies 50 into the row, so row 0 is pressed at y = 50
        // and row 1 at y = 176.
        op->pushRow(eng::Vec2(500, float(row * 126 + 50)));
    }
};

TEST_F(PopupDeckSetUpTest, ThePiecesHeldSetTheBuyPriceAndTheNextButton) {
    ASSERT_TRUE(runDeck());
    struct Case {
        int held;
        const char* buy;
        bool next;
        const char* done;
        const char* part;
    };
    // A blueprint takes 12 pieces and the price is the number missing, but not below 0. The
    // percentage covers only the unfinished blueprint and is rounded down: 11 of 12 gives 91,
    // while 25 pieces are two blueprints and 1 of 12, which gives 8.
    for (const Case& c : {Case{0, "12", false, "Completed blueprints: 0", "Blueprint gained: 0%"},
                          Case{11, "1", false, "Completed blueprints: 0", "Blueprint gained: 91%"},
                          Case{12, "0", true, "Completed blueprints: 1", "Blueprint gained: 0%"},
                          Case{25, "0", true, "Completed blueprints: 2", "Blueprint gained: 8%"}}) {
        SCOPED_TRACE(c.held);
        setNMS(itemInfo[20], c.held);
        auto* d = openJob<PopupDeckDevelopment>(true);
        EXPECT_EQ(label(d, d->m_nBuyTag, d->m_nBuyLabel), c.buy);
        EXPECT_EQ(d->isEnabled(d->m_nBuyTag), c.held < 12);
        EXPECT_EQ(d->isEnabled(d->m_nNextTag), c.next);
        EXPECT_EQ(label(d, d->m_nTextTag, d->m_nDoneLabel), c.done);
        EXPECT_EQ(label(d, d->m_nTextTag, d->m_nPartLabel), c.part);
        const std::string flags = pieceFlags(d);
        // Only the number of lit pictures is checked, not which ones. With 25 pieces all twelve
        // are lit, although the text counts just the one left over.
        EXPECT_EQ(std::count(flags.begin(), flags.end(), '1'), std::min(c.held, 12));
        closeTop();
    }
}

TEST_F(PopupDeckSetUpTest, BuyingTheMissingPiecesCostsARubyEachAndEnablesNext) {
    ASSERT_TRUE(runDeck());
    setNMS(itemInfo[kItemRubies], 20);
    auto* d = openJob<PopupDeckDevelopment>(true);
    const int writes = SaveManager::In()->itemFileWrites;
    d->onBuy_B(nullptr);
    step(3);
    // Twelve missing pieces at one ruby each leave 20 - 12 = 8.
    EXPECT_EQ(getNMS(itemInfo[kItemRubies]), 8);
    EXPECT_EQ(pieces(), 12);
    EXPECT_GT(SaveManager::In()->itemFileWrites, writes);
    EXPECT_EQ(label(d, d->m_nBuyTag, d->m_nBuyLabel), "0");
    EXPECT_TRUE(d->isEnabled(d->m_nNextTag));
    EXPECT_FALSE(d->isEnabled(d->m_nBuyTag));
    EXPECT_EQ(pieceFlags(d), "111111111111");
    EXPECT_EQ(javaTexts("JniAdbrixRetention1"), std::vector<std::string>{"Manufacture_Hire"});
}

TEST_F(PopupDeckSetUpTest, APopupClosedBeforeItsPurchaseStepStillGetsThePieces) {
    ASSERT_TRUE(runDeck());
    setNMS(itemInfo[kItemRubies], 20);
    setNMS(itemInfo[20], 4);
    // The reference keeps the popup alive after it is closed, so its labels can still be read
    // below.
    eng::RefPtr<PopupDeckDevelopment> d(openJob<PopupDeckDevelopment>(true));
    const std::string before = pieceFlags(d.get());
    d->onBuy_B(nullptr);
    // Closing comes before the frames in which the purchase completes. The payment must still go
    // through: 8 rubies leave 20 - 8 = 12, and 4 + 8 = 12 pieces are held.
    d->onClose(nullptr);
    step(3);
    EXPECT_EQ(pieces(), 12);
    EXPECT_EQ(getNMS(itemInfo[kItemRubies]), 12);
    // The closed popup is not redrawn: it still shows the old price of 8 and the old pieces, while
    // the holdings have changed.
    EXPECT_EQ(label(d.get(), d->m_nBuyTag, d->m_nBuyLabel), "8");
    EXPECT_EQ(pieceFlags(d.get()), before);
}

TEST_F(PopupDeckSetUpTest, MakeSkillsLowerThePriceAndTheTimeAndTheStartBeginsTheJob) {
    ASSERT_TRUE(runDeck());
    const int price10 = makeRow(1, 10), time20 = makeRow(0, 20);
    ASSERT_GE(price10, 0);
    ASSERT_GE(time20, 0);
    crew({price10, time20});
    setNMS(itemInfo[20], 25);
    setNMS(itemInfo[kItemGold], 50'000);
    g_nDeckType = 1;
    g_nSelSlot = 0;
    // The popup receives the base price and time, and shows them unreduced until an operator is
    // chosen.
    auto* op = show(PopupDeckOperator::create(20'000, kDeckDevelopMillis));
    EXPECT_EQ(label(op, op->m_nStartTag, op->m_nPriceLabel), "20000");
    ASSERT_EQ(op->m_aListed.size(), 1u);
    choose(op, 0);
    EXPECT_EQ(g_nOperatorNo, 0);
    // Ten per cent off 20,000 is 18,000, and twenty per cent off 20 hours is 16. The two skills
    // act on separate values and do not mix.
    EXPECT_EQ(label(op, op->m_nStartTag, op->m_nPriceLabel), "18000");
    EXPECT_EQ(label(op, op->m_nTextTag, op->m_nTimeLabel), "16:00:00");

    const auto& ops = SaveManager::In()->operatorList;
    const int items = SaveManager::In()->itemFileWrites, opSaves = SaveManager::In()->operatorSaves;
    // Taken before the press, so the new end time cannot lie earlier than this plus the job
    // length. The upper bound leaves five seconds for the steps to run.
    const std::int64_t start = now();
    op->onStart_B(nullptr);
    step(3);
    // The reduced price is what gets paid: 50,000 - 18,000 = 32,000. One blueprint's worth of
    // pieces goes too, 25 - 12 = 13.
    EXPECT_EQ(getNMS(itemInfo[kItemGold]), 32'000);
    EXPECT_EQ(pieces(), 13);
    EXPECT_EQ(ops[0]->use, 34);
    EXPECT_GE(timer(1, 0), start + 57'600'000);
    EXPECT_LT(timer(1, 0), start + 57'600'000 + 5'000);
    EXPECT_GT(SaveManager::In()->itemFileWrites, items);
    EXPECT_EQ(SaveManager::In()->operatorSaves, opSaves + 1);
    EXPECT_TRUE(topAs<PopupDeckProgress>());
    EXPECT_FALSE(onStack(op));
}

TEST_F(PopupDeckSetUpTest, TheReductionIsRoundedInSinglePrecision) {
    const int time15 = makeRow(0, 15), price15 = makeRow(1, 15);
    // The popup is not shown, since only its calculations are needed; the reference below keeps it
    // alive meanwhile.
    auto* op = PopupDeckOperator::create(20'000, 108'000'000);
    eng::RefPtr<PopupDeckOperator> held(op);
    // Without a chosen operator both calculations return the base values unchanged.
    EXPECT_EQ(op->getCalcSkillGold(), 20'000);
    EXPECT_EQ(op->getCalcSkillTime(), 108'000'000);
    if (time15 >= 0 && price15 >= 0) {
        op->m_pChosen = &crew({time15, price15});
        // Exact arithmetic would give 91,800,000. As a float, 0.15 is slightly more than 0.15, so
        // the cut is a fraction over 16,200,000 and the rest comes out one millisecond lower once
        // the fraction is dropped.
        EXPECT_EQ(op->getCalcSkillTime(), 91'799'999);
        EXPECT_EQ(op->getCalcSkillGold(), 17'000);
    } else {
        // No single row of 15 %: two rows that sum to it.
        int a = -1, b = -1;
        for (int i = 0; i < kSkillMakeRows && a < 0; ++i)
            for (int j = 0; j < kSkillMakeRows; ++j)
                if (skillMake[std::size_t(i)].kind == 0 && skillMake[std::size_t(j)].kind == 0 &&
                    skillMake[std::size_t(i)].value + skillMake[std::size_t(j)].value == 15) {
                    a = i;
                    b = j;
                    // This leaves only the inner loop; the outer one stops because a is no longer
                    // negative. One row may serve twice, as j may equal i.
                    break;
                }
        ASSERT_GE(a, 0);
        op->m_pChosen = &crew({a, b});
        // The percentages of the two rows are added before the cut, so the result equals that of a
        // single 15 % row.
        EXPECT_EQ(op->getCalcSkillTime(), 91'799'999);
    }
}

TEST_F(PopupDeckSetUpTest, AnUpgradeSellsItsMissingMaterialsOneKindAtATime) {
    ASSERT_TRUE(runDeck());
    const int plane = fPlaneAddInfo(1);
    setNMS(itemInfo[kItemRubies], 100);
    g_nDeckType = 2;
    g_nSelSlot = 0;
    g_nSelPlane = plane;
    const UpgradeData* row = fUpGradeToData(0);
    // The materials are emptied first, so the count labels start at 0 and each price covers the
    // full need.
    for (const MaterialCount& m : row->materials) setNMS(itemInfo[fPlaneMaterialToData(m.material)->itemKind], 0);
    auto* r = openJob<PopupDeckRemodelingDecomposition>(true);
    const char* counts[] = {"0/3", "0/5", "0/2"};
    // The prices for 3, 5 and 2 pieces show that a piece of the first two kinds costs one ruby and
    // one of the third kind two.
    const char* prices[] = {"3", "5", "4"};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(label(r, r->m_anBoxTag[k], r->m_anCountLabel[k]), counts[k]) << k;
        EXPECT_EQ(label(r, r->m_anBuyTag[k], r->m_anBuyLabel[k]), prices[k]) << k;
        EXPECT_TRUE(r->isEnabled(r->m_anBuyTag[k]));
    }
    for (int k = 0; k < 3; ++k) {
        // Checked before each purchase: the next button must stay off until the last missing kind
        // has been bought.
        EXPECT_FALSE(r->isEnabled(r->m_nNextTag)) << k;
        r->pressBuy(k);
        step(3);
        EXPECT_FALSE(r->isEnabled(r->m_anBuyTag[std::size_t(k)]));
        EXPECT_EQ(label(r, r->m_anBuyTag[std::size_t(k)], r->m_anBuyLabel[std::size_t(k)]), "0");
    }
    EXPECT_TRUE(r->isEnabled(r->m_nNextTag));
    // The three purchases cost 3 + 5 + 4 = 12 of the 100 rubies, and each reports its own event.
    EXPECT_EQ(getNMS(itemInfo[kItemRubies]), 88);
    EXPECT_EQ(javaTexts("JniAdbrixRetention1").size(), 3u);
    closeTop();

    // More than needed.
    setNMS(itemInfo[fPlaneMaterialToData(row->materials[0].material)->itemKind], 7);
    r = openJob<PopupDeckRemodelingDecomposition>(true);
    EXPECT_EQ(label(r, r->m_anBoxTag[0], r->m_anCountLabel[0]), "7/3");
    EXPECT_EQ(label(r, r->m_anBuyTag[0], r->m_anBuyLabel[0]), "0");
    EXPECT_FALSE(r->isEnabled(r->m_anBuyTag[0]));
}

TEST_F(PopupDeckSetUpTest, ATopLevelDismantleLeadsToTheOperatorsWithItsRow) {
    ASSERT_TRUE(runDeck());
    const int plane = fPlaneAddInfo(2);
    owned(plane).level = 10;
    g_nDeckType = 3;
    g_nSelSlot = 0;
    g_nSelPlane = plane;
    auto* r = openJob<PopupDeckRemodelingDecomposition>(true);
    EXPECT_EQ(label(r, r->m_nTextTag, r->m_nTextLabel), MessageText[129]);
    EXPECT_TRUE(r->isEnabled(r->m_nNextTag));
    r->onNext_B(nullptr);
    step(2);
    auto* op = topAs<PopupDeckOperator>();
    ASSERT_TRUE(op);
    // The set-up passes on the base values of the dismantle row for level 10: 10,000 gold and
    // 108,000,000 ms, which is 30 hours.
    EXPECT_EQ(op->m_nBasePrice, 10'000);
    EXPECT_EQ(op->m_nBaseTime, 108'000'000);
    EXPECT_FALSE(onStack(r));

    // Back: the set-up again, without its opening, and no operator chosen.
    op->onPostPopup_B(nullptr);
    step(2);
    auto* again = topAs<PopupDeckRemodelingDecomposition>();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->m_bPopping);
    EXPECT_EQ(g_nOperatorNo, -1);
}

TEST_F(PopupDeckSetUpTest, TheUpgradeLessonStartsForNothingAndStillMarksThePlane) {
    ASSERT_TRUE(runDeck());
    const int plane = fPlaneAddInfo(1);
    userInfo[23 + 11] = 0;
    PopupTutorialDataManager::In()->chapter = 11;
    g_nDeckType = 2;
    g_nSelSlot = 0;
    g_nSelPlane = plane;
    const UpgradeData* row = fUpGradeToData(0);
    for (const MaterialCount& m : row->materials) setNMS(itemInfo[fPlaneMaterialToData(m.material)->itemKind], 9);
    // With no gold and no operator in the list, the start can succeed only because the lesson
    // makes it free.
    setNMS(itemInfo[kItemGold], 0);
    auto* op = show(PopupDeckOperator::create(row->gold, deckJobMillis(row->seconds)));
    const int planes = SaveManager::In()->planeSaves;
    op->onStart_B(nullptr);
    step(3);
    // Free does not mean without effect: the plane is marked for its slot and saved and the timer
    // runs, while the nine pieces of each material stay.
    EXPECT_EQ(owned(plane).use, deckSlotItem(2, 0));
    EXPECT_EQ(SaveManager::In()->planeSaves, planes + 1);
    for (const MaterialCount& m : row->materials)
        EXPECT_EQ(getNMS(itemInfo[fPlaneMaterialToData(m.material)->itemKind]), 9);
    EXPECT_GT(timer(2, 0), 0);
    EXPECT_TRUE(topAs<PopupDeckProgress>());
}

}  // namespace
}  // namespace testing_support
