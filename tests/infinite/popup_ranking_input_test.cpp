// The area ranking's name entry: typing into the score record's name, the
// cursor, the country field and its picker, and the send.
#include <gtest/gtest.h>

#include "app/rules/areas.h"
#include "app/rules/endless.h"
#include "infinite/country_field.h"
#include "infinite/popup_ranking_country.h"
#include "infinite/popup_ranking_input.h"
#include "infinite/ranking_popup_fixture.h"
#include "save/json_read.h"
#include "save/step_data.h"
#include "support/fake_cloud_db.h"
#include "ui/popup_box.h"

namespace testing_support {
namespace {

// Drives the name entry through its button handlers and checks three places: the name bytes in the
// score record, the frames on screen and the requests at the fake cloud. Typing changes the record
// at once, while the chosen country stays in the popup until the send stores it. The score record
// and the step data are global, so a test sets its starting name before opening the popup, which
// draws its frames from that name.
constexpr int kStage = 17;  // area 2

class PopupRankingInputTest : public RankingPopupFixture {
protected:
    // The base set-up comes first because it blanks the name and sets the stage limit to -1; run
    // afterwards, it would undo the limit set here.
    void SetUp() override {
        RankingPopupFixture::SetUp();
        for (int i = 0; i < 5; ++i) addFrame("result_rank_box_name_" + std::to_string(i));
        for (const char* k : ranking::kKeyNames) addFrame(std::string("result_rank_btn_") + k);
        addFrame("result_rank_box_country");
        // The step data counts this stage from one, so stage 17 is stored as 18, while the score
        // words below are indexed with 17 itself.
        stepData[0] = kStage + 1;
        stepData[1] = 0;
        scoreInfo[kScoreLimStage] = kStage;
        scoreInfo[kScoreWordBase + kStage] = 4321;
    }
    void TearDown() override {
        // The step data is global, so the stage is cleared before the next test.
        stepData[0] = 0;
        RankingPopupFixture::TearDown();
    }
    // The fixture keeps a reference, so tests can still ask the popup about its parent and its
    // place on the stack after it closes.
    PopupRankingInput* openInput() {
        input = eng::createAutoreleased<PopupRankingInput>();
        MenuLayer::addPopup(input.get(), PopupRankingInput::kId);
        settle();
        return input.get();
    }
    void key(char c) {
        // A character's place in this string is its key number: 'A' is 0, 'Z' 25, '0' 26 and '9'
        // 35. Pass capitals and digits only; another character isn't found and gives no valid key.
        const std::string names = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        input->onKeyBoard(input->getButton(input->keyTag(int(names.find(c)))));
    }
    std::string frameText(int i) const {
        // "?" stands for a frame with no label, which keeps it apart from a frame showing a blank.
        const auto texts = textsOn(input->getChildByTag(input->frameTag(i)));
        return texts.empty() ? "?" : texts[0];
    }
    // The cursor's frame is recognised by its running action; the frames without the cursor have
    // none.
    bool flickers(int i) const { return input->getChildByTag(input->frameTag(i))->getNumberOfRunningActions() > 0; }

    eng::RefPtr<PopupRankingInput> input;
};

TEST_F(PopupRankingInputTest, KeysFillTheFramesAndTheSixthReplacesTheFifth) {
    // The fixture filled the name with five blanks, so the record now reads "AB" and three blanks,
    // and the third frame shows a blank.
    std::memcpy(scoreBytes() + score_info::kNickByte, "AB", 2);
    PopupRankingInput* p = openInput();
    EXPECT_EQ(p->area(), 2);
    EXPECT_EQ(frameText(0), "A");
    EXPECT_EQ(frameText(2), " ");
    EXPECT_EQ(p->cursor(), 0);
    EXPECT_TRUE(flickers(0));
    // Four keys move the cursor from 0 to 4 and the fifth leaves it there. The next key, 'Y',
    // therefore overwrites the 'T' and gives "QWERY".
    for (char c : std::string("QWERT")) key(c);
    EXPECT_EQ(nick(), "QWERT");
    EXPECT_EQ(p->cursor(), 4);
    key('Y');
    EXPECT_EQ(nick(), "QWERY");
    EXPECT_EQ(p->cursor(), 4);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(frameText(i), std::string(1, "QWERY"[i]));
    EXPECT_TRUE(flickers(4));
    EXPECT_FALSE(flickers(3));
    EXPECT_TRUE(p->getChildByTag(p->frameTag(3))->isVisible()) << "the old frame stays in view";
}

TEST_F(PopupRankingInputTest, DeleteWritesABlankWhereTheTouchedFrameIs) {
    std::memcpy(scoreBytes() + score_info::kNickByte, "ABCDE", 5);
    PopupRankingInput* p = openInput();
    p->onFrame(p->getButton(p->frameTag(2)));
    EXPECT_EQ(p->cursor(), 2);
    EXPECT_TRUE(flickers(2));
    EXPECT_FALSE(flickers(0));
    // Deleting neither closes the gap nor moves the cursor: "ABCDE" becomes "AB DE" with the
    // cursor still at 2. Typing '9' then fills that place and moves on to 3.
    p->onDelete(nullptr);
    EXPECT_EQ(nick(), "AB DE");
    EXPECT_EQ(frameText(2), " ");
    EXPECT_EQ(p->cursor(), 2);
    key('9');
    EXPECT_EQ(nick(), "AB9DE");
    EXPECT_EQ(p->cursor(), 3);
}

TEST_F(PopupRankingInputTest, ANameNeverSetGetsBlanksBeforeTheFirstCharacterTyped) {
    // Zero bytes end the name when it is read. Without blanks put before it, a 'K' at position 2
    // would stay hidden behind the zero at position 0, and the name would read as empty.
    std::memset(scoreBytes() + score_info::kNickByte, 0, 8);
    PopupRankingInput* p = openInput();
    EXPECT_EQ(frameText(1), " ");
    p->onFrame(p->getButton(p->frameTag(2)));
    key('K');
    EXPECT_EQ(nick(), "  K") << "the name reaches the character typed";
}

TEST_F(PopupRankingInputTest, ClosingWithoutSendingKeepsTheNameAndSendsNothing) {
    // This local object hides the fixture's pointer of the same name, which stays null, so the
    // tear-down has no fake of its own to remove.
    FakeCloudDb db;
    db.signedIn = true;
    db.uid = "u1";
    PopupRankingInput* p = openInput();
    const int saves = SaveManager::In()->scoreSaves;
    key('J');
    key('O');
    p->onClose_B(nullptr);
    p->onClose_P(nullptr);
    step(2);
    // The typed letters stay in the record in memory even though no score save was made.
    EXPECT_EQ(nick(), "JO   ");
    EXPECT_TRUE(db.requests().empty());
    EXPECT_EQ(SaveManager::In()->scoreSaves, saves);
    EXPECT_FALSE(onStack(p));
}

TEST_F(PopupRankingInputTest, SendingWithNoCountryChosenSendsTheUnknownCountry) {
    FakeCloudDb db;
    db.signedIn = true;
    db.uid = "u1";
    std::memcpy(scoreBytes() + score_info::kNickByte, "ACE  ", 5);
    PopupRankingInput* p = openInput();
    // The record's country is 0 at this point, and the popup turns that into the unknown code,
    // which goes out as "zz".
    EXPECT_EQ(p->country(), ranking::kUnknownCode);
    SaveManager* save = SaveManager::In();
    const int saves = save->scoreSaves, changes = save->scoreChanges;
    p->onSend(nullptr);
    std::vector<FakeCloudDb::Request> sets;
    // Other calls may be recorded too, so the value writes are picked out before they are counted.
    for (const auto& r : db.requests())
        if (r.method == "JniFirebaseSetValue") sets.push_back(r);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].path, "areas/score/2/u1");
    EXPECT_EQ(sets[0].id, 1143);
    const auto sent = parseJson(sets[0].json.data(), sets[0].json.size());
    ASSERT_TRUE(sent);
    EXPECT_EQ((*sent)["cc"].asString(), "zz");
    // The name goes out at its full five characters, trailing blanks included.
    EXPECT_EQ((*sent)["na"].asString(), "ACE  ");
    EXPECT_EQ((*sent)["sc"].asInt(), hAreaUserScore(2));
    EXPECT_EQ(scoreInfo[score_info::kCountry], ranking::kUnknownCode);
    EXPECT_EQ(save->scoreSaves - saves, 1);
    EXPECT_EQ(save->scoreChanges - changes, 1);
    EXPECT_FALSE(onStack(p));
    EXPECT_EQ(p->getParent(), nullptr);
    // The network lock belongs to the menu layers as a whole, so it is released here to keep it
    // out of the next test.
    MenuLayer::networkOff();
}

TEST_F(PopupRankingInputTest, ThePickersChoiceIsDrawnOnTheFieldAndSent) {
    // Both flags are registered before the popup opens, because a missing picture would change
    // which flag the field shows.
    addFlag("zz");
    addFlag("jp");
    FakeCloudDb db;
    db.signedIn = true;
    db.uid = "u1";
    PopupRankingInput* p = openInput();
    eng::Node* field = p->getChildByTag(p->countryTag());
    ASSERT_TRUE(field);
    auto* flag = dynamic_cast<eng::Sprite*>(field->getChildByTag(ranking::kTagFieldFlag));
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->getTexture()->getKey(), "flag/f_zz.png");
    EXPECT_FLOAT_EQ(flag->getPositionX(), -210);
    auto* name = dynamic_cast<eng::Label*>(field->getChildByTag(ranking::kTagFieldName));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getString(), "Other countries");
    EXPECT_FLOAT_EQ(name->getPositionX(), -175);

    p->onCountry(p->getButton(p->countryTag()));
    auto* picker = topAs<PopupRankingCountry>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->getParent(), p);
    // Lets the picker finish opening, so that full opacity means the entry really stayed in view
    // and wasn't just read too early.
    settle();
    EXPECT_EQ(field->getOpacity(), 255) << "still in view under the picker";
    // The row is searched by name because its position comes from the sort. The loop has no end
    // check and relies on Japan being in the list.
    int row = 0;
    while (picker->countries()[std::size_t(row)].name != "Japan") ++row;
    // Rows are 44 apart, so 20 below a row's top lands well inside it.
    picker->pushItem(eng::Vec2(10, 44.0f * float(row) + 20));
    EXPECT_EQ(top(), p);
    EXPECT_EQ(p->country(), ranking::countryCodeOf("jp"));
    // Looked up again, because drawing the new choice may have replaced the earlier sprite.
    flag = dynamic_cast<eng::Sprite*>(field->getChildByTag(ranking::kTagFieldFlag));
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->getTexture()->getKey(), "flag/f_jp.png");
    EXPECT_EQ(dynamic_cast<eng::Label*>(field->getChildByTag(ranking::kTagFieldName))->getString(), "Japan");
    EXPECT_EQ(scoreInfo[score_info::kCountry], 0) << "stored only by the send";

    p->onSend(nullptr);
    ASSERT_FALSE(db.requests().empty());
    const auto sent = parseJson(db.requests().back().json.data(), db.requests().back().json.size());
    ASSERT_TRUE(sent);
    EXPECT_EQ((*sent)["cc"].asString(), "jp");
    EXPECT_EQ(scoreInfo[score_info::kCountry], ranking::countryCodeOf("jp"));
    MenuLayer::networkOff();
}

TEST_F(PopupRankingInputTest, AnyOtherPopupFadesTheEntryOut) {
    PopupRankingInput* p = openInput();
    eng::Node* field = p->getChildByTag(p->countryTag());
    open(0x100 | 1);  // a message box with OK
    // Gives the fade time to run out. The country picker is the exception that leaves the field at
    // full opacity.
    step(30);
    EXPECT_EQ(field->getOpacity(), 0);
}

}  // namespace
}  // namespace testing_support
