// The operator sale: the price of the grade, the record gone and both files
// written, the ways out that change nothing, and the question's argument
// order per language.
#include "app/core/records.h"
#include "app/texts/texts.h"
#include "hangar/operator_texts.h"
#include "hangar/popup_operator_sell.h"
#include "map/unit_fixture.h"
#include "save/option_info.h"

namespace testing_support {
namespace {

// Sells an operator from the tab and checks gold, records, saves and the reported event, then
// checks the ways out that must change none of them. openSale selects the card's row, opens the
// sale and afterwards takes the starting values, so each test measures what happens from the open
// popup onward. The last two tests need no popup: they check the question text and the formatter.
class PopupOperatorSellTest : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        // The sell button where the box fixture's OK is; its other frames are the fixture's.
        addFrame("popup_btn_sell_s", {350, 370}, {160, 60});
    }

    // The tab on the map with the operator selected and its sale open.
    PopupOperatorSell* openSale(OperatorInfo* card) {
        if (!runUnit()) return nullptr;
        // Rows do not match places in the filtered list, so rowEntry translates each row until the
        // card's own row is found and tapped.
        for (int k = 0; k < unit()->m_nRowCount; ++k)
            if (SaveManager::In()->operatorFilterList[std::size_t(unit()->rowEntry(k))] == card) pushRow(k, 300, 60);
        EXPECT_EQ(unit()->m_pSelOperator, card);
        unit()->onSell_B(nullptr);
        settle();
        // The counters and the log are reset after the opening, so writes and events from setting
        // up are not counted as part of the sale.
        SaveManager::In()->operatorSaves = 0;
        items = SaveManager::In()->itemFileWrites;
        gold = fItemCountFast(kItemGold);
        platform::clearLog();
        return topAs<PopupOperatorSell>();
    }
    // Looks the record up by its pointer; a negative index means it is no longer in the list.
    static bool owned(const OperatorInfo* card) { return hOperatorIndexForInfo(card) >= 0; }
    static std::vector<std::string> events() {
        std::vector<std::string> out;
        for (const auto& call : java().callsTo("JniAdbrixRetention1")) out.push_back(call.stringArg(0));
        return out;
    }
    int items = 0, gold = 0;
};

TEST_F(PopupOperatorSellTest, ALevel10GradeAOperatorSellsForItsGradesPriceAndLeavesTheTab) {
    const auto cards = own({{3001, 5, 1}, {2002, 10}, {1003}});
    PopupOperatorSell* sale = openSale(cards[1]);
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->layerId(), 11130);
    EXPECT_TRUE(unit()->m_bFolded);
    press(kOk);
    step(3);
    EXPECT_EQ(top(), nullptr);
    // 2000 is the price of grade A.
    EXPECT_EQ(fItemCountFast(kItemGold), gold + 2000);
    EXPECT_EQ(SaveManager::In()->operatorList.size(), 2u);
    for (const auto& c : SaveManager::In()->operatorList) EXPECT_NE(c->id, 2002);
    EXPECT_GT(SaveManager::In()->itemFileWrites, items);
    EXPECT_EQ(SaveManager::In()->operatorSaves, 1);
    EXPECT_EQ(events(), (std::vector<std::string>{"Operator_Sell"}));
    // The tab forgot the sold record and was rebuilt without it.
    EXPECT_EQ(unit()->m_pSelOperator, nullptr);
    // The signal is back at 0, so the tab has already acted on it within the three frames.
    EXPECT_EQ(MenuMapUnit::updateSignal, 0);
    EXPECT_FALSE(unit()->m_bFolded);
    // Three cards less the sold one leave two, and the operator in use has no row, so one row
    // remains.
    ASSERT_EQ(unit()->m_nRowCount, 1);
    EXPECT_EQ(SaveManager::In()->operatorFilterList[std::size_t(unit()->rowEntry(0))]->id, 1003);
    EXPECT_FALSE(unit()->isEnabled(unit()->m_nSellTag));
}

TEST_F(PopupOperatorSellTest, ThePriceIsTheGradesWhateverTheLevel) {
    // 9016 brings the same 500 as 1003, so the price follows the grade and not the leading digit
    // of the id.
    const std::pair<int, int> cases[] = {{1003, 500}, {9016, 500}, {2002, 2000}, {3003, 5000}, {4004, 10000}};
    for (const auto& [id, price] : cases) {
        for (int level : {1, 10}) {
            const auto cards = own({{3001, 5, 1}, {id, level}});
            PopupOperatorSell* sale = openSale(cards[1]);
            ASSERT_TRUE(sale) << id;
            press(kOk);
            step(3);
            // The starting gold is read again by openSale in each round, so earlier sales do not
            // add up here.
            EXPECT_EQ(fItemCountFast(kItemGold), gold + price) << id << " " << level;
            EXPECT_EQ(SaveManager::In()->operatorList.size(), 1u);
        }
    }
}

TEST_F(PopupOperatorSellTest, CancelTheCloseButtonATapOutsideAndTheBackKeyChangeNothing) {
    const eng::Vec2 taps[] = {kCancel, kClose, kOutside};
    for (int way = 0; way < 4; ++way) {
        const auto cards = own({{3001, 5, 1}, {2002, 10}});
        PopupOperatorSell* sale = openSale(cards[1]);
        ASSERT_TRUE(sale) << way;
        // Ways 0 to 2 are taps from the table and way 3 is the back key, which has no place on the
        // screen.
        if (way < 3)
            press(taps[way]);
        else
            back();
        step(3);
        EXPECT_EQ(top(), nullptr) << way;
        EXPECT_TRUE(owned(cards[1])) << way;
        EXPECT_EQ(fItemCountFast(kItemGold), gold) << way;
        EXPECT_EQ(SaveManager::In()->itemFileWrites, items) << way;
        EXPECT_EQ(SaveManager::In()->operatorSaves, 0) << way;
        EXPECT_TRUE(events().empty()) << way;
        // The selection and the sell button survive, so the sale can be opened again straight
        // away.
        EXPECT_EQ(unit()->m_pSelOperator, cards[1]) << way;
        EXPECT_TRUE(unit()->isEnabled(unit()->m_nSellTag)) << way;
    }
}

TEST_F(PopupOperatorSellTest, TheQuestionTakesItsArgumentsInTheLanguagesOrder) {
    OperatorInfo card(2002);
    card.level = 10;
    const std::string name = operatorName(card);
    ASSERT_FALSE(name.empty());
    struct Case {
        int language;
        std::string text;
    };
    // The sentence is the same and the order of the arguments differs: grade, level, name for 0;
    // name, level, grade for 6; name, grade, level for 8.
    const Case cases[] = {
        {0, "Sell Grade A Lv. 10 " + name + "?\n\n(Gained Gold: 2000 Gold)"},
        {6, "Sell Grade " + name + " Lv. 10 A?\n\n(Gained Gold: 2000 Gold)"},
        // Portuguese reads the English text here: its order still reads only what was passed.
        {8, "Sell Grade " + name + " Lv. A 10?\n\n(Gained Gold: 2000 Gold)"},
    };
    for (const Case& c : cases) {
        optionInfo.country = std::int8_t(c.language);
        EXPECT_EQ(PopupOperatorSell::question(card), c.text) << c.language;
    }
}

TEST_F(PopupOperatorSellTest, FormatsFillEachConversionWithTheNextText) {
    // Texts go in as they are: %02d does not pad the 3 to 03, and %% gives one percent sign
    // without using a text.
    EXPECT_EQ(formatTexts("%s has %d (%02d%%)", {"a", "12", "3"}), "a has 12 (3%)");
    // Conversions without a text left become empty, so the x is followed by the two spaces of the
    // format.
    EXPECT_EQ(formatTexts("%d %s %d", {"x"}), "x  ");
    EXPECT_EQ(formatTexts("no args", {"x"}), "no args");
    // A percent sign at the very end is dropped and takes no text.
    EXPECT_EQ(formatTexts("trailing %", {"x"}), "trailing ");
    // Length letters belong to the conversion and do not appear in the result.
    EXPECT_EQ(formatTexts("%ld and %lld", {"1", "2"}), "1 and 2");
}

}  // namespace
}  // namespace testing_support
