#pragma once
// The world map's stage-map tab (child 2021), over the stage map while tab 1
// shows: the area ranking panel at the top (one entry at a time, the next
// every 5 s, arrows to the previous and next area, a tap for the full board)
// and the side menu at the top right (options, mailbox, achievements, the
// last two with a new mark), sliding out and back. On entering it moves the
// map's tutorial arrows on as chapters are done.
//
// The ranking and new-mark refreshes asked from outside are traced in the log.
#include <vector>

#include "online/area_score.h"
#include "ui/menu_layer.h"

class MenuMap;

class MenuMapMain : public MenuLayer {
public:
    static constexpr int kId = 2021;
    // Popups opened from the tab, by z.
    static constexpr int kZOption = 11000, kZMail = 10061, kZStroke = 10051;
    // The flag inside the ranking button; the side menu's slide (a layer action).
    static constexpr int kTagFlag = 101, kTagSlide = 1051;
    static constexpr int kSundries = 3;  // options, mail, achievements
    static constexpr float kFold = 88;   // how far right the folded menu stands

    ~MenuMapMain() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void postPopup() override;

    void initMain();
    // The side menu's new marks.
    void changeSundryNewMark();
    // Redraws the ranking panel from the entries held for m_nArea (asking
    // for them when there are none) and restarts the rotation.
    void updateRanking();

    void onRanking_B(CRSprite*);
    void onRankingArrow_B(CRSprite* button);
    void onMenuOnOff_B(CRSprite*);
    void onSundryOption(CRSprite*);
    void onSundryMail(CRSprite*);
    void onSundryAchieve(CRSprite*);

    // The side menu: folded, open, and the slides between them.
    void hideCenter();
    void showCenter();
    void showDragCenter();
    void hideDragCenter();

    // The area shown and the entry the panel shows (shared by every instance).
    int m_nArea = 0;
    static inline int rankCnt = 0;
    // The entries of m_nArea, as last taken (the list is shared and refilled
    // by every look-up, so it is taken again before each use).
    const std::vector<AreaScore*>* m_pAreaScores = nullptr;
    bool m_bMenuOpen = false;

    // Tags: the ranking button and its two arrows; inside the button the
    // labels of the area, name, place, "OFFLINE" and score; the side-menu
    // button, the three side buttons (in a row) and the two marks.
    int m_nRanking = 0, m_nRankLeft = 0, m_nRankRight = 0;
    int m_nAreaLabel = 0, m_nNameLabel = 0, m_nPlaceLabel = 0, m_nOfflineLabel = 0, m_nScoreLabel = 0;
    int m_nMenu = 0, m_nSundry = 0, m_nMarkAchieve = 0, m_nMarkMail = 0;
    // Their places after layout.
    eng::Vec2 m_vMenuBase, m_avSundryBase[kSundries], m_vAchieveBase, m_vMailBase;

private:
    MenuMap* map() const;
    const std::vector<AreaScore*>& areaScores();
    void refreshMarks();
    // The labels and flag of an entry; a flag made during a turn makes its second half.
    void showEntry(const AreaScore& entry, bool turning);
    void rankingStep();
    void tutorialArrows();
    bool m_bSheet = false;
};
