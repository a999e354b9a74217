/*
 * Tests the coupon entry popup and the popup that shows its reward, with FakeCloudDb in place of
 * the online database. A typed code goes from the edit box to the entry popup; its OK handler
 * checks the code and sends database reads, whose paths show how the code was understood. The
 * reward popup is tested separately, from arrays of kinds and amounts.
 */
#include "shop/popup_coupon.h"

#include <gtest/gtest.h>

#include <string>

#include "app/texts/texts.h"
#include "online/firebase_fixture.h"
#include "platform/engine/label.h"

namespace {

using testing_support::FakeCloudDb;
using testing_support::FirebaseFixture;

class PopupCouponTest : public FirebaseFixture {
protected:
    // Signed in with a fixed uid, because the uid is part of the read paths the tests expect.
    void SetUp() override {
        FirebaseFixture::SetUp();
        db->signedIn = true;
        db->uid = "uid-1";
    }
    PopupCoupon* openEntry() {
        auto* popup = PopupCoupon::create();
        MenuLayer::addPopup(popup, PopupCoupon::kId);
        settle();
        return popup;
    }
    // Paths of the read requests in the order they were made; requests of other kinds are left
    // out.
    std::vector<std::string> readPaths() const {
        std::vector<std::string> out;
        for (const auto& r : db->requests())
            if (r.kind == FakeCloudDb::Kind::Read) out.push_back(r.path);
        return out;
    }
};

// The edit box as the entry sets it up, and the popup as its delegate.
TEST_F(PopupCouponTest, TheEditBoxTakesSixteenCharactersForThePopup) {
    PopupCoupon* popup = openEntry();
    eng::EditBox* box = popup->editBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize().width, 470);
    EXPECT_EQ(box->getContentSize().height, 50);
    EXPECT_EQ(box->getMaxLength(), 16);
    EXPECT_EQ(int(box->getInputMode()), 6);
    EXPECT_EQ(int(box->getInputFlag()), 5);
    EXPECT_EQ(int(box->getReturnType()), 1);
    EXPECT_EQ(box->getDelegate(), popup);
    // Nineteen characters are typed, and the three past the limit are dropped.
    box->typeText("0123456789abcdefXYZ");
    box->pressReturn();
    EXPECT_EQ(popup->code(), "0123456789abcdef");
}

// The characters pick the kind and go out upper-cased; a refused or empty
// code shows box 24846 and the popup stays.
TEST_F(PopupCouponTest, TheCodeIsCheckedUpperCasedAndSent) {
    struct Row {
        const char* typed;  // null: nothing typed
        std::vector<std::string> reads;
    };
    // A code of letters and digits is looked up under its first two characters, here ab, while a
    // dash sends it to the whole/ paths under its full text. An underscore, a byte outside ASCII
    // and an empty code are refused before any read.
    const Row rows[] = {
        {"ab12", {"coupon/receive/uid-1", "coupon/code/ab/AB12", "coupon/reward/ab"}},
        {"xy-1", {"coupon/whole/receive/uid-1/XY-1", "coupon/whole/code/XY-1", "coupon/whole/reward/XY-1"}},
        {"a_b", {}},
        {"caf\xc3\xa9", {}},
        {"", {}},
        {nullptr, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed ? r.typed : "(nothing)");
        MenuLayer::clearPopup(false);
        step();
        // The old fake goes before the new one is built; the assignment alone would build the new
        // one while the old still existed.
        db.reset();
        db = std::make_unique<FakeCloudDb>();
        db->signedIn = true;
        db->uid = "uid-1";
        PopupCoupon* popup = openEntry();
        // An accepted code takes the popup off the stack, and its edit box is still examined after
        // that.
        eng::RefPtr<PopupCoupon> hold(popup);
        // With null the keyboard stays closed, which is a different path from opening it and
        // returning an empty text.
        if (r.typed) {
            popup->editBox()->openKeyboard();
            popup->editBox()->typeText(r.typed);
            popup->editBox()->pressReturn();
        }
        popup->onCouponOk_B(nullptr);
        step();
        EXPECT_EQ(readPaths(), r.reads);
        if (r.reads.empty()) {
            EXPECT_EQ(boxes(), std::vector<int>{PopupCoupon::kBoxBadCode});
            EXPECT_TRUE(onStack(popup)) << "the code can be corrected";
        } else {
            EXPECT_FALSE(onStack(popup));
            EXPECT_FALSE(popup->editBox()->isKeyboardOpen());
        }
    }
}

// One row per mailed reward, from y 20 down by 60: item rows say what was gained.
TEST_F(PopupCouponTest, TheRewardShowsOneRowPerMailedSlot) {
    // The third slot is unused: the count passed to create() is 2, and two labels are expected.
    int kinds[3] = {10, 1, -1};
    int amounts[3] = {5, 3000, 0};
    auto* open = PopupCouponOpen::create(kinds, amounts, 2);
    MenuLayer::addPopup(open, PopupCouponOpen::kZ);
    settle();
    ASSERT_NE(open->rows(), nullptr);
    std::vector<std::pair<std::string, float>> labels;
    // Children that are not labels are passed over. The labels' order is part of the check.
    for (eng::Node* child : open->rows()->getChildren()) {
        if (auto* label = dynamic_cast<eng::Label*>(child)) {
            labels.emplace_back(label->getString(), label->getPosition().y);
            EXPECT_EQ(label->getPosition().x, -30);
        }
    }
    EXPECT_EQ(labels, (std::vector<std::pair<std::string, float>>{{"Gained x5!", 20.0f}, {"Gained x3000!", -40.0f}}));
}

// An operator's row: its grade's text filled with a space and its name.
TEST_F(PopupCouponTest, AnOperatorRowNamesItsGrade) {
    // Kind 99 marks an operator, and the amount 3001 then tells which one instead of how many.
    int kinds[3] = {99, -1, -1};
    int amounts[3] = {3001, 0, 0};
    auto* open = PopupCouponOpen::create(kinds, amounts, 1);
    MenuLayer::addPopup(open, PopupCouponOpen::kZ);
    settle();
    std::vector<std::string> texts;
    for (eng::Node* child : open->rows()->getChildren())
        if (auto* label = dynamic_cast<eng::Label*>(child)) texts.push_back(label->getString());
    ASSERT_EQ(texts.size(), 1u);
    // A backward search from position 0 can match just at the start, so this is a starts-with
    // test; the name after the grade is left open.
    EXPECT_EQ(texts[0].rfind("Grade S ", 0), 0u) << texts[0];
}

}  // namespace
