#pragma once
// The operator list (10270): every owned operator that passes the player's
// filters in a two-column list; a tap selects an operator, a second one puts
// it in use, a tap on the selected one's face opens its card. The grade panel
// (a plain child, 400) and the skill panel (on the stack, 10310) set the
// filters; a lock switch hides locked operators and a sort switch turns the
// level order. The filter settings live for the process and are not saved.
//
//   popup_operator_list.cpp          the list, its taps and buttons
//   popup_operator_list_filters.cpp  the grade and skill panels
#include <array>
#include <cstdint>

#include "app/rules/operators.h"
#include "ui/menu_layer.h"

class PopupOperatorList : public MenuLayer {
public:
    static constexpr int kId = 10270;
    static constexpr int kTagGradePanel = 400, kZSkillPanel = 10310, kZShowCard = 10093;
    static constexpr int kRowPitch = 135;

    // Entries 1 to 4: nonzero shows cards of that grade (entry 0 unused).
    static inline std::array<std::uint8_t, 5> m_anGrade{1, 1, 1, 1, 1};
    // Nonzero shows locked cards.
    static inline std::uint8_t m_nLock = 1;
    // Entries 1 to 16: the skill filter buttons (entry 0 unused).
    static inline std::array<std::uint8_t, 17> m_anSkillBtEnable{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Zero sorts by level highest first, nonzero lowest first.
    static inline std::uint8_t m_nLevelUpdown = 0;
    // 0 while the skill panel is open.
    static inline std::uint8_t m_nSkill = 1;
    // Set while the skill panel is open: its close restores the skill button.
    static inline std::uint8_t updateSignal = 0;

    ~PopupOperatorList() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void postPopup() override;

    void initList();
    void initListScroll();
    // Entry `index` of the filtered list drawn into a row's entries node at offset.
    void drawOperatorList(eng::Node* node, int index, eng::Vec2 offset);
    // A bitmap-font label on a node: anchor ((a & 12) / 8, (a & 3) / 2).
    using CoreLayer::addLabelCenter;
    eng::Label* addLabelCenter(const std::string& text, const std::string& font, eng::Node* node, int alignment,
                               eng::Vec2 position);

    // The list (x from the left, y down from the content's top).
    void pushItem(eng::Vec2 p);
    void createItem(eng::Node* row, int k);
    void destroyItem(eng::Node* row);

    void onLock_B(CRSprite*);
    void onLevelUpDown_B(CRSprite*);
    void onGrade_B(CRSprite*);
    void onSkill_B(CRSprite*);
    // Toggle one filter flag and rebuild the list.
    void setAnGrade(int g);
    const std::array<std::uint8_t, 5>& getAnGrade() const { return m_anGrade; }
    void setAnSkill(int b);
    const std::array<std::uint8_t, 17>& getAnSkill() const { return m_anSkillBtEnable; }

    OperatorInfo* m_pSelOperator = nullptr;  // owned by SaveManager
    int m_nCount = 0;
    int m_nBoxTag = 0, m_nEmptyLabel = 0, m_nGradeTag = 0, m_nSkillTag = 0, m_nLockTag = 0, m_nLevelTag = 0,
        m_nListTag = 0;

private:
    int rows() const { return (m_nCount + 1) / 2; }
};

// The grade panel: four grade toggles, a plain child of the list.
class PopupOperatorListGrade : public MenuLayer {
public:
    static constexpr int kId = 10300;
    using MenuLayer::init;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void initGrade();
    void onGrade_B(CRSprite*);
    void onGradeDetail_B(CRSprite* sprite);

    std::array<std::uint8_t, 5> m_anGrade{};
    int m_nToggleTag = 0;
};

// The skill panel: sixteen skill filter buttons, on the popup stack over the list.
class PopupOperatorListSkill : public MenuLayer {
public:
    static constexpr int kId = 10310;
    static constexpr int kButtons = 16;
    ~PopupOperatorListSkill() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void initSkillBt();
    void on_Skill_B(CRSprite* sprite);

    PopupOperatorList* m_pList = nullptr;  // the list under the panel
    std::array<std::uint8_t, 17> m_anSkillBtEnable{};
    int m_nFirstTag = 0;
};
