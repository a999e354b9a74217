// The country picker: its list in the language's name order, the rows'
// flags, and a row's choice handed to the popup below it.
#include <gtest/gtest.h>

#include <set>

#include "app/rules/endless.h"
#include "app/texts/texts.h"
#include "infinite/country_field.h"
#include "infinite/popup_ranking_country.h"
#include "infinite/ranking_popup_fixture.h"
#include "platform/engine/scroll_view.h"

namespace testing_support {
namespace {

// A popup with a country field that writes down what the picker hands it.
class CountryCaller : public MenuLayer {
public:
    using MenuLayer::init;
    // The same id under which the picker helper adds this popup to the stack.
    bool init() override { return MenuLayer::init(31920, false); }
    // Both lists grow together, so equal positions belong to one choice, and empty lists mean that
    // nothing was handed over.
    void setCountry(int code, int index) override {
        codes.push_back(code);
        indexes.push_back(index);
    }
    std::vector<int> codes, indexes;
};

class PopupRankingCountryTest : public RankingPopupFixture {
protected:
    // The caller on the stack and the picker over it, both built.
    PopupRankingCountry* openPicker() {
        // The caller goes on the stack first because the picker is opened as its child; settling
        // afterwards lets both be built before a test reads them.
        caller = eng::createAutoreleased<CountryCaller>();
        MenuLayer::addPopup(caller.get(), 31920);
        picker = eng::createAutoreleased<PopupRankingCountry>();
        caller->childPopup(picker.get(), PopupRankingCountry::kId);
        settle();
        return picker.get();
    }
    // Open means attached to a parent and on the stack. The fixture's own reference keeps the
    // picker alive, so this can still be asked after it closes.
    bool pickerOpen() const { return picker->getParent() != nullptr && onStack(picker.get()); }

    eng::RefPtr<CountryCaller> caller;
    eng::RefPtr<PopupRankingCountry> picker;
};

TEST_F(PopupRankingCountryTest, TheListFollowsTheEnglishNamesByteWise) {
    PopupRankingCountry* p = openPicker();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->getParent(), caller.get());
    EXPECT_EQ(p->getLocalZOrder(), PopupRankingCountry::kId);
    const auto& list = p->countries();
    ASSERT_EQ(list.size(), 156u);
    ASSERT_EQ(p->rows(), 156);
    EXPECT_EQ(list[0].name, "Albania");
    EXPECT_EQ(list[1].name, "Algeria");
    EXPECT_EQ(list[2].name, "Angola");
    // Collects the country indexes; 156 rows giving 156 different indexes rules out a duplicate.
    std::set<int> indexes;
    for (std::size_t i = 0; i < list.size(); ++i) {
        indexes.insert(list[i].index);
        // Sorting must move name and index together, or a row would show one country and hand over
        // another.
        EXPECT_EQ(list[i].name, CountryName[list[i].index]);
        // The first row has no predecessor. Asking whether a row sorts before the one above it
        // must give false, which also allows equal neighbours.
        if (i > 0) {
            EXPECT_FALSE(PopupRankingCountry::cmp(&list[i], &list[i - 1])) << list[i].name;
        }
    }
    EXPECT_EQ(indexes.size(), 156u) << "every country once";
    // "Other countries" among the O's: after "Oman", before "Pakistan".
    std::size_t other = 0;
    while (other < list.size() && list[other].name != "Other countries") ++other;
    ASSERT_LT(other, list.size());
    EXPECT_EQ(list[other].index, 155);
    EXPECT_EQ(list[other - 1].name, "Oman");
    EXPECT_EQ(list[other + 1].name, "Pakistan");
    // The content is 44 per row less 10.
    auto* view = p->getScrollView();
    ASSERT_TRUE(view);
    EXPECT_FLOAT_EQ(view->getContentSize().height, 156 * 44 - 10);
}

TEST_F(PopupRankingCountryTest, NamesCompareAsUnsignedBytesWithAPrefixFirst) {
    struct Case {
        const char* a;
        const char* b;
        bool before;
    };
    // The order is strict, so equal names give false both ways, as a sort needs. Bytes count as
    // unsigned: 0xD0 is 208 and sorts after 'z' at 122, whereas as a signed char it would be -48
    // and sort first.
    const Case cases[] = {
        {"Oman", "Other countries", true},
        {"Korea", "Korea, Republic of", true},
        {"Korea, Republic of", "Korea", false},
        {"Mali", "Mali", false},
        {"Zambia", "angola", true},        // capitals before small letters
        {"\xD0\x98", "zz", false},         // a multi-byte character after every ASCII one
        {"", "A", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        // The two indexes differ on purpose: "Mali" against "Mali" is still false, so the lower
        // index doesn't break the tie.
        const PopupRankingCountry::CountrySort a{c.a, 0}, b{c.b, 1};
        EXPECT_EQ(PopupRankingCountry::cmp(&a, &b), c.before);
    }
}

TEST_F(PopupRankingCountryTest, CodeWordZeroIsTheOtherCountries) {
    EXPECT_EQ(hFindCountryNumber(0), 155);
    EXPECT_STREQ(ranking::countryName(hFindCountryNumber(0)), "Other countries");
    // The way back isn't symmetric: word 0 leads to index 155, but 155 gives the unknown code, as
    // does the invalid index -1.
    EXPECT_EQ(ranking::countryCodeWord(155), ranking::kUnknownCode);
    EXPECT_EQ(ranking::countryCodeWord(-1), ranking::kUnknownCode);
    EXPECT_EQ(ranking::countryText(ranking::kUnknownCode), "zz");
    const int kr = hFindCountryNumber(ranking::countryCodeOf("kr"));
    EXPECT_STREQ(ranking::countryName(kr), "Korea, Republic of");
    EXPECT_EQ(ranking::countryCodeWord(kr), ranking::countryCodeOf("kr"));
}

TEST_F(PopupRankingCountryTest, RowsShowTheUnknownFlagWhenTheirPictureIsMissing) {
    // No other flag is registered by this test yet, so the drawn rows have to fall back to this
    // one.
    addFlag("zz");
    PopupRankingCountry* p = openPicker();
    CoreLayer* inner = p->getScrollViewLayer();
    ASSERT_TRUE(inner);
    int shown = 0;
    for (int r = 0; r < p->rows(); ++r) {
        eng::Node* row = inner->getChildByTag(r);
        ASSERT_TRUE(row);
        // Rows out of view are hidden and have no drawing to check. The count of shown rows keeps
        // the loop from passing without having checked one.
        if (!row->isVisible()) continue;
        ++shown;
        EXPECT_EQ(picturesOn(row), std::vector<std::string>{"flag/f_zz.png"}) << r;
        EXPECT_EQ(textsOn(row), std::vector<std::string>{p->countries()[std::size_t(r)].name});
    }
    EXPECT_GT(shown, 0) << "the rows in view are drawn";
    // With its picture a country shows its own flag.
    addFlag("al");
    // A fresh node, since the list's own rows were drawn before this flag was registered.
    eng::RefPtr<eng::Node> row(eng::Node::create());
    p->drawCountryList(row.get(), hFindCountryNumber(ranking::countryCodeOf("al")));
    EXPECT_EQ(picturesOn(row.get()), std::vector<std::string>{"flag/f_al.png"});
}

TEST_F(PopupRankingCountryTest, ARowHandsItsCountryToTheCallerAndCloses) {
    PopupRankingCountry* p = openPicker();
    // A copy, so the comparison after the picker closes doesn't depend on its list.
    const auto third = p->countries()[2];
    // While touches are locked a tap does nothing.
    MenuLayer::networkOn();
    ASSERT_TRUE(MenuLayer::noBack());
    // The list's y over the row pitch gives the row: 2 * 44 + 5 is 93, which falls in row 2, the
    // third country.
    p->pushItem(eng::Vec2(30, 2 * 44 + 5));
    EXPECT_TRUE(caller->codes.empty());
    EXPECT_TRUE(pickerOpen());
    MenuLayer::networkOff();
    ASSERT_FALSE(MenuLayer::noBack());
    // Past the last row, nothing.
    p->pushItem(eng::Vec2(30, 156 * 44 + 1));
    EXPECT_TRUE(caller->codes.empty());
    EXPECT_TRUE(pickerOpen());

    p->pushItem(eng::Vec2(30, 2 * 44 + 5));
    // Comparing the whole list also proves that the two ignored taps left nothing behind and that
    // this tap reported once.
    EXPECT_EQ(caller->codes, std::vector<int>{ranking::countryCodeWord(third.index)});
    EXPECT_EQ(caller->indexes, std::vector<int>{third.index});
    EXPECT_FALSE(pickerOpen());
    EXPECT_EQ(top(), caller.get());
}

TEST_F(PopupRankingCountryTest, TheFieldCopyClosesWithoutAChoice) {
    PopupRankingCountry* p = openPicker();
    // Here the handler closes the picker itself and hands nothing to the caller.
    p->onCountry(nullptr);
    EXPECT_TRUE(caller->codes.empty());
    EXPECT_FALSE(pickerOpen());
    EXPECT_EQ(top(), caller.get());
}

}  // namespace
}  // namespace testing_support
