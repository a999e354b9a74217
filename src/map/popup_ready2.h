#pragma once
// The stage-ready screen (10011), opened by the world map over itself once a
// stage's definition is loaded: the stage number and its stars, the three
// missions, the six pre-stage item switches, the normal / hard toggle, the
// stage's extra text and special-rule marker, and the start, which spends a
// wing and closes the doors onto play. Several tutorial chapters start here.
//
//   popup_ready2.cpp          building, title, missions, items, toggle, extra panel
//   popup_ready2_start.cpp    the start and its bookkeeping, the tutorial hooks
//   popup_ready2_partner.cpp  the partner roulette
//   popup_ready2_friends.cpp  the friends' scores on the stage
#include <vector>

#include "online/app_friend.h"
#include "platform/engine/ref.h"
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
    // The partner roulette: the partner codes, the shown and the leaving
    // picture in the window, the lever's animation, the lever's shadow.
    static constexpr int kPartnerCodes = 18;
    static constexpr int kTagPartShown = 141, kTagPartLeaving = 142, kTagLeverAnim = 221, kTagShadow = 999;
    // A friend's card: the picture; a list cell's inner node.
    static constexpr int kTagFriendPicture = 141, kTagCellInner = 2;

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
    // After a social sign-in: the stage's friends again, the strip redrawn.
    void changeFacebookButton();

    // --- partner choice (popup_ready2_partner.cpp) ---
    void onPartUse_B(CRSprite* sprite);
    void drawPartRandom();
    void drawPartChange(float t);
    void callPartRandom(eng::Node* old);
    // The 18 partner codes in a drawn order (each once).
    static void randomPartnerOrder(int (&order)[kPartnerCodes]);

    // --- friends (popup_ready2_friends.cpp) ---
    void onFacebook_B(CRSprite* sprite);
    void pushItem(eng::Vec2 p);
    void createItem(eng::Node* cell, int i);
    void destroyItem(eng::Node* cell);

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
    int partnerChosen() const { return m_nPartChosen; }
    const int* partnerOrder() const { return m_anPartOrder; }
    int partnerIndex() const { return m_nPartIndex; }
    bool partnerIdle() const { return m_bPartIdle; }
    bool partnerSpinning() const { return m_bPartSpin; }
    int partnerButtonTag() const { return m_nPartButton; }
    int partnerBackgroundTag() const { return m_nRouletteBg; }
    int partnerBoxTag() const { return m_nRouletteBox; }
    int priceBoxTag() const { return m_nPriceBox; }
    int priceLabel() const { return m_nPriceLabel; }
    int partnerCaptionTag() const { return m_nPartCaption; }
    int leverTag() const { return m_nLever; }
    // The roulette's window (its content layer), null without one.
    CoreLayer* partnerWindow() const;
    const std::vector<eng::RefPtr<AppFriend>>& friends() const { return m_aFriends; }
    int friendStripTag() const { return m_nStrip; }
    int friendViewTag() const { return m_nFriendView; }
    int facebookButtonTag() const { return m_nFbButton; }
    int facebookBadgeTag() const { return m_nFbBadge; }
    float friendTapX() const { return m_fFriendTapX; }

    int stageStars() const { return readyStageStars(m_bHard); }

private:
    // --- building (popup_ready2.cpp) ---
    void initTitle();
    void initTitleStar();
    void initMission();
    void toggleMission();
    void drawMission(int i);
    void initPartner();
    void drawPart1();
    void drawPart2();
    void showPartnerPrice(bool change);
    void initItem();
    void drawItem(int s);
    void changeItem();
    void showItemText(int slot);
    void initStart();
    void initExtra();
    void drawUnusual();
    void showExtra(bool on);
    void initFriend();
    void setAppFriend();
    void setFriendList();
    void updateFriendScroll();
    // One card into node; a null friend is the player's own card.
    void drawFriend(AppFriend* f, eng::Node* node, int place);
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

    // The partner panel.
    int m_nPartChosen = -1;
    int m_anPartOrder[kPartnerCodes] = {};
    int m_nPartIndex = 0;
    bool m_bPartIdle = false, m_bPartSpin = false;
    float m_fPartClock = 0;
    int m_nRouletteBox = 0, m_nRouletteImg = 0, m_nRouletteBg = 0, m_nPartButton = 0;
    int m_nPriceBox = 0, m_nPriceLabel = 0, m_nPartCaption = 0, m_nLever = 0, m_nPartWindow = 0;

    // The friends of the stage, best score first.
    std::vector<eng::RefPtr<AppFriend>> m_aFriends;
    int m_nStrip = 0, m_nFriendView = 0, m_nFbButton = 0, m_nFbBadge = 0;
    float m_fFriendTapX = 0;  // the last tap's x within its cell
};

// The bookkeeping of a stage start: analytics, a wing spent, the stage booked
// as the current one, the daily video's state.
void onStart_Last2();
