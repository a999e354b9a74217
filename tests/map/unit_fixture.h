#pragma once
// Operators tab tests: the world map fixture with the tab's and the operator
// popups' frames, the tutorial of the tab done, the tab's filters at their
// starts, owned operators built by the rules, and the map on the operators
// tab.
//
// Frames on the canvas (x from the left, y up): the in-use panel 31..609 x
// 700..817; every other frame is a small picture at the canvas centre.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/rules/list_views.h"
#include "app/rules/operators.h"
#include "app/rules/purse.h"
#include "app/texts/texts.h"
#include "hangar/popup_operator_list.h"
#include "map/map_fixture.h"
#include "map/menu_map_unit.h"
#include "platform/engine/label.h"

namespace testing_support {

class UnitFixture : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        userInfo[23 + 5] = 1;  // the tab's tutorial chapter done
        userInfo[43 + 1] = 1;  // its arrow shown
        MenuMapUnit::m_nNowGrade = -1;
        MenuMapUnit::m_nNowSkill = 0;
        MenuMapUnit::updateSignal = 0;
        PopupOperatorList::m_anGrade = {1, 1, 1, 1, 1};
        PopupOperatorList::m_nLock = 1;
        PopupOperatorList::m_anSkillBtEnable.fill(1);
        PopupOperatorList::m_nLevelUpdown = 0;
        SaveManager::In()->operatorList.clear();
        SaveManager::In()->operatorFilterList.clear();
        defineJava("JniAdbrixRetention1", "(Ljava/lang/String;)V");
        // Table texts that tell every text and value apart: "t<n> %d".
        for (int n = 0; n < kTableTexts; ++n) {
            tableTexts[std::size_t(n)] = "t" + std::to_string(n) + " %d";
            tableRows[std::size_t(n)] = tableTexts[std::size_t(n)].c_str();
        }
        TableText = tableRows.data();
        addUnitFrames();
        platform::clearLog();
    }
    void TearDown() override {
        MenuMapUnit::m_nNowGrade = -1;
        MenuMapUnit::m_nNowSkill = 0;
        MenuMapUnit::updateSignal = 0;
        MapFixture::TearDown();
    }

    static void addUnitFrames() {
        addFrame("oper_spr_sel", {31, 700}, {578, 117});
        for (const char* f :
             {"oper_box_title", "oper_box", "en/oper_txt_title", "oper_btn_gacha", "+/en/oper_txt_gacha",
              "oper_btn_skill0", "oper_btn_skill1", "oper_btn_sell", "+/en/oper_txt_sell", "oper_btn_list",
              "oper_spr_use", "__oper_btn_close", "oper_new_sundry_ticket", "oper_lst_box", "oper_lst_sel",
              "+/oper_face", "+/oper_lst_lv", "+/oper_btn_changer", "+/oper_btn_select", "oper_face_lock",
              "oper_face_new", "+/oper_icon_making", "oper_btn_grade_all", "oper_btn_grade_b", "oper_btn_grade_a",
              "oper_btn_grade_s", "oper_btn_grade_ss", "card_btn_close", "card_bar_name", "card_lock",
              "card_unlock", "card_skill_frame_22", "card_skill_frame_23"})
            sized(f, 40, 40);
        for (int k = 0; k < 4; ++k) sized(name("+/oper_btn_upgrade0%d", k), 40, 40);
        for (int g = 1; g <= 4; ++g) sized(name("oper_face_grade%d", g), 40, 40);
        for (int f = 0; f < 16; ++f) {
            sized(name("oper_face%02d", f), 40, 40);
            sized(name("unit_card%02d", f), 40, 40);
        }
    }

    struct Card {
        int id, level = 1, use = 0, lock = 0;
    };
    // The owned operators, added by the rules in this order, then given their
    // level, mark and lock; the filtered list rebuilt.
    static std::vector<OperatorInfo*> own(const std::vector<Card>& cards) {
        auto& list = SaveManager::In()->operatorList;
        list.clear();
        std::vector<OperatorInfo*> out;
        for (const Card& c : cards) {
            const int at = fOperatorAddInfo(c.id);
            EXPECT_GE(at, 0) << c.id;
            out.push_back(list[std::size_t(at)].get());
        }
        for (std::size_t i = 0; i < cards.size(); ++i) {
            out[i]->level = std::int8_t(cards[i].level);
            out[i]->use = std::int8_t(cards[i].use);
            out[i]->lock = std::int8_t(cards[i].lock);
        }
        fOperatorSortInfo();
        hOperatorSetList();
        SaveManager::In()->operatorSaves = 0;
        return out;
    }

    // The map on the operators tab, past its opening.
    MenuMapUnit* runUnit() {
        if (!runMap(3)) return nullptr;
        step(40);
        return unit();
    }
    MenuMapUnit* unit() const { return dynamic_cast<MenuMapUnit*>(map->getChildByTag(MenuMap::kTagUnit)); }

    // What the panel and list row k have drawn.
    eng::Node* panelDrawing() const {
        eng::Node* panel = unit()->getChildByTag(unit()->m_nDrawTag);
        return panel ? panel->getChildByTag(MenuMapUnit::kTagRowDraw) : nullptr;
    }
    eng::Node* row(int k) const {
        CoreLayer* inner = unit()->getScrollViewLayer();
        return inner ? inner->getChildByTag(k) : nullptr;
    }
    eng::Node* rowDrawing(int k) const {
        eng::Node* r = row(k);
        return r ? r->getChildByTag(MenuMapUnit::kTagRowDraw) : nullptr;
    }
    static bool drawn(const eng::Node* node, const std::string& frame) {
        if (!node) return false;
        for (eng::Node* c : node->getChildren())
            if (shows(c, frame)) return true;
        return false;
    }
    // The texts of the system-font labels drawn into a node, in child order.
    static std::vector<std::string> texts(const eng::Node* node) {
        std::vector<std::string> out;
        if (!node) return out;
        for (eng::Node* c : node->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(c)) out.push_back(l->getString());
        return out;
    }
    // The operator drawn in the panel: its name label's text.
    static std::string nameOf(const OperatorInfo* card) { return TableText[card->id % 100 + 15]; }

    std::array<std::string, kTableTexts> tableTexts;
    std::array<const char*, kTableTexts> tableRows{};

    // The list's tap at row k, x and y' from the row's top.
    void pushRow(int k, float x, float y) const { unit()->pushItem(eng::Vec2(x, float(MenuMapUnit::kRowPitch * k) + y)); }
};

}  // namespace testing_support
