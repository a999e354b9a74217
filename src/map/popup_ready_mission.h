#pragma once
// The ready screen's detailed mission list (10012): the stage's clear reward
// pictures and, per mission, its large icon, comment, detail and an empty
// gauge with the goal. A child of the ready screen, not on the popup stack:
// the back key closes the ready screen itself.
#include "ui/menu_layer.h"

class PopupReadyMission : public MenuLayer {
public:
    static constexpr int kId = 10012;
    // The clear reward's picture inside its box.
    static constexpr int kTagReward = 1;

    ~PopupReadyMission() override;
    using MenuLayer::init;
    bool init() override;
    // Without the keyboard: the back key is the ready screen's.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onBackPressed() override {}
    // Asks the ready screen below to close the list.
    void onCloseMission_B(CRSprite* sprite);

    int rewardBoxTag(int k) const { return m_anReward[k]; }
    int noMissionCount() const { return m_nNoMission; }

private:
    void initMission();

    bool m_bLoaded = false;
    int m_anReward[2] = {};
    int m_nNoMission = 0;
};
