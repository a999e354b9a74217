#pragma once
// The skill re-roll (10320): spends one skill-change ticket to draw a new
// drawn attack skill (slot 2 or 3) for the operator in use, plays the draw
// animation, then offers to keep the old skill or take the new one. The same
// class shows the choice and, opened again in result mode, the outcome.
#include "app/rules/operators.h"
#include "ui/menu_layer.h"

class PopupOperatorSkillChanger : public MenuLayer {
public:
    static constexpr int kId = 10320;
    static constexpr int kZShowCard = 10093;
    ~PopupOperatorSkillChanger() override;
    using MenuLayer::init;
    // result: the outcome of a draw of skill for attack slot `slot`; else the choice.
    bool init(bool result, int skill, int slot);
    void onEnterTransitionDidFinish() override;
    void onBackPressed() override;
    void initOperatorSillChanger();
    void onGradeRadio(CRSprite* sprite);
    void changeRadioWhole();
    void changeAllVisible(bool on);
    // Cancel (position 0) and OK (1).
    void onYesOrNo(CRSprite* sprite);
    // Past the draw animation to the result.
    void onSkip();

    // The operator the popup works on: the one in use, or null.
    static OperatorInfo* inUse();
    // A new skill for the slot: a family drawn by a per-mille draw, at the
    // card's level in that family, never the slot's current skill.
    static int drawSkill(const OperatorInfo& card, int slot);

    bool m_bResult = false;
    int m_nSkill = -1;  // the drawn skillAttack row (result mode)
    int m_nSlot = -1;   // 2 or 3, -1 none chosen
    int m_nBoxTag = 0, m_nRowTag = 0, m_nRadioBoxTag = 0, m_nRadioTag = 0, m_nCancelTag = 0, m_nAnimTag = 0;

private:
    void buildChoice(const OperatorInfo& card);
    void buildResult(const OperatorInfo& card);
    using MenuLayer::draw;  // the engine's draw stays visible beside the popup's own
    void draw();
    void take();
    // Off the stack and the result popup in this one's place.
    void showResult();
    bool m_bSheet = false;
};
