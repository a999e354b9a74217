// The card detail: its late close, its skill lines, the highlighted slot and
// the lock that the operators tab shows after it closed.
#include <algorithm>

#include "app/texts/texts.h"
#include "hangar/operator_texts.h"
#include "hangar/popup_show_card.h"
#include "map/unit_fixture.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/skeleton.h"

namespace testing_support {
namespace {

// Opens the card detail over the operators tab, either directly or by a touch on a row, and reads
// back its labels, animations and lock. The skill lines have no names of their own, so they are
// found by their height in the close button's node, which covers the whole screen. Closing returns
// control to the tab, which must then show what was changed in the card.
class PopupShowCardTest : public UnitFixture {
protected:
    // The card over the running tab, opened as the tab opens it.
    PopupShowCard* openCard(OperatorInfo* card, int slot) {
        // Slot -1 highlights nothing; 2 marks the re-rolled skill.
        auto* popup = eng::createAutoreleased<PopupShowCard>(card, slot);
        MenuLayer::addPopup(popup, PopupShowCard::kId);
        return popup;
    }
    // A tap away from the lock button: the whole screen is the close button.
    static constexpr eng::Vec2 kAnywhere{120, 200};
    static void registerAnimations(const std::string& file, std::initializer_list<const char*> names) {
        std::string json = "{\"animations\":{";
        // An opening brace at the end of the text means that this is the first name, so no comma
        // goes before it. Two names a and b give {"animations":{"a":{},"b":{}}}, which has the
        // names to play but no movement.
        for (const char* n : names) json += std::string(json.back() == '{' ? "" : ",") + "\"" + n + "\":{}";
        json += "}}";
        platform::Files::instance().registerAsset(file, platform::Bytes(json.begin(), json.end()));
    }
    static const eng::Label* labelAt(const eng::Node* holder, float y) {
        // Looks at direct children only and allows 0.01 for rounding; no label at that height
        // gives null, which tests use to show that a line is absent.
        for (eng::Node* c : holder->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(c); l && std::abs(l->getPosition().y - y) < 0.01f) return l;
        return nullptr;
    }
};

TEST_F(PopupShowCardTest, ATapInTheFirst33FramesDoesNotCloseTheCardOneAfterDoes) {
    const auto cards = own({{2001, 5, 1}});
    ASSERT_TRUE(runUnit());
    PopupShowCard* card = openCard(cards[0], -1);
    ASSERT_EQ(top(), card);
    EXPECT_FALSE(card->isEnabled(card->m_nCloseTag));
    step(31);
    // The button is still off when this touch lands, but the press itself takes time: by its end
    // the close button is on, so the next press works.
    press(kAnywhere);
    EXPECT_EQ(top(), card);
    EXPECT_TRUE(card->isEnabled(card->m_nCloseTag));
    press(kAnywhere);
    EXPECT_EQ(top(), nullptr);
    // Under the card the tab stayed shown.
    EXPECT_FALSE(unit()->m_bFolded);
    EXPECT_TRUE(unit()->isVisible());
}

TEST_F(PopupShowCardTest, AGradeBCardShowsBothFixedSkillsAndNoDrawnOne) {
    const auto cards = own({{2001, 5, 1}, {1003}});
    ASSERT_TRUE(runUnit());
    OperatorInfo* b = cards[1];
    ASSERT_GE(b->askill[0], 0);
    ASSERT_GE(b->askill[1], 0);
    // -1 marks an empty slot, and this one is where a drawn skill would be.
    ASSERT_EQ(b->askill[2], -1);
    ASSERT_GE(b->mskill[0], 0);
    PopupShowCard* card = openCard(b, -1);
    eng::Node* holder = card->getChildByTag(card->m_nCloseTag);
    ASSERT_TRUE(holder);
    // Lines start at -170 and go down by 22, so the second is at -192 and a third would be at
    // -214.
    const eng::Label* ss = labelAt(holder, -170);
    const eng::Label* sab = labelAt(holder, -192);
    ASSERT_TRUE(ss);
    ASSERT_TRUE(sab);
    EXPECT_EQ(ss->getString(), "<SS> " + attackSkillText(b->askill[0]));
    EXPECT_EQ(sab->getString(), "<S/A/B> " + attackSkillText(b->askill[1]));
    // No line is drawn for the empty slot, yet the make skill below is still measured from this
    // place: -214 - 17 = -231.
    EXPECT_FALSE(labelAt(holder, -214));
    // The make skill, 17 below the next line's place.
    const eng::Label* make = labelAt(holder, -231);
    ASSERT_TRUE(make);
    EXPECT_EQ(make->getString(), makeSkillText(b->mskill[0]));
}

TEST_F(PopupShowCardTest, TheGradePicksTheLoopingAnimationsAndTheTutorialOperatorCountsAsB) {
    registerAnimations("anim/gacha_rank.json", {"rank_b_idle", "rank_a_idle", "rank_s_idle", "rank_ss_idle"});
    registerAnimations("anim/gachar2.json", {"ani_01_idle", "ani_02_idle", "ani_03_idle", "ani_04_idle"});
    const auto cards = own({{2001, 5, 1}, {9016}, {1003}, {3004}, {4005}});
    ASSERT_TRUE(runUnit());
    const std::pair<int, const char*> expected[] = {
        {9016, "b"}, {1003, "b"}, {2001, "a"}, {3004, "s"}, {4005, "ss"}};
    // Runs parallel to `expected`: grade B takes the first effect, A the second, S the third and
    // SS the fourth. B appears twice, for 9016 and 1003.
    const char* effect[] = {"ani_01_idle", "ani_01_idle", "ani_02_idle", "ani_03_idle", "ani_04_idle"};
    for (std::size_t n = 0; n < 5; ++n) {
        // `expected` is in another order than the cards, so the operator is found by id. The
        // result is used unchecked, so each id listed must also be owned.
        OperatorInfo* op = *std::find_if(cards.begin(), cards.end(),
                                         [&](OperatorInfo* c) { return c->id == expected[n].first; });
        PopupShowCard* card = openCard(op, -1);
        auto anim = [&](int tag) {
            // The skeleton is a child of the tagged holder, under kTagArrow; the lambda reads
            // `card` anew for each operator.
            return dynamic_cast<eng::SkeletonAnimation*>(card->getChildByTag(tag)->getChildByTag(CoreLayer::kTagArrow));
        };
        ASSERT_TRUE(anim(card->m_nRankTag) && anim(card->m_nRankTag)->getCurrent(0));
        EXPECT_EQ(anim(card->m_nRankTag)->getCurrent(0)->animation, std::string("rank_") + expected[n].second + "_idle");
        EXPECT_TRUE(anim(card->m_nRankTag)->getCurrent(0)->loop);
        ASSERT_TRUE(anim(card->m_nEffectTag) && anim(card->m_nEffectTag)->getCurrent(0));
        EXPECT_EQ(anim(card->m_nEffectTag)->getCurrent(0)->animation, effect[n]);
        // Closed through its handlers, not by a touch, so there is no wait and no two cards lie
        // over each other.
        card->onClose_B(nullptr);
        card->onClose_P(nullptr);
    }
}

TEST_F(PopupShowCardTest, AnEmptyAttackSlotIsSkippedAndTheRerolledSlotBlinks) {
    const auto cards = own({{3001, 5, 1}});
    // Emptied before the card is opened, because the lines are laid out then.
    cards[0]->askill[0] = -1;
    PopupShowCard* card = nullptr;
    ASSERT_TRUE(runUnit());
    card = openCard(cards[0], 2);
    eng::Node* holder = card->getChildByTag(card->m_nCloseTag);
    const eng::Label* first = labelAt(holder, -170);
    ASSERT_TRUE(first);
    // Slot 1 moves up into the first line and keeps its own <S/A/B> mark, so the mark belongs to
    // the slot and not to the line.
    EXPECT_EQ(first->getString(), "<S/A/B> " + attackSkillText(cards[0]->askill[1]));
    // The drawn skill carries no grade mark in front of its text.
    EXPECT_EQ(labelAt(holder, -192)->getString(), attackSkillText(cards[0]->askill[2]));
    bool blinking = false;
    for (eng::Node* c : card->getChildren())
        for (eng::Node* s : c->getChildren())
            if (shows(s, "card_skill_frame_22")) blinking = c->getNumberOfRunningActions() > 0 && c->getLocalZOrder() == 801;
    EXPECT_TRUE(blinking);
}

TEST_F(PopupShowCardTest, TheLockIsSavedAndTheTabShowsItAfterTheCardCloses) {
    const auto cards = own({{2001, 5, 1}, {1003}});
    ASSERT_TRUE(runUnit());
    pushRow(0, 300, 60);
    // The first push selects the card in row 0; this one, near the left edge, opens its detail.
    pushRow(0, 50, 50);
    auto* card = topAs<PopupShowCard>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->m_pOperator, cards[1]);
    step(40);
    EXPECT_EQ(card->getButton(card->m_nLockTag)->getFrameName(), "card_unlock");
    card->onLock_B(nullptr);
    EXPECT_EQ(cards[1]->lock, 1);
    // The lock is saved at once, before the card closes.
    EXPECT_EQ(SaveManager::In()->operatorSaves, 1);
    EXPECT_EQ(card->getButton(card->m_nLockTag)->getFrameName(), "card_lock");
    // Closing is what lets the tab redraw: the checks that follow find the lock there without any
    // further touch.
    card->onClose(nullptr);
    EXPECT_EQ(top(), nullptr);
    // Kept selected and redrawn with the lock.
    EXPECT_EQ(unit()->m_pSelOperator, cards[1]);
    EXPECT_TRUE(drawn(rowDrawing(0), "oper_face_lock"));
    // And back.
    pushRow(0, 50, 50);
    card = topAs<PopupShowCard>();
    ASSERT_TRUE(card);
    step(40);
    card->onLock_B(nullptr);
    // The same button works both ways, with one more save for the second change.
    EXPECT_EQ(cards[1]->lock, 0);
    EXPECT_EQ(SaveManager::In()->operatorSaves, 2);
}

}  // namespace
}  // namespace testing_support
