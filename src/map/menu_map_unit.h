#pragma once
// The world map's operators tab (child 2041): the operator in use in a panel
// at the top, the other operators of the filtered list below it in a list
// with a grade filter and a switch between attack and make skills, and the
// buttons to recruit, sell and open the operator list. Taps on the panel and
// on the selected row open the card, the skill changer and the upgrade
// popups, or put the selected operator in use.
//
//   menu_map_unit.cpp       building, buttons, touches, the popup hooks, the list
//   menu_map_unit_draw.cpp  one operator drawn into a row or the panel
#include <cstdint>

#include "app/rules/operators.h"
#include "ui/menu_layer.h"

class MenuMap;

class MenuMapUnit : public MenuLayer {
public:
    static constexpr int kId = 2041;
    // Popups opened from the tab, by z.
    static constexpr int kZGacha = 10091, kZShowCard = 10093, kZList = 10270, kZUp = 10280, kZConf = 10290,
                         kZChanger = 10320, kZSell = 11130, kZLock = 11140;
    // The list's row pitch and the panel's size, in menu units.
    static constexpr int kRowPitch = 126;
    static constexpr float kPanelHalfWidth = 289, kPanelHalfHeight = 58.5f;
    // Inside a row: its two backgrounds and the node the operator is drawn into.
    static constexpr int kTagRowBox = 0, kTagRowSel = 1, kTagRowDraw = 2;

    // The grade filter (-1 all, 1 B .. 4 SS) and the skills shown (0 attack,
    // 1 make), kept across visits while the process lives.
    static int m_nNowGrade;
    static int m_nNowSkill;
    // Set by the popups that change the owned operators; the tab rebuilds when
    // the last popup closes.
    static int updateSignal;

    ~MenuMapUnit() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void prePopup(MenuLayer* popup) override;
    void postPopup() override;
    void postRapping() override;

    void initUnit();
    void changeGradeBt();
    // Buttons.
    void onGrade_B(CRSprite*);
    void onSkill_B(CRSprite*);
    void onGacha_B(CRSprite*);
    void onList_B(CRSprite*);
    void onSell_B(CRSprite*);
    void onSelect_B(CRSprite* sprite);
    void onHome_P(CRSprite*);
    // A touch on the panel, x from its left edge and y down from its top.
    void selectPanel(eng::Vec2 p);
    void setSellBtn();
    void addOperatorInfo(int id);

    // Draws entry i of the filtered list into node: top for the panel.
    void drawOperatorList(eng::Node* node, int i, bool top, bool selected);
    // The list: a tap (x from the left, y down from the content's top), a row
    // coming into view and one leaving it.
    void pushItem(eng::Vec2 p);
    void createItem(eng::Node* row, int k);
    void destroyItem(eng::Node* row);
    // Builds the panel and the list anew, the list at its top; the second keeps the offset.
    void updateUnitScroll();
    void setOffsetUpdateUnitScroll();

    // The filtered-list index of list row k, or -1.
    int rowEntry(int k) const;
    // The list row of filtered entry j, or -1.
    int entryRow(int j) const;

    // --- state ---
    int m_nUseRow = -1;                    // the filtered index of the operator in use
    OperatorInfo* m_pSelOperator = nullptr;  // the selected row's operator, owned by SaveManager
    int m_nRowCount = 0;
    bool m_bFolded = false;  // folded away under a popup
    // Tags.
    int m_nGradeTag = 0, m_nSkillTag = 0, m_nSellTag = 0, m_nPanelTag = 0, m_nDrawTag = 0, m_nTicketTag = 0,
        m_nListTag = 0;

private:
    MenuMap* map() const;
    // The filtered entry, or null.
    static OperatorInfo* entry(int j);
    // Whether the operator's grade passes the grade filter.
    static bool matchesGrade(const OperatorInfo& card);
    // The in-use row after a rebuild of the filtered list (u its search):
    // an in-use operator the filters hide is put at the list's front.
    void fixUseRow(int u);
    // Redraws list row k when it is in view.
    void redrawRow(int k);
    // The upgrade popup of the card's class; false when it has none.
    bool openUpgrade(OperatorInfo* card);
    static bool inFilteredList(const OperatorInfo* card);
};
