#pragma once
// The Infinite Duel hub (layer 2101, scenes 6 and 21): the day's number, the
// day's ranking (the world top list or the list around the player) with the
// player's own entry, the operator and plane the run takes, the plays left
// today and the way into a run. Engine thread only.
//
//   menu_infinite.cpp        creation, building, plays, start, the buttons, closing
//   menu_infinite_lists.cpp  the ranking list, the owner panel, the operator and plane panels
#include <cstdint>
#include <string>

#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "ui/menu_layer.h"

class MenuInfinite : public MenuLayer {
public:
    // Days since 1970-01-01 UTC of today's and yesterday's ranking.
    static std::int32_t endlessCurrTimes;
    static std::int32_t endlessPrevTimes;
    // The day shown to players as time 1 is the day after this one.
    static constexpr std::int32_t kFirstDay = 17354;
    static constexpr int kPlaysPerDay = 3;
    // Popup tags of what the hub opens.
    static constexpr int kZOperatorList = 10270, kZDeckList = 10260, kZPlayBuy = 31996, kZHonor = 12300,
                         kZReward = 12100, kZHistory = 12400, kZShop = 12200;
    // Children of the owner panel on the ranking box.
    static constexpr int kTagOwnerName = 1001, kTagOwnerFlag = 1002;
    static constexpr int kRowPitch = 38;

    // Button frames by list mode and by plays left (> 0).
    static const char* const strRankMode[2];
    static const char* const strStartMode[2];

    ~MenuInfinite() override;
    using MenuLayer::init;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    // A plain scene holding a new hub under tag 0; empty when the hub cannot
    // be initialised.
    static eng::Scene* scene();

    void prePopup(MenuLayer*) override {}
    void postPopup() override { changePlayCount(); }
    void initUser() {}

    // The operator and the plane marked for use, their panels redrawn and
    // their owned-list indexes stored for the mode (-1 when none is marked).
    void initOperatorScroll();
    void initFighterScroll();
    // Rebuilds the ranking list (0 today's top list, 1 the entries around the
    // player); a mode that is not on screen only removes the list.
    void updateRaking(int mode);
    // Redraws the player's own entry under the list.
    void drawOwnerRankingInfo();
    // The plays label and the start button from the plays left.
    void changePlayCount();

    // Buttons.
    void onHallOfFame(CRSprite* sprite);
    void onReward(CRSprite* sprite);
    void onRankingChange(CRSprite* sprite);
    void onRankingHistory(CRSprite* sprite);
    void onMenu(CRSprite* sprite);
    void onStart(CRSprite* sprite);
    void onSkillNShop(CRSprite* sprite);
    void onClose(CRSprite* sprite);

    // The list's callbacks: a row coming into view, a row leaving it.
    void pushItem(eng::Vec2) {}
    void createItem(eng::Node* row, int index);
    void destroyItem(eng::Node* row);

    // A bitmap-font label on a list row node: anchored and aligned by the
    // LabelAlign code, at the offset, scaled, with the extra letter spacing
    // of the two rank fonts. The flag changes nothing. Null without a node.
    static eng::Label* addLabelListCenter(const std::string& text, const std::string& font, eng::Node* node,
                                          int align, eng::Vec2 offset, bool flag, float scale);

    // What the screen shows, for its owner's checks.
    int listMode() const { return m_nListMode; }
    int listRows() const { return m_nRows; }
    int listTag() const { return m_nListTag; }
    int rankBoxTag() const { return m_nRankBox; }
    int modeButtonTag() const { return m_nModeButton; }
    int dayTag() const { return m_nDayTag; }
    int playsTag() const { return m_nPlaysTag; }
    int startTag() const { return m_nStartTag; }
    int startLabel() const { return m_nStartLabel; }
    int playsLabel() const { return m_nPlaysLabel; }
    int dayLabel() const { return m_nDayLabel; }
    int aroundMessageTag() const { return m_nAroundMessage; }
    eng::Node* ownerPanel() const;
    int operatorShown() const { return m_nOperator; }
    int planeShown() const { return m_nPlane; }

private:
    // The sheets of the card and plane shown.
    void releaseCardSheet();
    void releasePlaneSheet();
    // The row of a list entry, relative to the row's centre.
    void drawRankingRow(eng::Node* row, int index);

    int m_nListMode = 0;
    int m_nRows = 0;
    int m_nListTag = 0;
    int m_nRankBox = 0;
    int m_nModeButton = 0;
    int m_nAroundMessage = 0;
    int m_nDayTag = 0, m_nDayLabel = 0;
    int m_nPlaysTag = 0, m_nPlaysLabel = 0;
    int m_nStartTag = 0, m_nStartLabel = 0;
    int m_nCardView = 0, m_nPlaneView = 0;
    int m_nOperatorName = 0, m_nOperatorGrade = 0, m_nOperatorLevel = 0;
    int m_nPlaneName = 0, m_nPlaneLevel = 0;
    int m_nOperator = -1;
    std::string m_strCardSheet;  // the card's sheet held, empty none
    std::string m_strCardName;
    int m_nPlane = -1;
    std::string m_strPlaneSheet;  // the plane's sheet held, empty none
    bool m_bSheets = false;
};
