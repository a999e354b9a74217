// The card reveals: the timed steps of the animated reveal, the skip to the
// still card, the close into the upgrade popup, the tutorial over the reveal,
// and the five-card reveal's hand-over, skip and card buttons.
#include <algorithm>
#include <cmath>

#include "app/sound/sound.h"
#include "app/text/text_utils.h"
#include "hangar/operator_texts.h"
#include "hangar/popup_new_card.h"
#include "hangar/popup_new_card5.h"
#include "hangar/popup_operator_up.h"
#include "map/popup_tutorial.h"
#include "map/unit_fixture.h"
#include "platform/engine/audio_engine.h"
#include "platform/engine/skeleton.h"
#include "save/option_info.h"

namespace testing_support {
namespace {

// Runs the card reveals frame by frame and checks what is shown, enabled and playing at chosen
// times. SetUp registers small stand-alone frames and skeleton files, openReveal puts a popup over
// the operators tab, and the tests then step, tap or press back. Frame numbers turn into seconds
// at 60 a second and count from the opening, so extra steps before a timed check shift it. The
// five-card tests build on the same helpers and also depend on the static
// PopupNewCard5::s_nAniCount being 0 before a reveal is made.
class PopupNewCardTest : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        for (const char* f : {"card_btn_skip", "card_frame_bg", "card_frame_sel"}) sized(f, 40, 40);
        // Frames are 100 wide and 110 apart, at x = 20, 130, 240, 350 and 460, so they do not
        // overlap and a tap can hit a single button.
        for (int i = 1; i <= 5; ++i) addFrame(name("card_frame_%d", i), {float(20 + 110 * (i - 1)), 100}, {100, 100});
        json("anim/gacha_rank.json", {"rank_b", "rank_a", "rank_s", "rank_ss", "rank_b_idle", "rank_a_idle",
                                      "rank_s_idle", "rank_ss_idle"});
        json("anim/gachar2.json", {"ani_01", "ani_02", "ani_03", "ani_04", "ani_01_idle", "ani_02_idle",
                                   "ani_03_idle", "ani_04_idle"});
        json("anim/gacha1.json", {"ready_ga", "ready_ga1"});
    }
    // Builds the smallest skeleton text the tests need: each named animation turns one bone with
    // keys at 0 and 1.5, so it has a length of 1.5 seconds.
    static void json(const std::string& file, std::initializer_list<const char*> names) {
        std::string text = "{\"animations\":{";
        // The comma is left out only while the text still ends in the opening brace, that is,
        // before the first name.
        for (const char* n : names)
            text += std::string(text.back() == '{' ? "" : ",") + "\"" + n +
                    "\":{\"bones\":{\"b\":{\"rotate\":[{\"time\":0},{\"time\":1.5}]}}}";
        text += "}}";
        platform::Files::instance().registerAsset(file, platform::Bytes(text.begin(), text.end()));
    }
    // The map on the operators tab with one reveal opened over it; the frame count starts here.
    template <class T, class... A>
    T* openReveal(A&&... args) {
        // The null result reaches the caller's ASSERT_TRUE, which ends the test before the popup
        // is used.
        if (!runUnit()) return nullptr;
        auto* popup = eng::createAutoreleased<T>(std::forward<A>(args)...);
        MenuLayer::addPopup(popup, 31010);
        return popup;
    }
    // Gives the animation name on the track from the first child skeleton that has an entry there.
    // A missing holder or an idle track gives an empty text, so a comparison fails without a
    // crash.
    static std::string playing(const CoreLayer* layer, int holderTag, int track) {
        eng::Node* holder = layer->getChildByTag(holderTag);
        if (!holder) return "";
        for (eng::Node* c : holder->getChildren())
            if (auto* a = dynamic_cast<eng::SkeletonAnimation*>(c))
                if (eng::TrackEntry* e = a->getCurrent(track)) return e->animation;
        return "";
    }
    // Finds a label by its height, because the skill lines are told apart by position; the 0.01
    // allows for float rounding.
    static const eng::Label* labelAt(const eng::Node* holder, float y) {
        for (eng::Node* c : holder->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(c); l && std::abs(l->getPosition().y - y) < 0.01f) return l;
        return nullptr;
    }
    static constexpr eng::Vec2 kAnywhere{700, 900};
};

TEST_F(PopupNewCardTest, TheAnimatedRevealIsClosableOnlyFrom355Seconds) {
    // The fields are id, level and use, and after them lock; the first card is the one in use and
    // the second is the one revealed.
    const auto cards = own({{2001, 5, 1}, {9016}});
    auto* card = openReveal<PopupNewCard>(cards[1], true, true, false, -1);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->layerId(), 31010);
    EXPECT_EQ(playing(card, card->m_nRankTag, 2), "rank_b");
    EXPECT_EQ(playing(card, card->m_nEffectTag, 0), "ani_01");
    EXPECT_FALSE(unit()->m_bFolded);
    step(59);
    // About one second in, the tap must leave the reveal standing.
    press(kAnywhere);
    EXPECT_EQ(top(), card);
    // Frame 212 is still before 3.55 s.
    step(212 - 69);
    // 212 / 60 is 3.53 s. The 69 taken off the step count covers the 59 frames stepped before and
    // those the tap used.
    EXPECT_FALSE(card->isEnabled(card->m_nCloseTag));
    step();
    // Frame 213 is the first to reach the limit: 213 / 60 = 3.55.
    EXPECT_TRUE(card->isEnabled(card->m_nCloseTag));
    press(kAnywhere);
    EXPECT_EQ(top(), nullptr);
}

TEST_F(PopupNewCardTest, TheBackKeyDuringTheRevealPutsTheStillCardInItsPlace) {
    const auto cards = own({{2001, 5, 1}, {3002}});
    auto* card = openReveal<PopupNewCard>(cards[1], true, true, false, -1);
    ASSERT_TRUE(card);
    // The extra reference keeps the replaced popup alive, so its parent can still be read and its
    // address cannot be reused by the new one.
    eng::RefPtr<PopupNewCard> held(card);
    step(60);
    clearSounds();
    // Starts an effect after the log is cleared, so the stop found below belongs to the back key.
    EffectPlayNew(820, false);
    back();
    auto* still = topAs<PopupNewCard>();
    ASSERT_TRUE(still);
    EXPECT_NE(still, card);
    EXPECT_FALSE(card->getParent());
    EXPECT_EQ(still->m_pOperator, cards[1]);
    // The replacement shows the same operator with the animation flag off and the other flags as
    // they were.
    EXPECT_FALSE(still->m_bAnimate);
    EXPECT_TRUE(still->m_bSBox);
    EXPECT_FALSE(still->m_bOfferUpgrade);
    EXPECT_EQ(still->getLocalZOrder(), 31010);
    EXPECT_TRUE(anyStop());
    EXPECT_EQ(playing(still, still->m_nRankTag, 2), "rank_s_idle");
    // The still card can be closed at once, without the 3.55 s wait.
    EXPECT_TRUE(still->isEnabled(still->m_nCloseTag));
    // The still card's back key closes it.
    step(2);
    back();
    EXPECT_EQ(top(), nullptr);
}

TEST_F(PopupNewCardTest, AnEmptyFirstSlotMovesTheNextSkillUp) {
    const auto cards = own({{2001, 5, 1}, {3002}});
    // -1 marks an empty skill slot. It is set before the popup is made, so the labels are built
    // from the changed card.
    cards[1]->askill[0] = -1;
    auto* card = openReveal<PopupNewCard>(cards[1], false, false, false, -1);
    ASSERT_TRUE(card);
    eng::Node* holder = card->getChildByTag(card->m_nCloseTag);
    const eng::Label* first = labelAt(holder, -170);
    ASSERT_TRUE(first);
    // Slot 1 now stands on the first line and carries the grade prefix; the following lines are 22
    // apart, at -192 and -214.
    EXPECT_EQ(first->getString(), "<S/A/B> " + attackSkillText(cards[1]->askill[1]));
    EXPECT_EQ(labelAt(holder, -192)->getString(), attackSkillText(cards[1]->askill[2]));
    // Two drawn attack skills, then 17 lower the make skills.
    EXPECT_EQ(labelAt(holder, -214)->getString(), attackSkillText(cards[1]->askill[3]));
    // One more line and the gap give the height: -214 - 22 - 17 = -253.
    EXPECT_EQ(labelAt(holder, -253)->getString(), makeSkillText(cards[1]->mskill[0]));
}

TEST_F(PopupNewCardTest, TheRecruitTutorialOpensOverTheRevealOnceItIsClosable) {
    const auto cards = own({{2001, 5, 1}, {3002}});
    auto* card = openReveal<PopupNewCard>(cards[1], true, true, false, -1);
    ASSERT_TRUE(card);
    userInfo[23 + 5] = 0;
    PopupTutorialDataManager::In()->chapter = 5;
    PopupTutorialDataManager::In()->step = 6;
    // 200 frames are 3.33 s, before the close is enabled; 20 more make 3.67 s, after it.
    step(200);
    EXPECT_EQ(top(), card);
    step(20);
    EXPECT_TRUE(topAs<PopupTutorial>());
    // The tutorial is a child of the reveal, yet it counts as the top popup.
    EXPECT_EQ(top()->getParent(), card);
}

TEST_F(PopupNewCardTest, AfterALevelUpATapLeadsIntoTheUpgradeWhileMaterialsAreLeft) {
    struct Case {
        int level, kind;
        bool sold;
        bool upgrade;
    };
    // Just the first row leads on to the upgrade. Each of the others changes one thing: level 10,
    // a kind of -1, or the card gone from the list.
    const Case cases[] = {{9, 0, false, true}, {10, 0, false, false}, {9, -1, false, false}, {9, 0, true, false}};
    for (const Case& c : cases) {
        const auto cards = own({{2001, 5, 1}, {2003, c.level}, {2004, 3}});
        auto* card = openReveal<PopupNewCard>(cards[1], true, false, true, c.kind);
        ASSERT_TRUE(card);
        // Read before the removal, because the card's place in the list is needed to erase it.
        int index = hOperatorIndexForInfo(cards[1]);
        if (c.sold) {
            auto& list = SaveManager::In()->operatorList;
            list.erase(list.begin() + index);
            // The list was changed directly, so this call has to follow the erase before the tap
            // looks the card up.
            hOperatorSetList();
            index = -1;
        }
        // This reveal is not animated, so 40 frames are enough for the tap to count.
        step(40);
        press(kAnywhere);
        auto* up = topAs<PopupOperatorUp>();
        EXPECT_EQ(up != nullptr, c.upgrade) << c.level << " " << c.kind << " " << c.sold;
        if (up) {
            // The upgrade popup receives the card's place in the operator list, not the card
            // itself.
            EXPECT_EQ(up->m_nTarget, index);
            EXPECT_EQ(up->getLocalZOrder(), 10280);
            MenuLayer::clearPopup(true);
        } else {
            EXPECT_EQ(top(), nullptr);
        }
    }
}

TEST_F(PopupNewCardTest, TheMusicPausesWhileARevealIsOpen) {
    optionInfo.music = 1;
    // A one-byte file is enough for the track to be found under its name.
    platform::Files::instance().registerAsset(std::string("snd/") + kMusicNames[16] + ".mp3", {1});
    MusicSet(16);
    // -1 would mean that no music started, and the paused and playing checks below would prove
    // nothing.
    ASSERT_NE(BackGroundId, -1);
    const auto cards = own({{2001, 5, 1}, {3002}, {3003}, {2004}, {1005}, {1006}});
    auto* card = openReveal<PopupNewCard>(cards[1], false, false, false, -1);
    ASSERT_TRUE(card);
    EXPECT_EQ(eng::AudioEngine::getState(BackGroundId), eng::AudioEngine::AudioState::PAUSED);
    step(40);
    press(kAnywhere);
    step(2);
    EXPECT_EQ(eng::AudioEngine::getState(BackGroundId), eng::AudioEngine::AudioState::PLAYING);
    OperatorInfo* five[] = {cards[1], cards[2], cards[3], cards[4], cards[5]};
    // The counter is static and stands at 5 after a finished reveal, so it is set back before a
    // new one is made.
    PopupNewCard5::s_nAniCount = 0;
    auto* all = eng::createAutoreleased<PopupNewCard5>(five, true);
    MenuLayer::addPopup(all, 31010);
    EXPECT_EQ(eng::AudioEngine::getState(BackGroundId), eng::AudioEngine::AudioState::PAUSED);
    step(2);
    // Back during the five-card reveal closes the whole popup, and the music has to resume on this
    // way out too.
    back();
    step(2);
    EXPECT_EQ(top(), nullptr);
    EXPECT_EQ(eng::AudioEngine::getState(BackGroundId), eng::AudioEngine::AudioState::PLAYING);
}

// Adds the five-card reveal and one shared check of its end state, used both after a skip and
// after the full run.
class PopupNewCard5Test : public PopupNewCardTest {
protected:
    PopupNewCard5* openFive() {
        cards = own({{2001, 5, 1}, {3002}, {3003}, {2004}, {1005}, {9016}});
        // Card 0 is the operator in use and is left out, so sublayer i shows cards[i + 1].
        OperatorInfo* five[] = {cards[1], cards[2], cards[3], cards[4], cards[5]};
        PopupNewCard5::s_nAniCount = 0;
        return openReveal<PopupNewCard5>(five, true);
    }
    // The finished state: only card 5 shows with its frame, every button and the close on.
    void expectFinished(PopupNewCard5* p) {
        for (int i = 0; i < 5; ++i) {
            // The sublayers carry the tags 901 to 905. All five must exist at the end, though four
            // of them are hidden.
            auto* layer = dynamic_cast<PopupNewCardsubLayer*>(p->getChildByTag(901 + i));
            ASSERT_TRUE(layer) << i;
            EXPECT_EQ(layer->isVisible(), i == 4) << i;
            EXPECT_EQ(layer->m_pOperator, cards[std::size_t(i + 1)]);
            EXPECT_EQ(p->isVisibled(p->m_nSelTag + i), i == 4) << i;
            EXPECT_TRUE(p->isVisibled(p->m_nCardBtnTag + i)) << i;
            EXPECT_TRUE(p->isEnabled(p->m_nCardBtnTag + i)) << i;
            EXPECT_TRUE(p->isVisibled(p->m_nFrameTag + i)) << i;
            EXPECT_FALSE(p->isScheduled(strFormat("_new_card_make_%d_", i))) << i;
        }
        EXPECT_TRUE(p->isEnabled(p->m_nCloseTag));
        EXPECT_FALSE(p->isVisibled(p->m_nSkipTag));
        EXPECT_EQ(PopupNewCard5::s_nAniCount, 5);
    }
    std::vector<OperatorInfo*> cards;
};

TEST_F(PopupNewCard5Test, ASkipWhileTheSecondCardAnimatesLeavesTheFinishedState) {
    PopupNewCard5* p = openFive();
    ASSERT_TRUE(p);
    step(300);
    // 300 frames are 5 s: the second card is there and the third is still to come. The schedule
    // names count from 0, so the 2 belongs to the third card.
    ASSERT_TRUE(p->getChildByTag(902));
    EXPECT_FALSE(p->getChildByTag(903));
    EXPECT_TRUE(p->isScheduled("_new_card_make_2_"));
    // A card button does nothing during the reveal.
    p->onSelCard_B(p->getButton(p->m_nCardBtnTag + 0));
    EXPECT_TRUE(dynamic_cast<MenuLayer*>(p->getChildByTag(902))->isVisible());
    // The skip has to make the missing cards, cancel the pending schedules and enable the buttons
    // in one call, since the check follows without a step.
    p->onSkip_B(nullptr);
    expectFinished(p);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(dynamic_cast<PopupNewCardsubLayer*>(p->getChildByTag(901 + i))->m_bAnimate) << i;
    EXPECT_FALSE(p->isScheduled("_skipVisible_"));
    // A second skip after the button went does nothing.
    auto* fifth = p->getChildByTag(905);
    p->onSkip_B(nullptr);
    // The same pointer shows that the cards were not built a second time.
    EXPECT_EQ(p->getChildByTag(905), fifth);
}

TEST_F(PopupNewCard5Test, WithoutASkipTheSameStateStandsAfter22Point5Seconds) {
    PopupNewCard5* p = openFive();
    ASSERT_TRUE(p);
    // 22.5 s are 1350 frames, so 1349 is one frame short and two more go one past it.
    step(1349);
    EXPECT_FALSE(p->isEnabled(p->m_nCloseTag));
    step(2);
    expectFinished(p);
    // The third card button shows only the third card and frame.
    p->onSelCard_B(p->getButton(p->m_nCardBtnTag + 2));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p->getChildByTag(901 + i)->isVisible(), i == 2) << i;
        EXPECT_EQ(p->isVisibled(p->m_nSelTag + i), i == 2) << i;
    }
    // A tap outside the buttons closes.
    press({20, 900});
    EXPECT_EQ(top(), nullptr);
}

TEST_F(PopupNewCard5Test, DuringTheRevealATapOnACardButtonDoesNothingAndTheBackKeyCloses) {
    PopupNewCard5* p = openFive();
    ASSERT_TRUE(p);
    // 200 frames are 3.33 s, past the moment the first button appears.
    step(200);
    // Card button 1 is shown from 2.55 s but not enabled.
    EXPECT_TRUE(p->isVisibled(p->m_nCardBtnTag));
    // The tap goes through the touch handling at the button's world position, so it also shows
    // that it does not fall through and close the popup.
    press(p->getChildByTag(p->m_nCardBtnTag)->convertToWorldSpace(eng::Vec2::ZERO));
    EXPECT_EQ(top(), p);
    EXPECT_TRUE(p->getChildByTag(901)->isVisible());
    back();
    step(2);
    EXPECT_EQ(top(), nullptr);
}

}  // namespace
}  // namespace testing_support
