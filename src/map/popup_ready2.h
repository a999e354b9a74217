#pragma once
// The stage-ready screen (10011), opened by the world map over itself once a
// stage's definition is loaded: the stage number and its stars, the three
// missions, the six pre-stage item switches, the normal / hard toggle, the
// stage's extra text and special-rule marker, and the start, which spends a
// wing and closes the doors onto play. Several tutorial chapters start here.
//
//   popup_ready2.cpp        building, title, missions, items, toggle, extra panel
//   popup_ready2_start.cpp  the start and its bookkeeping, the tutorial hooks
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupReadyMission;

// The stars of the loaded stage in one mode; 0 for a stage past the highest
// reached.
int readyStageStars(bool hard);

class PopupReady2 : public MenuLayer {
public:
    static constexpr int kId = 10011;
    static constexpr int kItemSlots = 6;
    // Children of an item button.
    static constexpr int kTagItemPicture = 101, kTagItemBadge = 102, kTagItemCheck = 103, kTagItemCount = 201;
    // The marker's animation, inside the marker button.
    static constexpr int kTagMarkerAnim = 221;
    // The mission list over the screen.
    static constexpr int kZMission = 1004;

    ~PopupReady2() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    // The partner roulette's clock.
    void update(float dt) override;
    // After a popup above closed: the item badges follow the held counts.
    void postPopup() override;
    // The pop-in has finished: the map's plane may move again.
    void postPopping() override;

    // --- buttons ---
    void onStart_B(CRSprite* sprite);
    void onToggle_B(CRSprite* sprite);
    void onItem_B(CRSprite* sprite);
    void onMission_B(CRSprite* sprite);
    void onCloseMission_B(CRSprite* sprite);
    void onExtra_B(CRSprite* sprite);
    void onExtra_B2(CRSprite* sprite);
    void onExtraClose_B(CRSprite* sprite);

    // The tutorial overlay's hook: 1 the arrow over the first item button, 0
    // the free partner draw.
    void setArrow(int step);
    // Reloads the stage's friends and rebuilds the friend list.
    void changeFacebookButton() { platform::log(platform::LogLevel::Debug, "PopupReady2", "changeFacebookButton"); }

    // --- what the screen shows (for the hooks and the tests) ---
    bool hard() const { return m_bHard; }
    int unusualKind() const { return m_nUnusual; }
    int itemTag(int s) const { return m_anItem[s]; }
    int itemTextTag() const { return m_nItemText; }
    int itemTextLabel() const { return m_nItemLabel; }
    int missionBoxTag(int i) const { return m_anMission[i]; }
    int missionTextTag(int i) const { return m_anMissionText[i]; }
    int missionLabel(int i) const { return m_anMissionLabel[i]; }
    int titleTag() const { return m_nTitle; }
    int starTag() const { return m_nStar; }
    int startTag() const { return m_nStart; }
    int toggleTag() const { return m_nToggle; }
    int extraTag() const { return m_nExtra; }
    int extraCloseTag() const { return m_nExtraClose; }
    int markerTag() const { return m_nMarker; }
    int arrowTag() const { return m_nArrow; }
    PopupReadyMission* missionList() const { return m_pMission; }

    int stageStars() const { return readyStageStars(m_bHard); }

private:
    // --- building (popup_ready2.cpp) ---
    void initTitle();
    void initTitleStar();
    void initMission();
    void toggleMission();
    void drawMission(int i);
    void initPartner() {}
    void initItem();
    void drawItem(int s);
    void changeItem();
    void showItemText(int slot);
    void initStart();
    void initExtra();
    void drawUnusual();
    void showExtra(bool on);
    void initFriend() {}
    void setMissionBt();
    bool hasExtra() const;

    // --- the start and the tutorial (popup_ready2_start.cpp) ---
    void runTutorialHooks();
    void arrowDone(int flag);

    bool m_bHard = false;
    bool m_bLoaded = false;
    int m_nUnusual = 0;
    int m_nTitle = 0;
    int m_nStar = 0;
    int m_anMission[3] = {};
    int m_anMissionText[3] = {};
    int m_anMissionLabel[3] = {};
    int m_nMissionBox = 0;
    int m_anItem[kItemSlots] = {};
    int m_nItemBox = 0;
    int m_nItemText = 0, m_nItemLabel = 0;
    int m_nStart = 0, m_nToggle = 0;
    int m_nExtra = 0, m_nExtraClose = 0, m_nExtraButton = 0, m_nMarker = 0;
    int m_nArrow = 0;
    PopupReadyMission* m_pMission = nullptr;  // held as a child while open
};

// The bookkeeping of a stage start: analytics, a wing spent, the stage booked
// as the current one, the daily video's state.
void onStart_Last2();
