#pragma once
// The world map's planes tab (child 2031): the selected plane's picture, name,
// level and place in the list, the strip of plane icons, the use button, the
// three deck job buttons that open the hangar's job popups, the quick-ticket
// counter and the tutorial hooks of the planes chapters. The hangar popups
// call back into it when a job ends.
//
//   menu_map_deck.cpp        build, selection, buttons, popup hooks, the popups' calls
//   menu_map_deck_strip.cpp  the strip of plane icons and the plane picture
#include <array>

#include "ui/menu_layer.h"

struct PlaneInfo;

class MenuMapDeck : public MenuLayer {
public:
    static constexpr int kId = 2031;
    // Popups opened from the tab, by their z.
    static constexpr int kZJob = 10250, kZList = 10260, kZShowPlane = 10031, kZLock = 11140;
    // The picture holder's child that holds the plane (the tagged children of hangar/plane_picture.h).
    static constexpr int kTagPlane = 1;
    // Strip pitch and the cells shown at once.
    static constexpr int kCellPitch = 118, kCellsShown = 5;

    using MenuLayer::init;
    bool init() override;
    ~MenuMapDeck() override;
    void onEnterTransitionDidFinish() override;

    void prePopup(MenuLayer* popup) override;
    void postRapping() override;
    void postPopup() override;

    // --- build and refresh ---
    void initDeck();
    void updateDeck(bool animated);
    void updatePlaneDeck();
    void changeSundryNewMark();
    void showTutoArrow();
    // The tutorial overlay lets the development button work.
    void showTutoDevBtn();
    // Re-finds the selection after the list was rebuilt.
    void setPlaneSeletedInfo();

    // --- buttons ---
    void onHome_P(CRSprite* sprite);
    void onArrow_B(CRSprite* sprite);
    void onUse_B(CRSprite* sprite);
    void onList_B(CRSprite* sprite);
    void onPlaneInfo_B(CRSprite* sprite);
    void onHammer_B(CRSprite* sprite);
    void onTicketToolTip(CRSprite* sprite);
    // The job button p (0 development, 1 upgrade, 2 dismantle), as its press does.
    void pressJob(int p);

    // --- the strip and the picture (menu_map_deck_strip.cpp) ---
    void initPlaneScroll();
    void drawPlaneList(eng::Node* cell, int row);
    void PlaneScrollSort(bool animated);
    void initPlaneAni();
    void unLoadImg();
    // The strip's callbacks: a tap (content units), a cell in view, a cell leaving it.
    void pushPlaneCell(eng::Vec2 p);
    void createPlaneCell(eng::Node* cell, int row);
    void destroyPlaneCell(eng::Node* cell);

    // --- called by the hangar popups ---
    void addPlaneInfo(int id);
    void erasePlaneInfo();
    void setPlaneInfo();

    // --- state ---
    PlaneInfo* m_pSelPlane = nullptr;  // held by the owned list
    int m_nSelRow = 0;
    int m_nPlaneCount = 0;
    std::array<bool, 3> m_abJobEnable{true, false, false};
    // Tags of the nodes changed later; 0 none.
    std::array<int, 3> m_anJobTag{};
    std::array<int, 3> m_anJobNewTag{};
    int m_nLeftTag = 0, m_nRightTag = 0;
    int m_nUseTag = 0, m_nUseLabelTag = 0, m_nPlaceTag = 0;
    int m_nLevelTag = 0, m_nNameTag = 0, m_nPictureTag = 0;
    int m_nTicketTag = 0, m_nTicketCountTag = 0, m_nToolTipTag = 0, m_nTutoArrowTag = 0;
    int m_nStripTag = 0;
    // The labels inside their holders.
    int m_nPlaceLabel = 0, m_nLevelLabel = 0, m_nTicketLabel = 0;
    // The picture holder's home, and the id whose sheet the picture holds (-1 none).
    eng::Vec2 m_vPictureHome;
    int m_nPictureSheet = -1;
    bool m_bFolding = false;  // folded away for a popup, not yet hidden

    // The row's record, null outside the filtered list.
    static PlaneInfo* rowPlane(int row);

private:
    // The owned list's plane in use at the front of the filtered list.
    static void insertPlane();
    // hPlaneSetList with the plane in use first; the count re-read.
    void rebuildList();
    void selectRow(int row);
    void tutorialChoice();
    void tutorialChecks();
    bool tutorialArrowWanted() const;
    void setJobEnabled(int p, bool on);
    void openJob(int p);
};
