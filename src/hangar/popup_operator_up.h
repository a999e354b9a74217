#pragma once
// The operator upgrade: the material picker (10280) for a level-up or an
// awakening, and the confirmation (10290) that shows what will happen, takes
// the gold and applies the change. Evolutions go to the confirmation without
// a material.
//
//   popup_operator_up.cpp    the picker
//   popup_operator_conf.cpp  the confirmation and the change
#include "app/rules/operators.h"
#include "ui/menu_layer.h"

class PopupOperatorUp : public MenuLayer {
public:
    static constexpr int kId = 10280;
    static constexpr int kRowPitch = 126;
    ~PopupOperatorUp() override;
    using MenuLayer::init;
    // The owned index of the operator to upgrade; false for no such operator.
    bool init(int index) override;
    void onEnterTransitionDidFinish() override;
    void postPopup() override;
    void initList();
    void initListScroll();
    // Owned operator `index` drawn into node; header: the target's row.
    void drawOperatorList(eng::Node* node, int index, bool header);
    // The list (x from the left, y down from the content's top).
    void pushItem(eng::Vec2 p);
    void createItem(eng::Node* row, int k);
    void destroyItem(eng::Node* row);
    void tutorialUiChange();
    void onOk_P(CRSprite*);
    void onSelect_B(CRSprite* sprite);

    int m_nTarget = -1;
    OperatorInfo* m_pTarget = nullptr;    // owned by SaveManager
    OperatorInfo* m_pMaterial = nullptr;  // the selected material, null none
    int m_nCount = 0;
    int m_nHeaderTag = 0, m_nHeaderButtonTag = 0, m_nUpTag = 0, m_nPriceLabel = 0, m_nListTag = 0, m_nNoneTag = 0;

private:
    // The owned index of material k, or -1.
    int materialIndex(int k) const;
    bool m_bSheet = false;
};

class PopupOperatorConf : public MenuLayer {
public:
    static constexpr int kId = 10290;
    static constexpr int kZReveal = 31010, kZRevealAfterUpgrade = 10280;
    ~PopupOperatorConf() override;
    using MenuLayer::init;
    // Owned indexes of the operator to upgrade and of the material, -1 none;
    // false when the target is not owned.
    bool init(int target, int material);
    void onEnterTransitionDidFinish() override;
    void initOperatorConf();
    void onOk_P(CRSprite*);
    void tutorialUiChange() {}

    // The gold an upgrade of that class costs for a card of grade g.
    static int costOf(int upgradeClass, int grade);
    // Whether the upgrade tutorials (chapters 6 and 7) are both done: only then it costs.
    static bool tutorialsDone();

    int m_nTarget = -1;
    OperatorInfo* m_pTarget = nullptr;  // owned by SaveManager
    int m_nMaterial = -1;
    OperatorInfo* m_pMaterial = nullptr;

private:
    // After the charge: the change, and the screen's end while this popup still shows.
    void apply(int upgradeClass);
    void removeMaterial();
    bool m_bSheets = false;
};
