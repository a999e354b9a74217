// The skill re-roll: the slot rows by grade, the draw and what it spends,
// the result's keep and take, and the back key during the animation.
#include <set>

#include "app/core/random.h"
#include "hangar/popup_operator_skill_changer.h"
#include "hangar/popup_show_card.h"
#include "map/unit_fixture.h"
#include "platform/engine/skeleton.h"

namespace testing_support {
namespace {

// Opens the skill re-roll popup over a running operators tab and drives it through its own
// handlers. A row choice followed by OK spends the ticket and starts the animation; a second popup
// of the same class then holds the result, so tests tell the two apart by pointer and by
// m_bResult. Cards, item counts and save counters are shared through SaveManager, and toasts are
// read back from the recorded Java calls.
class SkillChangerTest : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        for (const char* f : {"oper_skill_change_box", "oper_skill_change_box_radio_1", "oper_skill_change_box_radio_2",
                              "oper_skill_change_bt_radio_1", "oper_skill_change_bt_radio_2",
                              "oper_skill_change_confirmbox_L_bt_cancel", "oper_skill_change_confirmbox_L_bt_ok",
                              "oper_skill_change_box_skill_before", "oper_skill_change_box_skill_after",
                              "oper_skill_change_img_arrow"})
            sized(f, 40, 40);
        sized("oper_skill_change_list_1", 40, 40);
        sized("oper_skill_change_list_2", 40, 40);
        defineJava("JniToastMessage", "(Ljava/lang/String;)V");
        // The rotate keys at 0 and 1 give the animation a length of one second, so there is a
        // stretch between OK and the result in which the back key can act.
        const std::string json = "{\"animations\":{\"ready_ga\":{\"bones\":{\"b\":{\"rotate\":[{\"time\":0},{\"time\":1}]}}}}}";
        platform::Files::instance().registerAsset("anim/gacha1.json", platform::Bytes(json.begin(), json.end()));
        // A fixed seed makes the drawn skills the same on each run.
        Seed(1234);
    }
    // The operators tab with the choice opened over it for the operator in use.
    PopupOperatorSkillChanger* openChoice(int id, int level, int tickets = 1) {
        // The operator to re-roll comes first, so tests reach it as cards[0]; the 1 in its third
        // place marks it as in use.
        cards = own({{id, level, 1}, {1002}});
        while (fItemCountFast(18) > 0) fItemSub(18);
        // The loop above has emptied item 18, so the count becomes exactly `tickets` even when one
        // test opens the choice several times; 0 leaves none.
        if (tickets) fItemAdd(18, tickets);
        if (!runUnit()) return nullptr;
        MenuLayer::addPopup(eng::createAutoreleased<PopupOperatorSkillChanger>(false, -1, -1), 10320);
        step(40);
        return topAs<PopupOperatorSkillChanger>();
    }
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& call : java().callsTo("JniToastMessage")) out.push_back(call.stringArg(0));
        return out;
    }
    // Both buttons end in onYesOrNo, which tells them apart by the button passed in: OK carries
    // the tag after the cancel button's.
    static void ok(PopupOperatorSkillChanger* p) { p->onYesOrNo(p->getButton(p->m_nCancelTag + 1)); }
    static void cancel(PopupOperatorSkillChanger* p) { p->onYesOrNo(p->getButton(p->m_nCancelTag)); }
    // The draw under way until the result popup stands, at most `frames`.
    static PopupOperatorSkillChanger* resultWithin(PopupOperatorSkillChanger* choice, int frames) {
        for (int i = 0; i < frames; ++i) {
            auto* p = topAs<PopupOperatorSkillChanger>();
            // The choice is of the same class and may still be on top, hence the pointer test
            // besides m_bResult. The check runs before the step, so a result that already stands
            // costs no frame.
            if (p && p != choice && p->m_bResult) return p;
            step();
        }
        return nullptr;
    }
    std::vector<OperatorInfo*> cards;
};

TEST_F(SkillChangerTest, GradeAShowsOneSlotRowAndGradeSTwo) {
    // The id's thousands give the grade: 2001 gets one row, 3001 and 4001 get two.
    for (const auto& [id, rows] : {std::pair{2001, 1}, std::pair{3001, 2}, std::pair{4001, 2}}) {
        PopupOperatorSkillChanger* p = openChoice(id, 5);
        ASSERT_TRUE(p) << id;
        EXPECT_TRUE(p->isVisibled(p->m_nRowTag)) << id;
        EXPECT_EQ(p->isVisibled(p->m_nRowTag + 1), rows == 2) << id;
        EXPECT_EQ(p->isVisibled(p->m_nRadioBoxTag + 1), rows == 2) << id;
        EXPECT_FALSE(p->isVisibled(p->m_nRadioTag));
        // The handler is called directly, so this also runs for 2001, whose second row is hidden.
        // The button's tag decides the slot: the first row is askill[2], the second askill[3], and
        // the radio mark moves along.
        p->onGradeRadio(p->getButton(p->m_nRowTag + 1));
        EXPECT_EQ(p->m_nSlot, 3);
        EXPECT_TRUE(p->isVisibled(p->m_nRadioTag + 1));
        EXPECT_FALSE(p->isVisibled(p->m_nRadioTag));
        p->onGradeRadio(p->getButton(p->m_nRowTag));
        EXPECT_EQ(p->m_nSlot, 2);
        EXPECT_TRUE(p->isVisibled(p->m_nRadioTag));
        // Drops the popup so that the next id opens its own over the same tab.
        MenuLayer::clearPopup(true);
    }
}

TEST_F(SkillChangerTest, OkWithoutASlotToastsAndTakesNothingAndCancelClosesSilently) {
    PopupOperatorSkillChanger* p = openChoice(3001, 4);
    ASSERT_TRUE(p);
    // Taken before OK, so that a write made by opening the popup is not counted against the
    // refusal.
    const int writes = SaveManager::In()->itemFileWrites;
    ok(p);
    EXPECT_EQ(toasts(), (std::vector<std::string>{MessageText[238]}));
    EXPECT_EQ(fItemCountFast(18), 1);
    EXPECT_EQ(SaveManager::In()->itemFileWrites, writes);
    EXPECT_EQ(top(), p);
    cancel(p);
    EXPECT_EQ(top(), nullptr);
    // Still the one toast from OK: cancelling added none.
    EXPECT_EQ(toasts().size(), 1u);
}

TEST_F(SkillChangerTest, TheDrawSpendsATicketAndIsTheCardsLevelInAFamilyNeverTheCurrentSkill) {
    PopupOperatorSkillChanger* p = openChoice(3001, 4);
    ASSERT_TRUE(p);
    p->onGradeRadio(p->getButton(p->m_nRowTag));
    const int writes = SaveManager::In()->itemFileWrites;
    const int before = cards[0]->askill[2];
    ok(p);
    EXPECT_EQ(fItemCountFast(18), 0);
    EXPECT_EQ(SaveManager::In()->itemFileWrites, writes + 1);
    EXPECT_FALSE(p->isVisibled(p->m_nBoxTag));
    EXPECT_TRUE(p->m_nAnimTag);
    // The skill is settled as soon as OK is pressed, while the animation has yet to play. The card
    // still holds the old one, because writing it waits until the result is taken.
    EXPECT_NE(p->m_nSkill, before);
    EXPECT_EQ(cards[0]->askill[2], before);

    std::set<int> firsts;
    // The table counts skills from 1 and askill from 0, hence the minus 1. The set holds the first
    // row of each family; a level 4 skill lies 3 rows further on.
    for (const OperatorRate& r : operatorRateAttack) firsts.insert(r.skill - 1);
    // A copy, so that the thousand draws below leave the owned card alone.
    OperatorInfo card = *cards[0];
    for (int n = 0; n < 1000; ++n) {
        // Moves the current skill through eight families at level 4, so that the ban on drawing
        // the current skill is tried against different ones. The set must hold at least eight
        // entries, or std::next would run past its end.
        card.askill[2] = std::int16_t(*std::next(firsts.begin(), n % 8) + 3);
        const int s = PopupOperatorSkillChanger::drawSkill(card, 2);
        EXPECT_TRUE(firsts.count(s - 3)) << s;
        EXPECT_NE(s, card.askill[2]);
    }
    // SS cards draw the tenth row of a family.
    card.id = 4001;
    // The copy is still level 4, so the offset of 9 comes from the grade and not from the level.
    EXPECT_TRUE(firsts.count(PopupOperatorSkillChanger::drawSkill(card, 2) - 9));
}

TEST_F(SkillChangerTest, WithoutATicketNothingIsDrawn) {
    PopupOperatorSkillChanger* p = openChoice(3001, 4, 0);
    ASSERT_TRUE(p);
    p->onGradeRadio(p->getButton(p->m_nRowTag));
    // A row is chosen here, so the empty ticket count is what stops the draw; the choice stays
    // open and usable.
    ok(p);
    EXPECT_TRUE(p->isVisibled(p->m_nBoxTag));
    EXPECT_FALSE(p->m_nAnimTag);
    EXPECT_EQ(top(), p);
}

TEST_F(SkillChangerTest, CancellingTheResultKeepsTheSkillButNotTheTicket) {
    PopupOperatorSkillChanger* p = openChoice(3001, 4);
    ASSERT_TRUE(p);
    p->onGradeRadio(p->getButton(p->m_nRowTag + 1));
    const auto before = cards[0]->askill;
    // The result takes the place of the choice, but p->m_nSkill is read afterwards, so a reference
    // keeps the choice alive.
    eng::RefPtr<PopupOperatorSkillChanger> held(p);
    ok(p);
    PopupOperatorSkillChanger* result = resultWithin(p, 120);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->m_nSlot, 3);
    // The result shows the skill drawn at OK and does not draw again.
    EXPECT_EQ(result->m_nSkill, p->m_nSkill);
    step(40);
    // Counted from zero here, so that the last check sees just what cancelling saves.
    SaveManager::In()->operatorSaves = 0;
    cancel(result);
    EXPECT_EQ(toasts(), (std::vector<std::string>{MessageText[245]}));
    EXPECT_EQ(top(), nullptr);
    EXPECT_EQ(cards[0]->askill, before);
    EXPECT_EQ(fItemCountFast(18), 0);
    EXPECT_EQ(SaveManager::In()->operatorSaves, 0);
}

TEST_F(SkillChangerTest, TakingTheResultWritesTheSkillAndShowsTheCardWithTheSlotBlinking) {
    PopupOperatorSkillChanger* p = openChoice(3001, 4);
    ASSERT_TRUE(p);
    p->onGradeRadio(p->getButton(p->m_nRowTag));
    ok(p);
    // The back key during the animation goes straight to the result.
    back();
    auto* result = topAs<PopupOperatorSkillChanger>();
    ASSERT_TRUE(result);
    // Just the address is compared: no reference keeps p alive in this test, so it must not be
    // read once the result has replaced it.
    EXPECT_NE(result, p);
    EXPECT_TRUE(result->m_bResult);
    // Read before OK, which closes the result.
    const int skill = result->m_nSkill;
    step(40);
    SaveManager::In()->operatorSaves = 0;
    ok(result);
    EXPECT_EQ(cards[0]->askill[2], skill);
    EXPECT_EQ(SaveManager::In()->operatorSaves, 1);
    EXPECT_EQ(toasts(), (std::vector<std::string>{MessageText[246]}));
    auto* card = topAs<PopupShowCard>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->m_pOperator, cards[0]);
    EXPECT_EQ(card->m_nSlot, 2);
    // The highlight frame sits two levels below the popup and the blink runs on the frame's
    // parent, so that node's running actions are counted. If no such frame is found the flag stays
    // false and the test fails.
    bool blinking = false;
    for (eng::Node* c : card->getChildren())
        for (eng::Node* s : c->getChildren())
            if (shows(s, "card_skill_frame_22")) blinking = c->getNumberOfRunningActions() > 0;
    EXPECT_TRUE(blinking);
    // The animation's end, queued before the skip, opens nothing more.
    step(120);
    EXPECT_EQ(top(), card);
}

}  // namespace
}  // namespace testing_support
