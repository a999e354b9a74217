#pragma once
// The operator choice and job start (10250), the second screen of every deck
// job: one free operator may be chosen, whose make skills lower the job's
// gold price and time; the start pays, takes the job's inputs, marks the
// plane and the operator, sets the slot's end time and shows the progress.
#include <cstdint>
#include <vector>

#include "ui/menu_layer.h"

struct OperatorInfo;

class PopupDeckOperator : public MenuLayer {
public:
    static constexpr int kId = 10250;
    static constexpr int kRowPitch = 126;
    // Made with its base price and time, then init.
    static PopupDeckOperator* create(int basePrice, std::int64_t baseTime);
    using MenuLayer::init;
    bool init() override;
    ~PopupDeckOperator() override;
    void onEnterTransitionDidFinish() override;
    void onBackPressed() override;

    // The price and time after the chosen operator's make skills.
    int getCalcSkillGold() const;
    std::int64_t getCalcSkillTime() const;
    // The tutorial shows the start as free.
    void tutorialUiChange();

    void onStart_B(CRSprite* sprite);
    void onPostPopup_B(CRSprite* sprite);
    // The list's callbacks (content units, y down from the top).
    void pushRow(eng::Vec2 p);
    void createRow(eng::Node* row, int i);
    void destroyRow(eng::Node* row);

    int m_nBasePrice = 0;
    std::int64_t m_nBaseTime = 0;
    OperatorInfo* m_pChosen = nullptr;  // held by the owned list
    std::vector<OperatorInfo*> m_aListed;
    int m_nChosenTag = 0, m_nStartTag = 0, m_nPriceLabel = 0, m_nTextTag = 0, m_nTimeLabel = 0, m_nListTag = 0;

private:
    // The sum of the chosen operator's make-skill percents of that kind (0 time, 1 price).
    int makePercent(int kind) const;
    void drawOperator(eng::Node* into, const OperatorInfo& op, bool row);
    void drawLabels();
};
